/*
 * Appends tagged rows below a given parent, which owns the new items from then on; the returned
 * pointers are for further filling only.
 */
#include "NodeRows.h"

#include "TokenModel.h"

#include <QStandardItem>

namespace NodeRows {

namespace {

QStandardItem* tagged(QStandardItem* item, const QString& visibility)
{
    if (!visibility.isEmpty())
        item->setData(visibility, VisibilityRole);
    return item;
}

} // namespace

QStandardItem* node(QStandardItem* parent, const QString& name, const QString& visibility)
{
    QStandardItem* item = tagged(new QStandardItem(name), visibility);
    parent->appendRow(item);
    return item;
}

QStandardItem* field(QStandardItem* parent, const QString& name, const QVariant& value, const QString& visibility)
{
    QStandardItem* cell = tagged(new QStandardItem, visibility);
    // Setting the role directly keeps the type of the value, such as a number, where the text
    // constructor would take a string only.
    cell->setData(value, Qt::DisplayRole);
    parent->appendRow({tagged(new QStandardItem(name), visibility), cell});
    return cell;
}

} // namespace NodeRows
