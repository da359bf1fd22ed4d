#include "CustomTokenItem.h"

#include "ui_CustomTokenItem.h"

#include "HexNumber.h"
#include "TokenModel.h"

#include <QMessageBox>
#include <QPointer>

CustomTokenItem::CustomTokenItem(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_CustomTokenItem)
    , m_itemId(1)
    , m_valueUnit(Decimal)
    , m_itemNode(nullptr)
{
    ui->setupUi(this);
    ui->radioButton_Decimal->setChecked(true);
    connect(ui->lineEdit_ItemName, SIGNAL(textChanged(const QString&)), this, SIGNAL(nameChanged(const QString&)));
}

CustomTokenItem::~CustomTokenItem()
{
    delete ui;
}

QString CustomTokenItem::getItemName() const
{
    return ui->lineEdit_ItemName->text();
}

void CustomTokenItem::setItemName(QString p_sName)
{
    ui->lineEdit_ItemName->setText(p_sName);
}

QString CustomTokenItem::getItemSize() const
{
    return ui->lineEdit_ItemSize->text();
}

void CustomTokenItem::setItemSize(QString p_sSize)
{
    ui->lineEdit_ItemSize->setText(p_sSize);
}

QString CustomTokenItem::getItemValue() const
{
    const QString entered = ui->lineEdit_ItemValue->text();
    if (ui->radioButton_Hexadecimal->isChecked())
        return TokenValue::hexadecimal(entered);
    if (ui->radioButton_AsciiString->isChecked())
        return TokenValue::text(entered);
    return entered;
}

void CustomTokenItem::setItemValue(QString p_sValue)
{
    // Checking a button from here fires no clicked(), so nothing is converted.
    const TokenValue value = TokenValue::parse(p_sValue);
    if (value.is(TokenValue::Hexadecimal)) {
        ui->radioButton_Hexadecimal->setChecked(true);
        m_valueUnit = Hexadecimal;
        ui->lineEdit_ItemValue->setText(value.body());
    } else if (value.is(TokenValue::Text)) {
        ui->radioButton_AsciiString->setChecked(true);
        m_valueUnit = AsciiString;
        ui->lineEdit_ItemValue->setText(value.body());
    } else {
        // A "(d)" prefix is not the tab's own: it stays part of the text.
        ui->radioButton_Decimal->setChecked(true);
        m_valueUnit = Decimal;
        ui->lineEdit_ItemValue->setText(p_sValue);
    }
}

int CustomTokenItem::getItemId() const
{
    return m_itemId;
}

void CustomTokenItem::setItemId(int p_nId)
{
    m_itemId = p_nId;
}

QString CustomTokenItem::getDataType() const
{
    return m_dataType;
}

void CustomTokenItem::setDataType(QString p_sDataType)
{
    m_dataType = p_sDataType;
}

CustomTokenItem::ValueUnit CustomTokenItem::getValueUnit() const
{
    return m_valueUnit;
}

QStandardItem* CustomTokenItem::getStandardItem() const
{
    return m_itemNode;
}

void CustomTokenItem::setStandardItem(QStandardItem* p_pkItem)
{
    m_itemNode = p_pkItem;
}

bool CustomTokenItem::askToContinue(const QString& p_sText)
{
    QMessageBox box;
    box.setWindowTitle(tr("Item value conversion"));
    box.setText(p_sText);
    box.setInformativeText(tr("Do you want to continue anyway?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void CustomTokenItem::on_radioButton_Decimal_clicked()
{
    const ValueUnit previous = m_valueUnit;
    m_valueUnit = Decimal;
    if (previous != Hexadecimal)
        return;
    const QString text = ui->lineEdit_ItemValue->text();
    if (text.isEmpty())
        return;
    if (const std::optional<quint32> value = HexNumber::read(text)) {
        ui->lineEdit_ItemValue->setText(QString::number(*value));
        return;
    }
    // The box runs a nested event loop in which the page may be destroyed.
    QPointer<CustomTokenItem> guard(this);
    const bool proceed = askToContinue(tr("Conversion from hexadecimal to decimal failed!"));
    if (guard.isNull())
        return;
    if (proceed) {
        ui->lineEdit_ItemValue->setText(QStringLiteral("0"));
        return;
    }
    m_valueUnit = Hexadecimal;
    ui->radioButton_Hexadecimal->setChecked(true);
}

void CustomTokenItem::on_radioButton_Hexadecimal_clicked()
{
    const ValueUnit previous = m_valueUnit;
    m_valueUnit = Hexadecimal;
    if (previous != Decimal)
        return;
    const QString text = ui->lineEdit_ItemValue->text();
    if (text.isEmpty()) {
        ui->lineEdit_ItemValue->setText(QStringLiteral("0"));
        return;
    }
    // A negative number is written as the digits of its 64-bit two's
    // complement; numbers beyond 32 bits are converted as well rather than
    // being lost.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (ok) {
        ui->lineEdit_ItemValue->setText(QString::number(value, 16));
        return;
    }
    const qulonglong large = text.toULongLong(&ok, 10);
    if (ok) {
        ui->lineEdit_ItemValue->setText(QString::number(large, 16));
        return;
    }
    // Not a number: ask, as the switch back to decimal does, instead of
    // replacing the text silently.
    QPointer<CustomTokenItem> guard(this);
    const bool proceed = askToContinue(tr("Conversion from decimal to hexadecimal failed!"));
    if (guard.isNull())
        return;
    if (proceed) {
        ui->lineEdit_ItemValue->setText(QStringLiteral("0"));
        return;
    }
    m_valueUnit = Decimal;
    ui->radioButton_Decimal->setChecked(true);
}

void CustomTokenItem::on_radioButton_AsciiString_clicked()
{
    m_valueUnit = AsciiString;
}
