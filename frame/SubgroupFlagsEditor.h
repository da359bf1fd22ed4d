#ifndef SUBGROUPFLAGSEDITOR_H
#define SUBGROUPFLAGSEDITOR_H

#include "tavrin_export.h"

#include "FlagWordDialog.h"

class Ui_SubgroupFlagsEditor;

/**
 * Modal dialog that edits the flags of one subgroup of a custom OEM data token as check boxes.
 * The caller reads getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_AUTOTEST_EXPORT SubgroupFlagsEditor : public FlagWordDialog
{
    Q_OBJECT

public:
    /** Bit masks of the flags, one per check box. */
    enum SUBGROUP_FLAG_BITS_VALUE : int {
        SUBGROUP_FLAG_ONLINE_ENCRYPTION_USED = 1,  ///< "Online encryption used"
        SUBGROUP_FLAG_OFFLINE_ENCRYPTION_USED = 2, ///< "Offline encryption used"
    };

    /** Ticks the boxes and shows @p p_nValue, which becomes the stored flags value. */
    SubgroupFlagsEditor(QWidget* p_pkParent, int p_nValue);
    ~SubgroupFlagsEditor() override;

private slots:
    void on_checkBox_OnlineEncryptionUsed_toggled(bool p_bChecked);
    void on_checkBox_OfflineEncryptionUsed_toggled(bool p_bChecked);
    void on_buttonBox_accepted();

private:
    Ui_SubgroupFlagsEditor* ui;
};

#endif // SUBGROUPFLAGSEDITOR_H
