#include "SimplifiedFruTokenWidget.h"
#include "ui_SimplifiedFruTokenWidget.h"

#include "KeptValues.h"
#include "SimplifiedValueText.h"
#include "TokenModel.h"

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QStandardItem>

namespace {

// Ten bytes, two digits each.
const int kFruDigits = 20;

} // namespace

SimplifiedFruTokenWidget::SimplifiedFruTokenWidget(QWidget* parent)
    : QWidget(parent)
    , SimplifiedTokenEditor([this](QStandardItem* token) { loadValues(token); },
                            [this](QStandardItem* token) { saveValues(token); })
    , ui(new Ui_SimplifiedFruTokenWidget)
{
    ui->setupUi(this);
    installTokenHeader(ui->widget_TokenHeader);
    SimplifiedValueText::applyMask(ui->lineEdit_FRU, QStringLiteral("HHHHHHHHHHHHHHHHHHHH;_"));
}

SimplifiedFruTokenWidget::~SimplifiedFruTokenWidget()
{
    releaseTokenHeaderAndModel();
    delete ui;
}

void SimplifiedFruTokenWidget::setFileName(QString fileName)
{
    Q_UNUSED(fileName)
}

void SimplifiedFruTokenWidget::setPlatformName(QString platformName)
{
    Q_UNUSED(platformName)
}

void SimplifiedFruTokenWidget::setAntiCloning(bool antiCloning)
{
    Q_UNUSED(antiCloning)
}

QString SimplifiedFruTokenWidget::getFruValue() const
{
    return TokenValue::hexadecimal(ui->lineEdit_FRU->text());
}

void SimplifiedFruTokenWidget::setFruValue(QString value)
{
    ui->lineEdit_FRU->setText(TokenValue::hexadecimalDigits(value));
}

void SimplifiedFruTokenWidget::on_lineEdit_FRU_textEdited(const QString& p_sText)
{
    QLineEdit* edit = ui->lineEdit_FRU;
    if (SimplifiedValueText::returnCursorAfterBlankEdit(edit, p_sText, kFruDigits))
        return;

    // The background tells at a glance whether all ten bytes are there.
    QPalette palette = edit->palette();
    const QColor colour = edit->text().size() == kFruDigits ? QColor(Qt::white) : QColor(255, 0, 0, 255);
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(colour, Qt::SolidPattern));
    edit->setPalette(palette);

    // Once the last digit is typed, go back to the start for a re-check.
    if (p_sText.size() >= kFruDigits && edit->cursorPosition() >= kFruDigits)
        edit->setCursorPosition(0);
}

void SimplifiedFruTokenWidget::on_lineEdit_FRU_cursorPositionChanged(int p_nOld, int p_nNew)
{
    Q_UNUSED(p_nOld)
    SimplifiedValueText::keepCursorAtStartWhenEmpty(ui->lineEdit_FRU, p_nNew);
}

void SimplifiedFruTokenWidget::loadValues(QStandardItem* token)
{
    if (QStandardItem* cell = TokenModel::dataValueCell(TokenModel::item(token, 0, 0))) {
        const QString stored = TokenModel::text(cell);
        setFruValue(stored);
        // More digits than the field holds, or characters it does not take,
        // are kept for a save of the untouched field.
        const QString shown = ui->lineEdit_FRU->text();
        keptValues().record(ui->lineEdit_FRU, stored, shown,
                            shown == TokenValue::hexadecimalDigits(stored));
    }
}

void SimplifiedFruTokenWidget::saveValues(QStandardItem* token)
{
    // Written whatever the number of digits: an incomplete entry is the user's to finish.
    TokenModel::setText(TokenModel::dataValueCell(TokenModel::item(token, 0, 0)),
                        keptValues().toSave(ui->lineEdit_FRU, ui->lineEdit_FRU->text(), getFruValue()).toString());
}
