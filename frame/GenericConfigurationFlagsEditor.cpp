#include "GenericConfigurationFlagsEditor.h"
#include "ui_GenericConfigurationFlagsEditor.h"

#include "BitFlagsDialog.h"

GenericConfigurationFlagsEditor::GenericConfigurationFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : FlagWordDialog(p_pkParent, p_nValue)
    , ui(new Ui_GenericConfigurationFlagsEditor)
{
    ui->setupUi(this);
    setUpFlags(ui->lineEdit_FlagsValue,
               {
                   {ui->checkBox_Arb, GENERIC_CONFIG_FLAG_ARB},
                   {ui->checkBox_Debug, GENERIC_CONFIG_FLAG_DEBUG},
                   {ui->checkBox_Simlock, GENERIC_CONFIG_FLAG_SIMLOCK},
                   {ui->checkBox_RpmbInit, GENERIC_CONFIG_FLAG_RPMB_INIT},
               });
}

GenericConfigurationFlagsEditor::~GenericConfigurationFlagsEditor()
{
    delete ui;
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
    acceptShownValue();
}
