#include "SvkDebugTokenPartIdWidget.h"
#include "ui_SvkDebugTokenPartIdWidget.h"

#include "DebugPartIdPageCore.h"

#include "SvkSecureTokenManifestExtensionPartId.h"

SvkDebugTokenPartIdWidget::SvkDebugTokenPartIdWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_SvkDebugTokenPartIdWidget)
{
    ui->setupUi(this);
    m_core.reset(new DebugPartIdPageCore<SvkSecureTokenManifestExtensionPartId>(this, ui));
    m_core->form().setUp();
}

SvkDebugTokenPartIdWidget::~SvkDebugTokenPartIdWidget()
{
    delete ui;
}

void SvkDebugTokenPartIdWidget::setPartId(SvkSecureTokenManifestExtensionPartId* p_pkPartId)
{
    m_core->setPartId(p_pkPartId);
}

void SvkDebugTokenPartIdWidget::loadUiFromPartId()
{
    m_core->load();
}

void SvkDebugTokenPartIdWidget::updatePartIdUi()
{
    m_core->load();
}

void SvkDebugTokenPartIdWidget::saveToPartId()
{
    m_core->save();
}

SvkSecureTokenManifestExtensionPartId* SvkDebugTokenPartIdWidget::getPartId()
{
    m_core->save();
    return m_core->partId();
}

bool SvkDebugTokenPartIdWidget::convertValue(int p_nFormat, int p_nSize, QString& p_sText)
{
    return DebugPartIdForm::convertValue(p_nFormat, p_nSize, p_sText);
}

void SvkDebugTokenPartIdWidget::convertPartId(int p_nIndex)
{
    m_core->form().convert(DebugPartIdForm::PartIdField, p_nIndex);
}

void SvkDebugTokenPartIdWidget::convertNonce(int p_nIndex)
{
    m_core->form().convert(DebugPartIdForm::NonceField, p_nIndex);
}

void SvkDebugTokenPartIdWidget::convertTimeBase(int p_nIndex)
{
    m_core->form().convert(DebugPartIdForm::TimeBaseField, p_nIndex);
}
