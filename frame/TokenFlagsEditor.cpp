#include "TokenFlagsEditor.h"
#include "ui_TokenFlagsEditor.h"

#include "BitFlagsDialog.h"

TokenFlagsEditor::TokenFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : QDialog(p_pkParent)
    , ui(new Ui_TokenFlagsEditor)
    , m_flagsValue(p_nValue)
{
    // The form connects the button box to accept() and reject() before the
    // slots by name, so on_buttonBox_accepted() stores the value before
    // exec() returns.
    ui->setupUi(this);
    Init(p_nValue);
}

TokenFlagsEditor::~TokenFlagsEditor()
{
    delete ui;
}

int TokenFlagsEditor::getFlagsValue() const
{
    return m_flagsValue;
}

void TokenFlagsEditor::Init(int p_nValue)
{
    BitFlagsDialog::showValue(ui->lineEdit_FlagsValue,
                              {
                                {ui->checkBox_DisableDeviceBinding, TOKEN_FLAG_DISABLE_DEVICE_BINDING},
                                {ui->checkBox_DisableLifetimeBinding, TOKEN_FLAG_DISABLE_LIFETIME_BINDING},
                                {ui->checkBox_EnableTokenAccessControl, TOKEN_FLAG_ENABLE_TOKEN_ACCESS_CONTROL}
                              },
                              p_nValue);
}

void TokenFlagsEditor::updateDisplay(int p_nValue)
{
    Init(p_nValue);
}

void TokenFlagsEditor::updateFlagsValueFromUserSelection(bool p_bSet, TOKEN_FLAG_BITS_VALUE p_eMask)
{
    BitFlagsDialog::applyMask(ui->lineEdit_FlagsValue, p_bSet, p_eMask);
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
    m_flagsValue = BitFlagsDialog::readValue(ui->lineEdit_FlagsValue);
}
