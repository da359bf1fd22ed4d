#include "TmzDebugTokenManifestExtensionFlagsEditor.h"
#include "ui_TmzDebugTokenManifestExtensionFlagsEditor.h"

#include "BitFlagsDialog.h"

TmzDebugTokenManifestExtensionFlagsEditor::TmzDebugTokenManifestExtensionFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : QDialog(p_pkParent)
    , ui(new Ui_TmzDebugTokenManifestExtensionFlagsEditor)
    , m_flagsValue(p_nValue)
{
    // The form connects the button box to accept() and reject() before the
    // slots by name, so on_buttonBox_accepted() stores the value before
    // exec() returns.
    ui->setupUi(this);
    updateDisplay(p_nValue);
}

TmzDebugTokenManifestExtensionFlagsEditor::~TmzDebugTokenManifestExtensionFlagsEditor()
{
    delete ui;
}

int TmzDebugTokenManifestExtensionFlagsEditor::getFlagsValue() const
{
    return m_flagsValue;
}

void TmzDebugTokenManifestExtensionFlagsEditor::updateDisplay(int p_nValue)
{
    BitFlagsDialog::showValue(ui->lineEdit_FlagsValue,
                              {
                                {ui->checkBox_Bit0_GloballyValid, MANIFEST_EXT_FLAG_GLOBALLY_VALID},
                                {ui->checkBox_Bit1_NoAntiReplay, MANIFEST_EXT_FLAG_NO_ANTI_REPLAY},
                                {ui->checkBox_Bit2_NoExpiration, MANIFEST_EXT_FLAG_NO_EXPIRATION},
                                {ui->checkBox_Bit3_ManufacturingPartId, MANIFEST_EXT_FLAG_MANUFACTURING_PART_ID}
                              },
                              p_nValue);
}

void TmzDebugTokenManifestExtensionFlagsEditor::updateFlagsValueFromUserSelection(bool p_bSet, TOKEN_MANIFEST_EXT_FLAG_BITS_VALUE p_eMask)
{
    BitFlagsDialog::applyMask(ui->lineEdit_FlagsValue, p_bSet, p_eMask);
}

void TmzDebugTokenManifestExtensionFlagsEditor::on_checkBox_Bit0_GloballyValid_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, MANIFEST_EXT_FLAG_GLOBALLY_VALID);
}

void TmzDebugTokenManifestExtensionFlagsEditor::on_checkBox_Bit1_NoAntiReplay_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, MANIFEST_EXT_FLAG_NO_ANTI_REPLAY);
}

void TmzDebugTokenManifestExtensionFlagsEditor::on_checkBox_Bit2_NoExpiration_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, MANIFEST_EXT_FLAG_NO_EXPIRATION);
}

void TmzDebugTokenManifestExtensionFlagsEditor::on_checkBox_Bit3_ManufacturingPartId_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, MANIFEST_EXT_FLAG_MANUFACTURING_PART_ID);
}

void TmzDebugTokenManifestExtensionFlagsEditor::on_buttonBox_accepted()
{
    m_flagsValue = BitFlagsDialog::readValue(ui->lineEdit_FlagsValue);
}
