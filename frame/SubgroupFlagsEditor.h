#ifndef SUBGROUPFLAGSEDITOR_H
#define SUBGROUPFLAGSEDITOR_H

#include "tavrin_export.h"

#include <QDialog>

class Ui_SubgroupFlagsEditor;

/**
 * Modal dialog that edits the flags of one subgroup of a custom OEM data token as check boxes.
 * The caller reads getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_AUTOTEST_EXPORT SubgroupFlagsEditor : public QDialog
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

    /** The stored flags value: the constructor's, or the one shown when OK was pressed. */
    int getFlagsValue() const;
    /** Ticks the boxes by @p p_nValue and shows it; the stored value is unchanged. */
    void Init(int p_nValue);
    /** The same as Init(). */
    void updateDisplay(int p_nValue);
    /** Sets or clears @p p_eMask in the value shown; the boxes are left as they are. */
    void updateFlagsValueFromUserSelection(bool p_bSet, SUBGROUP_FLAG_BITS_VALUE p_eMask);

private slots:
    void on_checkBox_OnlineEncryptionUsed_toggled(bool p_bChecked);
    void on_checkBox_OfflineEncryptionUsed_toggled(bool p_bChecked);
    void on_buttonBox_accepted();

private:
    Ui_SubgroupFlagsEditor* ui;
    int m_flagsValue;
};

#endif // SUBGROUPFLAGSEDITOR_H
