#ifndef KEYPOLICIESMODEL_H
#define KEYPOLICIESMODEL_H

#include "tavrin_export.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QModelIndex>
#include <QString>
#include <QVariant>
#include <QVector>

/**
 * Table of key usage policies: one row per software component, one check
 * box column per key #0 to #18. A row's flags word holds bit n for key #n;
 * bits 19 to 31 are never shown nor changed and are written back as read.
 *
 * Two forms: over the items of a token model (each row keeps its value
 * cell, and saveToSource() writes the words back), or over one word given
 * by the caller, who reads it back with getFlags().
 */
class TAVRIN_AUTOTEST_EXPORT KeyPoliciesModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    /** Number of key columns. */
    static constexpr int KeyCount = 19;

    struct IndexItem {
        QVariant name;        ///< row header
        QModelIndex value;    ///< value cell in the source model; invalid in the one-value form
        unsigned int flags;   ///< bit n: key #n selected
        unsigned int mask;    ///< bit n: the user may change key #n
        /**
         * The stored value text read as a number. A row whose text could
         * not be read (a "(s)" text, no number, more than 32 bits) is shown
         * as all clear but its cell is written only once the row changed.
         */
        bool readable;
        unsigned int loadedFlags; ///< flags as read, to tell a changed row
    };

    KeyPoliciesModel();
    ~KeyPoliciesModel() override;

    /**
     * Rebuilds the rows from @p p_kRoot of @p p_pkModel: its children when
     * it reads "items", else the node itself as one component. An index of
     * another model is refused and leaves the table as it is.
     */
    void setSource(QAbstractItemModel* p_pkModel, const QModelIndex& p_kRoot);
    /** One row named @p p_sName with the given flags and enabled columns, and no source model. */
    void setSource(QString p_sName, unsigned int p_nFlags, unsigned int p_nMask);

    /** Appends the row of one component node when it has a name and a value and is not reserved. */
    void addPolicy(const QModelIndex& p_kItem);

    /** Flags of row @p p_nRow; 0 when there is no such row. */
    unsigned int getFlags(unsigned int p_nRow) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /** Reads a stored key usage text into a flags word; @p p_pbReadable tells whether the text was a 32-bit number. */
    static unsigned int readFlags(const QString& p_sText, bool* p_pbReadable = nullptr);

public slots:
    /** Writes each row's flags into its value cell of the source model. */
    void saveToSource();

private:
    bool isUsableCell(const QModelIndex& index) const;

    QModelIndex m_sourceRoot;
    QVector<IndexItem> m_rows;
    // Guarded: the token model may go with its editor while a dialog runs.
    QPointer<QAbstractItemModel> m_sourceModel;
};

#endif // KEYPOLICIESMODEL_H
