#include "TeePolicyTokenTree.h"

#include "TokenModel.h"

#include <QStandardItemModel>

namespace {

// The subgroups the editor takes something from.
enum SubgroupId : int {
    SpidSubgroup = 3,
    DefaultConfigurationSubgroup = 10,
    KeysSubgroup = 11,
    KeyUsagePoliciesSubgroup = 12,
    TokenProfilesSubgroup = 13,
    BootTargetProfilesSubgroup = 14,
};

QString nameOf(const QStandardItem* node)
{
    return node->data(Qt::DisplayRole).toString();
}

// An id cell's value: a decimal text or a number; anything else is 0.
int idOf(const QStandardItem* cell)
{
    if (cell == nullptr)
        return 0;
    const QVariant value = cell->data(Qt::DisplayRole);
    bool ok = false;
    const int id = value.type() == QVariant::String ? value.toString().toInt(&ok, 10) : value.toInt(&ok);
    return ok ? id : 0;
}

QPersistentModelIndex indexOf(const QStandardItem* item)
{
    return item != nullptr ? QPersistentModelIndex(item->index()) : QPersistentModelIndex();
}

} // namespace

bool TeePolicyTokenTree::accepts(const QStandardItemModel* model)
{
    if (model == nullptr)
        return false;
    const QStandardItem* tokens = model->item(0, 0);
    if (tokens == nullptr || nameOf(tokens) != QLatin1String("tokens"))
        return false;
    const QStandardItem* token = tokens->child(0, 0);
    return token != nullptr && nameOf(token) == QLatin1String("token");
}

void TeePolicyTokenTree::clear()
{
    for (QPersistentModelIndex& position : m_positions)
        position = QPersistentModelIndex();
}

void TeePolicyTokenTree::scan(const QStandardItemModel* model, QString* policyVersion)
{
    clear();
    if (!accepts(model))
        return;
    const QStandardItem* token = TokenModel::tokenNode(model);
    for (int r1 = 0; r1 < token->rowCount() && !complete(); ++r1) {
        const QStandardItem* level1 = token->child(r1, 0);
        if (level1 == nullptr)
            continue;
        for (int r2 = 0; r2 < level1->rowCount() && !complete(); ++r2) {
            const QStandardItem* level2 = level1->child(r2, 0);
            if (level2 == nullptr)
                continue;
            if (nameOf(level2) == QLatin1String("policy_version")) {
                const QStandardItem* cell = level1->child(r2, 1);
                m_positions[PolicyVersionCell] = indexOf(cell);
                if (cell != nullptr && policyVersion != nullptr)
                    *policyVersion = TokenModel::text(cell);
            }
            for (int r3 = 0; r3 < level2->rowCount() && !complete(); ++r3) {
                const QStandardItem* subgroup = level2->child(r3, 0);
                if (subgroup == nullptr)
                    continue;
                const QStandardItem* idCell = nullptr;
                QStandardItem* items = nullptr;
                for (int row = 0; row < subgroup->rowCount() && (idCell == nullptr || items == nullptr); ++row) {
                    QStandardItem* field = subgroup->child(row, 0);
                    if (field == nullptr)
                        continue;
                    const QString name = nameOf(field);
                    if (name == QLatin1String("id"))
                        idCell = subgroup->child(row, 1);
                    else if (name == QLatin1String("items"))
                        items = field;
                }
                if (idCell != nullptr && items != nullptr)
                    takeSubgroup(idOf(idCell), items);
            }
        }
    }
}

void TeePolicyTokenTree::takeSubgroup(int id, QStandardItem* items)
{
    switch (id) {
    case SpidSubgroup:
        m_positions[SpidItems] = indexOf(items);
        break;
    case DefaultConfigurationSubgroup:
        takeItems(items, EndUserFlagsCell, 3);
        break;
    case KeysSubgroup:
        takeItems(items, KeyHash14Cell, 4);
        break;
    case KeyUsagePoliciesSubgroup:
        m_positions[KeyUsagePolicyItems] = indexOf(items);
        break;
    case TokenProfilesSubgroup:
        m_positions[TokenProfileItems] = indexOf(items);
        break;
    case BootTargetProfilesSubgroup:
        m_positions[BootTargetProfileItems] = indexOf(items);
        break;
    default:
        break;
    }
}

// Items 1 to @p count of a subgroup give the "data_value" cells of the
// positions from @p first on.
void TeePolicyTokenTree::takeItems(QStandardItem* items, Position first, int count)
{
    for (int row = 0; row < items->rowCount(); ++row) {
        const QStandardItem* item = items->child(row, 0);
        if (item == nullptr)
            continue;
        int id = 0;
        const QStandardItem* value = nullptr;
        for (int field = 0; field < item->rowCount(); ++field) {
            const QStandardItem* key = item->child(field, 0);
            if (key == nullptr)
                continue;
            const QString name = nameOf(key);
            if (name == QLatin1String("id"))
                id = idOf(item->child(field, 1));
            else if (name == QLatin1String("data_value"))
                value = item->child(field, 1);
        }
        if (id >= 1 && id <= count)
            m_positions[first + id - 1] = indexOf(value);
    }
}

bool TeePolicyTokenTree::complete() const
{
    for (int position = SpidItems; position < PositionCount; ++position)
        if (!m_positions[position].isValid())
            return false;
    return true;
}

QModelIndex TeePolicyTokenTree::index(Position position) const
{
    return m_positions[position];
}

bool TeePolicyTokenTree::isValid(Position position) const
{
    return m_positions[position].isValid();
}

QStandardItem* TeePolicyTokenTree::item(const QStandardItemModel* model, Position position) const
{
    const QModelIndex index = m_positions[position];
    if (model == nullptr || !index.isValid() || index.model() != model)
        return nullptr;
    return model->itemFromIndex(index);
}
