#include "SvkDebugTokenManifestExtensionWidget.h"
#include "ui_SvkDebugTokenManifestExtensionWidget.h"

#include "DebugManifestExtensionEditorCore.h"
#include "SvkDebugTokenManifestExtensionFlagsEditor.h"
#include "SvkDebugTokenPartIdWidget.h"

#include "SvkSecureTokenManifestExtension.h"

SvkDebugTokenManifestExtensionWidget::SvkDebugTokenManifestExtensionWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_SvkDebugTokenManifestExtensionWidget)
{
    ui->setupUi(this);
    m_core.reset(new DebugManifestExtensionEditorCore<SvkSecureTokenManifestExtension, SvkSecureTokenManifestExtensionPartId,
                                                      SvkDebugTokenPartIdWidget, SvkDebugTokenManifestExtensionFlagsEditor>(
        this, ui));
}

SvkDebugTokenManifestExtensionWidget::~SvkDebugTokenManifestExtensionWidget()
{
    delete ui;
}

void SvkDebugTokenManifestExtensionWidget::setManifestExtension(SvkSecureTokenManifestExtension* p_pkManifestExtension)
{
    m_core->setManifestExtension(p_pkManifestExtension);
}

SvkSecureTokenManifestExtension* SvkDebugTokenManifestExtensionWidget::getManifestExtension()
{
    m_core->save();
    return m_core->manifestExtension();
}

void SvkDebugTokenManifestExtensionWidget::loadUiFromToken()
{
    m_core->load();
}

void SvkDebugTokenManifestExtensionWidget::saveToToken()
{
    m_core->save();
}

void SvkDebugTokenManifestExtensionWidget::addPartIdToUi(SvkSecureTokenManifestExtensionPartId* p_pkPartId)
{
    m_core->addPartIdToUi(p_pkPartId);
}

void SvkDebugTokenManifestExtensionWidget::addPartIdToObject(SvkSecureTokenManifestExtensionPartId* p_pkPartId)
{
    m_core->addPartIdToObject(p_pkPartId);
}

void SvkDebugTokenManifestExtensionWidget::updateTokenPartIdUi()
{
    m_core->updatePartIdUi(m_core->currentIndex());
}

void SvkDebugTokenManifestExtensionWidget::updateTokenPartIdUi(int p_nIndex)
{
    m_core->updatePartIdUi(p_nIndex);
}

void SvkDebugTokenManifestExtensionWidget::updateTokenPartIdsUi()
{
    m_core->updatePartIdsUi();
}

QTabWidget* SvkDebugTokenManifestExtensionWidget::getPartIdTabWidget()
{
    return m_core->tabs();
}

int SvkDebugTokenManifestExtensionWidget::getCurrentPartIdIndex()
{
    return m_core->currentIndex();
}

SvkDebugTokenPartIdWidget* SvkDebugTokenManifestExtensionWidget::getCurrentPartIdWidget()
{
    return m_core->currentPage();
}

void SvkDebugTokenManifestExtensionWidget::closeTab(int index)
{
    m_core->closeTab(index);
}

void SvkDebugTokenManifestExtensionWidget::on_pushButton_EditFlags_clicked()
{
    m_core->editFlags();
}

void SvkDebugTokenManifestExtensionWidget::on_pushButton_AddPartId_clicked()
{
    m_core->addNewPartId();
}
