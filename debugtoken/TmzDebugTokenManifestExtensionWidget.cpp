#include "TmzDebugTokenManifestExtensionWidget.h"
#include "ui_TmzDebugTokenManifestExtensionWidget.h"

#include "DebugManifestExtensionEditorCore.h"
#include "TmzDebugTokenManifestExtensionFlagsEditor.h"
#include "TmzDebugTokenPartIdWidget.h"

#include "TmzSecureTokenManifestExtension.h"

TmzDebugTokenManifestExtensionWidget::TmzDebugTokenManifestExtensionWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_TmzDebugTokenManifestExtensionWidget)
{
    ui->setupUi(this);
    m_core.reset(new DebugManifestExtensionEditorCore<TmzSecureTokenManifestExtension, TmzSecureTokenManifestExtensionPartId,
                                                      TmzDebugTokenPartIdWidget, TmzDebugTokenManifestExtensionFlagsEditor>(
        this, ui));
}

TmzDebugTokenManifestExtensionWidget::~TmzDebugTokenManifestExtensionWidget()
{
    delete ui;
}

void TmzDebugTokenManifestExtensionWidget::setManifestExtension(TmzSecureTokenManifestExtension* p_pkManifestExtension)
{
    m_core->setManifestExtension(p_pkManifestExtension);
}

TmzSecureTokenManifestExtension* TmzDebugTokenManifestExtensionWidget::getManifestExtension()
{
    m_core->save();
    return m_core->manifestExtension();
}

void TmzDebugTokenManifestExtensionWidget::loadUiFromToken()
{
    m_core->load();
}

void TmzDebugTokenManifestExtensionWidget::saveToToken()
{
    m_core->save();
}

void TmzDebugTokenManifestExtensionWidget::addPartIdToUi(TmzSecureTokenManifestExtensionPartId* p_pkPartId)
{
    m_core->addPartIdToUi(p_pkPartId);
}

void TmzDebugTokenManifestExtensionWidget::addPartIdToObject(TmzSecureTokenManifestExtensionPartId* p_pkPartId)
{
    m_core->addPartIdToObject(p_pkPartId);
}

void TmzDebugTokenManifestExtensionWidget::updateTokenPartIdUi()
{
    m_core->updatePartIdUi(m_core->currentIndex());
}

void TmzDebugTokenManifestExtensionWidget::updateTokenPartIdUi(int p_nIndex)
{
    m_core->updatePartIdUi(p_nIndex);
}

void TmzDebugTokenManifestExtensionWidget::updateTokenPartIdsUi()
{
    m_core->updatePartIdsUi();
}

QTabWidget* TmzDebugTokenManifestExtensionWidget::getPartIdTabWidget()
{
    return m_core->tabs();
}

int TmzDebugTokenManifestExtensionWidget::getCurrentPartIdIndex()
{
    return m_core->currentIndex();
}

TmzDebugTokenPartIdWidget* TmzDebugTokenManifestExtensionWidget::getCurrentPartIdWidget()
{
    return m_core->currentPage();
}

void TmzDebugTokenManifestExtensionWidget::closeTab(int index)
{
    m_core->closeTab(index);
}

void TmzDebugTokenManifestExtensionWidget::on_pushButton_EditFlags_clicked()
{
    m_core->editFlags();
}

void TmzDebugTokenManifestExtensionWidget::on_pushButton_AddPartId_clicked()
{
    m_core->addNewPartId();
}
