#include "TokenFlagsEditor.h"
#include "ui_TokenFlagsEditor.h"

#include "BitFlagsDialog.h"

TokenFlagsEditor::TokenFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : FlagWordDialog(p_pkParent, p_nValue)
    , ui(new Ui_TokenFlagsEditor)
{
    ui->setupUi(this);
    setUpFlags(ui->lineEdit_FlagsValue,
               {
                   {ui->checkBox_DisableDeviceBinding, TOKEN_FLAG_DISABLE_DEVICE_BINDING},
                   {ui->checkBox_DisableLifetimeBinding, TOKEN_FLAG_DISABLE_LIFETIME_BINDING},
                   {ui->checkBox_EnableTokenAccessControl, TOKEN_FLAG_ENABLE_TOKEN_ACCESS_CONTROL},
               });
}

TokenFlagsEditor::~TokenFlagsEditor()
{
    delete ui;
}

void TokenFlagsEditor::on_checkBox_DisableDeviceBinding_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, TOKEN_FLAG_DISABLE_DEVICE_BINDING);
}

void TokenFlagsEditor::on_checkBox_DisableLifetimeBinding_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, TOKEN_FLAG_DISABLE_LIFETIME_BINDING);
}

void TokenFlagsEditor::on_checkBox_EnableTokenAccessControl_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, TOKEN_FLAG_ENABLE_TOKEN_ACCESS_CONTROL);
}

void TokenFlagsEditor::on_buttonBox_accepted()
{
    acceptShownValue();
}
