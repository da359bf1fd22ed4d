#include "ProfileNode.h"

#include "TokenModel.h"

#include <QAbstractItemModel>

namespace {

QString displayText(const QModelIndex& p_kIndex)
{
    return p_kIndex.data(Qt::DisplayRole).toString();
}

} // namespace

namespace ProfileNode {

QString scan(const QModelIndex& p_kNode, const TakeField& p_kTake)
{
    QString title;
    const QAbstractItemModel* const model = p_kNode.model();
    if (model == nullptr)
        return title;
    for (QModelIndex child = model->index(0, 0, p_kNode); child.isValid(); child = child.sibling(child.row() + 1, 0)) {
        const QString name = displayText(child);
        if (name == QLatin1String("pack_item")) {
            for (QModelIndex field = model->index(0, 0, child); field.isValid();
                 field = field.sibling(field.row() + 1, 0)) {
                if (displayText(field) != QLatin1String("data_value"))
                    continue;
                const QModelIndex cell = field.sibling(field.row(), 1);
                if (cell.isValid() && p_kTake(cell.data(PackedFieldIndexRole).toUInt(), cell))
                    break;
            }
        } else if (name == QLatin1String("name")) {
            title = displayText(child.sibling(child.row(), 1));
        }
    }
    return title;
}

} // namespace ProfileNode
