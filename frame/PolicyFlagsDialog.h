#ifndef POLICYFLAGSDIALOG_H
#define POLICYFLAGSDIALOG_H

#include <QString>

class QWidget;

/** Running the policy-flag selection dialog on a stored policy-flags text. */
namespace PolicyFlagsDialog {

/** The size of a policy-flags value in bytes. */
constexpr int kSize = 16;

/**
 * Runs PolicyFlagsSelectionEditor modally, in automatic mode, with
 * @p p_pkParent as its parent and the catalogue @p p_sFileName, on the
 * bytes of the hexadecimal text @p p_sStored ("(h)" or bare digits; bytes
 * the text does not supply are zero, and a text the converter cannot read
 * opens on no flag at all). When the dialog is accepted, fills @p p_kFlags
 * and @p p_sVersion (the catalogue's version) and returns true. Returns
 * false, writing nothing, when it was cancelled or went away with its
 * parent while it ran.
 */
bool run(QWidget* p_pkParent, const QString& p_sTitle, const QString& p_sPlatformName, const QString& p_sFileName,
         const QString& p_sStored, unsigned char (&p_kFlags)[kSize], QString& p_sVersion);

} // namespace PolicyFlagsDialog

#endif // POLICYFLAGSDIALOG_H
