#ifndef BITFLAGSDIALOG_H
#define BITFLAGSDIALOG_H

#include <QString>

#include <initializer_list>

class QCheckBox;
class QLineEdit;

/**
 * The behaviour shared by the flag dialogs: a 32-bit flag word edited as
 * one check box per bit mask, with the working value kept as signed decimal
 * text in a read-only field. Every bit of the word is carried through the
 * field, also the bits that no box covers, because a box only ever sets or
 * clears its own mask in what the field already shows.
 */
namespace BitFlagsDialog {

/** A check box and the mask it stands for. */
struct Box
{
    QCheckBox* checkBox;
    int mask;
};

/** The field's text as a signed base-10 number; text that does not parse counts as 0. */
int parseValue(const QString& p_sText);
/** @p p_nValue as signed base-10 text (bit 31 set gives a leading minus). */
QString formatValue(int p_nValue);

/** The working value held by @p p_pkField. */
int readValue(const QLineEdit* p_pkField);

/**
 * Ticks each box of @p p_kBoxes whose mask shares a bit with @p p_nValue and
 * unticks the others, then writes @p p_nValue into @p p_pkField. The boxes'
 * toggled slots rewrite the field while this runs; the final write leaves
 * exactly @p p_nValue there.
 */
void showValue(QLineEdit* p_pkField, std::initializer_list<Box> p_kBoxes, int p_nValue);

/** Sets (@p p_bSet) or clears @p p_nMask in the working value of @p p_pkField. */
void applyMask(QLineEdit* p_pkField, bool p_bSet, int p_nMask);

} // namespace BitFlagsDialog

#endif // BITFLAGSDIALOG_H
