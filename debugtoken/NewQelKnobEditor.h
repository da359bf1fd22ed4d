#ifndef NEWQELKNOBEDITOR_H
#define NEWQELKNOBEDITOR_H

#include "tavrin_export.h"

#include <QDialog>
#include <QString>

class Ui_NewQelKnobEditor;

/**
 * Dialog setting a 32-bit knob value bit by bit, one check box per bit
 * ("Bit 0", the least significant, to "Bit 31"). The caller puts the knob's
 * value text (hexadecimal) into currentValue, calls setCheckBox() and runs
 * the dialog; once accepted, selectedValue holds the mask of the checked
 * boxes as lower-case hexadecimal digits without leading zeros.
 */
class TAVRIN_AUTOTEST_EXPORT NewQelKnobEditor : public QDialog
{
    Q_OBJECT

public:
    explicit NewQelKnobEditor(QWidget* parent = nullptr);
    ~NewQelKnobEditor() override;

    /** Checks the boxes of the bits set in currentValue; a text that does not read leaves all unchecked. */
    void setCheckBox();

    QString selectedValue;
    QString currentValue;

private slots:
    void on_buttonBox_accepted();

private:
    Ui_NewQelKnobEditor* ui;
};

#endif // NEWQELKNOBEDITOR_H
