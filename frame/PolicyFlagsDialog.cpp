#include "PolicyFlagsDialog.h"

#include "HexBytes.h"
#include "PolicyFlagsSelectionEditor.h"
#include "TokenValue.h"

#include <QPointer>

#include <cstring>

namespace PolicyFlagsDialog {

bool run(QWidget* p_pkParent, const QString& p_sTitle, const QString& p_sPlatformName, const QString& p_sFileName,
         const QString& p_sStored, unsigned char (&p_kFlags)[kSize], QString& p_sVersion)
{
    unsigned char current[kSize] = {};
    if (!p_sStored.isEmpty())
        HexBytes::copyInto(TokenValue::hexadecimalDigits(p_sStored), false, current, kSize);

    // The dialog is the parent's child: while it exists, so does the parent
    // and whatever the caller hands in through it.
    QPointer<PolicyFlagsSelectionEditor> dialog =
        new PolicyFlagsSelectionEditor(p_sTitle, p_sPlatformName, p_sFileName, current, true, p_pkParent);
    const bool accepted = dialog->exec() == QDialog::Accepted && !dialog.isNull();
    if (accepted) {
        p_sVersion = dialog->version;
        std::memcpy(p_kFlags, dialog->policyFlags, kSize);
    }
    delete dialog.data();
    return accepted;
}

} // namespace PolicyFlagsDialog
