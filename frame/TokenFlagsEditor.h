#ifndef TOKENFLAGSEDITOR_H
#define TOKENFLAGSEDITOR_H

#include "tavrin_export.h"

#include "FlagWordDialog.h"

class Ui_TokenFlagsEditor;

/**
 * Modal dialog that edits the token consumption flags of an OEM token as check boxes.
 * The caller reads getFlagsValue() after exec() accepted the dialog.
 */
class TAVRIN_EXPORT TokenFlagsEditor : public FlagWordDialog
{
    Q_OBJECT

public:
    /** Bit masks of the flags, one per check box. */
    enum TOKEN_FLAG_BITS_VALUE : int {
        TOKEN_FLAG_DISABLE_DEVICE_BINDING = 1,      ///< "Disable Device binding"
        TOKEN_FLAG_DISABLE_LIFETIME_BINDING = 2,    ///< "Disable Lifetime binding"
        TOKEN_FLAG_ENABLE_TOKEN_ACCESS_CONTROL = 4, ///< "Enable Token AccessControl"
    };

    /** Ticks the boxes and shows @p p_nValue, which becomes the stored flags value. */
    TokenFlagsEditor(QWidget* p_pkParent, int p_nValue);
    ~TokenFlagsEditor() override;

private slots:
    void on_checkBox_DisableDeviceBinding_toggled(bool p_bChecked);
    void on_checkBox_DisableLifetimeBinding_toggled(bool p_bChecked);
    void on_checkBox_EnableTokenAccessControl_toggled(bool p_bChecked);
    void on_buttonBox_accepted();

private:
    Ui_TokenFlagsEditor* ui;
};

#endif // TOKENFLAGSEDITOR_H
