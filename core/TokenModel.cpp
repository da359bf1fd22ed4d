#include "TokenModel.h"

#include <QStandardItemModel>

namespace TokenModel {

QString hexPrefix()
{
    return TokenValue::prefix(TokenValue::Hexadecimal);
}

QString textPrefix()
{
    return TokenValue::prefix(TokenValue::Text);
}

QString decimalPrefix()
{
    return TokenValue::prefix(TokenValue::Decimal);
}

QStandardItem* tokenNode(const QStandardItemModel* model)
{
    if (model == nullptr)
        return nullptr;
    return child(model->item(0, 0), 0, 0);
}

QStandardItem* child(const QStandardItem* node, int row, int column)
{
    if (node == nullptr || row < 0 || column < 0 || row >= node->rowCount() || column >= node->columnCount())
        return nullptr;
    return node->child(row, column);
}

QStandardItem* walk(QStandardItem* node, std::initializer_list<int> rows)
{
    for (const int row : rows) {
        node = child(node, row, 0);
        if (node == nullptr)
            return nullptr;
    }
    return node;
}

QStandardItem* valueCell(const QStandardItem* node, int row)
{
    return child(node, row, 1);
}

QStandardItem* datagroup(QStandardItem* token)
{
    return walk(token, {TokenDatagroupRow});
}

QStandardItem* subgroupList(QStandardItem* token)
{
    return walk(token, {TokenDatagroupRow, DatagroupSubgroupListRow});
}

QStandardItem* subgroup(QStandardItem* token, int subgroup)
{
    return walk(token, {TokenDatagroupRow, DatagroupSubgroupListRow, subgroup});
}

QStandardItem* item(QStandardItem* token, int subgroup, int item)
{
    return walk(token, {TokenDatagroupRow, DatagroupSubgroupListRow, subgroup, SubgroupItemsRow, item});
}

QStandardItem* dataValueCell(const QStandardItem* itemNode)
{
    return valueCell(itemNode, ItemDataValueRow);
}

QStandardItem* findValueCell(const QStandardItem* node, const QString& name)
{
    if (node == nullptr)
        return nullptr;
    for (int row = 0; row < node->rowCount(); ++row) {
        const QStandardItem* field = node->child(row, 0);
        if (field == nullptr || field->data(Qt::DisplayRole).toString() != name)
            continue;
        if (QStandardItem* cell = valueCell(node, row))
            return cell;
    }
    return nullptr;
}

QStandardItem* findNode(const QStandardItem* node, const QString& name)
{
    if (node == nullptr)
        return nullptr;
    for (int row = 0; row < node->rowCount(); ++row) {
        QStandardItem* field = node->child(row, 0);
        if (field != nullptr && field->data(Qt::DisplayRole).toString() == name)
            return field;
    }
    return nullptr;
}

QString text(const QStandardItem* cell)
{
    return cell != nullptr ? cell->data(Qt::DisplayRole).toString() : QString();
}

void setText(QStandardItem* cell, const QString& text)
{
    if (cell != nullptr)
        cell->setData(text, Qt::DisplayRole);
}

QString stripPrefix(const QString& value, const QString& prefix)
{
    return value.startsWith(prefix) ? value.mid(prefix.size()) : value;
}

} // namespace TokenModel
