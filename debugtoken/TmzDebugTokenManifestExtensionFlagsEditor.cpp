#include "TmzDebugTokenManifestExtensionFlagsEditor.h"
#include "ui_TmzDebugTokenManifestExtensionFlagsEditor.h"

#include "BitFlagsDialog.h"

TmzDebugTokenManifestExtensionFlagsEditor::TmzDebugTokenManifestExtensionFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : FlagWordDialog(p_pkParent, p_nValue)
    , ui(new Ui_TmzDebugTokenManifestExtensionFlagsEditor)
{
    ui->setupUi(this);
    setUpFlags(ui->lineEdit_FlagsValue,
               {
                   {ui->checkBox_Bit0_GloballyValid, MANIFEST_EXT_FLAG_GLOBALLY_VALID},
                   {ui->checkBox_Bit1_NoAntiReplay, MANIFEST_EXT_FLAG_NO_ANTI_REPLAY},
                   {ui->checkBox_Bit2_NoExpiration, MANIFEST_EXT_FLAG_NO_EXPIRATION},
                   {ui->checkBox_Bit3_ManufacturingPartId, MANIFEST_EXT_FLAG_MANUFACTURING_PART_ID},
               });
}

TmzDebugTokenManifestExtensionFlagsEditor::~TmzDebugTokenManifestExtensionFlagsEditor()
{
    delete ui;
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
    acceptShownValue();
}
