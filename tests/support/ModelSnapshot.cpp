/*
 * Copies the cells of a model into a map once, so that later edits to the model do not reach the
 * snapshot, and compares two such maps. The constructor fills the map, diff() turns two maps into
 * text lines, and changedCells() gets the positions back by cutting those lines at the first
 * space. The keys therefore have to stay free of spaces and come first in each line.
 */
#include "ModelSnapshot.h"

#include <QStandardItemModel>

#include <functional>

ModelSnapshot::ModelSnapshot(const QStandardItemModel* model)
{
    if (model == nullptr)
        return;
    // Walks the items themselves: QStandardItemModel::itemFromIndex() would
    // create the missing cells that the tests are about.
    std::function<void(const QStandardItem*, const QString&)> visit = [&](const QStandardItem* parent,
                                                                          const QString& prefix) {
        for (int row = 0; row < parent->rowCount(); ++row) {
            for (int column = 0; column < parent->columnCount(); ++column) {
                // A position without an item gets no key, which is how a cell dropped between two
                // snapshots comes out as "gone".
                const QStandardItem* item = parent->child(row, column);
                if (item == nullptr)
                    continue;
                // Row 9, column 0 below the prefix "0,0/0,0/" gives the key "0,0/0,0/9,0".
                const QString key = prefix + QStringLiteral("%1,%2").arg(row).arg(column);
                m_cells.insert(key, model->itemData(item->index()));
                visit(item, key + QLatin1Char('/'));
            }
        }
    };
    visit(model->invisibleRootItem(), QString());
}

QStringList ModelSnapshot::diff(const ModelSnapshot& after) const
{
    QStringList out;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (!after.m_cells.contains(it.key())) {
            out << it.key() + QStringLiteral(" gone");
            continue;
        }
        const QMap<int, QVariant>& now = after.m_cells[it.key()];
        // The roles of both sides are joined, because a role set on one side only is a difference
        // too; value() then yields an invalid QVariant for the other side.
        QList<int> roles = it.value().keys();
        for (int role : now.keys())
            if (!roles.contains(role))
                roles << role;
        for (int role : roles) {
            const QVariant a = it.value().value(role);
            const QVariant b = now.value(role);
            if (a != b)
                out << QStringLiteral("%1 role %2: %3 -> %4").arg(it.key()).arg(role).arg(a.toString(), b.toString());
        }
    }
    for (auto it = after.m_cells.cbegin(); it != after.m_cells.cend(); ++it)
        if (!m_cells.contains(it.key()))
            out << it.key() + QStringLiteral(" added");
    return out;
}

QStringList ModelSnapshot::changedCells(const ModelSnapshot& after) const
{
    QStringList cells;
    for (const QString& line : diff(after)) {
        const QString cell = line.section(QLatin1Char(' '), 0, 0);
        if (!cells.contains(cell))
            cells << cell;
    }
    return cells;
}

QString ModelSnapshot::text(const QString& position) const
{
    return m_cells.value(position).value(Qt::DisplayRole).toString();
}
