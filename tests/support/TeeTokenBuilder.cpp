/*
 * Collects settings for a token and writes them out as a tree of items in one pass. The
 * constructor loads a complete set of defaults, the chained setters replace parts of it, and
 * build() walks the list of subgroup ids and picks the content of each by its number. The builder
 * is not changed by build(), so it can be adjusted and built again, and each call yields a
 * separate model. Local helpers append the rows, and since readers may address cells by position,
 * the order of these calls is part of the layout.
 */
#include "TeeTokenBuilder.h"

#include "NodeRows.h"
#include "TokenModel.h"

#include <QStandardItemModel>

namespace {

// Indexed by item row, 0 to 5. Each entry is 24 hex digits (12 bytes), to which spidItemValue()
// appends the identifier.
const char* const kSpidHeaders[6] = {"010000000a00000001000000", "010000000a00000002000000", "010000000a00000003000000",
                                     "010000000b00000001000000", "010000000c00000001000000", "010000000c00000002000000"};

// Fixes the visibility tag to "simple", so that every row made through this helper and field()
// carries the same one.
QStandardItem* node(QStandardItem* parent, const QString& name)
{
    return NodeRows::node(parent, name, QStringLiteral("simple"));
}

QStandardItem* field(QStandardItem* parent, const QString& name, const QVariant& value)
{
    return NodeRows::field(parent, name, value, QStringLiteral("simple"));
}

// An item node of the token's item layout, "data_value" at row 6.
void item(QStandardItem* items, const QString& name, int id, const QVariant& value)
{
    QStandardItem* entry = node(items, QStringLiteral("item"));
    field(entry, QStringLiteral("name"), name);
    field(entry, QStringLiteral("id"), QString::number(id));
    field(entry, QStringLiteral("packed"), QStringLiteral("0"));
    field(entry, QStringLiteral("data_size"), QStringLiteral("16"));
    field(entry, QStringLiteral("data_type"), QStringLiteral("6"));
    field(entry, QStringLiteral("padding_size"), QStringLiteral("0"));
    field(entry, QStringLiteral("data_value"), value);
}

// Unlike a plain item, a packed one has no value row of its own: after "name", "id" and "packed"
// its "pack_item" nodes start at row 3.
void profile(QStandardItem* items, const TeeTokenBuilder::Profile& profile, int id)
{
    QStandardItem* entry = node(items, QStringLiteral("item"));
    field(entry, QStringLiteral("name"), profile.name);
    field(entry, QStringLiteral("id"), QString::number(id));
    field(entry, QStringLiteral("packed"), QStringLiteral("1"));
    // QMap iterates by ascending key, so the nodes come out in field number order however the
    // fields were inserted.
    for (auto it = profile.fields.cbegin(); it != profile.fields.cend(); ++it) {
        QStandardItem* pack = node(entry, QStringLiteral("pack_item"));
        field(pack, QStringLiteral("name"), QStringLiteral("field %1").arg(it.key()));
        field(pack, QStringLiteral("data_size"), QStringLiteral("4"));
        QStandardItem* value = field(pack, QStringLiteral("data_value"), it.value());
        // The number goes on the value cell, not on the "pack_item" node or the name cell, and is
        // stored as text.
        value->setData(QString::number(it.key()), PackedFieldIndexRole);
    }
}

QString flags(const char* digits)
{
    return QStringLiteral("(h)") + QString::fromLatin1(digits);
}

} // namespace

// The profile defaults come from static functions, so they can be called here before the object is
// complete. The item values are filled in the body, keyed by subgroup and then by item number.
TeeTokenBuilder::TeeTokenBuilder()
    : m_subgroups{3, 10, 11, 12, 13, 14}
    , m_keyUsagePolicies{{QStringLiteral("Boot loader"), QStringLiteral("(d)123")},
                         {QStringLiteral("Reserved"), QStringLiteral("(d)7")},
                         {QStringLiteral("Kernel"), QStringLiteral("(h)0000ffff")},
                         {QStringLiteral("Modem"), QStringLiteral("4294967295")}}
    , m_tokenProfiles{tokenProfile(0), tokenProfile(1)}
    , m_bootTargetProfiles{bootTargetProfile(0), bootTargetProfile(1)}
    , m_policyVersion(QStringLiteral("2.1"))
{
    m_itemValues[10][1] = flags("000000000000000000000000000000a5");
    m_itemValues[10][2] = flags("0000000000000000000000000000f000");
    m_itemValues[10][3] = QStringLiteral("3600");
    m_itemValues[11][1] = flags("00112233445566778899aabbccddeeff");
    m_itemValues[11][2] = flags("ffeeddccbbaa99887766554433221100");
    m_itemValues[11][3] = QString();
    m_itemValues[11][4] = flags("0123456789abcdef0123456789abcdef");
}

TeeTokenBuilder::Profile TeeTokenBuilder::tokenProfile(int n)
{
    Profile p;
    p.name = QStringLiteral("Token profile %1").arg(n);
    // The number is padded to two decimal digits, not converted to hex: 1 gives "(h)01" and 10
    // gives "(h)10".
    p.fields[1] = QStringLiteral("(h)%1").arg(n, 2, 10, QLatin1Char('0'));
    p.fields[2] = flags("0000000000000000000000000000001f");
    p.fields[3] = flags("00000000000000000000000000000300");
    // Fields 4 and 6 vary with the profile as well: profile 0 has "30" and "7", profile 1 has "60"
    // and "8".
    p.fields[4] = QString::number(30 * (n + 1));
    p.fields[5] = QStringLiteral("5");
    p.fields[6] = QString::number(7 + n);
    p.fields[7] = QStringLiteral("9");
    return p;
}

// With a count of 0 both profile subgroups are still written, each with an empty "items" node.
QStandardItemModel* TeeTokenBuilder::withProfiles(int count)
{
    QList<Profile> tokens;
    QList<Profile> bootTargets;
    for (int n = 0; n < count; ++n) {
        tokens << tokenProfile(n);
        bootTargets << bootTargetProfile(n);
    }
    return TeeTokenBuilder().tokenProfiles(tokens).bootTargetProfiles(bootTargets).build();
}

TeeTokenBuilder::Profile TeeTokenBuilder::bootTargetProfile(int n)
{
    Profile p;
    p.name = QStringLiteral("Boot target %1").arg(n);
    // Covers both notations of a value: profile 0 gets the text "(s)ROS0" and profile 2 "(s)ROS2",
    // while all odd profiles share one hex value.
    p.fields[1] = n % 2 == 0 ? QStringLiteral("(s)ROS%1").arg(n) : QStringLiteral("(h)504f5331");
    p.fields[2] = QStringLiteral("9");
    p.fields[3] = flags("00000000000000000000000000000011");
    p.fields[4] = flags("00000000000000000000000000000022");
    return p;
}

// The row indexes the header table directly, so it must be 0 to 5. Row 3 with "3412" gives
// "(h)010000000b000000010000003412".
QString TeeTokenBuilder::spidItemValue(int row, const QString& id)
{
    return QStringLiteral("(h)") + QString::fromLatin1(kSpidHeaders[row]) + id;
}

TeeTokenBuilder& TeeTokenBuilder::subgroups(const QList<int>& ids)
{
    m_subgroups = ids;
    return *this;
}

// Changes only the text that is written. build() still chooses the content by the numeric id, so
// subgroup 13 with the text "(d)13" keeps its token profiles.
TeeTokenBuilder& TeeTokenBuilder::idText(int id, const QString& text)
{
    m_idTexts[id] = text;
    return *this;
}

// An item number not used so far adds an item, a known one replaces its value. build() reads these
// values for subgroups 10 and 11 only.
TeeTokenBuilder& TeeTokenBuilder::itemValue(int subgroup, int item, const QVariant& value)
{
    m_itemValues[subgroup][item] = value;
    return *this;
}

TeeTokenBuilder& TeeTokenBuilder::keyUsagePolicies(const QList<QPair<QString, QString>>& policies)
{
    m_keyUsagePolicies = policies;
    return *this;
}

TeeTokenBuilder& TeeTokenBuilder::tokenProfiles(const QList<Profile>& profiles)
{
    m_tokenProfiles = profiles;
    return *this;
}

TeeTokenBuilder& TeeTokenBuilder::bootTargetProfiles(const QList<Profile>& profiles)
{
    m_bootTargetProfiles = profiles;
    return *this;
}

TeeTokenBuilder& TeeTokenBuilder::policyVersion(const QString& version)
{
    m_policyVersion = version;
    return *this;
}

TeeTokenBuilder& TeeTokenBuilder::policyVersionAfterSubgroups(bool after)
{
    m_policyVersionAfter = after;
    return *this;
}

QStandardItemModel* TeeTokenBuilder::build() const
{
    auto* model = new QStandardItemModel;
    model->setHorizontalHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
    // The top item is made directly rather than through node(), so it is the one item in the tree
    // without a visibility tag.
    auto* top = new QStandardItem(QStringLiteral("tokens"));
    model->appendRow(top);
    QStandardItem* token = node(top, QStringLiteral("token"));
    field(token, QStringLiteral("version"), QStringLiteral("1"));
    field(token, QStringLiteral("token_id"), QStringLiteral("2"));
    field(token, QStringLiteral("part_specific_id"), QStringLiteral("(h)0011223344556677"));
    field(token, QStringLiteral("timestamp_mac"), QStringLiteral("(h)a1b2c3d4"));
    field(token, QStringLiteral("lifetime_nonce"), QStringLiteral("(h)00000001"));
    field(token, QStringLiteral("lifetime_timestamp"), QStringLiteral("1700000000"));
    field(token, QStringLiteral("lifetime"), QStringLiteral("720"));
    field(token, QStringLiteral("reserved"), QStringLiteral("0"));
    field(token, QStringLiteral("flags"), QStringLiteral("0"));
    QStandardItem* datagroup = node(token, QStringLiteral("datagroup"));
    field(datagroup, QStringLiteral("version"), QStringLiteral("1"));
    field(datagroup, QStringLiteral("datagroup_id"), QStringLiteral("2"));
    field(datagroup, QStringLiteral("current_version"), QStringLiteral("3"));
    // Follows the list of ids, so it matches the number of subgroups written below, including an
    // id that is listed twice.
    field(datagroup, QStringLiteral("subgroup_count"), QString::number(m_subgroups.size()));
    field(datagroup, QStringLiteral("reserved"), QStringLiteral("0"));
    field(datagroup, QStringLiteral("flags"), QStringLiteral("0"));
    field(datagroup, QStringLiteral("size"), QStringLiteral("0"));
    // Decides the position of both rows: by default "policy_version" is row 7 and "subgroups" row
    // 8; with the flag set they swap.
    if (!m_policyVersionAfter)
        field(datagroup, QStringLiteral("policy_version"), m_policyVersion);
    QStandardItem* list = node(datagroup, QStringLiteral("subgroups"));
    if (m_policyVersionAfter)
        field(datagroup, QStringLiteral("policy_version"), m_policyVersion);

    for (int id : m_subgroups) {
        QStandardItem* subgroup = node(list, QStringLiteral("subgroup"));
        field(subgroup, QStringLiteral("name"), QStringLiteral("subgroup %1").arg(id));
        // Without an override the id is written as a plain number, such as "13". An override with
        // empty text takes the other branch below, which appends the name item alone and leaves no
        // value cell in that row.
        const QString idText = m_idTexts.value(id, QString::number(id));
        if (idText.isEmpty())
            node(subgroup, QStringLiteral("id"));
        else
            field(subgroup, QStringLiteral("id"), idText);
        field(subgroup, QStringLiteral("flags"), QStringLiteral("0"));
        QStandardItem* items = node(subgroup, QStringLiteral("items"));
        switch (id) {
        case 3: {
            // Identifiers with the low byte first: "3412" stands for 0x1234 and "bc9a" for 0x9abc.
            // There is one for each row of the header table.
            const char* const ids[6] = {"0100", "0200", "0300", "3412", "7856", "bc9a"};
            for (int row = 0; row < 6; ++row)
                item(items, QStringLiteral("spid %1").arg(row), row, spidItemValue(row, QString::fromLatin1(ids[row])));
            break;
        }
        case 10:
        case 11: {
            // Items follow in ascending number, and the map key serves as both the item id and
            // part of its name. An id without stored values gives an empty "items" node.
            const QMap<int, QVariant> values = m_itemValues.value(id);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                item(items, QStringLiteral("item %1").arg(it.key()), it.key(), it.value());
            break;
        }
        case 12: {
            // Policies are numbered from 0 in list order, and the component name becomes the name
            // of the item.
            int n = 0;
            for (const auto& policy : m_keyUsagePolicies)
                item(items, policy.first, n++, policy.second);
            break;
        }
        case 13: {
            int n = 0;
            for (const Profile& p : m_tokenProfiles)
                profile(items, p, n++);
            break;
        }
        case 14: {
            int n = 0;
            for (const Profile& p : m_bootTargetProfiles)
                profile(items, p, n++);
            break;
        }
        // Any other id still gets one item, so that a subgroup of an unknown kind is not empty.
        default:
            item(items, QStringLiteral("other"), 1, QStringLiteral("(h)00"));
            break;
        }
    }
    return model;
}
