#include "SvkDebugTokenWidget.h"

#include "DebugTokenEditorCore.h"
#include "SvkDebugTokenManifestExtensionWidget.h"
#include "SvkDebugTokenPayloadWidget.h"

#include "SvkSecureToken.h"

#include <QVBoxLayout>

SvkDebugTokenWidget::SvkDebugTokenWidget(QWidget* parent)
    : QWidget(parent)
    , m_manifestExtensionWidget(new SvkDebugTokenManifestExtensionWidget(this))
    , m_payloadWidget(new SvkDebugTokenPayloadWidget(this))
    , m_core(new DebugTokenEditorCore<SvkSecureToken, SvkDebugTokenManifestExtensionWidget, SvkDebugTokenPayloadWidget>(
          m_manifestExtensionWidget, m_payloadWidget))
{
    setObjectName(QStringLiteral("SvkDebugTokenWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(500, 92);
    m_manifestExtensionWidget->setObjectName(QStringLiteral("widget_ManifestExtension"));
    m_payloadWidget->setObjectName(QStringLiteral("widget_Payload"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addWidget(m_manifestExtensionWidget);
    layout->addWidget(m_payloadWidget);
    layout->addStretch();
}

SvkDebugTokenWidget::~SvkDebugTokenWidget() = default;

void SvkDebugTokenWidget::setToken(SvkSecureToken* token)
{
    m_core->setToken(token);
}

SvkSecureToken* SvkDebugTokenWidget::getToken(bool save)
{
    if (save)
        saveToToken();
    return m_core->token();
}

void SvkDebugTokenWidget::saveToToken()
{
    m_core->save();
}

void SvkDebugTokenWidget::loadUiFromToken()
{
    m_core->load();
}

SvkDebugTokenManifestExtensionWidget* SvkDebugTokenWidget::getSvkDebugTokenManifestExtensionWidget()
{
    return m_manifestExtensionWidget;
}
