#include "NodeRows.h"

#include <QStandardItem>

namespace NodeRows {

QStandardItem* node(QStandardItem* parent, const QString& name)
{
    auto* item = new QStandardItem(name);
    parent->appendRow(item);
    return item;
}

QStandardItem* field(QStandardItem* parent, const QString& name, const QVariant& value)
{
    auto* cell = new QStandardItem;
    cell->setData(value, Qt::DisplayRole);
    parent->appendRow({new QStandardItem(name), cell});
    return cell;
}

} // namespace NodeRows
