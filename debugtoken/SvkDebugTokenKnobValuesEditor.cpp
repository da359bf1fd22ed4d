#include "SvkDebugTokenKnobValuesEditor.h"
#include "ui_SvkDebugTokenKnobValuesEditor.h"

#include "KnobValueChoices.h"

SvkDebugTokenKnobValuesEditor::SvkDebugTokenKnobValuesEditor(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_SvkDebugTokenKnobValuesEditor)
{
    ui->setupUi(this);
}

SvkDebugTokenKnobValuesEditor::~SvkDebugTokenKnobValuesEditor()
{
    delete ui;
}

void SvkDebugTokenKnobValuesEditor::Init(const QString& p_sCurrent, const QStringList& p_kValues, const QStringList& p_kNames,
                  const QStringList& p_kDescriptions)
{
    selectedValue = p_sCurrent;
    KnobValueChoices::fill(ui->widget_Values, p_sCurrent, p_kValues, p_kNames, p_kDescriptions);
}

void SvkDebugTokenKnobValuesEditor::on_buttonBox_accepted()
{
    selectedValue = KnobValueChoices::checkedValue(ui->widget_Values, selectedValue);
}
