#include "CustomOemDataTokenWidget.h"

#include "ui_CustomOemDataTokenWidget.h"

#include "BitFlagsDialog.h"
#include "ButtonStyle.h"
#include "CustomOemHelpers.h"
#include "CustomTokenItem.h"
#include "CustomTokenSubgroup.h"
#include "DatagroupFlagsEditor.h"
#include "TabBatch.h"
#include "TokenFlagsEditor.h"
#include "TokenModel.h"

#include <QBrush>
#include <QList>
#include <QStandardItemModel>

namespace {

// Rows of the token node and of the datagroup that this editor reads and
// writes besides the shared ones of TokenModel.
enum EditorTokenRow : int {
    PartIdRow = 2,
    TimestampMacRow = 3,
    LifetimeNonceRow = 4,
    LifetimeTimestampRow = 5,
    LifetimeRow = 6,
    TokenFlagsRow = 8,
};
enum EditorDatagroupRow : int { CurrentVersionRow = 2, DatagroupFlagsRow = 5 };

// Token flag bits that hide binding fields.
const ushort kDeviceBindingDisabled = 1;
const ushort kLifetimeBindingDisabled = 2;

// The token flags as the binding fields read them: an unsigned 16-bit
// decimal number, 3 when the text is not one.
ushort bindingFlags(const QString& text, bool* valid = nullptr)
{
    bool ok = false;
    const ushort flags = text.toUShort(&ok, 10);
    if (valid != nullptr)
        *valid = ok;
    return ok ? flags : ushort(3);
}

void loadField(QLineEdit* field, const QStandardItem* node, int row)
{
    if (const QStandardItem* cell = TokenModel::valueCell(node, row))
        field->setText(TokenModel::text(cell));
}

void saveField(const QLineEdit* field, QStandardItem* node, int row)
{
    TokenModel::setText(TokenModel::valueCell(node, row), field->text());
}

} // namespace

CustomOemDataTokenWidget::CustomOemDataTokenWidget(QWidget* parent)
    : QWidget(parent)
    , antiCloning(false)
    , ui(new Ui_CustomOemDataTokenWidget)
    , m_placeholder(new QStandardItemModel)
    , m_model(nullptr)
{
    ui->setupUi(this);
    m_model = m_placeholder.get();

    ui->lineEdit_CurrentVersion->setText(QStringLiteral("1"));
    ui->lineEdit_Generation->setText(QStringLiteral("1"));
    ui->lineEdit_TokenFlags->setText(QStringLiteral("3"));
    ui->lineEdit_DatagroupFlags->setText(QStringLiteral("0"));
    initAppStyle();

    // The designer's page only stands in for the subgroup tabs.
    TabBatch::deleteAll(ui->tabWidget_Subgroups);
    ui->tab = nullptr;
    ui->widget_Subgroup = nullptr;
    ui->tabWidget_Subgroups->hide();
    // The empty model has no subgroup list to add into.
    ui->pushButton_AddSubgroup->setEnabled(false);

    connect(ui->tabWidget_Subgroups, SIGNAL(tabCloseRequested(int)), this, SLOT(closeTab(int)));
}

CustomOemDataTokenWidget::~CustomOemDataTokenWidget()
{
    delete ui;
}

void CustomOemDataTokenWidget::setModel(QStandardItemModel* p_pkModel)
{
    // Only the editor's own empty model is released; the host's stays the host's.
    if (p_pkModel != m_placeholder.get())
        m_placeholder.reset();
    m_model = p_pkModel;
    loadFromModel();
}

void CustomOemDataTokenWidget::initWidget()
{
    showHideBindingControls();
}

QStandardItemModel* CustomOemDataTokenWidget::getModel(bool p_bUpdate)
{
    if (p_bUpdate)
        saveToModel();
    return m_model;
}

void CustomOemDataTokenWidget::updateData(bool p_bSave)
{
    if (p_bSave)
        saveToModel();
    else
        loadFromModel();
}

void CustomOemDataTokenWidget::updateUiFromModel()
{
    loadFromModel();
}

void CustomOemDataTokenWidget::updateModelFromUi()
{
    saveToModel();
}

void CustomOemDataTokenWidget::showHideBindingControls()
{
    bool valid = false;
    const ushort flags = bindingFlags(ui->lineEdit_TokenFlags->text(), &valid);
    if (!valid)
        ui->lineEdit_TokenFlags->setText(QStringLiteral("3"));

    const bool deviceBinding = (flags & kDeviceBindingDisabled) == 0;
    ui->label_PartId->setVisible(deviceBinding);
    ui->lineEdit_PartId->setVisible(deviceBinding);

    const bool lifetimeBinding = (flags & kLifetimeBindingDisabled) == 0;
    const QList<QWidget*> lifetimeRows = {ui->label_TimestampMac,      ui->lineEdit_TimestampMac,
                                          ui->label_LifetimeNonce,     ui->lineEdit_LifetimeNonce,
                                          ui->label_LifetimeTimestamp, ui->lineEdit_LifetimeTimestamp,
                                          ui->label_LifetimeValue,     ui->lineEdit_LifetimeValue};
    for (QWidget* widget : lifetimeRows)
        widget->setVisible(lifetimeBinding);
}

void CustomOemDataTokenWidget::initAppStyle()
{
    ButtonStyle::apply({ui->pushButton_EditTokenFlags, ui->pushButton_EditDatagroupFlags, ui->pushButton_AddSubgroup,
                        ui->pushButton_RemoveSubgroup},
                       CustomOem::kButtonPadding, CustomOem::kButtonBorderWidth);
}

CustomTokenSubgroup* CustomOemDataTokenWidget::addSubgroupToUi(QString p_sName, int p_nId, QString p_sFlags,
                                                               TabBatch* p_pkBatch)
{
    auto* subgroup = new CustomTokenSubgroup(nullptr);
    subgroup->setSubgroupId(p_nId);
    if (p_sName.isEmpty())
        p_sName = QStringLiteral("Subgroup #%1").arg(ui->tabWidget_Subgroups->count() + 1);
    subgroup->setSubgroupName(p_sName);
    subgroup->setSubgroupFlags(p_sFlags);

    CustomOem::addTab(ui->tabWidget_Subgroups, subgroup, p_sName, p_pkBatch);
    connect(subgroup, SIGNAL(nameChanged(const QString&)), this, SLOT(updateTabName(const QString&)));
    return subgroup;
}

void CustomOemDataTokenWidget::addSubgroupToModel(CustomTokenSubgroup* p_pkSubgroup)
{
    QStandardItem* list = TokenModel::subgroupList(TokenModel::tokenNode(m_model));
    if (p_pkSubgroup == nullptr || list == nullptr)
        return;

    QStandardItem* node = CustomOem::newNode(QStringLiteral("subgroup"));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("name"), QStringLiteral("simple"), p_pkSubgroup->getSubgroupName()));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("id"), QStringLiteral("advanced"),
                             QString::number(p_pkSubgroup->getSubgroupId())));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("size"), QStringLiteral("advanced"), QString()));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("crypt_id"), QStringLiteral("advanced"), QString(), true));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("item_count"), QStringLiteral("simple"), QStringLiteral("0")));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("items_encrypted"), QStringLiteral("simple"), QStringLiteral("0")));
    QList<QStandardItem*> flags = CustomOem::fieldRow(QStringLiteral("flags"), QStringLiteral("simple"),
                                           p_pkSubgroup->getSubgroupFlags());
    flags.first()->setForeground(QBrush(Qt::blue));
    node->appendRow(flags);

    list->appendRow(node);
    p_pkSubgroup->setStandardItem(node);
}

void CustomOemDataTokenWidget::removeSubgroupFromModel(CustomTokenSubgroup* p_pkSubgroup)
{
    if (p_pkSubgroup == nullptr)
        return;
    CustomOem::removeNode(TokenModel::subgroupList(TokenModel::tokenNode(m_model)), p_pkSubgroup->getStandardItem());
    p_pkSubgroup->setStandardItem(nullptr);
}

void CustomOemDataTokenWidget::loadFromModel()
{
    TabBatch::deleteAll(ui->tabWidget_Subgroups);
    ui->tabWidget_Subgroups->hide();

    QStandardItem* token = TokenModel::tokenNode(m_model);
    // Without a subgroup list a new subgroup would have no node to live in.
    ui->pushButton_AddSubgroup->setEnabled(TokenModel::subgroupList(token) != nullptr);
    if (token == nullptr)
        return;

    if (const QStandardItem* flags = TokenModel::valueCell(token, TokenFlagsRow)) {
        ui->lineEdit_TokenFlags->setText(TokenModel::text(flags));
        showHideBindingControls();
    }
    // Every binding value is loaded, shown or not, so that no value of an
    // earlier token stays in the form for a later save to write.
    loadField(ui->lineEdit_PartId, token, PartIdRow);
    loadField(ui->lineEdit_TimestampMac, token, TimestampMacRow);
    loadField(ui->lineEdit_LifetimeNonce, token, LifetimeNonceRow);
    loadField(ui->lineEdit_LifetimeTimestamp, token, LifetimeTimestampRow);
    loadField(ui->lineEdit_LifetimeValue, token, LifetimeRow);

    QStandardItem* datagroup = TokenModel::datagroup(token);
    if (datagroup == nullptr)
        return;
    loadField(ui->lineEdit_DatagroupFlags, datagroup, DatagroupFlagsRow);
    loadField(ui->lineEdit_CurrentVersion, datagroup, CurrentVersionRow);

    QStandardItem* list = TokenModel::subgroupList(token);
    if (list == nullptr)
        return;
    // The tabs go in as one batch, which shows the tab widget and leaves the
    // last subgroup current, and the last item of each subgroup, as adding
    // each tab and making it current did.
    TabBatch subgroups(ui->tabWidget_Subgroups, TabBatch::LastCurrent | TabBatch::ShowWhenAdded);
    for (int row = 0; row < list->rowCount(); ++row) {
        QStandardItem* node = TokenModel::child(list, row, 0);
        const QStandardItem* name = TokenModel::valueCell(node, TokenModel::SubgroupNameRow);
        const QStandardItem* id = TokenModel::valueCell(node, TokenModel::SubgroupIdRow);
        const QStandardItem* flags = TokenModel::valueCell(node, TokenModel::SubgroupFlagsRow);
        if (node == nullptr || name == nullptr || id == nullptr || flags == nullptr)
            return;
        CustomTokenSubgroup* subgroup = addSubgroupToUi(
            TokenModel::text(name), TokenModel::text(id).toInt(nullptr, 10), TokenModel::text(flags), &subgroups);
        subgroup->setStandardItem(node);

        TabBatch itemTabs(subgroup->itemTabs(), TabBatch::LastCurrent | TabBatch::ShowWhenAdded);
        QStandardItem* items = TokenModel::child(node, TokenModel::SubgroupItemsRow, 0);
        for (int j = 0; items != nullptr && j < items->rowCount(); ++j) {
            QStandardItem* itemNode = TokenModel::child(items, j, 0);
            const QStandardItem* itemName = TokenModel::valueCell(itemNode, TokenModel::ItemNameRow);
            const QStandardItem* itemId = TokenModel::valueCell(itemNode, TokenModel::ItemIdRow);
            const QStandardItem* size = TokenModel::valueCell(itemNode, TokenModel::ItemDataSizeRow);
            const QStandardItem* type = TokenModel::valueCell(itemNode, TokenModel::ItemDataTypeRow);
            const QStandardItem* value = TokenModel::valueCell(itemNode, TokenModel::ItemDataValueRow);
            if (itemNode == nullptr || itemName == nullptr || itemId == nullptr || size == nullptr || type == nullptr
                || value == nullptr)
                break;
            CustomTokenItem* item =
                subgroup->addItemToUi(TokenModel::text(itemName), TokenModel::text(itemId).toInt(nullptr, 10),
                                      TokenModel::text(size), TokenModel::text(type), &itemTabs);
            item->setItemValue(TokenModel::text(value));
            item->setStandardItem(itemNode);
        }
    }
}

void CustomOemDataTokenWidget::saveToModel()
{
    QStandardItem* token = TokenModel::tokenNode(m_model);
    if (token == nullptr)
        return;

    saveField(ui->lineEdit_TokenFlags, token, TokenFlagsRow);
    // Hidden binding fields leave the model as it was.
    const ushort flags = bindingFlags(ui->lineEdit_TokenFlags->text());
    if ((flags & kDeviceBindingDisabled) == 0)
        saveField(ui->lineEdit_PartId, token, PartIdRow);
    if ((flags & kLifetimeBindingDisabled) == 0) {
        saveField(ui->lineEdit_TimestampMac, token, TimestampMacRow);
        saveField(ui->lineEdit_LifetimeNonce, token, LifetimeNonceRow);
        saveField(ui->lineEdit_LifetimeTimestamp, token, LifetimeTimestampRow);
    }
    saveField(ui->lineEdit_LifetimeValue, token, LifetimeRow);

    QStandardItem* datagroup = TokenModel::datagroup(token);
    if (datagroup == nullptr)
        return;
    saveField(ui->lineEdit_DatagroupFlags, datagroup, DatagroupFlagsRow);
    saveField(ui->lineEdit_CurrentVersion, datagroup, CurrentVersionRow);

    QStandardItem* list = TokenModel::subgroupList(token);
    if (list == nullptr)
        return;

    // Subgroups and items are numbered afresh in tab order; each tab writes
    // into the node it is linked to, wherever that node stands in its list.
    for (int i = 0; i < ui->tabWidget_Subgroups->count(); ++i) {
        auto* subgroup = qobject_cast<CustomTokenSubgroup*>(ui->tabWidget_Subgroups->widget(i));
        if (subgroup == nullptr)
            continue;
        const int subgroupId = i + 10;
        subgroup->setSubgroupId(subgroupId);
        QStandardItem* node = subgroup->getStandardItem();
        if (CustomOem::rowOf(list, node) < 0)
            continue;

        QStandardItem* items = TokenModel::child(node, TokenModel::SubgroupItemsRow, 0);
        const QString subgroupFlags = subgroup->getSubgroupFlags();
        const bool encrypted = !(subgroupFlags.isEmpty() || subgroupFlags == QLatin1String("0"));
        TokenModel::setText(TokenModel::valueCell(node, TokenModel::SubgroupNameRow), subgroup->getSubgroupName());
        TokenModel::setText(TokenModel::valueCell(node, TokenModel::SubgroupIdRow), QString::number(subgroupId));
        TokenModel::setText(TokenModel::valueCell(node, TokenModel::SubgroupItemCountRow),
                            QString::number(CustomOem::nodeCount(items)));
        TokenModel::setText(TokenModel::valueCell(node, TokenModel::SubgroupItemsEncryptedRow),
                            encrypted ? QStringLiteral("1") : QStringLiteral("0"));
        TokenModel::setText(TokenModel::valueCell(node, TokenModel::SubgroupFlagsRow), subgroupFlags);

        for (int k = 0; k < subgroup->getItemCount(); ++k) {
            CustomTokenItem* item = subgroup->getItemWidget(k);
            if (item == nullptr)
                continue;
            const int itemId = k + 1;
            item->setItemId(itemId);
            QStandardItem* itemNode = item->getStandardItem();
            if (CustomOem::rowOf(items, itemNode) < 0)
                continue;
            const QString size = item->getItemSize();
            TokenModel::setText(TokenModel::valueCell(itemNode, TokenModel::ItemNameRow), item->getItemName());
            TokenModel::setText(TokenModel::valueCell(itemNode, TokenModel::ItemIdRow), QString::number(itemId));
            TokenModel::setText(TokenModel::valueCell(itemNode, TokenModel::ItemDataSizeRow), size);
            TokenModel::setText(TokenModel::valueCell(itemNode, TokenModel::ItemPaddingSizeRow),
                                QString::number(CustomOem::paddingSize(size)));
            TokenModel::setText(TokenModel::valueCell(itemNode, TokenModel::ItemDataValueRow), item->getItemValue());
        }
    }
    // The count is that of the nodes in the list, which is what the token holds.
    TokenModel::setText(TokenModel::valueCell(datagroup, TokenModel::DatagroupSubgroupCountRow),
                        QString::number(CustomOem::nodeCount(list)));
}

void CustomOemDataTokenWidget::closeTab(int index)
{
    CustomOem::confirmAndCloseTab(ui->tabWidget_Subgroups, index, tr("Remove Subgroup"),
                                  tr("Are you sure you want to remove \"%1\" subgroup and all its items?"),
                                  [this](QWidget* p_pkPage) {
                                      removeSubgroupFromModel(qobject_cast<CustomTokenSubgroup*>(p_pkPage));
                                  });
}

void CustomOemDataTokenWidget::on_pushButton_AddSubgroup_clicked()
{
    if (TokenModel::subgroupList(TokenModel::tokenNode(m_model)) == nullptr)
        return;
    const int count = ui->tabWidget_Subgroups->count();
    CustomTokenSubgroup* subgroup = addSubgroupToUi(QString(), count + 10, QStringLiteral("0"));
    addSubgroupToModel(subgroup);
}

void CustomOemDataTokenWidget::on_pushButton_RemoveSubgroup_clicked()
{
    if (ui->tabWidget_Subgroups->count() == 0)
        return;
    closeTab(ui->tabWidget_Subgroups->currentIndex());
}

void CustomOemDataTokenWidget::on_pushButton_EditTokenFlags_clicked()
{
    if (const auto value = BitFlagsDialog::run<TokenFlagsEditor>(this, ui->lineEdit_TokenFlags->text())) {
        ui->lineEdit_TokenFlags->setText(QString::number(*value, 10));
        showHideBindingControls();
    }
}

void CustomOemDataTokenWidget::on_pushButton_EditDatagroupFlags_clicked()
{
    if (const auto value = BitFlagsDialog::run<DatagroupFlagsEditor>(this, ui->lineEdit_DatagroupFlags->text())) {
        ui->lineEdit_DatagroupFlags->setText(QString::number(*value, 10));
        showHideBindingControls();
    }
}

void CustomOemDataTokenWidget::on_lineEdit_TokenFlags_editingFinished()
{
    showHideBindingControls();
}

void CustomOemDataTokenWidget::updateTabName(const QString& p_sName)
{
    // The tab renamed is the sender's, which need not be the current one.
    CustomOem::renameTab(ui->tabWidget_Subgroups, sender(), p_sName);
}
