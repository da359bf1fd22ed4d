#ifndef TOKENMODEL_H
#define TOKENMODEL_H

#include "tavrin_export.h"
#include "TokenValue.h"

#include <QString>
#include <Qt>

#include <initializer_list>

class QStandardItem;
class QStandardItemModel;

/**
 * Item data roles that the host sets on the items of a token model. Each
 * holds a text, or a number given as text.
 */
enum TokenDataRole : int {
    VisibilityRole = Qt::UserRole + 1,       ///< visibility tag matched by the tree filter
    EditModeRole = Qt::UserRole + 2,         ///< how the tree editor edits the value
    SubgroupNameRole = Qt::UserRole + 3,     ///< name of the subgroup holding the value
    ItemNameRole = Qt::UserRole + 4,         ///< name of the item holding the value
    ItemDataSizeRole = Qt::UserRole + 5,     ///< size of the item's data in bytes
    PackedFieldIndexRole = Qt::UserRole + 6, ///< number of a field inside a packed value
    PackedFieldNameRole = Qt::UserRole + 7,  ///< name of a field inside a packed value
    PackedFieldSizeRole = Qt::UserRole + 8,  ///< size in bytes of a field inside a packed value
};

/**
 * Walking a token model.
 *
 * The token node is child (0, 0) of the model's item (0, 0). A node keeps
 * its fields as child rows: column 0 names the field, column 1 (the value
 * cell) holds its value as display text. Header fields are found by name,
 * everything else by row position; a missing node or cell is returned as
 * null and never created.
 */
namespace TokenModel {

/** Rows of the token node. */
enum TokenRow : int { TokenDatagroupRow = 9 };
/** Rows of the datagroup node. */
enum DatagroupRow : int { DatagroupSubgroupCountRow = 3, DatagroupPolicyVersionRow = 7, DatagroupSubgroupListRow = 8 };
/** Rows of a subgroup node. */
enum SubgroupRow : int {
    SubgroupNameRow = 0,
    SubgroupIdRow = 1,
    SubgroupSizeRow = 2,
    SubgroupCryptIdRow = 3,
    SubgroupItemCountRow = 4,
    SubgroupItemsEncryptedRow = 5,
    SubgroupFlagsRow = 6,
    SubgroupItemsRow = 7,
};
/** Rows of an item node. */
enum ItemRow : int {
    ItemNameRow = 0,
    ItemIdRow = 1,
    ItemPackedRow = 2,
    ItemDataSizeRow = 3,
    ItemDataTypeRow = 4,
    ItemPaddingSizeRow = 5,
    ItemDataValueRow = 6,
};

/** Value prefixes: hexadecimal bytes, plain text, decimal number (see TokenValue). */
TAVRIN_EXPORT QString hexPrefix();
TAVRIN_EXPORT QString textPrefix();
TAVRIN_EXPORT QString decimalPrefix();

/** The token node, or null when the model or the node is missing. */
TAVRIN_EXPORT QStandardItem* tokenNode(const QStandardItemModel* model);

/** The child of @p node at (row, column), or null. */
TAVRIN_EXPORT QStandardItem* child(const QStandardItem* node, int row, int column = 0);

/** Follows column-0 children row by row; null at the first missing node. */
TAVRIN_EXPORT QStandardItem* walk(QStandardItem* node, std::initializer_list<int> rows);

/** The value cell (column 1) of the field at @p row of @p node, or null. */
TAVRIN_EXPORT QStandardItem* valueCell(const QStandardItem* node, int row);

/** The datagroup node: token row 9. */
TAVRIN_EXPORT QStandardItem* datagroup(QStandardItem* token);
/** The subgroup list node: datagroup row 8. */
TAVRIN_EXPORT QStandardItem* subgroupList(QStandardItem* token);
/** Subgroup @p subgroup of the token. */
TAVRIN_EXPORT QStandardItem* subgroup(QStandardItem* token, int subgroup);
/** Item @p item of subgroup @p subgroup of the token. */
TAVRIN_EXPORT QStandardItem* item(QStandardItem* token, int subgroup, int item);
/** The "data_value" cell (row 6, column 1) of an item node. */
TAVRIN_EXPORT QStandardItem* dataValueCell(const QStandardItem* itemNode);

/**
 * The value cell of the first row of @p node named @p name that has one;
 * a matching row without a value cell is passed over.
 */
TAVRIN_EXPORT QStandardItem* findValueCell(const QStandardItem* node, const QString& name);
/** The column-0 item of the first row of @p node named @p name. */
TAVRIN_EXPORT QStandardItem* findNode(const QStandardItem* node, const QString& name);

/** The display text of a cell; empty for a null cell. */
TAVRIN_EXPORT QString text(const QStandardItem* cell);
/** Sets the display text of a cell; does nothing for a null cell. */
TAVRIN_EXPORT void setText(QStandardItem* cell, const QString& text);

/** Removes @p prefix from the start of @p value when it stands there. */
TAVRIN_EXPORT QString stripPrefix(const QString& value, const QString& prefix);

} // namespace TokenModel

#endif // TOKENMODEL_H
