#include "SvkDebugTokenKnobEditor.h"
#include "ui_SvkDebugTokenKnobEditor.h"

#include "DebugKnobEditorCore.h"
#include "KnownKnobs.h"
#include "SvkDebugTokenKnobValuesEditor.h"

#include "SvkSecureTokenPayloadKnob.h"

SvkDebugTokenKnobEditor::SvkDebugTokenKnobEditor(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_SvkDebugTokenKnobEditor)
    , m_core(new DebugKnobEditorCore<SvkSecureTokenPayloadKnob, Ui_SvkDebugTokenKnobEditor, SvkDebugTokenKnobValuesEditor>(this, ui, "svk_knobs_values.xml"))
{
    ui->setupUi(this);
    m_core->setUpForm();
}

SvkDebugTokenKnobEditor::~SvkDebugTokenKnobEditor()
{
    m_core.reset();
    delete ui;
}

void SvkDebugTokenKnobEditor::setKnob(SvkSecureTokenPayloadKnob* p_pkKnob)
{
    m_core->setKnob(p_pkKnob);
}

void SvkDebugTokenKnobEditor::loadUiFromKnob()
{
    m_core->load();
}

void SvkDebugTokenKnobEditor::saveToKnob()
{
    m_core->save();
}

SvkSecureTokenPayloadKnob* SvkDebugTokenKnobEditor::getKnob()
{
    m_core->save();
    return m_core->knob();
}

void SvkDebugTokenKnobEditor::on_pushButton_EditValue_clicked()
{
    m_core->editValue();
}
