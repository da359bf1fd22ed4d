#include "AppSettings.h"

#include "BuildSettings.h"

#include <QSettings>
#include <QVariant>

namespace {

const QString kOrganisation = QStringLiteral("Orvex");
const QString kApplication = QStringLiteral("ZQT");

constexpr int kDefaultKeyLocation = 2;

QString defaultUpdateUrl()
{
    return QStringLiteral("https://") + BuildSettings::updateHost()
        + QStringLiteral("/artifactory/wlx-tools/zqt-suite/update/update-v2.0.json");
}

// Stored values are read the way QVariant converts them, so that a value of
// the wrong kind gives 0, its text or false rather than the default.
int readInt(const QSettings& p_kSettings, const QString& p_sKey, int p_nDefault)
{
    return p_kSettings.value(p_sKey, p_nDefault).toInt();
}

QString readText(const QSettings& p_kSettings, const QString& p_sKey, const QString& p_sDefault = QString())
{
    return p_kSettings.value(p_sKey, p_sDefault).toString();
}

bool readBool(const QSettings& p_kSettings, const QString& p_sKey, bool p_bDefault)
{
    return p_kSettings.value(p_sKey, p_bDefault ? 1 : 0).toUInt() != 0;
}

// The host tool reads the booleans back as numbers: never "true" / "false".
void writeBool(QSettings& p_kSettings, const QString& p_sKey, bool p_bValue)
{
    p_kSettings.setValue(p_sKey, p_bValue ? 1 : 0);
}

// Byte i of a password is masked with key byte i mod 21; the same step makes
// and undoes the protected form.
QByteArray applyKey(QByteArray p_kBytes)
{
    const QByteArray key = BuildSettings::passwordKey();
    for (int i = 0; i < p_kBytes.size(); ++i)
        p_kBytes[i] = static_cast<char>(p_kBytes.at(i) ^ key.at(i % key.size()));
    return p_kBytes;
}

} // namespace

AppSettings::AppSettings(const QString& p_sHsmConfigFilePath)
    : QObject(nullptr)
    , statsVisitCount(0)
    , hsmConfigFilePath(p_sHsmConfigFilePath)
    , currentSettingsTab(0)
    , keyLocation(kDefaultKeyLocation)
    , kpxModeForced(false)
    , automaticGetDeviceData(true)
{
    reload();
}

AppSettings::~AppSettings() = default;

int AppSettings::getStatsVisitCount() const
{
    return statsVisitCount;
}

QString AppSettings::getHSMConfigFilePath() const
{
    return hsmConfigFilePath;
}

QString AppSettings::getOpenFilePath() const
{
    return openFilePath;
}

int AppSettings::getCurrentSettingsTab() const
{
    return currentSettingsTab;
}

QString AppSettings::getSpidKeyId() const
{
    return spidKeyId;
}

QString AppSettings::getProdCertificateFilePath() const
{
    return prodCertificateFilePath;
}

QString AppSettings::getProdPassword() const
{
    return decryptString(prodPassword);
}

int AppSettings::getKeyLocation() const
{
    return keyLocation;
}

QString AppSettings::getLocalKeyFilePath() const
{
    return localKeyFilePath;
}

QString AppSettings::getLocalKeyPassword() const
{
    return decryptString(localKeyPassword);
}

QString AppSettings::getLocalHsmEngineType() const
{
    return localHsmEngineType;
}

QString AppSettings::getLocalHsmKeyId() const
{
    return localHsmKeyId;
}

QString AppSettings::getRsaPublicKeyFilePath() const
{
    return rsaPublicKeyFilePath;
}

QString AppSettings::getRsaPrivateKeyFilePath() const
{
    return rsaPrivateKeyFilePath;
}

QString AppSettings::getOfflineRsaPublicKeyFilePath() const
{
    return offlineRsaPublicKeyFilePath;
}

QString AppSettings::getOfflineRsaPrivateKeyFilePath() const
{
    return offlineRsaPrivateKeyFilePath;
}

QString AppSettings::getPublicOemId() const
{
    return publicOemId;
}

QString AppSettings::getVariantId() const
{
    return variantId;
}

QString AppSettings::getDeviceConnectionType() const
{
    return deviceConnectionType;
}

QString AppSettings::getFwKpxModuleFilePath() const
{
    return fwKpxModuleFilePath;
}

bool AppSettings::getKpxModeForced() const
{
    return kpxModeForced;
}

bool AppSettings::getAutomaticGetDeviceData() const
{
    return automaticGetDeviceData;
}

QString AppSettings::getAutomaticUpdateURL() const
{
    return automaticUpdateURL;
}

QString AppSettings::encryptString(const QString& p_sText) const
{
    // toLatin1() turns every character outside Latin-1 into "?".
    return QString::fromLatin1(applyKey(p_sText.toLatin1()).toHex());
}

QString AppSettings::decryptString(const QString& p_sStored) const
{
    // fromHex() takes digits of both cases and skips anything else.
    return QString::fromLatin1(applyKey(QByteArray::fromHex(p_sStored.toLatin1())));
}

void AppSettings::setStatsVisitCount(int p_nValue)
{
    statsVisitCount = p_nValue;
    emit settingsChanged();
}

void AppSettings::setHSMConfigFilePath(const QString& p_sValue)
{
    hsmConfigFilePath = p_sValue;
    emit settingsChanged();
}

void AppSettings::setOpenFilePath(const QString& p_sValue)
{
    openFilePath = p_sValue;
    emit settingsChanged();
}

void AppSettings::setCurrentSettingsTab(int p_nValue)
{
    currentSettingsTab = p_nValue;
    emit settingsChanged();
}

void AppSettings::setSpidKeyId(const QString& p_sValue)
{
    spidKeyId = p_sValue;
    emit settingsChanged();
}

void AppSettings::setProdCertificateFilePath(const QString& p_sValue)
{
    prodCertificateFilePath = p_sValue;
    emit settingsChanged();
}

void AppSettings::setProdPassword(const QString& p_sValue)
{
    prodPassword = encryptString(p_sValue);
    emit settingsChanged();
}

void AppSettings::setKeyLocation(int p_nValue)
{
    keyLocation = p_nValue;
    emit settingsChanged();
}

void AppSettings::setLocalKeyFilePath(const QString& p_sValue)
{
    localKeyFilePath = p_sValue;
    emit settingsChanged();
}

void AppSettings::setLocalKeyPassword(const QString& p_sValue)
{
    localKeyPassword = encryptString(p_sValue);
    emit settingsChanged();
}

void AppSettings::setLocalHsmEngineType(const QString& p_sValue)
{
    localHsmEngineType = p_sValue;
    emit settingsChanged();
}

void AppSettings::setLocalHsmKeyId(const QString& p_sValue)
{
    localHsmKeyId = p_sValue;
    emit settingsChanged();
}

void AppSettings::setRsaPublicKeyFilePath(const QString& p_sValue)
{
    rsaPublicKeyFilePath = p_sValue;
    emit settingsChanged();
}

void AppSettings::setRsaPrivateKeyFilePath(const QString& p_sValue)
{
    rsaPrivateKeyFilePath = p_sValue;
    emit settingsChanged();
}

void AppSettings::setOfflineRsaPublicKeyFilePath(const QString& p_sValue)
{
    offlineRsaPublicKeyFilePath = p_sValue;
    emit settingsChanged();
}

void AppSettings::setOfflineRsaPrivateKeyFilePath(const QString& p_sValue)
{
    offlineRsaPrivateKeyFilePath = p_sValue;
    emit settingsChanged();
}

void AppSettings::setPublicOemId(const QString& p_sValue)
{
    publicOemId = p_sValue;
    emit settingsChanged();
}

void AppSettings::setVariantId(const QString& p_sValue)
{
    variantId = p_sValue;
    emit settingsChanged();
}

void AppSettings::setDeviceConnectionType(const QString& p_sValue)
{
    deviceConnectionType = p_sValue;
    emit settingsChanged();
}

void AppSettings::setFwKpxModuleFilePath(const QString& p_sValue)
{
    fwKpxModuleFilePath = p_sValue;
    emit settingsChanged();
}

void AppSettings::setKpxModeForced(bool p_bValue)
{
    kpxModeForced = p_bValue;
    emit settingsChanged();
}

void AppSettings::setAutomaticGetDeviceData(bool p_bValue)
{
    automaticGetDeviceData = p_bValue;
    emit settingsChanged();
}

void AppSettings::setAutomaticUpdateURL(const QString& p_sValue)
{
    automaticUpdateURL = p_sValue;
}

void AppSettings::reload()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    loadGenericSettings(settings);
    loadSigningSettings(settings);
    loadDeviceConnectionType(settings);
    loadAutoUpdateSettings(settings);
}

void AppSettings::save()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    saveGenericSettings(settings);
    saveSigningSettings(settings);
    saveDeviceConnectionType(settings);
    saveAutoUpdateSettings(settings);
    // Commit now rather than on release, so that a failed write is noticed.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("AppSettings: the settings could not be written to \"%s\"", qUtf8Printable(settings.fileName()));
}

void AppSettings::loadGenericSettings(QSettings& p_kSettings)
{
    statsVisitCount = readInt(p_kSettings, QStringLiteral("generic/stats_visitcount"), 0);
    currentSettingsTab = readInt(p_kSettings, QStringLiteral("generic/currenttab"), 0);
    openFilePath = readText(p_kSettings, QStringLiteral("generic/browsefilepath"));
    spidKeyId = readText(p_kSettings, QStringLiteral("generic/spidkeyid"));
}

void AppSettings::loadSigningSettings(QSettings& p_kSettings)
{
    prodCertificateFilePath = readText(p_kSettings, QStringLiteral("signing/prod_certificate_file_path"));
    prodPassword = readText(p_kSettings, QStringLiteral("signing/prod_password"));
    keyLocation = readInt(p_kSettings, QStringLiteral("signing/keylocation"), kDefaultKeyLocation);
    localKeyFilePath = readText(p_kSettings, QStringLiteral("signing/localkey_keyfilepath"));
    localKeyPassword = readText(p_kSettings, QStringLiteral("signing/localkey_password"));
    localHsmEngineType = readText(p_kSettings, QStringLiteral("signing/localhsm_enginetype"));
    localHsmKeyId = readText(p_kSettings, QStringLiteral("signing/localhsm_keyid"));
    rsaPublicKeyFilePath = readText(p_kSettings, QStringLiteral("signing/secureprovisioning_rsapublickeyfilepath"));
    rsaPrivateKeyFilePath = readText(p_kSettings, QStringLiteral("signing/secureprovisioning_rsaprivatekeyfilepath"));
    offlineRsaPublicKeyFilePath =
        readText(p_kSettings, QStringLiteral("signing/secureprovisioning_offlinersapublickeyfilepath"));
    offlineRsaPrivateKeyFilePath =
        readText(p_kSettings, QStringLiteral("signing/secureprovisioning_offlinersaprivatekeyfilepath"));
    publicOemId = readText(p_kSettings, QStringLiteral("signing/anticloning_publicoemid"));
    variantId = readText(p_kSettings, QStringLiteral("signing/anticloning_variantid"));
}

void AppSettings::loadDeviceConnectionType(QSettings& p_kSettings)
{
    deviceConnectionType =
        readText(p_kSettings, QStringLiteral("devicedataretrieval/connectiontype"), QStringLiteral("kpx"));
    fwKpxModuleFilePath = readText(p_kSettings, QStringLiteral("devicedataretrieval/fwkpxmodule"));
    kpxModeForced = readBool(p_kSettings, QStringLiteral("devicedataretrieval/kpxmodeforced"), false);
    automaticGetDeviceData = readBool(p_kSettings, QStringLiteral("devicedataretrieval/automaticgetdevicedata"), true);
}

void AppSettings::loadAutoUpdateSettings(QSettings& p_kSettings)
{
    automaticUpdateURL = readText(p_kSettings, QStringLiteral("update/source"), defaultUpdateUrl());
}

void AppSettings::saveGenericSettings(QSettings& p_kSettings)
{
    p_kSettings.setValue(QStringLiteral("generic/stats_visitcount"), statsVisitCount);
    p_kSettings.setValue(QStringLiteral("generic/currenttab"), currentSettingsTab);
    p_kSettings.setValue(QStringLiteral("generic/browsefilepath"), openFilePath);
    p_kSettings.setValue(QStringLiteral("generic/spidkeyid"), spidKeyId);
}

void AppSettings::saveSigningSettings(QSettings& p_kSettings)
{
    p_kSettings.setValue(QStringLiteral("signing/prod_certificate_file_path"), prodCertificateFilePath);
    p_kSettings.setValue(QStringLiteral("signing/prod_password"), prodPassword);
    p_kSettings.setValue(QStringLiteral("signing/keylocation"), keyLocation);
    p_kSettings.setValue(QStringLiteral("signing/localkey_keyfilepath"), localKeyFilePath);
    p_kSettings.setValue(QStringLiteral("signing/localkey_password"), localKeyPassword);
    p_kSettings.setValue(QStringLiteral("signing/localhsm_enginetype"), localHsmEngineType);
    p_kSettings.setValue(QStringLiteral("signing/localhsm_keyid"), localHsmKeyId);
    p_kSettings.setValue(QStringLiteral("signing/secureprovisioning_rsapublickeyfilepath"), rsaPublicKeyFilePath);
    p_kSettings.setValue(QStringLiteral("signing/secureprovisioning_rsaprivatekeyfilepath"), rsaPrivateKeyFilePath);
    p_kSettings.setValue(QStringLiteral("signing/secureprovisioning_offlinersapublickeyfilepath"),
                         offlineRsaPublicKeyFilePath);
    p_kSettings.setValue(QStringLiteral("signing/secureprovisioning_offlinersaprivatekeyfilepath"),
                         offlineRsaPrivateKeyFilePath);
    p_kSettings.setValue(QStringLiteral("signing/anticloning_publicoemid"), publicOemId);
    p_kSettings.setValue(QStringLiteral("signing/anticloning_variantid"), variantId);
}

void AppSettings::saveDeviceConnectionType(QSettings& p_kSettings)
{
    p_kSettings.setValue(QStringLiteral("devicedataretrieval/connectiontype"), deviceConnectionType);
    p_kSettings.setValue(QStringLiteral("devicedataretrieval/fwkpxmodule"), fwKpxModuleFilePath);
    writeBool(p_kSettings, QStringLiteral("devicedataretrieval/kpxmodeforced"), kpxModeForced);
    writeBool(p_kSettings, QStringLiteral("devicedataretrieval/automaticgetdevicedata"), automaticGetDeviceData);
}

void AppSettings::saveAutoUpdateSettings(QSettings& p_kSettings)
{
    p_kSettings.setValue(QStringLiteral("update/source"), automaticUpdateURL);
}
