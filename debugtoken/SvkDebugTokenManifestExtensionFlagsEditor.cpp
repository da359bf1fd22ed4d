#include "SvkDebugTokenManifestExtensionFlagsEditor.h"
#include "ui_SvkDebugTokenManifestExtensionFlagsEditor.h"

#include "BitFlagsDialog.h"

SvkDebugTokenManifestExtensionFlagsEditor::SvkDebugTokenManifestExtensionFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : QDialog(p_pkParent)
    , ui(new Ui_SvkDebugTokenManifestExtensionFlagsEditor)
    , m_flagsValue(p_nValue)
{
    // The form connects the button box to accept() and reject() before the
    // slots by name, so on_buttonBox_accepted() stores the value before
    // exec() returns.
    ui->setupUi(this);
    updateDisplay(p_nValue);
}

SvkDebugTokenManifestExtensionFlagsEditor::~SvkDebugTokenManifestExtensionFlagsEditor()
{
    delete ui;
}

int SvkDebugTokenManifestExtensionFlagsEditor::getFlagsValue() const
{
    return m_flagsValue;
}

void SvkDebugTokenManifestExtensionFlagsEditor::updateDisplay(int p_nValue)
{
    BitFlagsDialog::showValue(ui->lineEdit_FlagsValue,
                              {
                                {ui->checkBox_Bit0_SingleBoot, MANIFEST_EXT_FLAG_SINGLE_BOOT},
                                {ui->checkBox_Bit1_GloballyValid, MANIFEST_EXT_FLAG_GLOBALLY_VALID},
                                {ui->checkBox_Bit2_NoAntiReplay, MANIFEST_EXT_FLAG_NO_ANTI_REPLAY},
                                {ui->checkBox_Bit3_NoExpiration, MANIFEST_EXT_FLAG_NO_EXPIRATION},
                                {ui->checkBox_Bit4_RestrictedManufacturingLot, MANIFEST_EXT_FLAG_RESTRICTED_MANUFACTURING_LOT},
                                {ui->checkBox_Bit5_ManufacturingPartId, MANIFEST_EXT_FLAG_MANUFACTURING_PART_ID}
                              },
                              p_nValue);
}

void SvkDebugTokenManifestExtensionFlagsEditor::updateFlagsValueFromUserSelection(bool p_bSet, TOKEN_MANIFEST_EXT_FLAG_BITS_VALUE p_eMask)
{
    BitFlagsDialog::applyMask(ui->lineEdit_FlagsValue, p_bSet, p_eMask);
}

void SvkDebugTokenManifestExtensionFlagsEditor::on_checkBox_Bit0_SingleBoot_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, MANIFEST_EXT_FLAG_SINGLE_BOOT);
}

void SvkDebugTokenManifestExtensionFlagsEditor::on_checkBox_Bit1_GloballyValid_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, MANIFEST_EXT_FLAG_GLOBALLY_VALID);
}

void SvkDebugTokenManifestExtensionFlagsEditor::on_checkBox_Bit2_NoAntiReplay_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, MANIFEST_EXT_FLAG_NO_ANTI_REPLAY);
}

void SvkDebugTokenManifestExtensionFlagsEditor::on_checkBox_Bit3_NoExpiration_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, MANIFEST_EXT_FLAG_NO_EXPIRATION);
}

void SvkDebugTokenManifestExtensionFlagsEditor::on_checkBox_Bit4_RestrictedManufacturingLot_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, MANIFEST_EXT_FLAG_RESTRICTED_MANUFACTURING_LOT);
}

void SvkDebugTokenManifestExtensionFlagsEditor::on_checkBox_Bit5_ManufacturingPartId_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, MANIFEST_EXT_FLAG_MANUFACTURING_PART_ID);
}

void SvkDebugTokenManifestExtensionFlagsEditor::on_buttonBox_accepted()
{
    m_flagsValue = BitFlagsDialog::readValue(ui->lineEdit_FlagsValue);
}
