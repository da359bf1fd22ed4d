#include "NewQelKnobEditor.h"
#include "ui_NewQelKnobEditor.h"

#include "HexNumber.h"

#include <QCheckBox>
#include <QList>

namespace {

// Box k stands for bit k; the form creates them in bit order.
QList<QCheckBox*> bitBoxes(const QWidget* group)
{
    return group->findChildren<QCheckBox*>();
}

} // namespace

NewQelKnobEditor::NewQelKnobEditor(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_NewQelKnobEditor)
{
    ui->setupUi(this);
}

NewQelKnobEditor::~NewQelKnobEditor()
{
    delete ui;
}

void NewQelKnobEditor::setCheckBox()
{
    const std::optional<quint32> read = HexNumber::read(currentValue);
    if (!read)
        return;
    const quint32 value = *read;
    const QList<QCheckBox*> boxes = bitBoxes(ui->groupBox);
    for (int k = 0; k < boxes.size() && k < 32; ++k) {
        if ((value & (1u << k)) != 0)
            boxes.at(k)->setChecked(true);
    }
}

void NewQelKnobEditor::on_buttonBox_accepted()
{
    quint32 mask = 0;
    const QList<QCheckBox*> boxes = bitBoxes(ui->groupBox);
    for (int k = 0; k < boxes.size() && k < 32; ++k) {
        if (boxes.at(k)->isChecked())
            mask |= 1u << k;
    }
    selectedValue = QString::number(mask, 16);
}
