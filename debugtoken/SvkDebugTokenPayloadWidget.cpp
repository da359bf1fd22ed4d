#include "SvkDebugTokenPayloadWidget.h"
#include "ui_SvkDebugTokenPayloadWidget.h"

#include "DebugPayloadEditorCore.h"
#include "KnownKnobs.h"
#include "SvkDebugTokenKnobEditor.h"

#include "SvkSecureTokenPayload.h"

SvkDebugTokenPayloadWidget::SvkDebugTokenPayloadWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_SvkDebugTokenPayloadWidget)
{
    ui->setupUi(this);
    m_core.reset(new DebugPayloadEditorCore<SvkSecureTokenPayload, SvkDebugTokenKnobEditor>(ui->tabWidget_Knobs));
}

SvkDebugTokenPayloadWidget::~SvkDebugTokenPayloadWidget()
{
    m_core.reset();
    delete ui;
}

void SvkDebugTokenPayloadWidget::setPayload(SvkSecureTokenPayload* payload)
{
    m_core->setPayload(payload);
}

void SvkDebugTokenPayloadWidget::loadUiFromToken()
{
    m_core->load();
}

void SvkDebugTokenPayloadWidget::saveToToken()
{
    m_core->save();
}

SvkSecureTokenPayload* SvkDebugTokenPayloadWidget::getPayload()
{
    m_core->save();
    return m_core->payload();
}
