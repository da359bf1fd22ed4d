#ifndef DEBUGFIELDTEXT_H
#define DEBUGFIELDTEXT_H

#include <QString>
#include <QtGlobal>

#include <optional>

class QLineEdit;

/*
 * Reading and restricting the number texts of the debug token editors. The
 * fields take only what their objects can store: hexadecimal fields a given
 * number of digits, decimal fields an unsigned 32-bit number.
 */
namespace DebugFieldText {

/** @p p_sText as an unsigned decimal 32-bit number: digits only, at most 4294967295. */
std::optional<quint32> readDecimal(const QString& p_sText);

/**
 * @p p_sText as a 32-bit pattern: an unsigned decimal number, or a negative
 * signed one (-2147483648 to -1) for the pattern with bit 31 set.
 */
std::optional<quint32> readPattern(const QString& p_sText);

/**
 * @p p_sText as exactly @p p_nDigits hexadecimal digits, read as
 * HexNumber::digits reads them (blanks and a leading "0x" dropped), a
 * shorter text padded on the left with "0". Nothing when the text holds no
 * digit, another character or more digits.
 */
std::optional<QString> paddedHexadecimal(const QString& p_sText, int p_nDigits);

/** Lets @p p_pkField take at most @p p_nDigits hexadecimal digits. */
void restrictToHexadecimal(QLineEdit* p_pkField, int p_nDigits);
/** Lets @p p_pkField take only an unsigned decimal 32-bit number. */
void restrictToDecimal(QLineEdit* p_pkField);

} // namespace DebugFieldText

#endif // DEBUGFIELDTEXT_H
