#include "SimplifiedServiceTokensWidget.h"
#include "ui_SimplifiedServiceTokensWidget.h"

#include "Converter.h"
#include "KeyHashHelper.h"
#include "PolicyFlagsDialog.h"
#include "TokenModel.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardItem>

namespace {

const unsigned int kPolicyFlagsSize = PolicyFlagsDialog::kSize;
const int kKeyCount = 4;

// Subgroup 0 holds the SET and CLEAR flags, subgroup 1 the key hashes.
const int kPolicyFlagsSubgroup = 0;
const int kKeyHashSubgroup = 1;

} // namespace

SimplifiedServiceTokensWidget::SimplifiedServiceTokensWidget(QWidget* parent)
    : QWidget(parent)
    , SimplifiedTokenEditor([this](QStandardItem* token) { loadValues(token); },
                            [this](QStandardItem* token) { saveValues(token); })
    , antiCloning(false)
    , ui(new Ui_SimplifiedServiceTokensWidget)
{
    ui->setupUi(this);
    installTokenHeader(ui->widget_TokenHeader);
}

SimplifiedServiceTokensWidget::~SimplifiedServiceTokensWidget()
{
    releaseTokenHeaderAndModel();
    delete ui;
}

void SimplifiedServiceTokensWidget::setTitle(QString title)
{
    setWindowTitle(title);
}

void SimplifiedServiceTokensWidget::setPolicySetFlags(QString flags)
{
    ui->lineEdit_PolicySetFlags->setText(flags);
}

void SimplifiedServiceTokensWidget::setPolicyClearFlags(QString flags)
{
    ui->lineEdit_PolicyClearFlags->setText(flags);
}

void SimplifiedServiceTokensWidget::setKeyIndex1(QString hash)
{
    ui->lineEdit_KeyIndex1->setText(hash);
}

void SimplifiedServiceTokensWidget::setKeyIndex2(QString hash)
{
    ui->lineEdit_KeyIndex2->setText(hash);
}

void SimplifiedServiceTokensWidget::setKeyIndex3(QString hash)
{
    ui->lineEdit_KeyIndex3->setText(hash);
}

void SimplifiedServiceTokensWidget::setKeyIndex4(QString hash)
{
    ui->lineEdit_KeyIndex4->setText(hash);
}

QLineEdit* SimplifiedServiceTokensWidget::keyField(int index) const
{
    QLineEdit* const fields[kKeyCount] = {ui->lineEdit_KeyIndex1, ui->lineEdit_KeyIndex2, ui->lineEdit_KeyIndex3,
                                          ui->lineEdit_KeyIndex4};
    return fields[index];
}

bool SimplifiedServiceTokensWidget::openPolicyFlags(QString title, QString flags, QString& result)
{
    unsigned char value[kPolicyFlagsSize] = {};
    if (!PolicyFlagsDialog::run(this, title, platformName, policyFlagsFileName, flags, value, policyFlagsVersion))
        return false;
    result = Converter::convertByteArrayToHexString(value, kPolicyFlagsSize, true, true, false);
    return true;
}

void SimplifiedServiceTokensWidget::editPolicyFlags(QLineEdit* field, const QString& title)
{
    QString result;
    if (openPolicyFlags(title, field->text(), result))
        field->setText(result);
}

void SimplifiedServiceTokensWidget::on_pushButton_PolicySetFlags_clicked()
{
    editPolicyFlags(ui->lineEdit_PolicySetFlags, tr("Policy Flags - Set Flags"));
}

void SimplifiedServiceTokensWidget::on_pushButton_PolicyClearFlags_clicked()
{
    editPolicyFlags(ui->lineEdit_PolicyClearFlags, tr("Policy Flags - Clear Flags"));
}

QString SimplifiedServiceTokensWidget::getKeyHash()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Public Key File"), QString(),
                                                      tr("Pulic Key files (*.pem);;All files (*.*)"));
    if (path.isEmpty())
        return QString();

    // Opened through Qt, so that a path of any characters works everywhere.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::critical(parentWidget(), tr("File open error"), tr("Unable to open file \"%1\"").arg(path),
                              QMessageBox::Ok);
        return QString();
    }
    file.close();
    return KeyHashHelper::getKeyHash(path);
}

void SimplifiedServiceTokensWidget::browseKey(QLineEdit* field)
{
    const QString hash = getKeyHash();
    if (!hash.isEmpty())
        field->setText(hash);
}

void SimplifiedServiceTokensWidget::on_pushButton_BrowseKeyIndex1_clicked()
{
    browseKey(ui->lineEdit_KeyIndex1);
}

void SimplifiedServiceTokensWidget::on_pushButton_BrowseKeyIndex2_clicked()
{
    browseKey(ui->lineEdit_KeyIndex2);
}

void SimplifiedServiceTokensWidget::on_pushButton_BrowseKeyIndex3_clicked()
{
    browseKey(ui->lineEdit_KeyIndex3);
}

void SimplifiedServiceTokensWidget::on_pushButton_BrowseKeyIndex4_clicked()
{
    browseKey(ui->lineEdit_KeyIndex4);
}

QList<QPair<QStandardItem*, QLineEdit*>> SimplifiedServiceTokensWidget::valueCells(QStandardItem* group) const
{
    // The walk ends at the first missing node; an item without a value cell
    // is listed with a null cell, so that only its own value is skipped.
    QList<QPair<QStandardItem*, QLineEdit*>> cells;
    QStandardItem* list = TokenModel::walk(group, {TokenModel::DatagroupSubgroupListRow});
    QStandardItem* flags = TokenModel::walk(list, {kPolicyFlagsSubgroup, TokenModel::SubgroupItemsRow});
    if (flags == nullptr)
        return cells;
    QLineEdit* const flagFields[] = {ui->lineEdit_PolicySetFlags, ui->lineEdit_PolicyClearFlags};
    for (int row = 0; row < 2; ++row) {
        QStandardItem* item = TokenModel::child(flags, row);
        if (item == nullptr)
            return cells;
        cells.append({TokenModel::dataValueCell(item), flagFields[row]});
    }
    QStandardItem* keys = TokenModel::walk(list, {kKeyHashSubgroup, TokenModel::SubgroupItemsRow});
    if (keys == nullptr)
        return cells;
    for (int row = 0; row < kKeyCount; ++row) {
        QStandardItem* item = TokenModel::child(keys, row);
        if (item == nullptr)
            return cells;
        cells.append({TokenModel::dataValueCell(item), keyField(row)});
    }
    return cells;
}

void SimplifiedServiceTokensWidget::loadValues(QStandardItem* token)
{
    QStandardItem* group = TokenModel::datagroup(token);
    if (group == nullptr)
        return;
    if (QStandardItem* version = TokenModel::valueCell(group, TokenModel::DatagroupPolicyVersionRow))
        policyFlagsVersion = TokenModel::text(version);
    for (const auto& value : valueCells(group)) {
        if (value.first != nullptr)
            value.second->setText(TokenModel::text(value.first));
    }
}

void SimplifiedServiceTokensWidget::saveValues(QStandardItem* token)
{
    QStandardItem* group = TokenModel::datagroup(token);
    if (group == nullptr)
        return;
    TokenModel::setText(TokenModel::valueCell(group, TokenModel::DatagroupPolicyVersionRow), policyFlagsVersion);
    for (const auto& value : valueCells(group))
        TokenModel::setText(value.first, value.second->text());
}
