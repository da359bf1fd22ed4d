#include "DebugConfigurationFlagsEditor.h"
#include "ui_DebugConfigurationFlagsEditor.h"

#include "BitFlagsDialog.h"

DebugConfigurationFlagsEditor::DebugConfigurationFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : QDialog(p_pkParent)
    , ui(new Ui_DebugConfigurationFlagsEditor)
    , m_flagsValue(p_nValue)
{
    // The form connects the button box to accept() and reject() before the
    // slots by name, so on_buttonBox_accepted() stores the value before
    // exec() returns.
    ui->setupUi(this);
    updateDisplay(p_nValue);
}

DebugConfigurationFlagsEditor::~DebugConfigurationFlagsEditor()
{
    delete ui;
}

int DebugConfigurationFlagsEditor::getFlagsValue() const
{
    return m_flagsValue;
}

void DebugConfigurationFlagsEditor::Init(int p_nValue)
{
    updateDisplay(p_nValue);
}

void DebugConfigurationFlagsEditor::updateDisplay(int p_nValue)
{
    BitFlagsDialog::showValue(ui->lineEdit_FlagsValue,
                              {
                                {ui->checkBox_RavdinJtag, DEBUG_CONFIG_FLAG_RAVDIN_JTAG},
                                {ui->checkBox_RavdinRomTracking, DEBUG_CONFIG_FLAG_RAVDIN_ROM_TRACKING},
                                {ui->checkBox_DcuOrvexPersonality, DEBUG_CONFIG_FLAG_DCU_ORVEX_PERSONALITY},
                                {ui->checkBox_DcuOemPersonality, DEBUG_CONFIG_FLAG_DCU_OEM_PERSONALITY},
                                {ui->checkBox_RavdinPtiTracking, DEBUG_CONFIG_FLAG_RAVDIN_PTI_TRACKING},
                                {ui->checkBox_DisableDhcp, DEBUG_CONFIG_FLAG_DISABLE_HDCP}
                              },
                              p_nValue);
}

void DebugConfigurationFlagsEditor::updateFlagsValueFromUserSelection(bool p_bSet, DEBUG_CONFIG_FLAG_BITS_VALUE p_eMask)
{
    BitFlagsDialog::applyMask(ui->lineEdit_FlagsValue, p_bSet, p_eMask);
}

void DebugConfigurationFlagsEditor::on_checkBox_RavdinJtag_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, DEBUG_CONFIG_FLAG_RAVDIN_JTAG);
}

void DebugConfigurationFlagsEditor::on_checkBox_RavdinRomTracking_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, DEBUG_CONFIG_FLAG_RAVDIN_ROM_TRACKING);
}

void DebugConfigurationFlagsEditor::on_checkBox_DcuOrvexPersonality_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, DEBUG_CONFIG_FLAG_DCU_ORVEX_PERSONALITY);
}

void DebugConfigurationFlagsEditor::on_checkBox_DcuOemPersonality_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, DEBUG_CONFIG_FLAG_DCU_OEM_PERSONALITY);
}

void DebugConfigurationFlagsEditor::on_checkBox_RavdinPtiTracking_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, DEBUG_CONFIG_FLAG_RAVDIN_PTI_TRACKING);
}

void DebugConfigurationFlagsEditor::on_checkBox_DisableDhcp_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, DEBUG_CONFIG_FLAG_DISABLE_HDCP);
}

void DebugConfigurationFlagsEditor::on_buttonBox_accepted()
{
    m_flagsValue = BitFlagsDialog::readValue(ui->lineEdit_FlagsValue);
}
