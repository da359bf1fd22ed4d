#ifndef GENERICCONFIGURATIONFLAGSEDITOR_H
#define GENERICCONFIGURATIONFLAGSEDITOR_H

#include "tavrin_export.h"

#include <QDialog>

class Ui_GenericConfigurationFlagsEditor;

/**
 * Modal dialog that edits a generic configuration flag word as check boxes.
 * The caller reads getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_EXPORT GenericConfigurationFlagsEditor : public QDialog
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

    /** The stored flags value: the constructor's, or the one shown when OK was pressed. */
    int getFlagsValue() const;
    /** Ticks the boxes by @p p_nValue and shows it; the stored value is unchanged. */
    void Init(int p_nValue);
    /** The same as Init(). */
    void updateDisplay(int p_nValue);
    /** Sets or clears @p p_eMask in the value shown; the boxes are left as they are. */
    void updateFlagsValueFromUserSelection(bool p_bSet, GENERIC_CONFIG_FLAG_BITS_VALUE p_eMask);

private slots:
    void on_checkBox_Arb_toggled(bool p_bChecked);
    void on_checkBox_Debug_toggled(bool p_bChecked);
    void on_checkBox_Simlock_toggled(bool p_bChecked);
    void on_checkBox_RpmbInit_toggled(bool p_bChecked);
    void on_buttonBox_accepted();

private:
    Ui_GenericConfigurationFlagsEditor* ui;
    int m_flagsValue;
};

#endif // GENERICCONFIGURATIONFLAGSEDITOR_H
