#include "SvkDebugTokenWidget.h"
#include "ui_SvkDebugTokenWidget.h"

#include "DebugTokenEditorCore.h"
#include "KnownKnobs.h"
#include "SvkDebugTokenManifestExtensionWidget.h"
#include "SvkDebugTokenPayloadWidget.h"

#include "SvkSecureToken.h"

SvkDebugTokenWidget::SvkDebugTokenWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_SvkDebugTokenWidget)
{
    ui->setupUi(this);
    m_core.reset(new DebugTokenEditorCore<SvkSecureToken, SvkDebugTokenManifestExtensionWidget, SvkDebugTokenPayloadWidget>(
        ui->widget_ManifestExtension, ui->widget_Payload));
}

SvkDebugTokenWidget::~SvkDebugTokenWidget()
{
    m_core.reset();
    delete ui;
}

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
    ui->widget_ManifestExtension->updateTokenPartIdUi();
}

void SvkDebugTokenWidget::updateTokenPartIdUi(int p_nIndex)
{
    ui->widget_ManifestExtension->updateTokenPartIdUi(p_nIndex);
}

SvkDebugTokenManifestExtensionWidget* SvkDebugTokenWidget::getSvkDebugTokenManifestExtensionWidget()
{
    return ui->widget_ManifestExtension;
}
