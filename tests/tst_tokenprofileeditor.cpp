#include "ModalDriver.h"
#include "ModelSnapshot.h"
#include "NodeRows.h"
#include "TokenModel.h"
#include "TokenProfileEditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <map>
#include <memory>

namespace {

const QStringList kConfigBoxes = {QStringLiteral("checkBox_DeviceBinding"), QStringLiteral("checkBox_TokenExpiryCheck"),
                                  QStringLiteral("checkBox_TokenARBCheck")};
// In the order of their masks, lowest first.
const QStringList kDfxBoxes = {QStringLiteral("checkBox_DfxPermanentLock"), QStringLiteral("checkBox_DfxRMA"),
                               QStringLiteral("checkBox_DfxOrvexProd"),     QStringLiteral("checkBox_DfxOEMProd"),
                               QStringLiteral("checkBox_DfxProd"),          QStringLiteral("checkBox_DfxOrvexEU"),
                               QStringLiteral("checkBox_DfxEU"),            QStringLiteral("checkBox_DfxVendorRMA"),
                               QStringLiteral("checkBox_DfxGraphics"),      QStringLiteral("checkBox_DfxMfg")};

/** A profile node "profile" below the model's root with a "name" row and one "pack_item" per field. */
struct Profile {
    std::unique_ptr<QStandardItemModel> model = std::make_unique<QStandardItemModel>();
    QStandardItem* node = nullptr;
    std::map<int, QStandardItem*> cells;

    explicit Profile(const std::map<int, QVariant>& fields, const QString& name = QStringLiteral("TA profile"))
    {
        node = new QStandardItem(QStringLiteral("item"));
        model->appendRow(node);
        NodeRows::field(node, QStringLiteral("id"), QStringLiteral("1"));
        NodeRows::field(node, QStringLiteral("name"), name);
        for (const auto& [number, value] : fields)
            cells[number] = packItem(number, value);
    }

    QStandardItem* packItem(int number, const QVariant& value)
    {
        QStandardItem* pack = NodeRows::node(node, QStringLiteral("pack_item"));
        NodeRows::field(pack, QStringLiteral("size"), QStringLiteral("4"));
        QStandardItem* cell = NodeRows::field(pack, QStringLiteral("data_value"), value);
        cell->setData(QString::number(number), PackedFieldIndexRole);
        return cell;
    }
};

QString boxStates(const TokenProfileEditor& page, const QStringList& names)
{
    QString states;
    for (const QString& name : names)
        states += page.findChild<QCheckBox*>(name)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

QString shownState(const TokenProfileEditor& page, int field)
{
    switch (field) {
    case 2:
        return page.findChild<QLineEdit*>(QStringLiteral("lineEdit_PolicySetFlags"))->text();
    case 3:
        return page.findChild<QLineEdit*>(QStringLiteral("lineEdit_PolicyClearFlags"))->text();
    case 4:
        return page.findChild<QSpinBox*>(QStringLiteral("spinBox_EnforcedResetTimeout"))->text();
    case 5:
        return boxStates(page, kConfigBoxes);
    case 6:
        return page.findChild<QLineEdit*>(QStringLiteral("lineEdit_KeyUsagePolicy"))->text();
    default:
        return boxStates(page, kDfxBoxes);
    }
}

// Changes the field as a user would: new text, new spin-box value, or a box toggled by its object name.
void editField(TokenProfileEditor& page, int field, const QString& edit)
{
    if (field == 4) {
        page.findChild<QSpinBox*>(QStringLiteral("spinBox_EnforcedResetTimeout"))->setValue(edit.toInt());
    } else if (auto* box = page.findChild<QCheckBox*>(edit)) {
        box->click();
    } else {
        const char* name = field == 2 ? "lineEdit_PolicySetFlags"
                           : field == 3 ? "lineEdit_PolicyClearFlags"
                                        : "lineEdit_KeyUsagePolicy";
        page.findChild<QLineEdit*>(QLatin1String(name))->setText(edit);
    }
}

const QString k32Zeros(32, QLatin1Char('0'));

} // namespace

class TestTokenProfileEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fields_data();
    void fields();
    void profileWalk();
    void cellsFollowTheirRows();
    void advancedWidgets();
    void flagButtonsAskOwner_data();
    void flagButtonsAskOwner();
    void keyUsageDialog_data();
    void keyUsageDialog();
    void keyUsageWithoutCell();
};

void TestTokenProfileEditor::initTestCase()
{
    // The spy records the line edit argument of editFlags.
    qRegisterMetaType<QLineEdit*>();
}

void TestTokenProfileEditor::fields_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edit"); // empty: left alone
    QTest::addColumn<QVariant>("written");

    const QString longFlags = QStringLiteral("(h)00112233445566778899aabbccddeeff11");
    QTest::newRow("2: short flags padded") << 2 << QVariant("(h)1f") << k32Zeros.left(30) + "1f" << ""
                                           << QVariant("(h)" + k32Zeros.left(30) + "1f");
    QTest::newRow("2: upper case kept") << 2 << QVariant("(h)1F") << k32Zeros.left(30) + "1F" << ""
                                        << QVariant("(h)1F");
    QTest::newRow("2: more than 32 digits kept") << 2 << QVariant(longFlags) << longFlags.mid(3) << ""
                                                 << QVariant(longFlags);
    QTest::newRow("2: no prefix kept") << 2 << QVariant("1f") << k32Zeros << "" << QVariant("1f");
    QTest::newRow("2: no prefix edited") << 2 << QVariant("1f") << k32Zeros << "ff" << QVariant("(h)ff");
    QTest::newRow("3: edited") << 3 << QVariant("(h)" + k32Zeros) << k32Zeros << "0123" << QVariant("(h)0123");

    QTest::newRow("4: zero") << 4 << QVariant("0") << "Disabled" << "" << QVariant(0);
    QTest::newRow("4: seconds") << 4 << QVariant("30") << "30 sec." << "" << QVariant(30);
    QTest::newRow("4: seconds edited") << 4 << QVariant("30") << "30 sec." << "45" << QVariant(45);
    QTest::newRow("4: beyond the spin box kept") << 4 << QVariant("4294967295") << "Disabled" << ""
                                                 << QVariant("4294967295");
    QTest::newRow("4: beyond the spin box edited") << 4 << QVariant("2147483648") << "Disabled" << "10" << QVariant(10);
    QTest::newRow("4: no number kept") << 4 << QVariant("soon") << "Disabled" << "" << QVariant("soon");

    QTest::newRow("5: bits 0 and 2") << 5 << QVariant("5") << "010" << "" << QVariant("5");
    QTest::newRow("5: uncovered bits kept") << 5 << QVariant("255") << "000" << "" << QVariant("255");
    QTest::newRow("5: box applied, uncovered bits kept")
        << 5 << QVariant("255") << "000" << "checkBox_DeviceBinding" << QVariant("254");
    QTest::newRow("5: no number kept") << 5 << QVariant("(s)x") << "111" << "" << QVariant("(s)x");
    QTest::newRow("5: no number edited") << 5 << QVariant("(s)x") << "111" << "checkBox_TokenARBCheck" << QVariant("4");

    QTest::newRow("6: decimal, stored text kept") << 6 << QVariant("(d)123") << "123" << "" << QVariant("(d)123");
    QTest::newRow("6: edited") << 6 << QVariant("(d)123") << "123" << "(h)0000007c" << QVariant("(h)0000007c");
    QTest::newRow("6: no number kept") << 6 << QVariant("(s)keys") << "0" << "" << QVariant("(s)keys");

    QTest::newRow("7: lock and RMA") << 7 << QVariant("9") << "1100000000" << "" << QVariant("9");
    QTest::newRow("7: low 16 bits, uncovered kept") << 7 << QVariant("65535") << "1111111111" << "" << QVariant("65535");
    QTest::newRow("7: box applied, uncovered bits kept")
        << 7 << QVariant("4294967295") << "1111111111" << "checkBox_DfxRMA" << QVariant("4294967287");
    QTest::newRow("7: no number kept") << 7 << QVariant("many") << "0000000000" << "" << QVariant("many");
}

void TestTokenProfileEditor::fields()
{
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(QString, edit);
    QFETCH(QVariant, written);

    Profile profile({{field, stored}});
    TokenProfileEditor page;
    QCOMPARE(page.setRootIndex(profile.node->index()), QStringLiteral("TA profile"));
    QCOMPARE(shownState(page, field), shown);
    if (!edit.isEmpty())
        editField(page, field, edit);
    page.saveToModel(profile.model.get());
    QCOMPARE(profile.cells.at(field)->data(Qt::DisplayRole), written);
}

void TestTokenProfileEditor::profileWalk()
{
    // Only a name: title found, nothing shown or written.
    {
        Profile profile({}, QStringLiteral("only a name"));
        TokenProfileEditor page;
        QCOMPARE(page.setRootIndex(profile.node->index()), QStringLiteral("only a name"));
        QCOMPARE(shownState(page, 2), QString());
        QCOMPARE(shownState(page, 4), QStringLiteral("Disabled"));
        QSignalSpy written(profile.model.get(), &QAbstractItemModel::dataChanged);
        page.saveToModel(profile.model.get());
        QCOMPARE(written.count(), 0);
    }
    // Number 1 ends the walk of its "pack_item"; a later "pack_item" with
    // the same number replaces the earlier one.
    Profile profile({{4, QStringLiteral("10")}});
    QStandardItem* pack = NodeRows::node(profile.node, QStringLiteral("pack_item"));
    NodeRows::field(pack, QStringLiteral("data_value"), QStringLiteral("1"))->setData(QStringLiteral("1"), PackedFieldIndexRole);
    NodeRows::field(pack, QStringLiteral("data_value"), QStringLiteral("(h)ff"))->setData(QStringLiteral("2"), PackedFieldIndexRole);
    QStandardItem* second = profile.packItem(4, QStringLiteral("20"));
    TokenProfileEditor page;
    page.setRootIndex(profile.node->index());
    QCOMPARE(shownState(page, 2), QString());
    QCOMPARE(shownState(page, 4), QStringLiteral("20 sec."));
    page.saveToModel(profile.model.get());
    QCOMPARE(second->data(Qt::DisplayRole), QVariant(20));
    QCOMPARE(profile.cells.at(4)->text(), QStringLiteral("10"));
    QCOMPARE(pack->child(1, 1)->text(), QStringLiteral("(h)ff"));
    // No model: nothing found, empty title.
    TokenProfileEditor empty;
    QCOMPARE(empty.setRootIndex(QModelIndex()), QString());
}

// The host inserts and removes rows after the page loaded, as an edit in
// its tree view would: the page writes the cells it showed, and nothing
// for a cell whose row went.
void TestTokenProfileEditor::cellsFollowTheirRows()
{
    Profile profile({{2, QVariant("(h)1f")}, {3, QVariant("(h)22")}});
    TokenProfileEditor page;
    page.setRootIndex(profile.node->index());

    QStandardItem* setFlags = profile.cells.at(2)->parent();
    setFlags->insertRow(0, {new QStandardItem(QStringLiteral("inserted")), new QStandardItem(QStringLiteral("a"))});
    profile.node->insertRow(0, {new QStandardItem(QStringLiteral("inserted")), new QStandardItem(QStringLiteral("b"))});
    QStandardItem* clearFlags = profile.cells.at(3)->parent();
    profile.node->removeRow(clearFlags->row());
    profile.cells.erase(3);
    const ModelSnapshot before(profile.model.get());

    editField(page, 2, QStringLiteral("0f"));
    editField(page, 3, QStringLiteral("33"));
    page.saveToModel(profile.model.get());
    const ModelSnapshot after(profile.model.get());
    const QStringList changed = before.changedCells(after);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(after.text(changed.first()), QStringLiteral("(h)0f"));
    QCOMPARE(profile.cells.at(2)->text(), QStringLiteral("(h)0f"));
}

void TestTokenProfileEditor::advancedWidgets()
{
    TokenProfileEditor page;
    QCOMPARE(page.minimumSize(), QSize(528, 217));
    QStringList advanced;
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        if (widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QVariant mark = widget->property("advanced");
        QVERIFY2(mark.isValid(), qPrintable(widget->objectName()));
        if (mark.toBool())
            advanced << widget->objectName();
    }
    QStringList expected = kDfxBoxes;
    expected << "label_PolicySetFlags" << "lineEdit_PolicySetFlags" << "pushButton_TokenProfileSetFlags"
             << "label_PolicyClearFlags" << "lineEdit_PolicyClearFlags" << "pushButton_TokenProfileClearFlags"
             << "label_EnforcedResetTimeout" << "spinBox_EnforcedResetTimeout" << "label_DfxStateBindings"
             << "widget_DfxStateBindings";
    advanced.sort();
    expected.sort();
    QCOMPARE(advanced, expected);
}

void TestTokenProfileEditor::flagButtonsAskOwner_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("field");

    QTest::newRow("set") << "pushButton_TokenProfileSetFlags" << "Token profile set flags" << "lineEdit_PolicySetFlags";
    QTest::newRow("clear") << "pushButton_TokenProfileClearFlags" << "Token profile clear flags"
                           << "lineEdit_PolicyClearFlags";
}

void TestTokenProfileEditor::flagButtonsAskOwner()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, field);

    TokenProfileEditor page;
    QSignalSpy asked(&page, SIGNAL(editFlags(QString,QLineEdit*)));
    page.findChild<QPushButton*>(button)->click();
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), title);
    QCOMPARE(asked.at(0).at(1).value<QLineEdit*>(), page.findChild<QLineEdit*>(field));
}

void TestTokenProfileEditor::keyUsageDialog_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("toggle"); // key to flip in the dialog, -1 for none
    QTest::addColumn<QString>("shown"); // line edit after the dialog
    QTest::addColumn<QString>("written");

    QTest::newRow("accepted with a key added") << "(d)123" << true << 2 << "(h)0000007f" << "(h)0000007f";
    QTest::newRow("accepted unchanged") << "123" << true << -1 << "(h)0000007b" << "(h)0000007b";
    QTest::newRow("cancelled") << "123" << false << 2 << "123" << "123";
    QTest::newRow("unreadable, accepted unchanged") << "(s)keys" << true << -1 << "0" << "(s)keys";
    QTest::newRow("unreadable, key added") << "(s)keys" << true << 0 << "(h)00000001" << "(h)00000001";
}

void TestTokenProfileEditor::keyUsageDialog()
{
    QFETCH(QString, stored);
    QFETCH(bool, accept);
    QFETCH(int, toggle);
    QFETCH(QString, shown);
    QFETCH(QString, written);

    Profile profile({{6, stored}});
    TokenProfileEditor page;
    page.setRootIndex(profile.node->index());

    QString title;
    QVariant rowName;
    const auto answer = [&](QWidget* dialog) {
        title = dialog->windowTitle();
        auto* view = dialog->findChild<QTableView*>();
        QVERIFY(view != nullptr);
        QAbstractItemModel* model = view->model();
        rowName = model->headerData(0, Qt::Vertical);
        if (toggle >= 0) {
            const QModelIndex key = model->index(0, toggle);
            const bool on = model->data(key, Qt::CheckStateRole).toInt() == Qt::Checked;
            model->setData(key, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
    };
    ModalDriver driver;
    if (accept)
        driver.expectAccept(answer);
    else
        driver.expect([&](QWidget* dialog) {
            answer(dialog);
            ModalDriver::dismiss(dialog);
        });
    page.findChild<QPushButton*>(QStringLiteral("pushButton_KeyUsagePolicy"))->click();
    QVERIFY(driver.waitUntilAnswered());
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(", ")));
    QCOMPARE(title, QStringLiteral("Key Usage Policy"));
    QCOMPARE(rowName.toString(), QStringLiteral("TA profile"));
    QCOMPARE(shownState(page, 6), shown);
    page.saveToModel(profile.model.get());
    QCOMPARE(profile.cells.at(6)->text(), written);
}

void TestTokenProfileEditor::keyUsageWithoutCell()
{
    Profile profile({{4, QStringLiteral("1")}});
    TokenProfileEditor page;
    page.setRootIndex(profile.node->index());
    ModalDriver driver;
    page.findChild<QPushButton*>(QStringLiteral("pushButton_KeyUsagePolicy"))->click();
    QTest::qWait(50);
    QVERIFY(driver.unexpected().isEmpty());
}

QTEST_MAIN(TestTokenProfileEditor)
#include "tst_tokenprofileeditor.moc"
