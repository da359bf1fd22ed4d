#include "TmzDebugTokenPayloadWidget.h"
#include "ui_TmzDebugTokenPayloadWidget.h"

#include "DebugPayloadEditorCore.h"
#include "KnownKnobs.h"
#include "TmzDebugTokenKnobEditor.h"

#include "TmzSecureTokenPayload.h"

TmzDebugTokenPayloadWidget::TmzDebugTokenPayloadWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_TmzDebugTokenPayloadWidget)
{
    ui->setupUi(this);
    m_core.reset(new DebugPayloadEditorCore<TmzSecureTokenPayload, TmzDebugTokenKnobEditor>(ui->tabWidget_Knobs));
}

TmzDebugTokenPayloadWidget::~TmzDebugTokenPayloadWidget()
{
    m_core.reset();
    delete ui;
}

void TmzDebugTokenPayloadWidget::setPayload(TmzSecureTokenPayload* payload)
{
    m_core->setPayload(payload);
}

void TmzDebugTokenPayloadWidget::loadUiFromToken()
{
    m_core->load();
}

void TmzDebugTokenPayloadWidget::saveToToken()
{
    m_core->save();
}

TmzSecureTokenPayload* TmzDebugTokenPayloadWidget::getPayload()
{
    m_core->save();
    return m_core->payload();
}
