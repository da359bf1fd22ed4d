#include "TmzDebugTokenKnobEditor.h"
#include "ui_TmzDebugTokenKnobEditor.h"

#include "DebugKnobEditorCore.h"
#include "KnownKnobs.h"
#include "TmzDebugTokenKnobValuesEditor.h"

#include "TmzSecureTokenPayloadKnob.h"

TmzDebugTokenKnobEditor::TmzDebugTokenKnobEditor(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_TmzDebugTokenKnobEditor)
    , m_core(new DebugKnobEditorCore<TmzSecureTokenPayloadKnob, Ui_TmzDebugTokenKnobEditor, TmzDebugTokenKnobValuesEditor>(this, ui, "tmz_knobs_values.xml"))
{
    ui->setupUi(this);
    m_core->setUpForm();
}

TmzDebugTokenKnobEditor::~TmzDebugTokenKnobEditor()
{
    m_core.reset();
    delete ui;
}

void TmzDebugTokenKnobEditor::setKnob(TmzSecureTokenPayloadKnob* p_pkKnob)
{
    m_core->setKnob(p_pkKnob);
}

void TmzDebugTokenKnobEditor::loadUiFromKnob()
{
    m_core->load();
}

void TmzDebugTokenKnobEditor::saveToKnob()
{
    m_core->save();
}

TmzSecureTokenPayloadKnob* TmzDebugTokenKnobEditor::getKnob()
{
    m_core->save();
    return m_core->knob();
}

void TmzDebugTokenKnobEditor::on_pushButton_EditValue_clicked()
{
    m_core->editValue();
}
