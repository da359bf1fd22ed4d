#ifndef PROFILENODE_H
#define PROFILENODE_H

#include <QModelIndex>
#include <QString>

#include <functional>

/**
 * Reading the node of one profile of a TEE policy token (a token profile or
 * a boot-target profile).
 *
 * A profile node keeps its values as child rows named "pack_item", each
 * with a "data_value" row whose value cell (column 1) holds the value as
 * display text and the field's number in PackedFieldIndexRole, and its name
 * in the value cell of a child row named "name". Names are compared exactly.
 */
namespace ProfileNode {

/**
 * Called with a value cell and its field number (0 when the role holds no
 * number); returns true to end the walk of that "pack_item".
 */
using TakeField = std::function<bool(unsigned int p_nNumber, const QModelIndex& p_kCell)>;

/**
 * Walks the children of @p p_kNode in row order and, for each "pack_item"
 * child, hands the valid value cells of its "data_value" rows in row order
 * to @p p_kTake until it returns true. Returns the text of the last "name"
 * child's value cell (empty when there is none or the node has no model).
 */
QString scan(const QModelIndex& p_kNode, const TakeField& p_kTake);

} // namespace ProfileNode

#endif // PROFILENODE_H
