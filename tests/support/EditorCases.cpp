#include "EditorCases.h"

#include "CustomOemDataTokenWidget.h"
#include "SimplifiedFruTokenWidget.h"
#include "SimplifiedMacAddressTokensWidget.h"
#include "SimplifiedSerialNumberTokenWidget.h"
#include "SimplifiedServiceTokensWidget.h"
#include "SimplifiedSpidTokenWidget.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "Tavrin.h"
#include "TeePolicyTokenTree.h"
#include "TeeTokenBuilder.h"
#include "TokenModelBuilder.h"
#include "TreeWidget.h"
#include "WidgetProbes.h"

#include <QLineEdit>
#include <QtDebug>

#include <QStandardItemModel>

namespace {

// Value cells of the token header, found by name: the fixture's positions.
QStringList headerCells()
{
    return {tokenCell({2}), tokenCell({3}), tokenCell({4}), tokenCell({5}), tokenCell({6}),
            tokenCell({8}), tokenCell({9, 2}), tokenCell({9, 5})};
}

// The "data_value" cell of item @p item of subgroup @p subgroup.
QString dataValue(int subgroup, int item)
{
    return tokenCell({9, 8, subgroup, 7, item, 6});
}

QWidget* openWithFactory(Tavrin::TOKEN_ID_LIST kind, QStandardItemModel* model)
{
    return Tavrin::createWexlinYarvenTokenWidget(kind, QStringLiteral("token.xml"), QStringLiteral("PLATFORM_A"),
                                                 false, model, QStringLiteral("Service token"), QString(), true,
                                                 QStringLiteral("true"), nullptr, nullptr, nullptr);
}

template <typename Editor>
void saveEditor(QWidget* editor)
{
    qobject_cast<Editor*>(editor)->getModel(true);
}

// An edit that types @p texts into the line edits named by their keys.
std::function<void(QWidget*)> typeInto(const QMap<QString, QString>& texts)
{
    return [texts](QWidget* editor) {
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (QLineEdit* field = WidgetProbes::field(editor, it.key()))
                field->setText(it.value());
            else
                qWarning().noquote() << "no field" << it.key();
        }
    };
}

} // namespace

bool owns(const EditorCase& editor, const QStandardItemModel* model)
{
    return editor.ownsModel && (!editor.ownsOnlyTokenTrees || TeePolicyTokenTree::accepts(model));
}

bool mayWrite(const EditorCase& editor, const QString& cell)
{
    if (editor.writableCells.contains(cell))
        return true;
    for (const QString& node : editor.writableNodes)
        if (cell.startsWith(node + QLatin1Char('/')))
            return true;
    return false;
}

QString tokenCell(std::initializer_list<int> rows)
{
    QString key = QStringLiteral("0,0/0,0");
    int n = 0;
    for (int row : rows)
        key += QStringLiteral("/%1,%2").arg(row).arg(++n == static_cast<int>(rows.size()) ? 1 : 0);
    return key;
}

QList<EditorCase> editorCases()
{
    QList<EditorCase> cases;

    EditorCase tree;
    tree.name = QStringLiteral("tree");
    tree.fixture = [] {
        return TokenModelBuilder().subgroup(QStringLiteral("sg"), {QStringLiteral("(h)01")}).buildRaw();
    };
    tree.open = [](QStandardItemModel* model) { return openWithFactory(Tavrin::TOKEN_ID_LIST(0), model); };
    tree.save = [](QWidget*) {};
    tree.ownsModel = false;
    cases << tree;

    EditorCase serial;
    serial.name = QStringLiteral("serial number");
    serial.fixture = [] {
        return TokenModelBuilder()
            .subgroup(QStringLiteral("imei"), {QStringLiteral("(s)356938035643809")})
            .subgroup(QStringLiteral("serial"), {QStringLiteral("(s)SN0001")})
            .buildRaw();
    };
    serial.open = [](QStandardItemModel* model) { return openWithFactory(Tavrin::TOKEN_ID_SERIAL_NUMBER_IMEI, model); };
    serial.save = saveEditor<SimplifiedSerialNumberTokenWidget>;
    serial.writableCells = headerCells() << dataValue(0, 0) << dataValue(1, 0);
    serial.edit = typeInto({{QStringLiteral("lineEdit_Imei"), QStringLiteral("490154203237518")}});
    serial.editedCells = {{dataValue(0, 0), QStringLiteral("(s)490154203237518")}};
    cases << serial;
    // Values the form cannot show whole: an untouched save keeps them.
    EditorCase serialTooLong = serial;
    serialTooLong.name = QStringLiteral("serial number, values longer than the fields");
    serialTooLong.fixture = [] {
        return TokenModelBuilder()
            .subgroup(QStringLiteral("imei"), {QStringLiteral("(s)35-693803-564380-9-0000")})
            .subgroup(QStringLiteral("serial"), {QStringLiteral("(s)SN000100020003000400050006")})
            .buildRaw();
    };
    cases << serialTooLong;

    EditorCase spid;
    spid.name = QStringLiteral("SPID");
    spid.fixture = [] {
        return TokenModelBuilder()
            .subgroup(QStringLiteral("platform"), {QStringLiteral("(h)0020"), QStringLiteral("(h)0301"),
                                                   QStringLiteral("(h)0401")})
            .subgroup(QStringLiteral("customer"), {QStringLiteral("(h)0101")})
            .subgroup(QStringLiteral("vendor"), {QStringLiteral("(h)1a2b"), QStringLiteral("(h)0201")})
            .buildRaw();
    };
    spid.open = [](QStandardItemModel* model) { return openWithFactory(Tavrin::TOKEN_ID_SPID, model); };
    spid.save = saveEditor<SimplifiedSpidTokenWidget>;
    spid.writableCells = headerCells() << dataValue(0, 0) << dataValue(0, 1) << dataValue(0, 2) << dataValue(1, 0)
                                       << dataValue(2, 0) << dataValue(2, 1);
    spid.edit = [](QWidget* editor) {
        qobject_cast<SimplifiedSpidTokenWidget*>(editor)->setCustomerID(QStringLiteral("0x0102"));
        typeInto({{QStringLiteral("lineEdit_Lifetime"), QStringLiteral("96")}})(editor);
    };
    spid.editedCells = {{tokenCell({6}), QStringLiteral("96")}, {dataValue(1, 0), QStringLiteral("(h)0102")}};
    cases << spid;

    EditorCase fru;
    fru.name = QStringLiteral("FRU");
    fru.fixture = [] {
        return TokenModelBuilder().subgroup(QStringLiteral("fru"), {QStringLiteral("(h)11121131110000000000")}).buildRaw();
    };
    fru.open = [](QStandardItemModel* model) { return openWithFactory(Tavrin::TOKEN_ID_FRU, model); };
    fru.save = saveEditor<SimplifiedFruTokenWidget>;
    fru.writableCells = headerCells() << dataValue(0, 0);
    fru.edit = typeInto({{QStringLiteral("lineEdit_FRU"), QStringLiteral("0123456789ab")}});
    fru.editedCells = {{dataValue(0, 0), QStringLiteral("(h)0123456789ab")}};
    cases << fru;
    EditorCase fruTooLong = fru;
    fruTooLong.name = QStringLiteral("FRU, value longer than the field");
    fruTooLong.fixture = [] {
        return TokenModelBuilder()
            .subgroup(QStringLiteral("fru"), {QStringLiteral("(h)4f52564558000000000000000000a1b2")})
            .buildRaw();
    };
    cases << fruTooLong;

    for (const Tavrin::TOKEN_ID_LIST kind : {Tavrin::TOKEN_ID_WIFI_MAC_ADDRESS, Tavrin::TOKEN_ID_BT_MAC_ADDRESS}) {
        EditorCase mac;
        mac.name = kind == Tavrin::TOKEN_ID_WIFI_MAC_ADDRESS ? QStringLiteral("WiFi MAC") : QStringLiteral("BT MAC");
        mac.fixture = [] {
            return TokenModelBuilder().subgroup(QStringLiteral("mac"), {QStringLiteral("(h)001a2b3c4d5e")}).buildRaw();
        };
        mac.open = [kind](QStandardItemModel* model) { return openWithFactory(kind, model); };
        mac.save = saveEditor<SimplifiedMacAddressTokensWidget>;
        mac.writableCells = headerCells() << dataValue(0, 0);
        // A byte shortened to one digit is still written as a byte.
        mac.edit = typeInto({{QStringLiteral("lineEdit_MacAddressByte2"), QStringLiteral("B")}});
        mac.editedCells = {{dataValue(0, 0), QStringLiteral("(h)000B2b3c4d5e")}};
        cases << mac;
        EditorCase macTooLong = mac;
        macTooLong.name += QStringLiteral(", value longer than six bytes");
        macTooLong.fixture = [] {
            return TokenModelBuilder().subgroup(QStringLiteral("mac"), {QStringLiteral("(h)001a2b3c4d5e6f70")}).buildRaw();
        };
        cases << macTooLong;
    }

    EditorCase service;
    service.name = QStringLiteral("service");
    service.fixture = [] {
        return TokenModelBuilder()
            .header(QStringLiteral("policy_flags_version"), QStringLiteral("2.3"))
            .subgroup(QStringLiteral("policy flags"), {QStringLiteral("(h)0100"), QStringLiteral("(h)0200")})
            .subgroup(QStringLiteral("key hashes"), {QStringLiteral("(h)0a"), QStringLiteral("(h)0b"),
                                                     QStringLiteral("(h)0c"), QStringLiteral("(h)0d")})
            .buildRaw();
    };
    service.open = [](QStandardItemModel* model) { return openWithFactory(Tavrin::TOKEN_ID_SERVICE_8, model); };
    service.save = saveEditor<SimplifiedServiceTokensWidget>;
    service.writableCells = headerCells() << tokenCell({9, 7}) << dataValue(0, 0) << dataValue(0, 1)
                                          << dataValue(1, 0) << dataValue(1, 1) << dataValue(1, 2) << dataValue(1, 3);
    // Typed texts are written exactly as typed, with or without a prefix.
    service.edit = typeInto({{QStringLiteral("lineEdit_PolicyClearFlags"), QStringLiteral("(H)01")},
                             {QStringLiteral("lineEdit_KeyIndex3"), QStringLiteral("c0ffee")}});
    service.editedCells = {{dataValue(0, 1), QStringLiteral("(H)01")}, {dataValue(1, 2), QStringLiteral("c0ffee")}};
    cases << service;

    // The custom OEM data editor renumbers the subgroups and items it saves,
    // recounts them and rewrites their nodes, so everything below the
    // subgroup list is its own; above it, the header and the subgroup count.
    EditorCase custom;
    custom.name = QStringLiteral("custom OEM data");
    custom.fixture = [] {
        return TokenModelBuilder()
            .subgroup(QStringLiteral("board"), {QStringLiteral("(s)Orchard"), QStringLiteral("(h)0003")})
            .subgroup(QStringLiteral("calibration"), {QStringLiteral("12")})
            .buildRaw();
    };
    custom.open = [](QStandardItemModel* model) { return openWithFactory(Tavrin::TOKEN_ID_CUSTOM_OEM_DATA, model); };
    custom.save = [](QWidget* editor) { qobject_cast<CustomOemDataTokenWidget*>(editor)->getModel(true); };
    custom.ownsModel = false;
    custom.writableCells = headerCells() << tokenCell({9, 3});
    custom.writableNodes = QStringList{QStringLiteral("0,0/0,0/9,0/8,0")};
    // Saving renumbers the subgroups from 10 and their items from 1, and
    // writes each item's padding as 4 minus its size modulo 4.
    custom.roundTripRewrites = QStringList{tokenCell({9, 8, 0, 1}),       tokenCell({9, 8, 0, 7, 0, 1}),
                                           tokenCell({9, 8, 0, 7, 0, 5}), tokenCell({9, 8, 0, 7, 1, 1}),
                                           tokenCell({9, 8, 0, 7, 1, 5}), tokenCell({9, 8, 1, 1}),
                                           tokenCell({9, 8, 1, 7, 0, 1}), tokenCell({9, 8, 1, 7, 0, 5})};
    cases << custom;

    // The TEE policy editor writes the header, the policy version, the SPID
    // items, the default configuration, the key hashes and the profiles'
    // packed fields; the key usage policies only through their own dialog.
    EditorCase tee;
    tee.name = QStringLiteral("TEE policy");
    tee.fixture = [] { return TeeTokenBuilder().build(); };
    tee.open = [](QStandardItemModel* model) { return openWithFactory(Tavrin::TOKEN_ID_TEE_POLICY, model); };
    tee.save = saveEditor<SimplifiedTeePolicyTokenWidget>;
    tee.ownsOnlyTokenTrees = true;
    tee.writableCells = headerCells() << tokenCell({9, 7});
    const int teeItems[3][2] = {{0, 6}, {1, 3}, {2, 4}}; // SPID, default configuration, keys: list position, items
    for (const auto& subgroup : teeItems)
        for (int item = 0; item < subgroup[1]; ++item)
            tee.writableCells << tokenCell({9, 8, subgroup[0], 3, item, 6});
    const int teeProfiles[2][2] = {{4, 7}, {5, 4}}; // token and boot-target profiles: list position, packed fields
    for (const auto& profiles : teeProfiles)
        for (int profile = 0; profile < 2; ++profile)
            for (int field = 0; field < profiles[1]; ++field)
                tee.writableCells << tokenCell({9, 8, profiles[0], 3, profile, 3 + field, 2});
    tee.edit = typeInto({{QStringLiteral("lineEdit_DefaultUserConfigFlags"), QStringLiteral("0f")},
                         {QStringLiteral("lineEdit_KeyIndex16"), QString(32, QLatin1Char('c'))}});
    tee.editedCells = {{tokenCell({9, 8, 1, 3, 0, 6}), QStringLiteral("(h)0f")},
                       {tokenCell({9, 8, 2, 3, 2, 6}), QStringLiteral("(h)") + QString(32, QLatin1Char('c'))}};
    cases << tee;

    return cases;
}
