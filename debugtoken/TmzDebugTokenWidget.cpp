#include "TmzDebugTokenWidget.h"

#include "DebugTokenEditorCore.h"
#include "TmzDebugTokenManifestExtensionWidget.h"
#include "TmzDebugTokenPayloadWidget.h"

#include "TmzSecureToken.h"

#include <QVBoxLayout>

TmzDebugTokenWidget::TmzDebugTokenWidget(QWidget* parent)
    : QWidget(parent)
    , m_manifestExtensionWidget(new TmzDebugTokenManifestExtensionWidget(this))
    , m_payloadWidget(new TmzDebugTokenPayloadWidget(this))
    , m_core(new DebugTokenEditorCore<TmzSecureToken, TmzDebugTokenManifestExtensionWidget, TmzDebugTokenPayloadWidget>(
          m_manifestExtensionWidget, m_payloadWidget))
{
    setObjectName(QStringLiteral("TmzDebugTokenWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(500, 102);
    m_manifestExtensionWidget->setObjectName(QStringLiteral("widget_ManifestExtension"));
    m_payloadWidget->setObjectName(QStringLiteral("widget_Payload"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addWidget(m_manifestExtensionWidget);
    layout->addWidget(m_payloadWidget);
    layout->addStretch();
}

TmzDebugTokenWidget::~TmzDebugTokenWidget() = default;

void TmzDebugTokenWidget::setToken(TmzSecureToken* token)
{
    m_core->setToken(token);
}

TmzSecureToken* TmzDebugTokenWidget::getToken(bool save)
{
    if (save)
        saveToToken();
    return m_core->token();
}

void TmzDebugTokenWidget::saveToToken()
{
    m_core->save();
}

void TmzDebugTokenWidget::loadUiFromToken()
{
    m_core->load();
}

TmzDebugTokenManifestExtensionWidget* TmzDebugTokenWidget::getTmzDebugTokenManifestExtensionWidget()
{
    return m_manifestExtensionWidget;
}
