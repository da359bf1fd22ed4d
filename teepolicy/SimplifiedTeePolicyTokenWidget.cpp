#include "SimplifiedTeePolicyTokenWidget.h"

#include "LogHandler.h"

#include <QStandardItemModel>

SimplifiedTeePolicyTokenWidget::SimplifiedTeePolicyTokenWidget(QWidget* parent)
    : QWidget(parent)
    , m_api(nullptr)
    , m_settings(nullptr)
    , m_logHandler(new LogHandler(QStringLiteral("LibTavrin"), QString()))
    , m_model(nullptr)
    , m_antiCloning(false)
{
    setObjectName(QStringLiteral("SimplifiedTeePolicyTokenWidget"));
}

SimplifiedTeePolicyTokenWidget::~SimplifiedTeePolicyTokenWidget()
{
    delete m_model;
}

QStandardItemModel* SimplifiedTeePolicyTokenWidget::getModel(bool update)
{
    Q_UNUSED(update) // the form comes with the editor's pages
    return m_model;
}

QString SimplifiedTeePolicyTokenWidget::getPlatformName() const
{
    return m_platformName;
}

QString SimplifiedTeePolicyTokenWidget::getFileName() const
{
    return m_fileName;
}

bool SimplifiedTeePolicyTokenWidget::getAntiCloning() const
{
    return m_antiCloning;
}

QString SimplifiedTeePolicyTokenWidget::getPolicyVersion() const
{
    return m_policyVersion;
}

void SimplifiedTeePolicyTokenWidget::setFileName(const QString& p_sFileName)
{
    m_fileName = p_sFileName;
}

void SimplifiedTeePolicyTokenWidget::setPlatformName(const QString& p_sPlatformName)
{
    m_platformName = p_sPlatformName;
}

void SimplifiedTeePolicyTokenWidget::setAntiCloning(bool p_bAntiCloning)
{
    m_antiCloning = p_bAntiCloning;
}

void SimplifiedTeePolicyTokenWidget::setSettings(const AppSettings* p_pkSettings)
{
    m_settings = p_pkSettings;
}

void SimplifiedTeePolicyTokenWidget::setAPI(ZQT_API* p_pkApi)
{
    m_api = p_pkApi;
}

void SimplifiedTeePolicyTokenWidget::setModel(QStandardItemModel* p_pkModel)
{
    QStandardItemModel* const accepted = isTeePolicyTree(p_pkModel) ? p_pkModel : nullptr;
    // The model held so far is ours: it goes unless it is handed in again.
    if (m_model != nullptr && m_model != p_pkModel)
        delete m_model;
    m_model = accepted;
}

bool SimplifiedTeePolicyTokenWidget::isTeePolicyTree(const QStandardItemModel* model)
{
    if (model == nullptr)
        return false;
    const QModelIndex tokens = model->index(0, 0);
    if (!tokens.isValid() || tokens.data(Qt::DisplayRole).toString() != QLatin1String("tokens"))
        return false;
    const QModelIndex token = model->index(0, 0, tokens);
    return token.isValid() && token.data(Qt::DisplayRole).toString() == QLatin1String("token");
}
