#ifndef DATAGROUPFLAGSEDITOR_H
#define DATAGROUPFLAGSEDITOR_H

#include "tavrin_export.h"

#include <QDialog>

class Ui_DatagroupFlagsEditor;

/**
 * Modal dialog that edits the datagroup flags of an OEM token as check boxes.
 * The caller reads getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_EXPORT DatagroupFlagsEditor : public QDialog
{
    Q_OBJECT

public:
    /** Bit masks of the flags, one per check box. */
    enum DATAGROUP_FLAG_BITS_VALUE : int {
        DATAGROUP_FLAG_MINIMUM_VERSION_UPDATE = 1, ///< "Minimum Version Update"
    };

    /** Ticks the boxes and shows @p p_nValue, which becomes the stored flags value. */
    DatagroupFlagsEditor(QWidget* p_pkParent, int p_nValue);
    ~DatagroupFlagsEditor() override;

    /** The stored flags value: the constructor's, or the one shown when OK was pressed. */
    int getFlagsValue() const;
    /** Ticks the boxes by @p p_nValue and shows it; the stored value is unchanged. */
    void Init(int p_nValue);
    /** The same as Init(). */
    void updateDisplay(int p_nValue);
    /** Sets or clears @p p_eMask in the value shown; the boxes are left as they are. */
    void updateFlagsValueFromUserSelection(bool p_bSet, DATAGROUP_FLAG_BITS_VALUE p_eMask);

private slots:
    void on_checkBox_MinimumVersionUpdate_toggled(bool p_bChecked);
    void on_buttonBox_accepted();

private:
    Ui_DatagroupFlagsEditor* ui;
    int m_flagsValue;
};

#endif // DATAGROUPFLAGSEDITOR_H
