#include "BuildSettings.h"

#include <QUrl>
#include <QtGlobal>

namespace {

constexpr bool isLowerCaseKey(const char* p_pKey, int p_nLength)
{
    for (int i = 0; i < p_nLength; ++i) {
        if (p_pKey[i] < 'a' || p_pKey[i] > 'z')
            return false;
    }
    return p_pKey[p_nLength] == '\0';
}

static_assert(sizeof(TAVRIN_PASSWORD_KEY) == BuildSettings::PasswordKeyLength + 1
                  && isLowerCaseKey(TAVRIN_PASSWORD_KEY, BuildSettings::PasswordKeyLength),
              "TAVRIN_PASSWORD_KEY must be 21 lower-case ASCII letters");
static_assert(sizeof(TAVRIN_UPDATE_HOST) > 1, "TAVRIN_UPDATE_HOST must not be empty");

} // namespace

namespace BuildSettings {

QByteArray passwordKey()
{
    static const QByteArray key =
        choosePasswordKey(qgetenv("TAVRIN_PASSWORD_KEY"), QByteArrayLiteral(TAVRIN_PASSWORD_KEY));
    return key;
}

QString updateHost()
{
    static const QString host =
        chooseUpdateHost(qEnvironmentVariable("TAVRIN_UPDATE_HOST"), QStringLiteral(TAVRIN_UPDATE_HOST));
    return host;
}

bool isValidPasswordKey(const QByteArray& p_kKey)
{
    if (p_kKey.size() != PasswordKeyLength)
        return false;
    for (const char c : p_kKey) {
        if (c < 'a' || c > 'z')
            return false;
    }
    return true;
}

QByteArray choosePasswordKey(const QByteArray& p_kOverride, const QByteArray& p_kBuiltIn)
{
    if (p_kOverride.isEmpty())
        return p_kBuiltIn;
    if (!isValidPasswordKey(p_kOverride)) {
        // The refused text is not shown: it may be a real key with a typo.
        qWarning("TAVRIN_PASSWORD_KEY ignored: the key must be 21 lower-case ASCII letters; "
                 "the built-in key is used");
        return p_kBuiltIn;
    }
    return p_kOverride;
}

QString chooseUpdateHost(const QString& p_sOverride, const QString& p_sBuiltIn)
{
    if (p_sOverride.isEmpty())
        return p_sBuiltIn;
    // Only a plain host name may go into the address: no scheme, user, port or path.
    QUrl probe;
    probe.setScheme(QStringLiteral("https"));
    probe.setHost(p_sOverride, QUrl::StrictMode);
    if (!probe.isValid() || probe.host().compare(p_sOverride, Qt::CaseInsensitive) != 0) {
        qWarning("TAVRIN_UPDATE_HOST ignored: \"%s\" is not a host name; the built-in host is used",
                 qUtf8Printable(p_sOverride));
        return p_sBuiltIn;
    }
    return p_sOverride;
}

} // namespace BuildSettings
