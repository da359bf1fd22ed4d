/*
 * Builds a token tree from two lists of header texts and a list of subgroups, then lets tests
 * address and remove single cells of it. The header texts are matched to their names by index, so
 * the name lists, the value lists and the two row constants have to change together. buildRaw()
 * creates the whole tree and build() only wraps its result in an owning pointer. On a finished
 * model, paths() lists the addresses, at() follows one step by step, and drop() uses at() to find
 * the parent from which it takes the cell.
 */
#include "TokenModelBuilder.h"

#include "TokenModel.h"

#include <QStandardItemModel>

namespace {

// Indexes of the two rows that hold a subtree instead of a value: "datagroup" in tokenRowNames()
// and "subgroups" in datagroupRowNames().
const int kDatagroupRow = 9;
const int kSubgroupListRow = 8;

QList<QStandardItem*> fieldRow(const QString& name, const QString& value, const QString& tag)
{
    auto* key = new QStandardItem(name);
    auto* cell = new QStandardItem(value);
    key->setData(tag, VisibilityRole);
    cell->setData(tag, VisibilityRole);
    return {key, cell};
}

QStandardItem* nodeRow(QStandardItem* parent, const QString& name, const QString& tag)
{
    auto* node = new QStandardItem(name);
    node->setData(tag, VisibilityRole);
    parent->appendRow(node);
    return node;
}

// Walks depth first: a node comes before its value cell, and both come before its children. The
// prefix is the path of the node itself, empty for the token node.
void collect(const QStandardItem* node, QVector<int> prefix, QList<TokenModelBuilder::NodePath>& out)
{
    for (int row = 0; row < node->rowCount(); ++row) {
        QVector<int> rows = prefix;
        rows.append(row);
        if (QStandardItem* key = node->child(row, 0)) {
            out.append({rows, false});
            if (node->child(row, 1) != nullptr)
                out.append({rows, true});
            collect(key, rows, out);
        } else if (node->child(row, 1) != nullptr) {
            // The name item is missing but its value cell is there, as after a drop() of column 0.
            // The cell is still listed, and there is no node to descend into.
            out.append({rows, true});
        }
    }
}

} // namespace

TokenModelBuilder::TokenModelBuilder()
    : m_visibility(QStringLiteral("true"))
{
    // One text for each row name, in the same order. The last entry of each list only holds the
    // place of the subtree row and is not written to the model.
    m_tokenValues = QStringList{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("(h)00112233445566778899aabbccddeeff"),
                     QStringLiteral("(h)0102030405060708"), QStringLiteral("(h)a1a2a3a4"), QStringLiteral("1650000000"),
                     QStringLiteral("24"), QStringLiteral("0"), QStringLiteral("0"), QString()};
    m_datagroupValues = QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("0"),
                         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1.0"),
                         QString()};
}

QStringList TokenModelBuilder::tokenRowNames()
{
    return {QStringLiteral("version"),        QStringLiteral("token_id"),         QStringLiteral("part_specific_id"),
            QStringLiteral("timestamp_mac"),  QStringLiteral("lifetime_nonce"),   QStringLiteral("lifetime_timestamp"),
            QStringLiteral("lifetime"),       QStringLiteral("reserved"),         QStringLiteral("flags"),
            QStringLiteral("datagroup")};
}

QStringList TokenModelBuilder::datagroupRowNames()
{
    return {QStringLiteral("version"),  QStringLiteral("datagroup_id"),   QStringLiteral("current_version"),
            QStringLiteral("subgroup_count"), QStringLiteral("reserved"), QStringLiteral("flags"),
            QStringLiteral("size"),     QStringLiteral("policy_flags_version"), QStringLiteral("subgroups")};
}

TokenModelBuilder& TokenModelBuilder::header(const QString& name, const QString& value)
{
    // Token rows are searched first, so a name found in both lists, such as "version", "reserved"
    // or "flags", sets the token row. Unknown names and the two subtree rows are ignored.
    int row = tokenRowNames().indexOf(name);
    if (row >= 0 && row != kDatagroupRow) {
        m_tokenValues[row] = value;
        return *this;
    }
    row = datagroupRowNames().indexOf(name);
    if (row >= 0 && row != kSubgroupListRow)
        m_datagroupValues[row] = value;
    return *this;
}

TokenModelBuilder& TokenModelBuilder::subgroup(const QString& name, const QStringList& values)
{
    Subgroup group;
    group.name = name;
    int n = 0;
    // Items are named "item0", "item1" and so on, with a data size of "16" where a plain Item
    // defaults to "0".
    for (const QString& value : values)
        group.items.append({QStringLiteral("item%1").arg(n++), value, QStringLiteral("16")});
    return subgroup(group);
}

TokenModelBuilder& TokenModelBuilder::subgroup(const Subgroup& subgroup)
{
    m_subgroups.append(subgroup);
    return *this;
}

TokenModelBuilder& TokenModelBuilder::visibility(const QString& tag)
{
    m_visibility = tag;
    return *this;
}

// Rows are appended strictly in the order of the name lists, so the index of a name is also its
// row in the model. The result does not depend on the builder afterwards.
QStandardItemModel* TokenModelBuilder::buildRaw() const
{
    auto* model = new QStandardItemModel;
    model->setHorizontalHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
    auto* top = new QStandardItem(QStringLiteral("tokens"));
    top->setData(m_visibility, VisibilityRole);
    model->appendRow(top);
    QStandardItem* token = nodeRow(top, QStringLiteral("token"), m_visibility);

    const QStringList tokenNames = tokenRowNames();
    for (int row = 0; row < tokenNames.size(); ++row) {
        if (row != kDatagroupRow) {
            token->appendRow(fieldRow(tokenNames[row], m_tokenValues[row], m_visibility));
            continue;
        }
        QStandardItem* datagroup = nodeRow(token, tokenNames[row], m_visibility);
        const QStringList groupNames = datagroupRowNames();
        for (int g = 0; g < groupNames.size(); ++g) {
            if (g != kSubgroupListRow) {
                QString value = m_datagroupValues[g];
                // The count comes from the subgroups actually added and replaces any text that
                // header() has stored for this row.
                if (g == TokenModel::DatagroupSubgroupCountRow)
                    value = QString::number(m_subgroups.size());
                datagroup->appendRow(fieldRow(groupNames[g], value, m_visibility));
                continue;
            }
            QStandardItem* list = nodeRow(datagroup, groupNames[g], m_visibility);
            // Ids are positions: subgroups count from 0 here, and items start again from 0 in each
            // subgroup.
            int subgroupId = 0;
            for (const Subgroup& group : m_subgroups) {
                QStandardItem* node = nodeRow(list, QStringLiteral("subgroup"), m_visibility);
                node->appendRow(fieldRow(QStringLiteral("name"), group.name, m_visibility));
                node->appendRow(fieldRow(QStringLiteral("id"), QString::number(subgroupId++), m_visibility));
                node->appendRow(fieldRow(QStringLiteral("size"), QString(), m_visibility));
                node->appendRow(fieldRow(QStringLiteral("crypt_id"), QString(), m_visibility));
                node->appendRow(fieldRow(QStringLiteral("item_count"), QString::number(group.items.size()),
                                         m_visibility));
                node->appendRow(fieldRow(QStringLiteral("items_encrypted"), QStringLiteral("0"), m_visibility));
                node->appendRow(fieldRow(QStringLiteral("flags"), group.flags, m_visibility));
                QStandardItem* items = nodeRow(node, QStringLiteral("items"), m_visibility);
                int itemId = 0;
                for (const Item& entry : group.items) {
                    QStandardItem* item = nodeRow(items, QStringLiteral("item"), m_visibility);
                    item->appendRow(fieldRow(QStringLiteral("name"), entry.name, m_visibility));
                    item->appendRow(fieldRow(QStringLiteral("id"), QString::number(itemId++), m_visibility));
                    item->appendRow(fieldRow(QStringLiteral("packed"), QStringLiteral("0"), m_visibility));
                    item->appendRow(fieldRow(QStringLiteral("data_size"), entry.dataSize, m_visibility));
                    item->appendRow(fieldRow(QStringLiteral("data_type"), QStringLiteral("6"), m_visibility));
                    item->appendRow(fieldRow(QStringLiteral("padding_size"), QStringLiteral("0"), m_visibility));
                    item->appendRow(fieldRow(QStringLiteral("data_value"), entry.value, m_visibility));
                }
            }
        }
    }
    return model;
}

std::unique_ptr<QStandardItemModel> TokenModelBuilder::build() const
{
    return std::unique_ptr<QStandardItemModel>(buildRaw());
}

QString TokenModelBuilder::NodePath::toString() const
{
    QStringList parts;
    for (int row : rows)
        parts << QString::number(row);
    // Rows 9, 8, 0 give "T/9/8/0", and the value cell of row 0 gives "T/0:value".
    return QStringLiteral("T/") + parts.join(QLatin1Char('/')) + (valueCell ? QStringLiteral(":value") : QString());
}

QList<TokenModelBuilder::NodePath> TokenModelBuilder::paths(const QStandardItemModel* model)
{
    QList<NodePath> out;
    // Without a token node the list stays empty. The token node itself is not listed, only what
    // lies below it.
    if (const QStandardItem* token = TokenModel::tokenNode(model))
        collect(token, {}, out);
    return out;
}

QStandardItem* TokenModelBuilder::at(const QStandardItemModel* model, const NodePath& path)
{
    QStandardItem* node = TokenModel::tokenNode(model);
    for (int i = 0; node != nullptr && i < path.rows.size(); ++i) {
        const bool last = i == path.rows.size() - 1;
        // Only the last step may go to column 1, since children hang below column 0. Rows 9, 3
        // with valueCell set take child (9, 0) and then (3, 1). A missing item on the way ends the
        // loop with null, and an empty path returns the token node.
        node = node->child(path.rows[i], last && path.valueCell ? 1 : 0);
    }
    return node;
}

bool TokenModelBuilder::drop(QStandardItemModel* model, const NodePath& path)
{
    // An empty path means the token node itself, which cannot be dropped.
    if (path.rows.isEmpty())
        return false;
    // The parent is the path without its last row, and always a column 0 node: for rows 9, 8, 0 it
    // is 9, 8.
    NodePath parentPath{path.rows.mid(0, path.rows.size() - 1), false};
    QStandardItem* parent = parentPath.rows.isEmpty() ? TokenModel::tokenNode(model) : at(model, parentPath);
    if (parent == nullptr)
        return false;
    // takeChild() leaves the row in place, so siblings keep their positions and their paths stay
    // usable. Dropping column 0 leaves the value cell beside it, but deletes everything below the
    // node. Ownership passes to the caller here, hence the delete, which does nothing for null.
    QStandardItem* taken = parent->takeChild(path.rows.last(), path.valueCell ? 1 : 0);
    delete taken;
    return taken != nullptr;
}
