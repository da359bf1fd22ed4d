#include "TmzDebugTokenWidget.h"

#include "DebugTokenEditorCore.h"
#include "TmzDebugTokenManifestExtensionWidget.h"
#include "TmzDebugTokenPayloadWidget.h"

#include "TmzSecureToken.h"

TmzDebugTokenWidget::TmzDebugTokenWidget(QWidget* parent)
    : QWidget(parent)
    , m_manifestExtensionWidget(new TmzDebugTokenManifestExtensionWidget(this))
    , m_payloadWidget(new TmzDebugTokenPayloadWidget(this))
    , m_core(new DebugTokenEditorCore<TmzSecureToken, TmzDebugTokenManifestExtensionWidget, TmzDebugTokenPayloadWidget>(
          m_manifestExtensionWidget, m_payloadWidget))
{
    m_core->buildForm(this, QStringLiteral("TmzDebugTokenWidget"), 102, m_manifestExtensionWidget, m_payloadWidget);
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

void TmzDebugTokenWidget::updateTokenPartIdUi()
{
    m_manifestExtensionWidget->updateTokenPartIdUi();
}

void TmzDebugTokenWidget::updateTokenPartIdUi(int p_nIndex)
{
    m_manifestExtensionWidget->updateTokenPartIdUi(p_nIndex);
}

TmzDebugTokenManifestExtensionWidget* TmzDebugTokenWidget::getTmzDebugTokenManifestExtensionWidget()
{
    return m_manifestExtensionWidget;
}
