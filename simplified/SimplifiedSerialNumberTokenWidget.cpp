#include "SimplifiedSerialNumberTokenWidget.h"

#include "KeptValues.h"
#include "SimplifiedValueText.h"
#include "TokenModel.h"
#include "ui_SimplifiedSerialNumberTokenWidget.h"

#include <QStandardItem>

namespace {

// Positions of the two values: item 0 of subgroup 0 and of subgroup 1.
const int kImeiSubgroup = 0;
const int kSerialSubgroup = 1;

} // namespace

SimplifiedSerialNumberTokenWidget::SimplifiedSerialNumberTokenWidget(QWidget* parent)
    : QWidget(parent)
    , SimplifiedTokenEditor([this](QStandardItem* token) { loadValues(token); },
                            [this](QStandardItem* token) { saveValues(token); })
    , ui(new Ui_SimplifiedSerialNumberTokenWidget)
{
    ui->setupUi(this);
    installTokenHeader(ui->widget_TokenHeader);
    SimplifiedValueText::applyMask(ui->lineEdit_Imei, QStringLiteral("nnnnnnnnnnnnnnnn;_"));
    SimplifiedValueText::applyMask(ui->lineEdit_Serial, QStringLiteral("nnnnnnnnnnnnnnnnnnnn;_"));
}

SimplifiedSerialNumberTokenWidget::~SimplifiedSerialNumberTokenWidget()
{
    releaseTokenHeaderAndModel();
    delete ui;
}

void SimplifiedSerialNumberTokenWidget::setFileName(QString fileName)
{
    Q_UNUSED(fileName)
}

void SimplifiedSerialNumberTokenWidget::setPlatformName(QString platformName)
{
    Q_UNUSED(platformName)
}

void SimplifiedSerialNumberTokenWidget::setAntiCloning(bool antiCloning)
{
    Q_UNUSED(antiCloning)
}

QString SimplifiedSerialNumberTokenWidget::getImeiValue() const
{
    return TokenValue::text(ui->lineEdit_Imei->text());
}

QString SimplifiedSerialNumberTokenWidget::getSerialValue() const
{
    return TokenValue::text(ui->lineEdit_Serial->text());
}

void SimplifiedSerialNumberTokenWidget::setImeiValue(QString value)
{
    ui->lineEdit_Imei->setText(SimplifiedValueText::decodeCharacters(value));
}

void SimplifiedSerialNumberTokenWidget::setSerialValue(QString value)
{
    ui->lineEdit_Serial->setText(SimplifiedValueText::decodeCharacters(value));
}

void SimplifiedSerialNumberTokenWidget::on_lineEdit_Imei_cursorPositionChanged(int p_nOld, int p_nNew)
{
    Q_UNUSED(p_nOld)
    SimplifiedValueText::keepCursorAtStartWhenEmpty(ui->lineEdit_Imei, p_nNew);
}

void SimplifiedSerialNumberTokenWidget::on_lineEdit_Serial_cursorPositionChanged(int p_nOld, int p_nNew)
{
    Q_UNUSED(p_nOld)
    SimplifiedValueText::keepCursorAtStartWhenEmpty(ui->lineEdit_Serial, p_nNew);
}

void SimplifiedSerialNumberTokenWidget::loadCharacterValue(QLineEdit* field, const QString& stored)
{
    const QString decoded = SimplifiedValueText::decodeCharacters(stored);
    field->setText(decoded);
    // A value longer than the mask, or with characters it does not take,
    // is shown shortened; saved untouched, it goes back as it was stored.
    keptValues().record(field, stored, field->text(), field->text() == decoded);
}

void SimplifiedSerialNumberTokenWidget::loadValues(QStandardItem* token)
{
    QStandardItem* imei = TokenModel::item(token, kImeiSubgroup, 0);
    if (imei == nullptr)
        return;
    if (QStandardItem* cell = TokenModel::dataValueCell(imei))
        loadCharacterValue(ui->lineEdit_Imei, TokenModel::text(cell));
    QStandardItem* serial = TokenModel::item(token, kSerialSubgroup, 0);
    if (serial == nullptr)
        return;
    if (QStandardItem* cell = TokenModel::dataValueCell(serial))
        loadCharacterValue(ui->lineEdit_Serial, TokenModel::text(cell));
}

void SimplifiedSerialNumberTokenWidget::saveValues(QStandardItem* token)
{
    QStandardItem* imei = TokenModel::item(token, kImeiSubgroup, 0);
    if (imei == nullptr)
        return;
    TokenModel::setText(TokenModel::dataValueCell(imei),
                        keptValues().toSave(ui->lineEdit_Imei, ui->lineEdit_Imei->text(), getImeiValue()).toString());
    QStandardItem* serial = TokenModel::item(token, kSerialSubgroup, 0);
    if (serial == nullptr)
        return;
    TokenModel::setText(TokenModel::dataValueCell(serial),
                        keptValues().toSave(ui->lineEdit_Serial, ui->lineEdit_Serial->text(), getSerialValue()).toString());
}
