#include "SvkDebugTokenWidget.h"

#include "DebugTokenEditorCore.h"
#include "SvkDebugTokenManifestExtensionWidget.h"
#include "SvkDebugTokenPayloadWidget.h"

#include "SvkSecureToken.h"

SvkDebugTokenWidget::SvkDebugTokenWidget(QWidget* parent)
    : QWidget(parent)
    , m_manifestExtensionWidget(new SvkDebugTokenManifestExtensionWidget(this))
    , m_payloadWidget(new SvkDebugTokenPayloadWidget(this))
    , m_core(new DebugTokenEditorCore<SvkSecureToken, SvkDebugTokenManifestExtensionWidget, SvkDebugTokenPayloadWidget>(
          m_manifestExtensionWidget, m_payloadWidget))
{
    m_core->buildForm(this, QStringLiteral("SvkDebugTokenWidget"), 92, m_manifestExtensionWidget, m_payloadWidget);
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

void SvkDebugTokenWidget::updateTokenPartIdUi()
{
    m_manifestExtensionWidget->updateTokenPartIdUi();
}

void SvkDebugTokenWidget::updateTokenPartIdUi(int p_nIndex)
{
    m_manifestExtensionWidget->updateTokenPartIdUi(p_nIndex);
}

SvkDebugTokenManifestExtensionWidget* SvkDebugTokenWidget::getSvkDebugTokenManifestExtensionWidget()
{
    return m_manifestExtensionWidget;
}
