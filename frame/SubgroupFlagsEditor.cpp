#include "SubgroupFlagsEditor.h"
#include "ui_SubgroupFlagsEditor.h"

#include "BitFlagsDialog.h"

SubgroupFlagsEditor::SubgroupFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : QDialog(p_pkParent)
    , ui(new Ui_SubgroupFlagsEditor)
    , m_flagsValue(p_nValue)
{
    // The form connects the button box to accept() and reject() before the
    // slots by name, so on_buttonBox_accepted() stores the value before
    // exec() returns.
    ui->setupUi(this);
    Init(p_nValue);
}

SubgroupFlagsEditor::~SubgroupFlagsEditor()
{
    delete ui;
}

int SubgroupFlagsEditor::getFlagsValue() const
{
    return m_flagsValue;
}

void SubgroupFlagsEditor::Init(int p_nValue)
{
    BitFlagsDialog::showValue(ui->lineEdit_FlagsValue,
                              {
                                {ui->checkBox_OnlineEncryptionUsed, SUBGROUP_FLAG_ONLINE_ENCRYPTION_USED},
                                {ui->checkBox_OfflineEncryptionUsed, SUBGROUP_FLAG_OFFLINE_ENCRYPTION_USED}
                              },
                              p_nValue);
}

void SubgroupFlagsEditor::updateDisplay(int p_nValue)
{
    Init(p_nValue);
}

void SubgroupFlagsEditor::updateFlagsValueFromUserSelection(bool p_bSet, SUBGROUP_FLAG_BITS_VALUE p_eMask)
{
    BitFlagsDialog::applyMask(ui->lineEdit_FlagsValue, p_bSet, p_eMask);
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
    m_flagsValue = BitFlagsDialog::readValue(ui->lineEdit_FlagsValue);
}
