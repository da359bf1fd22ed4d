#include "DebugConfigurationFlagsEditor.h"
#include "ui_DebugConfigurationFlagsEditor.h"

#include "BitFlagsDialog.h"

DebugConfigurationFlagsEditor::DebugConfigurationFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : FlagWordDialog(p_pkParent, p_nValue)
    , ui(new Ui_DebugConfigurationFlagsEditor)
{
    ui->setupUi(this);
    setUpFlags(ui->lineEdit_FlagsValue,
               {
                   {ui->checkBox_RavdinJtag, DEBUG_CONFIG_FLAG_RAVDIN_JTAG},
                   {ui->checkBox_RavdinRomTracking, DEBUG_CONFIG_FLAG_RAVDIN_ROM_TRACKING},
                   {ui->checkBox_DcuOrvexPersonality, DEBUG_CONFIG_FLAG_DCU_ORVEX_PERSONALITY},
                   {ui->checkBox_DcuOemPersonality, DEBUG_CONFIG_FLAG_DCU_OEM_PERSONALITY},
                   {ui->checkBox_RavdinPtiTracking, DEBUG_CONFIG_FLAG_RAVDIN_PTI_TRACKING},
                   {ui->checkBox_DisableDhcp, DEBUG_CONFIG_FLAG_DISABLE_HDCP},
               });
}

DebugConfigurationFlagsEditor::~DebugConfigurationFlagsEditor()
{
    delete ui;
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
    acceptShownValue();
}
