#include "SvkDebugTokenManifestExtensionFlagsEditor.h"
#include "ui_SvkDebugTokenManifestExtensionFlagsEditor.h"

#include "BitFlagsDialog.h"

SvkDebugTokenManifestExtensionFlagsEditor::SvkDebugTokenManifestExtensionFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : FlagWordDialog(p_pkParent, p_nValue)
    , ui(new Ui_SvkDebugTokenManifestExtensionFlagsEditor)
{
    ui->setupUi(this);
    setUpFlags(ui->lineEdit_FlagsValue,
               {
                   {ui->checkBox_Bit0_SingleBoot, MANIFEST_EXT_FLAG_SINGLE_BOOT},
                   {ui->checkBox_Bit1_GloballyValid, MANIFEST_EXT_FLAG_GLOBALLY_VALID},
                   {ui->checkBox_Bit2_NoAntiReplay, MANIFEST_EXT_FLAG_NO_ANTI_REPLAY},
                   {ui->checkBox_Bit3_NoExpiration, MANIFEST_EXT_FLAG_NO_EXPIRATION},
                   {ui->checkBox_Bit4_RestrictedManufacturingLot, MANIFEST_EXT_FLAG_RESTRICTED_MANUFACTURING_LOT},
                   {ui->checkBox_Bit5_ManufacturingPartId, MANIFEST_EXT_FLAG_MANUFACTURING_PART_ID},
               });
}

SvkDebugTokenManifestExtensionFlagsEditor::~SvkDebugTokenManifestExtensionFlagsEditor()
{
    delete ui;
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
    acceptShownValue();
}
