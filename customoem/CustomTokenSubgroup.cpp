#include "CustomTokenSubgroup.h"

#include "ui_CustomTokenSubgroup.h"

#include "BitFlagsDialog.h"
#include "ButtonStyle.h"
#include "CustomOemHelpers.h"
#include "CustomTokenItem.h"
#include "SubgroupFlagsEditor.h"
#include "TabBatch.h"
#include "TokenModel.h"

#include <QBrush>
#include <QList>
#include <QStandardItem>

CustomTokenSubgroup::CustomTokenSubgroup(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_CustomTokenSubgroup)
    , m_subgroupNode(nullptr)
    , m_subgroupId(10)
{
    ui->setupUi(this);

    ButtonStyle::apply({ui->pushButton_EditSubgroupFlags, ui->pushButton_AddItem, ui->pushButton_RemoveItem},
                       CustomOem::kButtonPadding, CustomOem::kButtonBorderWidth);
    ui->label_SubgroupId->hide();
    ui->spinBox_SubgroupId->hide();

    // The designer's page only stands in for the item tabs.
    TabBatch::deleteAll(ui->tabWidget_Items);
    ui->tab = nullptr;
    ui->widget_Item = nullptr;
    ui->tabWidget_Items->hide();

    ui->lineEdit_SubgroupFlags->setText(QStringLiteral("0"));
    ui->pushButton_AddItem->setEnabled(false);

    connect(ui->tabWidget_Items, SIGNAL(tabCloseRequested(int)), this, SLOT(closeTab(int)));
    connect(ui->lineEdit_SubgroupName, SIGNAL(textChanged(const QString&)), this,
            SIGNAL(nameChanged(const QString&)));
}

CustomTokenSubgroup::~CustomTokenSubgroup()
{
    delete ui;
}

int CustomTokenSubgroup::getSubgroupId() const
{
    return m_subgroupId;
}

void CustomTokenSubgroup::setSubgroupId(int p_nId)
{
    m_subgroupId = p_nId;
}

QString CustomTokenSubgroup::getSubgroupName() const
{
    return ui->lineEdit_SubgroupName->text();
}

void CustomTokenSubgroup::setSubgroupName(QString p_sName)
{
    ui->lineEdit_SubgroupName->setText(p_sName);
}

QString CustomTokenSubgroup::getSubgroupFlags() const
{
    return ui->lineEdit_SubgroupFlags->text();
}

void CustomTokenSubgroup::setSubgroupFlags(QString p_sFlags)
{
    ui->lineEdit_SubgroupFlags->setText(p_sFlags);
}

int CustomTokenSubgroup::getItemCount() const
{
    return ui->tabWidget_Items->count();
}

CustomTokenItem* CustomTokenSubgroup::getItemWidget(int p_nIndex) const
{
    return qobject_cast<CustomTokenItem*>(ui->tabWidget_Items->widget(p_nIndex));
}

QStandardItem* CustomTokenSubgroup::getStandardItem() const
{
    return m_subgroupNode;
}

void CustomTokenSubgroup::setStandardItem(QStandardItem* p_pkItem)
{
    m_subgroupNode = p_pkItem;
    ui->pushButton_AddItem->setEnabled(canHoldItems());
}

QStandardItem* CustomTokenSubgroup::itemList() const
{
    return TokenModel::child(m_subgroupNode, TokenModel::SubgroupItemsRow, 0);
}

bool CustomTokenSubgroup::canHoldItems() const
{
    // A new item list is appended as the node's next row, which is the item
    // list row only when the node has exactly the rows before it.
    if (m_subgroupNode == nullptr)
        return false;
    return itemList() != nullptr || m_subgroupNode->rowCount() == TokenModel::SubgroupItemsRow;
}

CustomTokenItem* CustomTokenSubgroup::addItemToUi(QString p_sName, int p_nId, QString p_sSize, QString p_sType,
                                                  TabBatch* p_pkBatch)
{
    auto* item = new CustomTokenItem(nullptr);
    item->setItemId(p_nId);
    if (p_sName.isEmpty())
        p_sName = QStringLiteral("Item #%1").arg(p_nId);
    item->setItemName(p_sName);
    item->setItemSize(p_sSize);
    item->setDataType(p_sType);

    CustomOem::addTab(ui->tabWidget_Items, item, p_sName, p_pkBatch);
    connect(item, SIGNAL(nameChanged(const QString&)), this, SLOT(updateTabName(const QString&)));
    return item;
}

QTabWidget* CustomTokenSubgroup::itemTabs() const
{
    return ui->tabWidget_Items;
}

void CustomTokenSubgroup::addItemToModel(CustomTokenItem* p_pkItem)
{
    if (p_pkItem == nullptr || !canHoldItems())
        return;
    QStandardItem* list = itemList();
    if (list == nullptr) {
        list = CustomOem::newNode(QStringLiteral("items"));
        m_subgroupNode->appendRow(list);
    }

    QStandardItem* node = CustomOem::newNode(QStringLiteral("item"));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("name"), QStringLiteral("simple"), p_pkItem->getItemName()));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("id"), QStringLiteral("advanced"), QString::number(p_pkItem->getItemId())));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("packed"), QStringLiteral("advanced"), QStringLiteral("0")));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("data_size"), QStringLiteral("advanced"), p_pkItem->getItemSize()));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("data_type"), QStringLiteral("advanced"), QStringLiteral("6")));
    node->appendRow(CustomOem::fieldRow(QStringLiteral("padding_size"), QStringLiteral("advanced"),
                             QString::number(CustomOem::paddingSize(p_pkItem->getItemSize()))));
    QList<QStandardItem*> value = CustomOem::fieldRow(QStringLiteral("data_value"), QStringLiteral("simple"),
                                           p_pkItem->getItemValue());
    value.first()->setForeground(QBrush(Qt::blue));
    node->appendRow(value);

    list->appendRow(node);
    p_pkItem->setStandardItem(node);
}

void CustomTokenSubgroup::removeItemFromModel(CustomTokenItem* p_pkItem)
{
    if (p_pkItem == nullptr)
        return;
    // The tab knows its node: ids can repeat after removals, so they are no key.
    CustomOem::removeNode(itemList(), p_pkItem->getStandardItem());
    p_pkItem->setStandardItem(nullptr);
}

void CustomTokenSubgroup::closeTab(int index)
{
    CustomOem::confirmAndCloseTab(ui->tabWidget_Items, index, tr("Remove Item"),
                                  tr("Are you sure you want to remove \"%1\" item?"), [this](QWidget* p_pkPage) {
                                      removeItemFromModel(qobject_cast<CustomTokenItem*>(p_pkPage));
                                  });
}

void CustomTokenSubgroup::updateTabName(const QString& p_sName)
{
    // The tab renamed is the sender's, which need not be the current one.
    CustomOem::renameTab(ui->tabWidget_Items, sender(), p_sName);
}

void CustomTokenSubgroup::on_pushButton_EditSubgroupFlags_clicked()
{
    if (const auto value = BitFlagsDialog::run<SubgroupFlagsEditor>(this, ui->lineEdit_SubgroupFlags->text()))
        ui->lineEdit_SubgroupFlags->setText(QString::number(*value, 10));
}

void CustomTokenSubgroup::on_pushButton_AddItem_clicked()
{
    if (!canHoldItems())
        return;
    const int count = ui->tabWidget_Items->count();
    CustomTokenItem* item = addItemToUi(QString(), count + 1, QString(), QStringLiteral("6"));
    addItemToModel(item);
}

void CustomTokenSubgroup::on_pushButton_RemoveItem_clicked()
{
    const int index = ui->tabWidget_Items->currentIndex();
    if (index < 0)
        return;
    closeTab(index);
}
