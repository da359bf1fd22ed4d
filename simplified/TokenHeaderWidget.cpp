#include "TokenHeaderWidget.h"

#include "BitFlagsDialog.h"
#include "DatagroupFlagsEditor.h"
#include "TokenFlagsEditor.h"
#include "TokenModel.h"
#include "ui_TokenHeaderWidget.h"

#include <QLayout>
#include <QLineEdit>

#include <algorithm>
#include <initializer_list>
#include <QStandardItem>

namespace {

const QString kFlags = QStringLiteral("flags");
const QString kPartSpecificId = QStringLiteral("part_specific_id");
const QString kTimestampMac = QStringLiteral("timestamp_mac");
const QString kLifetimeNonce = QStringLiteral("lifetime_nonce");
const QString kLifetimeTimestamp = QStringLiteral("lifetime_timestamp");
const QString kLifetime = QStringLiteral("lifetime");
const QString kDatagroup = QStringLiteral("datagroup");
const QString kCurrentVersion = QStringLiteral("current_version");

QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Reads a binding-field text back: the spaces go, also from the field.
QString takeWithoutSpaces(QLineEdit* edit)
{
    const QString text = withoutSpaces(edit->text());
    edit->setText(text);
    return text;
}

// Writes @p text into the value cell of the field named @p name, if there is one.
void writeField(const QStandardItem* node, const QString& name, const QString& text)
{
    TokenModel::setText(TokenModel::findValueCell(node, name), text);
}

// Calls @p apply with the stored text of the field named @p name, if there is one.
template <typename Apply>
void readField(const QStandardItem* node, const QString& name, Apply apply)
{
    if (QStandardItem* cell = TokenModel::findValueCell(node, name))
        apply(TokenModel::text(cell));
}

} // namespace

TokenHeaderWidget::TokenHeaderWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_TokenHeaderWidget)
    , m_bindingBits(0)
{
    ui->setupUi(this);
    showHideWidgets();
}

TokenHeaderWidget::~TokenHeaderWidget()
{
    delete ui;
}

void TokenHeaderWidget::loadFromModel(QStandardItem* token)
{
    if (token == nullptr) {
        for (QLineEdit* edit : {ui->lineEdit_HwId, ui->lineEdit_TsMac, ui->lineEdit_LifetimeNonce,
                                ui->lineEdit_LifetimeTs, ui->lineEdit_Lifetime, ui->lineEdit_TokenFlags,
                                ui->lineEdit_CurVer, ui->lineEdit_DatagroupFlags})
            edit->clear();
        return;
    }

    if (QStandardItem* flags = TokenModel::findValueCell(token, kFlags)) {
        const QString text = TokenModel::text(flags);
        ui->lineEdit_TokenFlags->setText(text);
        bool ok = false;
        const ushort number = text.toUShort(&ok, 10);
        // Only plain decimal digits count; anything else reads as 0.
        const bool plainDigits = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        const ushort value = ok && plainDigits ? number : 0;
        m_bindingBits = static_cast<quint8>(~value & (DeviceBinding | LifetimeBinding));
        showHideWidgets();
    }
    if (m_bindingBits & DeviceBinding)
        readField(token, kPartSpecificId, [this](const QString& text) { setPartSpecificId(text); });
    if (m_bindingBits & LifetimeBinding) {
        readField(token, kTimestampMac, [this](const QString& text) { setTimestampMac(text); });
        readField(token, kLifetimeNonce, [this](const QString& text) { setLifetimeNonce(text); });
        readField(token, kLifetimeTimestamp, [this](const QString& text) { setLifetimeTimestamp(text); });
    }
    readField(token, kLifetime, [this](const QString& text) { ui->lineEdit_Lifetime->setText(text); });

    if (const QStandardItem* datagroup = TokenModel::findNode(token, kDatagroup)) {
        readField(datagroup, kFlags, [this](const QString& text) { ui->lineEdit_DatagroupFlags->setText(text); });
        readField(datagroup, kCurrentVersion, [this](const QString& text) { ui->lineEdit_CurVer->setText(text); });
    }
}

void TokenHeaderWidget::saveToModel(QStandardItem* token)
{
    if (token == nullptr)
        return;
    writeField(token, kFlags, ui->lineEdit_TokenFlags->text());
    if (m_bindingBits & DeviceBinding)
        writeField(token, kPartSpecificId, getPartSpecificId());
    if (m_bindingBits & LifetimeBinding) {
        writeField(token, kTimestampMac, getTimestampMac());
        writeField(token, kLifetimeNonce, getLifetimeNonce());
        writeField(token, kLifetimeTimestamp, getLifetimeTimestamp());
    }
    writeField(token, kLifetime, ui->lineEdit_Lifetime->text());
    if (const QStandardItem* datagroup = TokenModel::findNode(token, kDatagroup)) {
        writeField(datagroup, kFlags, ui->lineEdit_DatagroupFlags->text());
        writeField(datagroup, kCurrentVersion, ui->lineEdit_CurVer->text());
    }
}

void TokenHeaderWidget::setPartSpecificId(QString value)
{
    ui->lineEdit_HwId->setText(withoutSpaces(value));
}

QString TokenHeaderWidget::getPartSpecificId() const
{
    return takeWithoutSpaces(ui->lineEdit_HwId);
}

void TokenHeaderWidget::setTimestampMac(QString value)
{
    ui->lineEdit_TsMac->setText(withoutSpaces(value));
}

QString TokenHeaderWidget::getTimestampMac() const
{
    return takeWithoutSpaces(ui->lineEdit_TsMac);
}

void TokenHeaderWidget::setLifetimeNonce(QString value)
{
    ui->lineEdit_LifetimeNonce->setText(withoutSpaces(value));
}

QString TokenHeaderWidget::getLifetimeNonce() const
{
    return takeWithoutSpaces(ui->lineEdit_LifetimeNonce);
}

void TokenHeaderWidget::setLifetimeTimestamp(QString value)
{
    ui->lineEdit_LifetimeTs->setText(withoutSpaces(value));
}

QString TokenHeaderWidget::getLifetimeTimestamp() const
{
    return takeWithoutSpaces(ui->lineEdit_LifetimeTs);
}

void TokenHeaderWidget::setLifetime(QString value)
{
    ui->lineEdit_Lifetime->setText(value);
}

QString TokenHeaderWidget::getLifetime() const
{
    return ui->lineEdit_Lifetime->text();
}

void TokenHeaderWidget::setCurrentVersion(QString value)
{
    ui->lineEdit_CurVer->setText(value);
}

QString TokenHeaderWidget::getCurrentVersion() const
{
    return ui->lineEdit_CurVer->text();
}

void TokenHeaderWidget::setTokenFlags(QString value)
{
    ui->lineEdit_TokenFlags->setText(value);
}

QString TokenHeaderWidget::getTokenFlags() const
{
    return ui->lineEdit_TokenFlags->text();
}

void TokenHeaderWidget::setDatagroupFlags(QString value)
{
    ui->lineEdit_DatagroupFlags->setText(value);
}

QString TokenHeaderWidget::getDatagroupFlags() const
{
    return ui->lineEdit_DatagroupFlags->text();
}

void TokenHeaderWidget::showHideWidgets()
{
    const bool device = (m_bindingBits & DeviceBinding) != 0;
    const bool lifetime = (m_bindingBits & LifetimeBinding) != 0;
    ui->label_HwId->setVisible(device);
    ui->lineEdit_HwId->setVisible(device);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->label_TsMac, ui->lineEdit_TsMac, ui->label_LifetimeNonce, ui->lineEdit_LifetimeNonce,
             ui->label_LifetimeTs, ui->lineEdit_LifetimeTs, ui->line_LifetimeSeparator, ui->label_Lifetime,
             ui->lineEdit_Lifetime})
        widget->setVisible(lifetime);
    ui->groupBox_DeviceBindings->setVisible(device || lifetime);
    // Hidden rows must give their room back.
    ui->gridLayout_2->invalidate();
    if (layout() != nullptr)
        layout()->invalidate();
}

void TokenHeaderWidget::showDeviceBindingFields(bool show)
{
    m_bindingBits = show ? (m_bindingBits | DeviceBinding) : (m_bindingBits & ~DeviceBinding);
    showHideWidgets();
}

void TokenHeaderWidget::showLifetimeBindingFields(bool show)
{
    m_bindingBits = show ? (m_bindingBits | LifetimeBinding) : (m_bindingBits & ~LifetimeBinding);
    showHideWidgets();
}

void TokenHeaderWidget::on_pushButton_TokenFlags_clicked()
{
    if (const auto value = BitFlagsDialog::run<TokenFlagsEditor>(this, ui->lineEdit_TokenFlags->text()))
        ui->lineEdit_TokenFlags->setText(QString::number(*value));
}

void TokenHeaderWidget::on_pushButton_DatagroupFlags_clicked()
{
    if (const auto value = BitFlagsDialog::run<DatagroupFlagsEditor>(this, ui->lineEdit_DatagroupFlags->text()))
        ui->lineEdit_DatagroupFlags->setText(QString::number(*value));
}
