#include "TmzDebugTokenWidget.h"
#include "ui_TmzDebugTokenWidget.h"

#include "DebugTokenEditorCore.h"
#include "KnownKnobs.h"
#include "TmzDebugTokenManifestExtensionWidget.h"
#include "TmzDebugTokenPayloadWidget.h"

#include "TmzSecureToken.h"

TmzDebugTokenWidget::TmzDebugTokenWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_TmzDebugTokenWidget)
{
    ui->setupUi(this);
    m_core.reset(new DebugTokenEditorCore<TmzSecureToken, TmzDebugTokenManifestExtensionWidget, TmzDebugTokenPayloadWidget>(
        ui->widget_ManifestExtension, ui->widget_Payload));
}

TmzDebugTokenWidget::~TmzDebugTokenWidget()
{
    m_core.reset();
    delete ui;
}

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
    ui->widget_ManifestExtension->updateTokenPartIdUi();
}

void TmzDebugTokenWidget::updateTokenPartIdUi(int p_nIndex)
{
    ui->widget_ManifestExtension->updateTokenPartIdUi(p_nIndex);
}

TmzDebugTokenManifestExtensionWidget* TmzDebugTokenWidget::getTmzDebugTokenManifestExtensionWidget()
{
    return ui->widget_ManifestExtension;
}
