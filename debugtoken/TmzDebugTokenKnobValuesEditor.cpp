#include "TmzDebugTokenKnobValuesEditor.h"
#include "ui_TmzDebugTokenKnobValuesEditor.h"

#include "KnobValueChoices.h"

TmzDebugTokenKnobValuesEditor::TmzDebugTokenKnobValuesEditor(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_TmzDebugTokenKnobValuesEditor)
{
    ui->setupUi(this);
}

TmzDebugTokenKnobValuesEditor::~TmzDebugTokenKnobValuesEditor()
{
    delete ui;
}

void TmzDebugTokenKnobValuesEditor::Init(const QString& p_sCurrent, const QStringList& p_kValues, const QStringList& p_kNames,
                  const QStringList& p_kDescriptions)
{
    selectedValue = p_sCurrent;
    KnobValueChoices::fill(ui->widget_Values, p_sCurrent, p_kValues, p_kNames, p_kDescriptions);
}

void TmzDebugTokenKnobValuesEditor::on_buttonBox_accepted()
{
    selectedValue = KnobValueChoices::checkedValue(ui->widget_Values, selectedValue);
}
