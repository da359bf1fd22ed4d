#include "SubgroupFlagsEditor.h"
#include "ui_SubgroupFlagsEditor.h"

#include "BitFlagsDialog.h"

SubgroupFlagsEditor::SubgroupFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : FlagWordDialog(p_pkParent, p_nValue)
    , ui(new Ui_SubgroupFlagsEditor)
{
    ui->setupUi(this);
    setUpFlags(ui->lineEdit_FlagsValue,
               {
                   {ui->checkBox_OnlineEncryptionUsed, SUBGROUP_FLAG_ONLINE_ENCRYPTION_USED},
                   {ui->checkBox_OfflineEncryptionUsed, SUBGROUP_FLAG_OFFLINE_ENCRYPTION_USED},
               });
}

SubgroupFlagsEditor::~SubgroupFlagsEditor()
{
    delete ui;
}

void SubgroupFlagsEditor::on_checkBox_OnlineEncryptionUsed_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, SUBGROUP_FLAG_ONLINE_ENCRYPTION_USED);
}

void SubgroupFlagsEditor::on_checkBox_OfflineEncryptionUsed_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, SUBGROUP_FLAG_OFFLINE_ENCRYPTION_USED);
}

void SubgroupFlagsEditor::on_buttonBox_accepted()
{
    acceptShownValue();
}
