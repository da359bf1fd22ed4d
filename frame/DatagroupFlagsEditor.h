#ifndef DATAGROUPFLAGSEDITOR_H
#define DATAGROUPFLAGSEDITOR_H

#include "tavrin_export.h"

#include "FlagWordDialog.h"

class Ui_DatagroupFlagsEditor;

/**
 * Modal dialog that edits the datagroup flags of an OEM token as check boxes.
 * The caller reads getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_EXPORT DatagroupFlagsEditor : public FlagWordDialog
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

private slots:
    void on_checkBox_MinimumVersionUpdate_toggled(bool p_bChecked);
    void on_buttonBox_accepted();

private:
    Ui_DatagroupFlagsEditor* ui;
};

#endif // DATAGROUPFLAGSEDITOR_H
