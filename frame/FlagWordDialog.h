#ifndef FLAGWORDDIALOG_H
#define FLAGWORDDIALOG_H

#include "tavrin_export.h"

#include <QDialog>

#include <vector>

class QLineEdit;

namespace BitFlagsDialog {
struct Box;
}

/**
 * What the flag dialogs have in common: the flag word they were opened on,
 * the table of their check boxes and masks, showing a value in the boxes
 * and the value field, applying a box's mask, and keeping the shown value
 * when OK is pressed. See BitFlagsDialog for how the bits are carried.
 *
 * A dialog builds its own form, then hands the form's value field and its
 * boxes to setUpFlags(). Qt connects by name only slots that a meta-object
 * lists, and this class has none, so each dialog declares its on_checkBox_<name>_toggled
 * slots (each calls updateFlagsValueFromUserSelection() with its mask) and
 * an on_buttonBox_accepted slot that calls acceptShownValue(). The form
 * connects the button box to accept() and reject() before the slots by
 * name, so the value is stored before exec() returns. A dialog is run with
 * BitFlagsDialog::run.
 *
 * This class adds no meta-object of its own (no Q_OBJECT): a dialog's
 * meta-object stays a direct subclass of QDialog's.
 */
class TAVRIN_EXPORT FlagWordDialog : public QDialog
{
public:
    ~FlagWordDialog() override;

    /** The stored flags value: the constructor's, or the one shown when OK was pressed. */
    int getFlagsValue() const;
    /** Ticks the boxes by @p p_nValue and shows it; the stored value is unchanged. */
    void Init(int p_nValue);
    /** The same as Init(). */
    void updateDisplay(int p_nValue);
    /** Sets or clears @p p_nMask in the value shown; the boxes are left as they are. */
    void updateFlagsValueFromUserSelection(bool p_bSet, int p_nMask);

protected:
    /** @p p_nValue becomes the stored flags value. */
    FlagWordDialog(QWidget* p_pkParent, int p_nValue);

    /**
     * Takes the form's value field and boxes once the form is set up, then
     * ticks the boxes by the stored value and shows it.
     */
    void setUpFlags(QLineEdit* p_pkField, std::vector<BitFlagsDialog::Box> p_kBoxes);

    /** Keeps the value shown as the stored flags value (the dialog's accept slot calls it). */
    void acceptShownValue();

private:
    QLineEdit* m_field = nullptr;
    std::vector<BitFlagsDialog::Box> m_boxes;
    int m_flagsValue;
};

#endif // FLAGWORDDIALOG_H
