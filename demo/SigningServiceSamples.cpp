#include "SigningServiceSamples.h"

#include "AppSettings.h"
#include "ZQT_API.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace {

constexpr unsigned int kFirstKeyId = 14;
constexpr unsigned int kLastKeyId = 17;

// A new RSA public key as DER SubjectPublicKeyInfo; empty when OpenSSL fails.
QByteArray newPublicKey()
{
    QByteArray der;
    EVP_PKEY* key = EVP_RSA_gen(2048);
    if (key == nullptr)
        return der;
    unsigned char* bytes = nullptr;
    const int length = i2d_PUBKEY(key, &bytes);
    if (length > 0)
        der = QByteArray(reinterpret_cast<const char*>(bytes), length);
    OPENSSL_free(bytes);
    EVP_PKEY_free(key);
    return der;
}

// The demo's keys, the same for every editor opened in one run.
const QMap<unsigned int, QByteArray>& publicKeys()
{
    static const QMap<unsigned int, QByteArray> keys = [] {
        QMap<unsigned int, QByteArray> made;
        for (unsigned int id = kFirstKeyId; id <= kLastKeyId; ++id)
            made.insert(id, newPublicKey());
        return made;
    }();
    return keys;
}

QJsonObject userRight(const QString& p_sSpid, const QString& p_sName, const QStringList& p_kContentIds)
{
    QJsonArray useCases;
    for (const QString& contentId : p_kContentIds)
        useCases.append(QJsonObject{{QStringLiteral("ContentID"), contentId}});
    return QJsonObject{{QStringLiteral("SPID"), p_sSpid},
                       {QStringLiteral("Name"), p_sName},
                       {QStringLiteral("UseCases"), useCases}};
}

QByteArray permissionsAnswer(const QString& p_sPlatformName)
{
    const QJsonArray rights{
        userRight(QStringLiteral("0A1B2C"), QStringLiteral("Lab bench board"), {QStringLiteral("*")}),
        userRight(QStringLiteral("0102A0"), p_sPlatformName + QStringLiteral(" reference design"),
                  {QStringLiteral("0x11110001"), QStringLiteral("0x2451575A")}),
        userRight(QStringLiteral("7F0001"), QStringLiteral("Signing-only board"), {QStringLiteral("0x11110001")}),
    };
    return QJsonDocument(QJsonObject{{QStringLiteral("UserRights"), rights}}).toJson(QJsonDocument::Compact);
}

} // namespace

namespace SigningServiceSamples {

std::unique_ptr<ZQT_API> createApi(const QString& p_sPlatformName)
{
    auto api = std::make_unique<ZQT_API>();
    api->setUserPermissionsAnswer(0, ZQT_API::StatusOk, permissionsAnswer(p_sPlatformName));
    const QMap<unsigned int, QByteArray>& keys = publicKeys();
    for (auto key = keys.constBegin(); key != keys.constEnd(); ++key)
        api->setPublicKey(key.key(), key.value());
    return api;
}

std::unique_ptr<AppSettings> createSettings()
{
    auto settings = std::make_unique<AppSettings>(QStringLiteral("hsm/demo_client.cfg"));
    settings->setKeyLocation(2);
    return settings;
}

} // namespace SigningServiceSamples
