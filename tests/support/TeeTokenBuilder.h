#ifndef TEETOKENBUILDER_H
#define TEETOKENBUILDER_H

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class QStandardItemModel;

/**
 * Builds TEE policy token models of the host's layout for the tests: the
 * token header, the datagroup with its "policy_version" row and subgroup
 * list, and the subgroups 3 (SPID), 10 (default configuration), 11 (key
 * hashes), 12 (key usage policies), 13 (token profiles) and 14 (boot-target
 * profiles), in any order and with any id text. Profiles hold their values
 * as "pack_item" nodes whose "data_value" cell carries the field number in
 * PackedFieldIndexRole.
 */
class TeeTokenBuilder
{
public:
    /** One profile: its name and its packed fields, by field number. */
    struct Profile {
        QString name;
        QMap<int, QVariant> fields;
    };

    /** A full token: every subgroup, two token profiles, two boot-target profiles. */
    TeeTokenBuilder();

    /** The subgroups, by id, in this order (others are left out). */
    TeeTokenBuilder& subgroups(const QList<int>& ids);
    /** Writes the id cell of subgroup @p id as @p text (e.g. "(d)13"); an empty text leaves the cell out. */
    TeeTokenBuilder& idText(int id, const QString& text);
    /** The value of item @p item of subgroup 10 or 11 ("data_value" cell). */
    TeeTokenBuilder& itemValue(int subgroup, int item, const QVariant& value);
    /** The key usage policies: component name and stored word. */
    TeeTokenBuilder& keyUsagePolicies(const QList<QPair<QString, QString>>& policies);
    TeeTokenBuilder& tokenProfiles(const QList<Profile>& profiles);
    TeeTokenBuilder& bootTargetProfiles(const QList<Profile>& profiles);
    TeeTokenBuilder& policyVersion(const QString& version);
    /** Puts the "policy_version" row after the subgroup list instead of before it. */
    TeeTokenBuilder& policyVersionAfterSubgroups(bool after = true);

    /** A new model, owned by the caller. */
    QStandardItemModel* build() const;

    /** Default token profile @p n and boot-target profile @p n (n from 0). */
    static Profile tokenProfile(int n);
    static Profile bootTargetProfile(int n);
    /** A full token with the default token and boot-target profiles 0 to @p count - 1; owned by the caller. */
    static QStandardItemModel* withProfiles(int count);
    /** The stored SPID item value of row @p row (0 to 5) for identifier @p id (4 digits, low byte first). */
    static QString spidItemValue(int row, const QString& id);

private:
    QList<int> m_subgroups;
    QMap<int, QString> m_idTexts;
    QMap<int, QMap<int, QVariant>> m_itemValues;
    QList<QPair<QString, QString>> m_keyUsagePolicies;
    QList<Profile> m_tokenProfiles;
    QList<Profile> m_bootTargetProfiles;
    QString m_policyVersion;
    bool m_policyVersionAfter = false;
};

#endif // TEETOKENBUILDER_H
