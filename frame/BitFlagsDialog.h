#ifndef BITFLAGSDIALOG_H
#define BITFLAGSDIALOG_H

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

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
void showValue(QLineEdit* p_pkField, const std::vector<Box>& p_kBoxes, int p_nValue);

/** Sets (@p p_bSet) or clears @p p_nMask in the working value of @p p_pkField. */
void applyMask(QLineEdit* p_pkField, bool p_bSet, int p_nMask);

/**
 * Runs a flag dialog of class @p Dialog modally, with @p p_pkParent as its
 * parent, on the flags written as decimal text in @p p_sValue (0 when the
 * text is no number). Returns the accepted value; nothing when the dialog
 * was cancelled, or when the parent (and the dialog with it) went away
 * while the dialog ran, in which case the caller must not touch the parent.
 */
template <typename Dialog>
std::optional<int> run(QWidget* p_pkParent, const QString& p_sValue)
{
    QPointer<QWidget> parent(p_pkParent);
    QPointer<Dialog> dialog = new Dialog(p_pkParent, p_sValue.toInt(nullptr, 10));
    const int result = dialog->exec();
    std::optional<int> accepted;
    if (result != 0 && !dialog.isNull() && !parent.isNull())
        accepted = dialog->getFlagsValue();
    delete dialog.data();
    return accepted;
}

} // namespace BitFlagsDialog

#endif // BITFLAGSDIALOG_H
