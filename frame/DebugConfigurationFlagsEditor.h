#ifndef DEBUGCONFIGURATIONFLAGSEDITOR_H
#define DEBUGCONFIGURATIONFLAGSEDITOR_H

#include "tavrin_export.h"

#include "FlagWordDialog.h"

class Ui_DebugConfigurationFlagsEditor;

/**
 * Modal dialog that edits a debug configuration flag word as check boxes.
 * The caller reads getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_EXPORT DebugConfigurationFlagsEditor : public FlagWordDialog
{
    Q_OBJECT

public:
    /** Bit masks of the flags, one per check box. */
    enum DEBUG_CONFIG_FLAG_BITS_VALUE : int {
        DEBUG_CONFIG_FLAG_RAVDIN_JTAG = 1,           ///< "Enable Ravdin JTAG"
        DEBUG_CONFIG_FLAG_RAVDIN_ROM_TRACKING = 2,   ///< "Enable Ravdin ROM Tracking"
        DEBUG_CONFIG_FLAG_DCU_ORVEX_PERSONALITY = 4, ///< "Enable DCU Orvex Personality"
        DEBUG_CONFIG_FLAG_DCU_OEM_PERSONALITY = 8,   ///< "Enable DCU OEM Personality"
        DEBUG_CONFIG_FLAG_RAVDIN_PTI_TRACKING = 16,  ///< "Enable Ravdin PTI Tracking"
        DEBUG_CONFIG_FLAG_DISABLE_HDCP = 32,         ///< "Disable HDCP"
    };

    /** Ticks the boxes and shows @p p_nValue, which becomes the stored flags value. */
    DebugConfigurationFlagsEditor(QWidget* p_pkParent, int p_nValue);
    ~DebugConfigurationFlagsEditor() override;

private slots:
    void on_checkBox_RavdinJtag_toggled(bool p_bChecked);
    void on_checkBox_RavdinRomTracking_toggled(bool p_bChecked);
    void on_checkBox_DcuOrvexPersonality_toggled(bool p_bChecked);
    void on_checkBox_DcuOemPersonality_toggled(bool p_bChecked);
    void on_checkBox_RavdinPtiTracking_toggled(bool p_bChecked);
    void on_checkBox_DisableDhcp_toggled(bool p_bChecked);
    void on_buttonBox_accepted();

private:
    Ui_DebugConfigurationFlagsEditor* ui;
};

#endif // DEBUGCONFIGURATIONFLAGSEDITOR_H
