#ifndef TOKENMODELBUILDER_H
#define TOKENMODELBUILDER_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QStandardItem;
class QStandardItemModel;

/**
 * Builds token models of the host's layout for the tests, by position:
 * top item (0, 0), token node at its child (0, 0), header rows 0 to 9,
 * datagroup rows 0 to 8 and, under the subgroup list, subgroups with items.
 *
 * Every node and value cell under the token node can be addressed by a
 * NodePath and dropped (taken out, leaving a null at its position), which
 * gives the malformed variants the hostile-model tests run through.
 */
class TokenModelBuilder
{
public:
    struct Item {
        QString name;
        QString value; ///< text of the "data_value" cell
        QString dataSize = QStringLiteral("0");
    };
    struct Subgroup {
        QString name;
        QList<Item> items;
        QString flags = QStringLiteral("0");
    };

    TokenModelBuilder();

    /** Sets the value text of a header field found by its name (token or datagroup row). */
    TokenModelBuilder& header(const QString& name, const QString& value);
    /** Appends a subgroup whose items carry @p values. */
    TokenModelBuilder& subgroup(const QString& name, const QStringList& values);
    TokenModelBuilder& subgroup(const Subgroup& subgroup);
    /** Sets the visibility tag of every row (default "true"). */
    TokenModelBuilder& visibility(const QString& tag);

    std::unique_ptr<QStandardItemModel> build() const;
    /** The same model, released to the caller (for editors that take ownership). */
    QStandardItemModel* buildRaw() const;

    /** Address of a node or value cell below the token node. */
    struct NodePath {
        QVector<int> rows; ///< column-0 rows from the token node
        bool valueCell = false; ///< the last step takes column 1
        QString toString() const;
    };

    /** Every node and value cell below the token node of @p model, in tree order. */
    static QList<NodePath> paths(const QStandardItemModel* model);
    /** Takes the node or cell at @p path out of @p model; true when there was one. */
    static bool drop(QStandardItemModel* model, const NodePath& path);
    /** The item at @p path, or null. */
    static QStandardItem* at(const QStandardItemModel* model, const NodePath& path);

    /** Rows of the token node, in order, with their names. */
    static QStringList tokenRowNames();
    /** Rows of the datagroup node, in order, with their names. */
    static QStringList datagroupRowNames();

private:
    QStringList m_tokenValues;
    QStringList m_datagroupValues;
    QList<Subgroup> m_subgroups;
    QString m_visibility;
};

#endif // TOKENMODELBUILDER_H
