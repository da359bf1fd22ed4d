#include "SimplifiedMacAddressTokensWidget.h"
#include "ui_SimplifiedMacAddressTokensWidget.h"

#include "KeptValues.h"
#include "SimplifiedValueText.h"
#include "TokenModel.h"

#include <QStandardItem>

namespace {

const int kByteDigits = 2;

QString macAddressLabel()
{
    return QStringLiteral("&MAC address:");
}

// One byte always takes two digits; a lone digit is the byte's low half.
QString byteText(const QLineEdit* field)
{
    const QString digits = field->text();
    return digits.size() == 1 ? QLatin1Char('0') + digits : digits;
}

} // namespace

SimplifiedMacAddressTokensWidget::SimplifiedMacAddressTokensWidget(QWidget* parent)
    : QWidget(parent)
    , SimplifiedTokenEditor([this](QStandardItem* token) { loadValues(token); },
                            [this](QStandardItem* token) { saveValues(token); })
    , antiCloning(false)
    , ui(new Ui_SimplifiedMacAddressTokensWidget)
{
    ui->setupUi(this);
    installTokenHeader(ui->widget_TokenHeader);
    for (int index = 0; index < ByteCount; ++index)
        SimplifiedValueText::applyMask(byteField(index), QStringLiteral("HH;_"));
}

SimplifiedMacAddressTokensWidget::~SimplifiedMacAddressTokensWidget()
{
    releaseTokenHeaderAndModel();
    delete ui;
}

QLineEdit* SimplifiedMacAddressTokensWidget::byteField(int index) const
{
    QLineEdit* const fields[ByteCount] = {ui->lineEdit_MacAddressByte1, ui->lineEdit_MacAddressByte2,
                                          ui->lineEdit_MacAddressByte3, ui->lineEdit_MacAddressByte4,
                                          ui->lineEdit_MacAddressByte5, ui->lineEdit_MacAddressByte6};
    return fields[index];
}

void SimplifiedMacAddressTokensWidget::setMacAddressType(SimplifiedMacAddressTokensWidget::TOKEN_ID_LIST kind)
{
    switch (kind) {
    case TOKEN_ID_WIFI_MAC_ADDRESS:
        ui->label_MacAddress->setText(tr("WiFi %1").arg(macAddressLabel()));
        break;
    case TOKEN_ID_BT_MAC_ADDRESS:
        ui->label_MacAddress->setText(tr("Bluetooth %1").arg(macAddressLabel()));
        break;
    default:
        ui->label_MacAddress->setText(macAddressLabel());
        break;
    }
}

QString SimplifiedMacAddressTokensWidget::getMacAddress() const
{
    QString digits;
    for (int index = 0; index < ByteCount; ++index)
        digits += byteText(byteField(index));
    return TokenValue::hexadecimal(digits);
}

void SimplifiedMacAddressTokensWidget::setMacAddress(QString value)
{
    const QString digits = TokenValue::hexadecimalDigits(value);
    for (int index = 0; index < ByteCount; ++index)
        byteField(index)->setText(digits.mid(index * kByteDigits, kByteDigits));
}

void SimplifiedMacAddressTokensWidget::byteEdited(int index, const QString& editedText)
{
    QLineEdit* field = byteField(index);
    if (SimplifiedValueText::returnCursorAfterBlankEdit(field, editedText, kByteDigits))
        return;
    // A full byte carries the typing on to the next one, round to the first.
    if (editedText.size() > 1 && field->cursorPosition() > 1) {
        QLineEdit* next = byteField((index + 1) % ByteCount);
        next->setFocus(Qt::OtherFocusReason);
        next->setCursorPosition(0);
    }
}

#define TAVRIN_MAC_BYTE_SLOTS(N)                                                                                       \
    void SimplifiedMacAddressTokensWidget::on_lineEdit_MacAddressByte##N##_textEdited(const QString& p_sText)          \
    {                                                                                                                  \
        byteEdited(N - 1, p_sText);                                                                                    \
    }                                                                                                                  \
    void SimplifiedMacAddressTokensWidget::on_lineEdit_MacAddressByte##N##_cursorPositionChanged(int p_nOld,           \
                                                                                                 int p_nNew)           \
    {                                                                                                                  \
        Q_UNUSED(p_nOld)                                                                                               \
        SimplifiedValueText::keepCursorAtStartWhenEmpty(ui->lineEdit_MacAddressByte##N, p_nNew);                       \
    }

TAVRIN_MAC_BYTE_SLOTS(1)
TAVRIN_MAC_BYTE_SLOTS(2)
TAVRIN_MAC_BYTE_SLOTS(3)
TAVRIN_MAC_BYTE_SLOTS(4)
TAVRIN_MAC_BYTE_SLOTS(5)
TAVRIN_MAC_BYTE_SLOTS(6)

#undef TAVRIN_MAC_BYTE_SLOTS

void SimplifiedMacAddressTokensWidget::loadValues(QStandardItem* token)
{
    if (QStandardItem* cell = TokenModel::dataValueCell(TokenModel::item(token, 0, 0))) {
        const QString stored = TokenModel::text(cell);
        setMacAddress(stored);
        // Digits beyond the six bytes, or characters the fields do not
        // take, are kept for a save of the untouched address.
        keptValues().record(this, stored, shownDigits(),
                            shownDigits() == TokenValue::hexadecimalDigits(stored));
    }
}

QString SimplifiedMacAddressTokensWidget::shownDigits() const
{
    QString digits;
    for (int index = 0; index < ByteCount; ++index)
        digits += byteField(index)->text();
    return digits;
}

void SimplifiedMacAddressTokensWidget::saveValues(QStandardItem* token)
{
    TokenModel::setText(TokenModel::dataValueCell(TokenModel::item(token, 0, 0)),
                        keptValues().toSave(this, shownDigits(), getMacAddress()).toString());
}
