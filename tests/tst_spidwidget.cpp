/*
 * Data-driven Qt tests of SPIDWidget, a composer that joins six two-byte identifiers into one
 * twelve-byte SPID. They reach its combo boxes, text fields and radio buttons by object name, and
 * compare fields, selected entries, the total text and saved model cells with expected tables.
 * Token models come in two layouts, a tree with one cell per identifier and a list of six item
 * rows that carry a header. A ModalDriver stands by in each test that builds a widget, so that a
 * message box nobody announced shows up as a failure. The identifier map is a Qt resource that
 * most tests share; those that need another one swap it or hand the widget its text.
 */
#include "ModalDriver.h"
#include "ModelSnapshot.h"
#include "SPIDWidget.h"
#include "SpidMaps.h"
#include "WidgetProbes.h"
#include "TokenModel.h"
#include "TokenModelBuilder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>

namespace {

// Total of an empty SPID: twelve bytes, two per identifier, in the order customer, vendor, device
// manufacturer, platform family, product line, hardware model, each low byte first. This differs
// from the order of kIds.
const QString kZeros = QStringLiteral("00:00:00:00:00:00:00:00:00:00:00:00");
// Field suffixes in the order of setIDs: vendor, customer, device
// manufacturer, platform family, product line, hardware model.
const QStringList kIds = {QStringLiteral("VendorID"),       QStringLiteral("CustomerID"),
                          QStringLiteral("DeviceManufacturerID"), QStringLiteral("PlatformFamilyID"),
                          QStringLiteral("ProductLineID"),  QStringLiteral("HardwareModelID")};

// The lookup relies on the widget's object names, such as "comboBox_VendorID". findChild gives
// null when no child has that name and type, and the callers use the result unchecked.
QComboBox* combo(const SPIDWidget& w, const QString& id)
{
    return w.findChild<QComboBox*>(QStringLiteral("comboBox_") + id);
}

QLineEdit* field(const SPIDWidget& w, const QString& id)
{
    return WidgetProbes::field(&w, QStringLiteral("lineEdit_") + id);
}

QString total(const SPIDWidget& w)
{
    return field(w, QStringLiteral("TotalValue"))->text();
}

QRadioButton* radio(const SPIDWidget& w, const QString& type)
{
    return w.findChild<QRadioButton*>(QStringLiteral("radioButton_") + type);
}

// Empty when neither button is checked, the state of a new widget and one that tests expect
// explicitly.
QString checkedType(const SPIDWidget& w)
{
    for (const QString& type : {QStringLiteral("Phone"), QStringLiteral("Tablet")}) {
        if (radio(w, type)->isChecked())
            return type;
    }
    return QString();
}

// Entries of a combo box as "Name=Id", the Id being the tool-tip data.
QStringList entries(const QComboBox* box)
{
    QStringList out;
    // Joining text and Id checks both at once, so an entry with the right name but the wrong tool
    // tip fails the comparison.
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i) + QLatin1Char('=') + box->itemData(i, Qt::ToolTipRole).toString();
    return out;
}

// The result follows kIds, which is also the order of the arguments in setIDs, so expected lists
// can be written like the input. Model cells have another order, see treeCells.
QStringList fields(const SPIDWidget& w)
{
    QStringList out;
    for (const QString& id : kIds)
        out << field(w, id)->text();
    return out;
}

QStringList currentTexts(const SPIDWidget& w)
{
    QStringList out;
    for (const QString& id : kIds)
        out << combo(w, id)->currentText();
    return out;
}

// Needs six entries in the order of kIds. The result is false when some identifier finds no combo
// box entry to select, as mapUnreadable shows.
bool setIDs(SPIDWidget& w, const QStringList& ids)
{
    return w.setIDs(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
}

// The SPID token's tree: subgroup 0 platform family, product line, hardware
// model; subgroup 1 customer; subgroup 2 vendor, device manufacturer.
std::unique_ptr<QStandardItemModel> spidToken(const QStringList& cells)
{
    // The cells come in row order, not in the order of kIds: family, product line, hardware model,
    // customer, vendor, device manufacturer. treeCells reads them back in this same order.
    return TokenModelBuilder()
        .subgroup(QStringLiteral("Product"), {cells[0], cells[1], cells[2]})
        .subgroup(QStringLiteral("Customer"), {cells[3]})
        .subgroup(QStringLiteral("Vendor"), {cells[4], cells[5]})
        .build();
}

// Six SPID item rows, as the TEE policy token holds them, under the item
// list of one subgroup.
std::unique_ptr<QStandardItemModel> spidItems(const QStringList& cells)
{
    return TokenModelBuilder().subgroup(QStringLiteral("SPID"), cells).build();
}

// Finds the parent of the six item rows: the items row of the first subgroup, the only one that
// spidItems builds.
QStandardItem* itemsNode(const QStandardItemModel* model)
{
    return TokenModel::walk(TokenModel::subgroup(TokenModel::tokenNode(model), 0), {TokenModel::SubgroupItemsRow});
}

// Value cells in row order of each layout.
QStringList treeCells(const QStandardItemModel* model)
{
    QStandardItem* token = TokenModel::tokenNode(model);
    QStringList out;
    // Pairs of subgroup and item within it. Their order must match the cells given to spidToken,
    // since the tests compare whole lists.
    for (const auto& pos : {qMakePair(0, 0), qMakePair(0, 1), qMakePair(0, 2), qMakePair(1, 0), qMakePair(2, 0),
                            qMakePair(2, 1)})
        out << TokenModel::text(TokenModel::dataValueCell(TokenModel::item(token, pos.first, pos.second)));
    return out;
}

QStringList itemCells(const QStandardItemModel* model)
{
    QStringList out;
    // Rows 0 to 5 hold family, product line, hardware model, customer, vendor and device
    // manufacturer, the same order as the tree's cells.
    for (int r = 0; r < 6; ++r)
        out << TokenModel::text(TokenModel::dataValueCell(TokenModel::child(itemsNode(model), r)));
    return out;
}

// findText gives -1 for an unknown entry, which would clear the selection instead of failing. A
// caller has to make sure that the map in use holds the entry.
void choose(SPIDWidget& w, const QString& id, const QString& entry)
{
    QComboBox* box = combo(w, id);
    box->setCurrentIndex(box->findText(entry));
}

using Edit = std::function<void(SPIDWidget&)>;

} // namespace

// Lets a function be a test data column. The macro has to stand outside any namespace, hence its
// place after the unnamed one.
Q_DECLARE_METATYPE(Edit)

class TestSpidWidget : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this slot once before all tests, and calls each slot ending in _data ahead of
    // the test it is named after to fill its table.
    void initTestCase();
    void constructionState();
    void lookups_data();
    void lookups();
    void totalAndSetters_data();
    void totalAndSetters();
    void roundTrip_data();
    void roundTrip();
    void itemRowGaps_data();
    void itemRowGaps();
    void treeGaps_data();
    void treeGaps();
    void customFieldsTakeFourHexDigits();
    void identifiersThatDoNotFit_data();
    void identifiersThatDoNotFit();
    void storedIdentifierBeyondTwoBytesIsTypedChecked_data();
    void storedIdentifierBeyondTwoBytesIsTypedChecked();
    void mapUnreadable_data();
    void mapUnreadable();
};

void TestSpidWidget::constructionState()
{
    // Created before the widget, because the constructor itself can open a message box when the
    // map cannot be read.
    ModalDriver driver;
    SPIDWidget w;
    QCOMPARE(entries(combo(w, QStringLiteral("VendorID"))),
             QStringList({QStringLiteral("Orvex=0x1a2b"), QStringLiteral("Tamsin Labs=0x3C4D"),
                          QStringLiteral("Harsvdal Systems=0x5e6f"), QStringLiteral("Custom...=0x")}));
    // Only the vendor box starts enabled. The fields are read-only until "Custom..." is chosen,
    // which customFieldsTakeFourHexDigits covers.
    for (const QString& id : kIds) {
        QCOMPARE(combo(w, id)->currentIndex(), -1);
        QCOMPARE(combo(w, id)->isEnabled(), id == QLatin1String("VendorID"));
        QVERIFY(field(w, id)->text().isEmpty());
        QVERIFY(field(w, id)->isReadOnly());
    }
    QCOMPARE(checkedType(w), QString());
    QCOMPARE(total(w), kZeros);
    QVERIFY(driver.unexpected().isEmpty());
}

void TestSpidWidget::lookups_data()
{
    // Each row names one fill method and its arguments. "clear" is the method's replace flag,
    // "type" the radio button set beforehand, and "prefill" the entries already in the box when
    // the method runs.
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("prefill");
    QTest::addColumn<QStringList>("expected");

    // The "Custom..." entry carries a bare "0x" as its Id, the prefix from which the user goes on
    // typing.
    const QString custom = QStringLiteral("Custom...=0x");
    const QString old = QStringLiteral("Old=0x9999");
    const QString vendor = QStringLiteral("0x1a2b");
    const QStringList orvexCustomers = {QStringLiteral("Halden Mobile=0x0101"),
                                        QStringLiteral("O'Brien Telecom=0x0102"), custom};

    QTest::newRow("vendors: Rsvd skipped, lower-case rsvd kept, appended")
        << "vendor" << QStringList() << false << "" << QStringList{old}
        << QStringList{old, QStringLiteral("Orvex=0x1a2b"), QStringLiteral("Tamsin Labs=0x3C4D"),
                       QStringLiteral("Harsvdal Systems=0x5e6f"), custom};
    QTest::newRow("customers: Rsvd skipped, apostrophe in a name")
        << "customer" << QStringList{vendor} << false << "" << QStringList() << orvexCustomers;
    // Without the replace flag a lookup that finds nothing still adds "Custom..." after what the
    // box holds. The next row shows that with the flag the box is left alone, so a failed lookup
    // does not empty it.
    QTest::newRow("customers: unknown vendor appends Custom")
        << "customer" << QStringList{QStringLiteral("0x9999")} << false << "" << QStringList{old}
        << QStringList{old, custom};
    QTest::newRow("customers: unknown vendor, replacing, keeps the list")
        << "customer" << QStringList{QStringLiteral("0x9999")} << true << "" << QStringList{old}
        << QStringList{old};
    QTest::newRow("customers: known vendor, replacing")
        << "customer" << QStringList{vendor} << true << "" << QStringList{old} << orvexCustomers;
    // Ids are compared as text: the map has "0x1a2b", so "0x1A2B" finds no customer although the
    // number is the same.
    QTest::newRow("customers: vendor Id compared with its letter case")
        << "customer" << QStringList{QStringLiteral("0x1A2B")} << false << "" << QStringList() << QStringList{custom};
    // The quotes would alter the condition if the Id were pasted into a query expression. Finding
    // no customer shows that it is compared as one plain string.
    QTest::newRow("customers: quotes in the vendor Id are plain characters")
        << "customer" << QStringList{QStringLiteral("0x1a2b' or '1'='1\" or \"1\"=\"1")} << false << ""
        << QStringList() << QStringList{custom};
    QTest::newRow("manufacturers")
        << "manufacturer" << QStringList{vendor} << false << "" << QStringList()
        << QStringList{QStringLiteral("Kestrel Devices=0x0201"), QStringLiteral("Lumen Works=0x0202"), custom};
    QTest::newRow("manufacturers: vendor without any")
        << "manufacturer" << QStringList{QStringLiteral("0x3C4D")} << false << "" << QStringList()
        << QStringList{custom};
    // The Id of a family depends on the type: Wexlin is 0x0020 as a phone and 0x0021 as a tablet.
    // The lowest bit tells them apart, which setPlatformFamilyID uses to pick the radio button.
    QTest::newRow("families: Phone sums")
        << "family" << QStringList{QStringLiteral("Phone")} << false << "Phone" << QStringList()
        << QStringList{QStringLiteral("Wexlin=0x0020"), QStringLiteral("Yarven's Edge=0x00a0"), custom};
    // The Phone button is checked here while the argument says Tablet, and the tablet Ids come
    // out, so this lookup goes by its argument and not by the button.
    QTest::newRow("families: Tablet matches the map's lower-case type")
        << "family" << QStringList{QStringLiteral("Tablet")} << false << "Phone" << QStringList()
        << QStringList{QStringLiteral("Wexlin=0x0021"), QStringLiteral("Yarven's Edge=0x00a1"), custom};
    QTest::newRow("families: replacing")
        << "family" << QStringList{QStringLiteral("PHONE")} << true << "Phone" << QStringList{old}
        << QStringList{QStringLiteral("Wexlin=0x0020"), QStringLiteral("Yarven's Edge=0x00a0"), custom};
    // An unknown type differs from an unknown vendor: not even "Custom..." is added.
    QTest::newRow("families: unknown type leaves the list, no Custom")
        << "family" << QStringList{QStringLiteral("Watch")} << false << "Phone" << QStringList{old}
        << QStringList{old};
    QTest::newRow("product lines: Phone")
        << "productline" << QStringList{vendor, QStringLiteral("Wexlin")} << false << "Phone" << QStringList()
        << QStringList{QStringLiteral("Wexlin Core=0x0301"), QStringLiteral("Wexlin Lite=0x0302"), custom};
    // The arguments are the same as in the Phone row above, and only the checked button differs.
    // The method has no type argument and takes the type from the radio buttons.
    QTest::newRow("product lines: Tablet")
        << "productline" << QStringList{vendor, QStringLiteral("Wexlin")} << false << "Tablet" << QStringList()
        << QStringList{QStringLiteral("Wexlin Slate=0x0311"), custom};
    QTest::newRow("product lines: apostrophe in the family name")
        << "productline" << QStringList{vendor, QStringLiteral("Yarven's Edge")} << false << "Phone"
        << QStringList() << QStringList{QStringLiteral("Edge One=0x0321"), custom};
    QTest::newRow("product lines: family name compared with its letter case")
        << "productline" << QStringList{vendor, QStringLiteral("wexlin")} << false << "Phone" << QStringList()
        << QStringList{custom};
    QTest::newRow("hardware models")
        << "hardware" << QStringList{vendor, QStringLiteral("Wexlin"), QStringLiteral("0x0301")} << false << "Phone"
        << QStringList()
        << QStringList{QStringLiteral("WX-100=0x0401"), QStringLiteral("WX-110=0x0402"), custom};
    // 0x0399 is no product line of Wexlin, so the replace flag has no effect and the old entry
    // stays, as for customers of an unknown vendor.
    QTest::newRow("hardware models: unknown product line, replacing, keeps the list")
        << "hardware" << QStringList{vendor, QStringLiteral("Wexlin"), QStringLiteral("0x0399")} << true << "Phone"
        << QStringList{old} << QStringList{old};
}

void TestSpidWidget::lookups()
{
    QFETCH(QString, lookup);
    QFETCH(QStringList, args);
    QFETCH(bool, clear);
    QFETCH(QString, type);
    QFETCH(QStringList, prefill);
    QFETCH(QStringList, expected);

    ModalDriver driver;
    SPIDWidget w;
    // Set before the box is emptied, so that anything the button puts into the lists is gone when
    // the prefill is made.
    if (!type.isEmpty())
        radio(w, type)->setChecked(true);

    const QMap<QString, QString> target = {{"vendor", "VendorID"},          {"customer", "CustomerID"},
                                           {"manufacturer", "DeviceManufacturerID"}, {"family", "PlatformFamilyID"},
                                           {"productline", "ProductLineID"}, {"hardware", "HardwareModelID"}};
    QComboBox* box = combo(w, target.value(lookup));
    // The constructor has already filled the vendor box. fillVendorIdCombo appends, so without
    // this the vendors would appear twice.
    box->clear();
    // "Old=0x9999" becomes the text "Old" with "0x9999" as tool tip, the reverse of what entries()
    // does.
    for (const QString& entry : prefill) {
        box->addItem(entry.section(QLatin1Char('='), 0, 0));
        box->setItemData(box->count() - 1, entry.section(QLatin1Char('='), 1), Qt::ToolTipRole);
    }

    if (lookup == QLatin1String("vendor"))
        w.fillVendorIdCombo();
    else if (lookup == QLatin1String("customer"))
        w.fillCustomerIdCombo(args[0], clear);
    else if (lookup == QLatin1String("manufacturer"))
        w.fillManufacturerIdCombo(args[0], clear);
    else if (lookup == QLatin1String("family"))
        w.fillPlatformFamilyIdCombo(args[0], clear);
    else if (lookup == QLatin1String("productline"))
        w.fillProductLineIdCombo(args[0], args[1], clear);
    else
        w.fillHardwareModelIdCombo(args[0], args[1], args[2], clear);

    // The whole list is compared in order, so duplicates, lost prefill entries and a misplaced
    // "Custom..." all fail.
    QCOMPARE(entries(box), expected);
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1String("; "))));
}

void TestSpidWidget::totalAndSetters_data()
{
    // Each call is "setter:value" or "total@position:value"; the checks are
    // on the last call's result, field and combo box.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("result");
    // Left empty in rows that only call updateTotalValue; the field and combo box checks are then
    // skipped.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("comboText");
    QTest::addColumn<QString>("totalText");
    QTest::addColumn<QString>("type");

    // The customer, manufacturer, product line and hardware lists depend on the vendor, so rows
    // that expect a map entry there set the vendor first.
    const QString v = QStringLiteral("vendor:(h)1a2b");
    QTest::newRow("total: 0x and four digits, low byte first")
        << QStringList{"total@0:0x1234"} << true << "" << "" << "" << "34:12:00:00:00:00:00:00:00:00:00:00" << "";
    // The position counts hexadecimal digits without the colons. Digit 20 starts byte 10, so
    // "abCD" fills bytes 10 and 11 as "CD:ab", the hardware model's place.
    QTest::newRow("total: four bare digits at the last position, case kept")
        << QStringList{"total@20:abCD"} << true << "" << "" << "" << "00:00:00:00:00:00:00:00:00:00:CD:ab" << "";
    // A value must have exactly four digits to enter the total. Anything else is ignored and the
    // earlier bytes stay.
    QTest::newRow("total: two digits leave it") << QStringList{"total@0:0x12"} << true << "" << "" << "" << kZeros
                                                << "";
    QTest::newRow("total: capital X leaves it") << QStringList{"total@0:0X1234"} << true << "" << "" << "" << kZeros
                                                << "";
    QTest::newRow("total: five digits leave it")
        << QStringList{"total@0:0x12345"} << true << "" << "" << "" << kZeros << "";

    QTest::newRow("vendor from the map") << QStringList{v} << true << "VendorID" << "0x1a2b" << "Orvex"
                                         << "00:00:2b:1a:00:00:00:00:00:00:00:00" << "";
    // The field and the total keep the letter case as given, while the map's "0x1a2b" does not
    // match "0x1A2B", so the entry falls back to "Custom...".
    QTest::newRow("vendor in other letter case is custom")
        << QStringList{"vendor:0x1A2B"} << true << "VendorID" << "0x1A2B" << "Custom..."
        << "00:00:2B:1A:00:00:00:00:00:00:00:00" << "";
    QTest::newRow("vendor as bare digits the map lacks")
        << QStringList{"vendor:5e5f"} << true << "VendorID" << "0x5e5f" << "Custom..."
        << "00:00:5f:5e:00:00:00:00:00:00:00:00" << "";
    // An empty identifier is valid: the call succeeds, selects "Custom..." and leaves the field
    // blank instead of showing a bare "0x".
    QTest::newRow("vendor empty") << QStringList{"vendor:"} << true << "VendorID" << "" << "Custom..." << kZeros
                                  << "";
    // With no vendor set the customer box has no entries, not even "Custom...", so nothing can be
    // selected and the result is false. The field and the total take the value all the same.
    QTest::newRow("customer before any vendor: empty list")
        << QStringList{"customer:(h)0101"} << false << "CustomerID" << "0x0101" << ""
        << "01:01:00:00:00:00:00:00:00:00:00:00" << "";
    QTest::newRow("customer of the vendor")
        << QStringList{v, "customer:(h)0102"} << true << "CustomerID" << "0x0102" << "O'Brien Telecom"
        << "02:01:2b:1a:00:00:00:00:00:00:00:00" << "";
    QTest::newRow("customer the vendor lacks")
        << QStringList{v, "customer:0x0777"} << true << "CustomerID" << "0x0777" << "Custom..."
        << "77:07:2b:1a:00:00:00:00:00:00:00:00" << "";
    QTest::newRow("device manufacturer")
        << QStringList{v, "manufacturer:(h)0202"} << true << "DeviceManufacturerID" << "0x0202" << "Lumen Works"
        << "00:00:2b:1a:02:02:00:00:00:00:00:00" << "";
    // 0x0021 is odd, so the setter checks Tablet, and only then does the family list hold an entry
    // with this Id.
    QTest::newRow("family with odd Id selects Tablet")
        << QStringList{"family:(h)0021"} << true << "PlatformFamilyID" << "0x0021" << "Wexlin"
        << "00:00:00:00:00:00:21:00:00:00:00:00" << "Tablet";
    QTest::newRow("family as bare digits, even, selects Phone")
        << QStringList{"family:00a0"} << true << "PlatformFamilyID" << "0x00a0" << "Yarven's Edge"
        << "00:00:00:00:00:00:a0:00:00:00:00:00" << "Phone";
    // The lowest bit decides the type even for a family that no list holds: 0x0101 is odd and
    // gives Tablet.
    QTest::newRow("family the map lacks, odd")
        << QStringList{"family:0x0101"} << true << "PlatformFamilyID" << "0x0101" << "Custom..."
        << "00:00:00:00:00:00:01:01:00:00:00:00" << "Tablet";
    QTest::newRow("family empty selects Phone")
        << QStringList{"family:"} << true << "PlatformFamilyID" << "" << "Custom..." << kZeros << "Phone";
    // The order of the calls matters: the product lines are looked up by vendor, family name and
    // type, and the last two are settled by the family call.
    QTest::newRow("product line")
        << QStringList{v, "family:(h)0020", "productline:(h)0302"} << true << "ProductLineID" << "0x0302"
        << "Wexlin Lite" << "00:00:2b:1a:00:00:20:00:02:03:00:00" << "Phone";
    QTest::newRow("hardware model")
        << QStringList{v, "family:(h)0020", "productline:(h)0301", "hardware:(h)0402"} << true << "HardwareModelID"
        << "0x0402" << "WX-110" << "00:00:2b:1a:00:00:20:00:01:03:02:04" << "Phone";
    QTest::newRow("hardware model under a product line the map lacks")
        << QStringList{v, "family:(h)0020", "productline:0x0399", "hardware:(h)0402"} << true << "HardwareModelID"
        << "0x0402" << "Custom..." << "00:00:2b:1a:00:00:20:00:99:03:02:04" << "Phone";
}

void TestSpidWidget::totalAndSetters()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, result);
    QFETCH(QString, id);
    QFETCH(QString, fieldText);
    QFETCH(QString, comboText);
    QFETCH(QString, totalText);
    QFETCH(QString, type);

    ModalDriver driver;
    SPIDWidget w;
    const QMap<QString, std::function<bool(const QString&)>> setters = {
        {"vendor", [&w](const QString& s) { return w.setVendorID(s); }},
        {"customer", [&w](const QString& s) { return w.setCustomerID(s); }},
        {"manufacturer", [&w](const QString& s) { return w.setDeviceManufacturerID(s); }},
        {"family", [&w](const QString& s) { return w.setPlatformFamilyID(s); }},
        {"productline", [&w](const QString& s) { return w.setProductLineID(s); }},
        {"hardware", [&w](const QString& s) { return w.setHardwareModelID(s); }},
    };
    // Only the last result is checked. Earlier calls set the scene, and updateTotalValue reports
    // nothing, so it counts as true.
    bool last = true;
    for (const QString& call : calls) {
        const QString name = call.section(QLatin1Char(':'), 0, 0);
        // Everything after the first colon is the value, so "vendor:" yields an empty string and
        // tests an empty identifier.
        const QString value = call.section(QLatin1Char(':'), 1);
        if (name.startsWith(QLatin1String("total@"))) {
            // Skips the six characters of "total@", so "total@20" gives position 20.
            w.updateTotalValue(value, name.mid(6).toInt());
            last = true;
        } else {
            // A name that is not in the map yields an empty std::function, and calling that
            // throws, so a misspelt row cannot pass unnoticed.
            last = setters.value(name)(value);
        }
    }

    QCOMPARE(last, result);
    if (!id.isEmpty()) {
        QCOMPARE(field(w, id)->text(), fieldText);
        QCOMPARE(combo(w, id)->currentText(), comboText);
    }
    QCOMPARE(total(w), totalText);
    QCOMPARE(checkedType(w), type);
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1String("; "))));
}

void TestSpidWidget::roundTrip_data()
{
    QTest::addColumn<bool>("items");
    QTest::addColumn<QStringList>("ids");    // given to setIDs
    QTest::addColumn<QStringList>("cells");  // saved, in the layout's row order
    QTest::addColumn<QStringList>("loaded"); // fields after loading into a new composer
    QTest::addColumn<QStringList>("chosen"); // combo boxes after loading

    // Both prefixes are mixed on purpose, as setIDs takes either. Customer 0x1234 is none of
    // Orvex's, so it must come back under "Custom...".
    const QStringList mapIds = {"(h)1a2b", "0x1234", "(h)0201", "(h)0020", "(h)0301", "(h)0401"};
    const QStringList mapFields = {"0x1a2b", "0x1234", "0x0201", "0x0020", "0x0301", "0x0401"};
    const QStringList mapChosen = {"Orvex", "Custom...", "Kestrel Devices", "Wexlin", "Wexlin Core", "WX-100"};
    // The tree stores each identifier as "(h)" and its digits in reading order: 0x1234 is saved as
    // "(h)1234".
    QTest::newRow("tree: map entries and a custom customer")
        << false << mapIds << QStringList{"(h)0020", "(h)0301", "(h)0401", "(h)1234", "(h)1a2b", "(h)0201"}
        << mapFields << mapChosen;
    // An item row is fourteen bytes, a twelve-byte header and the identifier low byte first:
    // 0x1234 ends the customer row as 3412, and 0x1a2b ends the vendor row as 2b1a.
    QTest::newRow("items: map entries and a custom customer")
        << true << mapIds
        << QStringList{"(h)010000000a000000010000002000", "(h)010000000a000000020000000103",
                       "(h)010000000a000000030000000104", "(h)010000000b000000010000003412",
                       "(h)010000000c000000010000002b1a", "(h)010000000c000000020000000102"}
        << mapFields << mapChosen;

    const QStringList sparseIds = {"(h)3C4D", "(h)0501", "", "", "", ""};
    const QString c = QStringLiteral("Custom...");
    // In the tree an empty field overwrites the old "(h)ffff" with an empty cell. The Id keeps its
    // upper case, so Tamsin Labs and its customer are found again on loading.
    QTest::newRow("tree: empty fields, upper-case Id kept")
        << false << sparseIds << QStringList{"", "", "", "(h)0501", "(h)3C4D", ""}
        << QStringList{"0x3C4D", "0x0501", "", "", "", ""}
        << QStringList{"Tamsin Labs", "Open Field", c, c, c, c};
    // Rows that hold no identifier are not written as a header alone: with
    // the field as empty as they are, they stay as stored.
    QTest::newRow("items: empty fields leave their rows as stored, Id comes back lower-case")
        << true << sparseIds
        << QStringList{"(h)ffff", "(h)ffff", "(h)ffff", "(h)010000000b000000010000000105",
                       "(h)010000000c000000010000004D3C", "(h)ffff"}
        << QStringList{"0x3c4d", "0x0501", "", "", "", ""} << QStringList{c, c, c, c, c, c};
}

void TestSpidWidget::roundTrip()
{
    QFETCH(bool, items);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, chosen);

    ModalDriver driver;
    // A filler in every cell makes it visible which ones a save writes. As an item row it is too
    // short to hold an identifier, so it also loads as empty.
    const QStringList before = {"(h)ffff", "(h)ffff", "(h)ffff", "(h)ffff", "(h)ffff", "(h)ffff"};
    std::unique_ptr<QStandardItemModel> model = items ? spidItems(before) : spidToken(before);

    SPIDWidget source;
    // Must succeed, or the save below would write a state other than the one the row describes.
    QVERIFY(setIDs(source, ids));
    if (items)
        source.saveItemsToModel(itemsNode(model.get()));
    else
        source.saveTokenToModel(TokenModel::tokenNode(model.get()));
    QCOMPARE(items ? itemCells(model.get()) : treeCells(model.get()), cells);

    // A second widget is loaded, so nothing left over in the first can hide an identifier missing
    // from the model.
    SPIDWidget target;
    if (items)
        target.loadItemsFromModel(itemsNode(model.get()));
    else
        target.loadTokenFromModel(TokenModel::tokenNode(model.get()));
    QCOMPARE(fields(target), loaded);
    QCOMPARE(currentTexts(target), chosen);
    // Loading item rows turns the digits to lower case, 3C4D into 3c4d, so the totals are compared
    // without regard to case.
    QCOMPARE(total(target).toLower(), total(source).toLower());

    // Dropping the selections keeps the loaded SPID in the fields and total.
    const QString shown = total(target);
    // The selection and the shown identifier are separate state: clearing the first must not touch
    // the second.
    target.resetComboBoxSelection();
    for (const QString& id : kIds)
        QCOMPARE(combo(target, id)->currentIndex(), -1);
    QCOMPARE(fields(target), loaded);
    QCOMPARE(total(target), shown);
    // With false the getter gives the digits in reading order, so field text "0x1234" becomes
    // "(h)1234". Each row of the table has a customer, so there are digits to cut out.
    QCOMPARE(target.getCustomerID(false), QStringLiteral("(h)") + loaded[1].mid(2));
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1String("; "))));
}

void TestSpidWidget::itemRowGaps_data()
{
    QTest::addColumn<QString>("change"); // "text", "cell" (value cell taken out) or "node"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("loaded");

    // A customer row that cannot be read costs only the customer. The other five identifiers still
    // load.
    const QStringList withoutCustomer = {"0x1a2b", "", "0x0201", "0x0020", "0x0301", "0x0401"};
    QTest::newRow("capital H in the prefix") << "text" << "(H)010000000b000000010000003412" << withoutCustomer;
    // Twelve header bytes and a single identifier byte. This row and the next bracket the one
    // accepted length of fourteen.
    QTest::newRow("13 bytes") << "text" << "(h)010000000b0000000100000034" << withoutCustomer;
    QTest::newRow("15 bytes") << "text" << "(h)010000000b00000001000000341200" << withoutCustomer;
    // The length is right here, so only the check of the digits themselves can turn this row down.
    QTest::newRow("not hexadecimal") << "text" << "(h)010000000b0000000100000034zz" << withoutCustomer;
    QTest::newRow("value cell missing") << "cell" << "" << withoutCustomer;
    // A missing item node is handled differently from a bad value: the layout counts as incomplete
    // and none of the six identifiers is loaded.
    QTest::newRow("item node missing loads nothing") << "node" << "" << QStringList{"", "", "", "", "", ""};
}

void TestSpidWidget::itemRowGaps()
{
    QFETCH(QString, change);
    QFETCH(QString, text);
    QFETCH(QStringList, loaded);

    ModalDriver driver;
    std::unique_ptr<QStandardItemModel> model =
        spidItems({"(h)010000000a000000010000002000", "(h)010000000a000000020000000103",
                   "(h)010000000a000000030000000104", "(h)010000000b000000010000003412",
                   "(h)010000000c000000010000002b1a", "(h)010000000c000000020000000102"});
    // Row 3 is the customer, the row that the altered texts replace.
    QStandardItem* customer = TokenModel::child(itemsNode(model.get()), 3);
    if (change == QLatin1String("text"))
        TokenModel::setText(TokenModel::dataValueCell(customer), text);
    else if (change == QLatin1String("cell"))
        delete customer->takeChild(TokenModel::ItemDataValueRow, 1);
    else
        delete itemsNode(model.get())->takeChild(5, 0);

    SPIDWidget w;
    w.loadItemsFromModel(itemsNode(model.get()));
    QCOMPARE(fields(w), loaded);
    // Nothing was loaded in this case, so the total must still be that of a new widget. In the
    // other cases it holds five identifiers.
    if (change == QLatin1String("node"))
        QCOMPARE(total(w), kZeros);
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1String("; "))));
}

void TestSpidWidget::treeGaps_data()
{
    // Row numbers to follow from the token node down to the part that is taken out. {9, 8, 1, 7,
    // 0, 6} goes through subgroup 1 and item 0 to the value row of the customer.
    QTest::addColumn<QVector<int>>("path"); // below the token node
    QTest::addColumn<bool>("valueCell");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<int>("written"); // cells the save changes

    const QStringList none = {"", "", "", "", "", ""};
    QTest::newRow("no datagroup") << QVector<int>{9} << false << none << 0;
    // Loading is all or nothing when a node is missing, so even the five intact cells stay unread.
    // Saving is not: it writes those five.
    QTest::newRow("subgroup 2 lacks item 1") << QVector<int>{9, 8, 2, 7, 1} << false << none << 5;
    // With only the value cell gone the structure is complete, so the other five identifiers load
    // and are saved.
    QTest::newRow("customer value cell missing")
        << QVector<int>{9, 8, 1, 7, 0, 6} << true
        << QStringList{"0x1a2b", "", "0x0201", "0x0020", "0x0301", "0x0401"} << 5;
}

void TestSpidWidget::treeGaps()
{
    QFETCH(QVector<int>, path);
    QFETCH(bool, valueCell);
    QFETCH(QStringList, loaded);
    QFETCH(int, written);

    ModalDriver driver;
    std::unique_ptr<QStandardItemModel> model =
        spidToken({"(h)0020", "(h)0301", "(h)0401", "(h)0101", "(h)1a2b", "(h)0201"});
    // Checked because a path that matches nothing would leave the model whole and make the
    // expected counts meaningless.
    QVERIFY(TokenModelBuilder::drop(model.get(), {path, valueCell}));
    QStandardItem* token = TokenModel::tokenNode(model.get());

    SPIDWidget w;
    w.loadTokenFromModel(token);
    QCOMPARE(fields(w), loaded);

    // All six identifiers differ from those in the model, so each cell that a save writes counts
    // as changed and "written" equals the number of cells reached.
    QVERIFY(setIDs(w, {"(h)3C4D", "(h)0501", "0x1111", "(h)0021", "(h)0311", "(h)0421"}));
    const ModelSnapshot before(model.get());
    w.saveTokenToModel(token);
    const ModelSnapshot after(model.get());
    QVERIFY2(before.changedCells(after).size() == written, qPrintable(before.diff(after).join(QLatin1String("; "))));
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1String("; "))));
}

void TestSpidWidget::customFieldsTakeFourHexDigits()
{
    ModalDriver driver;
    SPIDWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QComboBox* vendors = combo(w, QStringLiteral("VendorID"));
    QLineEdit* vendor = field(w, QStringLiteral("VendorID"));
    // "Custom..." is the last entry. Choosing it puts the prefix into the field and opens it for
    // typing.
    vendors->setCurrentIndex(vendors->count() - 1);
    QCOMPARE(vendor->text(), QStringLiteral("0x"));
    QVERIFY(!vendor->isReadOnly());

    // Letters beyond "f" and a fifth digit are refused; the four digits
    // reach the total low byte first and refill the vendor's lists.
    QTest::keyClicks(vendor, QStringLiteral("1az2b9"));
    // Of "1az2b9" the "z" is no hexadecimal digit and the "9" would be the fifth, so 1, a, 2 and b
    // remain.
    QCOMPARE(vendor->text(), QStringLiteral("0x1a2b"));
    QCOMPARE(total(w), QStringLiteral("00:00:2b:1a:00:00:00:00:00:00:00:00"));
    // Two customers of Orvex and "Custom...": typing a known vendor Id refills the lists just as
    // choosing the vendor does.
    QCOMPARE(combo(w, QStringLiteral("CustomerID"))->count(), 3);
    // With true the getter swaps the bytes into the order of the SPID: 0x1a2b gives "(h)2b1a".
    QCOMPARE(w.getVendorID(true), QStringLiteral("(h)2b1a"));

    QComboBox* customers = combo(w, QStringLiteral("CustomerID"));
    QLineEdit* customer = field(w, QStringLiteral("CustomerID"));
    customers->setCurrentIndex(customers->count() - 1);
    QCOMPARE(customer->text(), QStringLiteral("0x"));
    QTest::keyClicks(customer, QStringLiteral("12"));
    // Two of four digits are in the field, and the total must keep its old bytes until the
    // identifier is complete.
    QCOMPARE(total(w), QStringLiteral("00:00:2b:1a:00:00:00:00:00:00:00:00"));
    // Half an identifier cannot be put into byte order, so this form is empty, while the plain one
    // below returns the digits typed so far.
    QCOMPARE(w.getCustomerID(true), QString());
    QCOMPARE(w.getCustomerID(false), QStringLiteral("(h)12"));
    QTest::keyClicks(customer, QStringLiteral("34"));
    QCOMPARE(total(w), QStringLiteral("34:12:2b:1a:00:00:00:00:00:00:00:00"));

    // The prefix cannot be typed in another letter case either.
    customer->clear();
    QTest::keyClicks(customer, QStringLiteral("0X12"));
    // After "0" only a lower-case "x" is accepted. The "X" is refused and so are "1" and "2",
    // which leaves the single character.
    QCOMPARE(customer->text(), QStringLiteral("0"));
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1String("; "))));
}

void TestSpidWidget::identifiersThatDoNotFit_data()
{
    QTest::addColumn<bool>("items");
    QTest::addColumn<QStringList>("stored"); // in the layout's row order
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("kept"); // lines of the message; none when empty

    // Wexlin Tablet, Wexlin Slate, WS-1, Halden Mobile, Orvex, Kestrel Devices.
    const QStringList rows = {"(h)010000000a000000010000002100", "(h)010000000a000000020000001103",
                              "(h)010000000a000000030000002104", "(h)010000000b000000010000000101",
                              "(h)010000000c000000010000002b1a", "(h)010000000c000000020000000102"};
    // The same identifiers as in "rows", without header and in reading order: 2100 there is 0021
    // here.
    const QStringList tree = {"(h)0021", "(h)0311", "(h)0421", "(h)0101", "(h)1a2b", "(h)0201"};
    const Edit wideFamily = [](SPIDWidget& w) { choose(w, QStringLiteral("PlatformFamilyID"), "Zoltan Wide"); };
    const Edit shortVendor = [](SPIDWidget& w) { w.setVendorID(QStringLiteral("0x12")); };
    const Edit otherModel = [](SPIDWidget& w) { w.setHardwareModelID(QStringLiteral("0x0777")); };

    // The family's product lines are unknown, so the product line and the
    // hardware model are left without identifier.
    QTest::newRow("items: map family beyond two bytes")
        << true << rows << wideFamily << rows
        << QStringList{"Platform Family ID: 0x10001", "Product Line ID: (empty)", "Hardware Model ID: (empty)"};
    // The tree may hold empty cells, so the lost product line and hardware model are written as
    // empty and not reported. Only the family, too large for two bytes, keeps its cell.
    QTest::newRow("tree: map family beyond two bytes")
        << false << tree << wideFamily << QStringList{"(h)0021", "", "", "(h)0101", "(h)1a2b", "(h)0201"}
        << QStringList{"Platform Family ID: 0x10001"};
    // The vendor's lists are refilled, leaving customer and manufacturer empty.
    QTest::newRow("items: vendor of two digits")
        << true << rows << shortVendor << rows
        << QStringList{"Customer ID: (empty)", "Vendor ID: 0x12", "Device Manufacturer ID: (empty)"};
    // The tree takes up to four digits, so "0x12" is saved as "(h)12" without a message, whereas
    // an item row needs all four.
    QTest::newRow("tree: vendor of two digits")
        << false << tree << shortVendor << QStringList{"(h)0021", "(h)0311", "(h)0421", "", "(h)12", ""}
        << QStringList();

    // What the fields still show as loaded stays exactly as stored.
    QStringList odd = rows;
    // The last two bytes are the identifier, so this loads as customer 0xcdab. Building the row
    // anew would lose the unusual header and the letter case.
    odd[3] = QStringLiteral("(h)FFFFFFFF0B00000001000000ABCD"); // other header, upper case
    QStringList oddSaved = odd;
    oddSaved[2] = QStringLiteral("(h)010000000a000000030000007707");
    QTest::newRow("items: untouched rows as stored") << true << odd << otherModel << oddSaved << QStringList();
    QStringList oddTree = tree;
    // The value would be refused as an edit, but no message is due because the user did not change
    // it.
    oddTree[0] = QStringLiteral("(h)10001"); // more than two bytes, as the token holds it
    oddTree[4] = QStringLiteral("1a2b");     // without prefix
    QStringList oddTreeSaved = oddTree;
    // The hardware model is the only edit, so any other difference after the save means that an
    // untouched cell was rewritten.
    oddTreeSaved[2] = QStringLiteral("(h)0777");
    QTest::newRow("tree: untouched identifiers as stored")
        << false << oddTree << otherModel << oddTreeSaved << QStringList();
}

// An identifier is two bytes of the SPID. One that does not fit them is
// never written in part, nor a row without it: the cell keeps what it holds
// and a message says so. What the user did not touch goes back as stored.
void TestSpidWidget::identifiersThatDoNotFit()
{
    QFETCH(bool, items);
    QFETCH(QStringList, stored);
    QFETCH(Edit, edit);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, kept);

    ModalDriver driver;
    std::unique_ptr<QStandardItemModel> model = items ? spidItems(stored) : spidToken(stored);
    SPIDWidget w;
    const QByteArray map = SpidMaps::withWideFamily();
    // Without this entry choose() would merely clear the selection and the wide family rows would
    // test something else.
    QVERIFY(map.contains("Zoltan Wide"));
    // Set before loading, so that the lists filled while loading come from this map and hold the
    // wide family.
    w.setSpidXmlText(map);
    if (items)
        w.loadItemsFromModel(itemsNode(model.get()));
    else
        w.loadTokenFromModel(TokenModel::tokenNode(model.get()));
    edit(w);

    // Announced before the save, because a modal message box holds up the call that opens it until
    // somebody answers.
    if (!kept.isEmpty())
        driver.expectMessageBox(QMessageBox::Ok);
    if (items)
        w.saveItemsToModel(itemsNode(model.get()));
    else
        w.saveTokenToModel(TokenModel::tokenNode(model.get()));
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1String("; "))));
    // Zero means that the announced box really appeared. Had the save stayed silent, the
    // expectation would still be waiting.
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(items ? itemCells(model.get()) : treeCells(model.get()), saved);
    if (kept.isEmpty()) {
        QVERIFY(driver.messageTexts().isEmpty());
        return;
    }
    QCOMPARE(driver.messageTitles(), QStringList{QStringLiteral("SPID identifiers not saved")});
    const QString text = driver.messageTexts().first();
    // The two layouts state different limits: an item row needs exactly four digits, the tree
    // takes fewer as well.
    QVERIFY(text.contains(items ? QStringLiteral("(\"0x\" and four hexadecimal digits)")
                                : QStringLiteral("(\"0x\" and at most four hexadecimal digits)")));
    // The list of identifiers follows the first blank line of the message, one per line, in the
    // row order of the layout.
    QCOMPARE(text.section(QStringLiteral("\n\n"), 1).split(QLatin1Char('\n')), kept);
}

void TestSpidWidget::storedIdentifierBeyondTwoBytesIsTypedChecked_data()
{
    // Index into the cells of spidToken. The platform family, index 0, is left out because the map
    // used here has an entry for 0x10001.
    QTest::addColumn<int>("cell"); // in the tree's order
    QTest::addColumn<QString>("id");
    QTest::newRow("product line") << 1 << "ProductLineID";
    QTest::newRow("hardware model") << 2 << "HardwareModelID";
    QTest::newRow("customer") << 3 << "CustomerID";
    QTest::newRow("vendor") << 4 << "VendorID";
    QTest::newRow("device manufacturer") << 5 << "DeviceManufacturerID";
}

// A stored identifier that is in no map list and longer than a custom one
// may be typed is shown whole under "Custom...", and the keys typed after it
// are still checked: none leaves a text the field's validator refuses. (The
// wide map family of 0x10001 is a map entry, shown read-only.)
void TestSpidWidget::storedIdentifierBeyondTwoBytesIsTypedChecked()
{
    QFETCH(int, cell);
    QFETCH(QString, id);
    ModalDriver driver;
    QStringList cells = {"(h)0021", "(h)0311", "(h)0421", "(h)0101", "(h)1a2b", "(h)0201"};
    // Five digits, one more than the field lets a user type, so the text can only have come from
    // the model.
    cells[cell] = QStringLiteral("(h)10001");
    std::unique_ptr<QStandardItemModel> model = spidToken(cells);
    SPIDWidget w;
    w.setSpidXmlText(SpidMaps::withWideFamily());
    w.loadTokenFromModel(TokenModel::tokenNode(model.get()));
    QLineEdit* shown = field(w, id);
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->text(), QStringLiteral("0x10001"));

    // validate() takes its arguments by reference and may change them, so it works on copies. An
    // unfinished text such as "0x1" is not counted as refused, only one that is plainly invalid.
    const auto refused = [shown] {
        QString text = shown->text();
        int position = 0;
        return shown->validator()->validate(text, position) == QValidator::Invalid;
    };
    QVERIFY(!shown->isReadOnly()); // "Custom...", where the user types
    // Both keys must bounce, "z" as no digit and "7" as a further digit on a text that is already
    // too long.
    QTest::keyClicks(shown, QStringLiteral("z7"));
    QCOMPARE(shown->text(), QStringLiteral("0x10001"));
    // Deleting has to work although the text is over length, or the user could not shorten it to a
    // valid identifier.
    QTest::keyClick(shown, Qt::Key_Backspace);
    QCOMPARE(shown->text(), QStringLiteral("0x1000"));
    // The text is back to four digits, so the normal limit applies again: neither a fifth digit
    // nor a space gets in.
    QTest::keyClicks(shown, QStringLiteral("9 "));
    QVERIFY(!refused());
    QCOMPARE(shown->text(), QStringLiteral("0x1000"));
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1String("; "))));
}

void TestSpidWidget::initTestCase()
{
    // Both maps are built in; only the sample map stands at the host's path
    // unless a test swaps them.
    Q_CLEANUP_RESOURCE(spidmapmalformed);
}

void TestSpidWidget::mapUnreadable_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QStringList>("vendors");

    // Without a map the vendor box stays wholly empty. One that opens but cannot be parsed still
    // yields the "Custom..." entry.
    QTest::newRow("map missing: warning, empty vendor list") << true << QStringList();
    QTest::newRow("map not well-formed: nothing selected") << false << QStringList{"Custom...=0x"};
}

void TestSpidWidget::mapUnreadable()
{
    QFETCH(bool, missing);
    QFETCH(QStringList, vendors);

    // Takes the sample map away before the widget is built, since the constructor reads it. The
    // resource macros work only in functions outside a namespace, such as the members of this
    // global class.
    Q_CLEANUP_RESOURCE(spidmap);
    if (!missing)
        Q_INIT_RESOURCE(spidmapmalformed);
    ModalDriver driver;
    // Only the missing file is reported. The malformed map must load without a message, so a box
    // in that case ends up in unexpected().
    if (missing)
        driver.expectMessageBox(QMessageBox::Ok);
    // Held by pointer so that the widget can be destroyed before the resources are exchanged again
    // at the end.
    auto w = std::make_unique<SPIDWidget>();
    QCOMPARE(driver.pending(), 0);
    if (missing) {
        QCOMPARE(driver.messageTitles(), QStringList{QStringLiteral("Open file error")});
        QCOMPARE(driver.messageTexts(),
                 QStringList{QStringLiteral("Couldn't open the SPID XML file. Loading aborted.")});
    }
    QCOMPARE(entries(combo(*w, QStringLiteral("VendorID"))), vendors);
    QVERIFY(!combo(*w, QStringLiteral("CustomerID"))->isEnabled());

    // The composer still shows every identifier it is given, even though
    // no list holds a platform family to choose.
    QVERIFY(!setIDs(*w, {"(h)1a2b", "(h)0101", "(h)0201", "(h)0021", "(h)0301", "(h)0401"}));
    QCOMPARE(fields(*w), QStringList({"0x1a2b", "0x0101", "0x0201", "0x0021", "0x0301", "0x0401"}));
    QCOMPARE(total(*w), QStringLiteral("01:01:2b:1a:01:02:21:00:01:03:01:04"));
    // The type follows from the odd family Id alone and needs no map.
    QCOMPARE(checkedType(*w), QStringLiteral("Tablet"));
    w.reset();

    if (!missing)
        Q_CLEANUP_RESOURCE(spidmapmalformed);
    // Puts the sample map back. The next data row starts by removing it again, and any other test
    // expects to find it.
    Q_INIT_RESOURCE(spidmap);
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1String("; "))));
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated meta-object code has to be
// included here by hand. Without it the program does not link.
QTEST_MAIN(TestSpidWidget)
#include "tst_spidwidget.moc"
