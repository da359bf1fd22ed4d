#ifndef APPSETTINGS_H
#define APPSETTINGS_H

#include "tavrin_export.h"

#include <QObject>
#include <QString>

class QSettings;

/**
 * The user's settings of the host tool, held in memory and kept in the
 * user's settings store (organisation "Orvex", application "ZQT"). The
 * store is read on construction and on reload() and written on save();
 * setters change memory only. The production and local key passwords are
 * held and stored in a protected form; their getters return plain text.
 * The host creates the object, without a Qt parent, and owns it.
 */
class TAVRIN_EXPORT AppSettings : public QObject
{
    Q_OBJECT

public:
    /** Takes the HSM configuration file path, kept in memory only, then reads the store. */
    explicit AppSettings(const QString& p_sHsmConfigFilePath);
    /** Discards unsaved changes; writes nothing. */
    ~AppSettings() override;

    int getStatsVisitCount() const;
    QString getHSMConfigFilePath() const;
    QString getOpenFilePath() const;
    int getCurrentSettingsTab() const;
    QString getSpidKeyId() const;
    QString getProdCertificateFilePath() const;
    /** The production password in plain text. */
    QString getProdPassword() const;
    int getKeyLocation() const;
    QString getLocalKeyFilePath() const;
    /** The local key password in plain text. */
    QString getLocalKeyPassword() const;
    QString getLocalHsmEngineType() const;
    QString getLocalHsmKeyId() const;
    QString getRsaPublicKeyFilePath() const;
    QString getRsaPrivateKeyFilePath() const;
    QString getOfflineRsaPublicKeyFilePath() const;
    QString getOfflineRsaPrivateKeyFilePath() const;
    QString getPublicOemId() const;
    QString getVariantId() const;
    QString getDeviceConnectionType() const;
    QString getFwKpxModuleFilePath() const;
    bool getKpxModeForced() const;
    bool getAutomaticGetDeviceData() const;
    QString getAutomaticUpdateURL() const;

    /** The protected form of @p p_sText: Latin-1 bytes, masked with the password key, as lower-case hex. */
    QString encryptString(const QString& p_sText) const;
    /** The plain text of the protected form @p p_sStored. */
    QString decryptString(const QString& p_sStored) const;

signals:
    /** Emitted by every setter except setAutomaticUpdateURL(), also when the value is unchanged. */
    void settingsChanged();

public slots:
    void setStatsVisitCount(int p_nValue);
    void setHSMConfigFilePath(const QString& p_sValue);
    void setOpenFilePath(const QString& p_sValue);
    void setCurrentSettingsTab(int p_nValue);
    void setSpidKeyId(const QString& p_sValue);
    void setProdCertificateFilePath(const QString& p_sValue);
    /** Keeps the protected form of the plain-text @p p_sValue. */
    void setProdPassword(const QString& p_sValue);
    void setKeyLocation(int p_nValue);
    void setLocalKeyFilePath(const QString& p_sValue);
    /** Keeps the protected form of the plain-text @p p_sValue. */
    void setLocalKeyPassword(const QString& p_sValue);
    void setLocalHsmEngineType(const QString& p_sValue);
    void setLocalHsmKeyId(const QString& p_sValue);
    void setRsaPublicKeyFilePath(const QString& p_sValue);
    void setRsaPrivateKeyFilePath(const QString& p_sValue);
    void setOfflineRsaPublicKeyFilePath(const QString& p_sValue);
    void setOfflineRsaPrivateKeyFilePath(const QString& p_sValue);
    void setPublicOemId(const QString& p_sValue);
    void setVariantId(const QString& p_sValue);
    void setDeviceConnectionType(const QString& p_sValue);
    void setFwKpxModuleFilePath(const QString& p_sValue);
    void setKpxModeForced(bool p_bValue);
    void setAutomaticGetDeviceData(bool p_bValue);
    /** The one setter that emits no settingsChanged(). */
    void setAutomaticUpdateURL(const QString& p_sValue);
    /** Replaces every stored value in memory by the store's, discarding unsaved changes. */
    virtual void reload();
    /** Writes every stored value to the store. */
    virtual void save();

private:
    void loadGenericSettings(QSettings& p_kSettings);
    void loadSigningSettings(QSettings& p_kSettings);
    void loadDeviceConnectionType(QSettings& p_kSettings);
    void loadAutoUpdateSettings(QSettings& p_kSettings);
    void saveGenericSettings(QSettings& p_kSettings);
    void saveSigningSettings(QSettings& p_kSettings);
    void saveDeviceConnectionType(QSettings& p_kSettings);
    void saveAutoUpdateSettings(QSettings& p_kSettings);

    int statsVisitCount;
    QString hsmConfigFilePath;
    QString openFilePath;
    QString automaticUpdateURL;
    int currentSettingsTab;
    QString spidKeyId;
    QString prodCertificateFilePath;
    QString prodPassword; // protected form, as stored
    int keyLocation;
    QString localKeyFilePath;
    QString localKeyPassword; // protected form, as stored
    QString localHsmEngineType;
    QString localHsmKeyId;
    QString rsaPublicKeyFilePath;
    QString rsaPrivateKeyFilePath;
    QString offlineRsaPublicKeyFilePath;
    QString offlineRsaPrivateKeyFilePath;
    QString publicOemId;
    QString variantId;
    QString deviceConnectionType;
    QString fwKpxModuleFilePath;
    bool kpxModeForced;
    bool automaticGetDeviceData;
};

#endif // APPSETTINGS_H
