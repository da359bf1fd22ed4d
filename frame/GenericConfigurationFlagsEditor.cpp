#include "GenericConfigurationFlagsEditor.h"
#include "ui_GenericConfigurationFlagsEditor.h"

#include "BitFlagsDialog.h"

GenericConfigurationFlagsEditor::GenericConfigurationFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : QDialog(p_pkParent)
    , ui(new Ui_GenericConfigurationFlagsEditor)
    , m_flagsValue(p_nValue)
{
    // The form connects the button box to accept() and reject() before the
    // slots by name, so on_buttonBox_accepted() stores the value before
    // exec() returns.
    ui->setupUi(this);
    updateDisplay(p_nValue);
}

GenericConfigurationFlagsEditor::~GenericConfigurationFlagsEditor()
{
    delete ui;
}

int GenericConfigurationFlagsEditor::getFlagsValue() const
{
    return m_flagsValue;
}

void GenericConfigurationFlagsEditor::Init(int p_nValue)
{
    updateDisplay(p_nValue);
}

void GenericConfigurationFlagsEditor::updateDisplay(int p_nValue)
{
    BitFlagsDialog::showValue(ui->lineEdit_FlagsValue,
                              {
                                {ui->checkBox_Arb, GENERIC_CONFIG_FLAG_ARB},
                                {ui->checkBox_Debug, GENERIC_CONFIG_FLAG_DEBUG},
                                {ui->checkBox_Simlock, GENERIC_CONFIG_FLAG_SIMLOCK},
                                {ui->checkBox_RpmbInit, GENERIC_CONFIG_FLAG_RPMB_INIT}
                              },
                              p_nValue);
}

void GenericConfigurationFlagsEditor::updateFlagsValueFromUserSelection(bool p_bSet, GENERIC_CONFIG_FLAG_BITS_VALUE p_eMask)
{
    BitFlagsDialog::applyMask(ui->lineEdit_FlagsValue, p_bSet, p_eMask);
}

void GenericConfigurationFlagsEditor::on_checkBox_Arb_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, GENERIC_CONFIG_FLAG_ARB);
}

void GenericConfigurationFlagsEditor::on_checkBox_Debug_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, GENERIC_CONFIG_FLAG_DEBUG);
}

void GenericConfigurationFlagsEditor::on_checkBox_Simlock_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, GENERIC_CONFIG_FLAG_SIMLOCK);
}

void GenericConfigurationFlagsEditor::on_checkBox_RpmbInit_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, GENERIC_CONFIG_FLAG_RPMB_INIT);
}

void GenericConfigurationFlagsEditor::on_buttonBox_accepted()
{
    m_flagsValue = BitFlagsDialog::readValue(ui->lineEdit_FlagsValue);
}
