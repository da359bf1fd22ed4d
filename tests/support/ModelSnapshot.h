#ifndef MODELSNAPSHOT_H
#define MODELSNAPSHOT_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QStandardItemModel;

/**
 * Every cell of a model with every role it holds, keyed by its position
 * ("0,0/0,0/9,0/..."), so that a test can name exactly which cells changed.
 */
class ModelSnapshot
{
public:
    ModelSnapshot() = default;
    explicit ModelSnapshot(const QStandardItemModel* model);

    /** One line per difference: "<position> role <r>: <old> -> <new>", or a cell added or gone. */
    QStringList diff(const ModelSnapshot& after) const;
    /** The positions whose cells differ (each listed once). */
    QStringList changedCells(const ModelSnapshot& after) const;
    /** The display text of the cell at @p position; empty when there is none. */
    QString text(const QString& position) const;

private:
    QMap<QString, QMap<int, QVariant>> m_cells;
};

#endif // MODELSNAPSHOT_H
