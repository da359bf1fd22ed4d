#ifndef GENERICCONFIGURATIONFLAGSEDITOR_H
#define GENERICCONFIGURATIONFLAGSEDITOR_H

#include "tavrin_export.h"

#include "FlagWordDialog.h"

class Ui_GenericConfigurationFlagsEditor;

/**
 * Modal dialog that edits a generic configuration flag word as check boxes.
 * The caller reads getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_EXPORT GenericConfigurationFlagsEditor : public FlagWordDialog
{
    Q_OBJECT

public:
    /** Bit masks of the flags, one per check box. */
    enum GENERIC_CONFIG_FLAG_BITS_VALUE : int {
        GENERIC_CONFIG_FLAG_ARB = 1,       ///< "Enable ARB"
        GENERIC_CONFIG_FLAG_DEBUG = 2,     ///< "Enable Debug"
        GENERIC_CONFIG_FLAG_SIMLOCK = 4,   ///< "Enable Simlock"
        GENERIC_CONFIG_FLAG_RPMB_INIT = 8, ///< "Enable RPMB Init"
    };

    /** Ticks the boxes and shows @p p_nValue, which becomes the stored flags value. */
    GenericConfigurationFlagsEditor(QWidget* p_pkParent, int p_nValue);
    ~GenericConfigurationFlagsEditor() override;

private slots:
    void on_checkBox_Arb_toggled(bool p_bChecked);
    void on_checkBox_Debug_toggled(bool p_bChecked);
    void on_checkBox_Simlock_toggled(bool p_bChecked);
    void on_checkBox_RpmbInit_toggled(bool p_bChecked);
    void on_buttonBox_accepted();

private:
    Ui_GenericConfigurationFlagsEditor* ui;
};

#endif // GENERICCONFIGURATIONFLAGSEDITOR_H
