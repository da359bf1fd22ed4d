#ifndef DEBUGCONFIGURATIONFLAGSEDITOR_H
#define DEBUGCONFIGURATIONFLAGSEDITOR_H

#include "tavrin_export.h"

#include <QDialog>

class Ui_DebugConfigurationFlagsEditor;

/**
 * Modal dialog that edits a debug configuration flag word as check boxes.
 * The caller reads getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_EXPORT DebugConfigurationFlagsEditor : public QDialog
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

    /** The stored flags value: the constructor's, or the one shown when OK was pressed. */
    int getFlagsValue() const;
    /** Ticks the boxes by @p p_nValue and shows it; the stored value is unchanged. */
    void Init(int p_nValue);
    /** The same as Init(). */
    void updateDisplay(int p_nValue);
    /** Sets or clears @p p_eMask in the value shown; the boxes are left as they are. */
    void updateFlagsValueFromUserSelection(bool p_bSet, DEBUG_CONFIG_FLAG_BITS_VALUE p_eMask);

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
    int m_flagsValue;
};

#endif // DEBUGCONFIGURATIONFLAGSEDITOR_H
