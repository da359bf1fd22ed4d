#ifndef TMZDEBUGTOKENMANIFESTEXTENSIONFLAGSEDITOR_H
#define TMZDEBUGTOKENMANIFESTEXTENSIONFLAGSEDITOR_H

#include "tavrin_export.h"

#include "FlagWordDialog.h"

class Ui_TmzDebugTokenManifestExtensionFlagsEditor;

/**
 * Modal dialog that composes the flags of a Tamzel manifest extension from
 * check boxes. Bits that no box covers are carried along. The caller reads
 * getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_AUTOTEST_EXPORT TmzDebugTokenManifestExtensionFlagsEditor : public FlagWordDialog
{
    Q_OBJECT

public:
    /** Bit masks of the flags, one per check box. */
    enum TOKEN_MANIFEST_EXT_FLAG_BITS_VALUE : int {
        MANIFEST_EXT_FLAG_GLOBALLY_VALID = 0x01, ///< Globally valid
        MANIFEST_EXT_FLAG_NO_ANTI_REPLAY = 0x02, ///< No anti-replay
        MANIFEST_EXT_FLAG_NO_EXPIRATION = 0x04, ///< No expiration
        MANIFEST_EXT_FLAG_MANUFACTURING_PART_ID = 0x08, ///< Manufacturing part ID
    };

    /** Ticks the boxes and shows @p p_nValue, which becomes the stored flags value. */
    TmzDebugTokenManifestExtensionFlagsEditor(QWidget* p_pkParent, int p_nValue);
    ~TmzDebugTokenManifestExtensionFlagsEditor() override;

private slots:
    void on_checkBox_Bit0_GloballyValid_toggled(bool p_bChecked);
    void on_checkBox_Bit1_NoAntiReplay_toggled(bool p_bChecked);
    void on_checkBox_Bit2_NoExpiration_toggled(bool p_bChecked);
    void on_checkBox_Bit3_ManufacturingPartId_toggled(bool p_bChecked);
    void on_buttonBox_accepted();

private:
    Ui_TmzDebugTokenManifestExtensionFlagsEditor* ui;
};

#endif // TMZDEBUGTOKENMANIFESTEXTENSIONFLAGSEDITOR_H
