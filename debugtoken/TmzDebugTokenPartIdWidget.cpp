#include "TmzDebugTokenPartIdWidget.h"
#include "ui_TmzDebugTokenPartIdWidget.h"

#include "DebugPartIdPageCore.h"

#include "TmzSecureTokenManifestExtensionPartId.h"

TmzDebugTokenPartIdWidget::TmzDebugTokenPartIdWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_TmzDebugTokenPartIdWidget)
{
    ui->setupUi(this);
    m_core.reset(new DebugPartIdPageCore<TmzSecureTokenManifestExtensionPartId>(this, ui));
    m_core->form().setUp();
}

TmzDebugTokenPartIdWidget::~TmzDebugTokenPartIdWidget()
{
    delete ui;
}

void TmzDebugTokenPartIdWidget::setPartId(TmzSecureTokenManifestExtensionPartId* p_pkPartId)
{
    m_core->setPartId(p_pkPartId);
}

void TmzDebugTokenPartIdWidget::loadUiFromPartId()
{
    m_core->load();
}

void TmzDebugTokenPartIdWidget::updatePartIdUi()
{
    m_core->load();
}

void TmzDebugTokenPartIdWidget::saveToPartId()
{
    m_core->save();
}

TmzSecureTokenManifestExtensionPartId* TmzDebugTokenPartIdWidget::getPartId()
{
    m_core->save();
    return m_core->partId();
}

bool TmzDebugTokenPartIdWidget::convertValue(int p_nFormat, int p_nSize, QString& p_sText)
{
    return DebugPartIdForm::convertValue(p_nFormat, p_nSize, p_sText);
}

void TmzDebugTokenPartIdWidget::convertPartId(int p_nIndex)
{
    m_core->form().convert(DebugPartIdForm::PartIdField, p_nIndex);
}

void TmzDebugTokenPartIdWidget::convertNonce(int p_nIndex)
{
    m_core->form().convert(DebugPartIdForm::NonceField, p_nIndex);
}

void TmzDebugTokenPartIdWidget::convertTimeBase(int p_nIndex)
{
    m_core->form().convert(DebugPartIdForm::TimeBaseField, p_nIndex);
}
