#ifndef BUILDSETTINGS_H
#define BUILDSETTINGS_H

#include "tavrin_export.h"

#include <QByteArray>
#include <QString>

/**
 * Values the build supplies to the settings object instead of literals in
 * the code: the key of the stored passwords' protected form
 * (TAVRIN_PASSWORD_KEY) and the host name of the default update-manifest
 * address (TAVRIN_UPDATE_HOST). An environment variable of the same name,
 * read once per process on first use, overrides each; an override that is
 * not acceptable is refused with a warning and the built-in value kept.
 */
namespace BuildSettings {

/** Length of the password key, in letters. */
constexpr int PasswordKeyLength = 21;

/** The password key in use: 21 lower-case ASCII letters. */
TAVRIN_AUTOTEST_EXPORT QByteArray passwordKey();
/** The host name of the default update-manifest address. */
TAVRIN_AUTOTEST_EXPORT QString updateHost();

/** True when @p p_kKey is exactly 21 lower-case ASCII letters. */
TAVRIN_AUTOTEST_EXPORT bool isValidPasswordKey(const QByteArray& p_kKey);
/**
 * @p p_kOverride when it is a valid key, @p p_kBuiltIn when it is empty or
 * refused (with a warning that does not show the refused text).
 */
TAVRIN_AUTOTEST_EXPORT QByteArray choosePasswordKey(const QByteArray& p_kOverride, const QByteArray& p_kBuiltIn);
/**
 * @p p_sOverride when it is a valid host name, @p p_sBuiltIn when it is
 * empty or refused (with a warning).
 */
TAVRIN_AUTOTEST_EXPORT QString chooseUpdateHost(const QString& p_sOverride, const QString& p_sBuiltIn);

} // namespace BuildSettings

#endif // BUILDSETTINGS_H
