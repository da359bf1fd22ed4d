#ifndef SVKDEBUGTOKENMANIFESTEXTENSIONFLAGSEDITOR_H
#define SVKDEBUGTOKENMANIFESTEXTENSIONFLAGSEDITOR_H

#include "tavrin_export.h"

#include "FlagWordDialog.h"

class Ui_SvkDebugTokenManifestExtensionFlagsEditor;

/**
 * Modal dialog that composes the flags of a Sorvik manifest extension from
 * check boxes. Bits that no box covers are carried along. The caller reads
 * getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_AUTOTEST_EXPORT SvkDebugTokenManifestExtensionFlagsEditor : public FlagWordDialog
{
    Q_OBJECT

public:
    /** Bit masks of the flags, one per check box. */
    enum TOKEN_MANIFEST_EXT_FLAG_BITS_VALUE : int {
        MANIFEST_EXT_FLAG_SINGLE_BOOT = 0x01, ///< Single boot
        MANIFEST_EXT_FLAG_GLOBALLY_VALID = 0x02, ///< Globally valid
        MANIFEST_EXT_FLAG_NO_ANTI_REPLAY = 0x04, ///< No anti-replay
        MANIFEST_EXT_FLAG_NO_EXPIRATION = 0x08, ///< No expiration
        MANIFEST_EXT_FLAG_RESTRICTED_MANUFACTURING_LOT = 0x10, ///< Restricted to one manufacturing lot
        MANIFEST_EXT_FLAG_MANUFACTURING_PART_ID = 0x20, ///< Manufacturing part ID
    };

    /** Ticks the boxes and shows @p p_nValue, which becomes the stored flags value. */
    SvkDebugTokenManifestExtensionFlagsEditor(QWidget* p_pkParent, int p_nValue);
    ~SvkDebugTokenManifestExtensionFlagsEditor() override;

private slots:
    void on_checkBox_Bit0_SingleBoot_toggled(bool p_bChecked);
    void on_checkBox_Bit1_GloballyValid_toggled(bool p_bChecked);
    void on_checkBox_Bit2_NoAntiReplay_toggled(bool p_bChecked);
    void on_checkBox_Bit3_NoExpiration_toggled(bool p_bChecked);
    void on_checkBox_Bit4_RestrictedManufacturingLot_toggled(bool p_bChecked);
    void on_checkBox_Bit5_ManufacturingPartId_toggled(bool p_bChecked);
    void on_buttonBox_accepted();

private:
    Ui_SvkDebugTokenManifestExtensionFlagsEditor* ui;
};

#endif // SVKDEBUGTOKENMANIFESTEXTENSIONFLAGSEDITOR_H
