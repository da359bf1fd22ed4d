#ifndef SIMPLIFIEDVALUETEXT_H
#define SIMPLIFIEDVALUETEXT_H

#include <QString>

class QLineEdit;

/** Value-text and masked-field handling shared by the simplified editors. */
namespace SimplifiedValueText {

/**
 * Turns a stored character value into the text to show: after "(h)" the
 * hexadecimal pairs become characters (a "00" pair is dropped, an odd digit
 * count gets a leading "0", a pair that is not hexadecimal is dropped too);
 * a "(s)" prefix is removed; any other text is returned as it is.
 */
QString decodeCharacters(const QString& value);

/** Sets @p mask on @p edit, puts the cursor at its start and fits the field to it. */
void applyMask(QLineEdit* edit, const QString& mask);

/** Puts the cursor of an empty masked field back at its start. */
void keepCursorAtStartWhenEmpty(QLineEdit* edit, int newPosition);

/**
 * After a user edit that left a masked field of @p positions places with no
 * character (@p editedText is empty or all blanks "_"), puts a cursor that
 * stands beyond the start back at it. Returns true when it moved the cursor,
 * in which case the edit needs no further handling.
 */
bool returnCursorAfterBlankEdit(QLineEdit* edit, const QString& editedText, int positions);

} // namespace SimplifiedValueText

#endif // SIMPLIFIEDVALUETEXT_H
