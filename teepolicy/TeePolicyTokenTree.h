#ifndef TEEPOLICYTOKENTREE_H
#define TEEPOLICYTOKENTREE_H

#include "tavrin_export.h"

#include <QPersistentModelIndex>
#include <QString>

#include <array>

class QStandardItem;
class QStandardItemModel;

/**
 * Where the TEE policy token editor finds what it edits in a token tree.
 *
 * The token node is child (0, 0) of the model's item (0, 0), which must read
 * "tokens" and "token". Below it the scan looks three levels deep: header
 * fields and the datagroup, the datagroup's rows (one of them
 * "policy_version") and the subgroup list, and the subgroups, each a node
 * with an "id" row and an "items" node. Names are compared exactly; ids are
 * read as decimal numbers (anything else counts as 0, so such a subgroup is
 * passed over). A later subgroup with the same id replaces what an earlier
 * one gave; the scan stops as soon as every position but the policy version
 * cell is known.
 *
 * Positions are persistent indexes: they follow the cells if the host moves
 * rows after all, and become invalid, rather than wrong, if a cell goes.
 */
class TAVRIN_AUTOTEST_EXPORT TeePolicyTokenTree
{
public:
    enum Position : int {
        PolicyVersionCell,      ///< column 1 of the datagroup's "policy_version" row
        SpidItems,              ///< "items" node of subgroup 3 (six SPID items)
        EndUserFlagsCell,       ///< subgroup 10, item 1: policy flags to set
        ManufacturingFlagsCell, ///< subgroup 10, item 2: policy flags to clear
        ResetIntervalCell,      ///< subgroup 10, item 3: seconds, 0 disables it
        KeyHash14Cell,          ///< subgroup 11, items 1 to 4: key hashes #14 to #17
        KeyHash15Cell,
        KeyHash16Cell,
        KeyHash17Cell,
        KeyUsagePolicyItems,    ///< "items" node of subgroup 12
        TokenProfileItems,      ///< "items" node of subgroup 13, one child per profile
        BootTargetProfileItems, ///< "items" node of subgroup 14, one child per profile
        PositionCount
    };

    /** Whether @p model has the "tokens" / "token" root of a token tree. */
    static bool accepts(const QStandardItemModel* model);

    /** Forgets every position. */
    void clear();

    /**
     * Forgets every position, then locates them below the token node of
     * @p model. When a "policy_version" row is met, its value becomes
     * *@p policyVersion (left alone otherwise). Does nothing more when the
     * model is not accepted.
     */
    void scan(const QStandardItemModel* model, QString* policyVersion);

    QModelIndex index(Position position) const;
    bool isValid(Position position) const;
    /** The item at @p position, or null when it is not known (never creates one). */
    QStandardItem* item(const QStandardItemModel* model, Position position) const;

private:
    void takeSubgroup(int id, QStandardItem* items);
    void takeItems(QStandardItem* items, Position first, int count);
    bool complete() const;

    std::array<QPersistentModelIndex, PositionCount> m_positions;
};

#endif // TEEPOLICYTOKENTREE_H
