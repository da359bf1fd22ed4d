#ifndef SIMPLIFIEDTEEPOLICYTOKENWIDGET_H
#define SIMPLIFIEDTEEPOLICYTOKENWIDGET_H

#include "tavrin_export.h"

#include <QString>
#include <QWidget>

#include <memory>

class AppSettings;
class LogHandler;
class QStandardItemModel;
class ZQT_API;

/**
 * Editor of the TEE policy token.
 *
 * A model is taken only when its item (0, 0) reads "tokens" and that item's
 * child (0, 0) reads "token"; the editor then owns it. A rejected model stays
 * the caller's.
 */
class TAVRIN_EXPORT SimplifiedTeePolicyTokenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SimplifiedTeePolicyTokenWidget(QWidget* parent = nullptr);
    ~SimplifiedTeePolicyTokenWidget() override;

    /** With @p update true writes the form into the model first; returns the model held (or null). */
    QStandardItemModel* getModel(bool update);

    QString getPlatformName() const;
    QString getFileName() const;
    bool getAntiCloning() const;
    QString getPolicyVersion() const;

public slots:
    void setFileName(const QString& p_sFileName);
    void setPlatformName(const QString& p_sPlatformName);
    void setAntiCloning(bool p_bAntiCloning);
    void setSettings(const AppSettings* p_pkSettings);
    void setAPI(ZQT_API* p_pkApi);
    void setModel(QStandardItemModel* p_pkModel);

private:
    static bool isTeePolicyTree(const QStandardItemModel* model);

    ZQT_API* m_api;
    const AppSettings* m_settings;
    std::unique_ptr<LogHandler> m_logHandler;
    QStandardItemModel* m_model;
    QString m_platformName;
    QString m_fileName;
    bool m_antiCloning;
    QString m_policyVersion;
};

#endif // SIMPLIFIEDTEEPOLICYTOKENWIDGET_H
