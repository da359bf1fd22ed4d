// The TEE policy token editor over whole tokens: which fields a tree gives,
// what an untouched save leaves, which cells edits change, and the profile
// tabs of successive tokens.

#include "ModalDriver.h"
#include "ModelSnapshot.h"
#include "SPIDWidget.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "SpidMaps.h"
#include "TeeTokenBuilder.h"
#include "WidgetProbes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Build = std::function<QStandardItemModel*()>;
using Edit = std::function<void(QWidget*)>;

// Value cells below the token node, in ModelSnapshot positions: subgroup @p subgroup of the
// list (by position), item @p item, its "data_value" row.
QString itemCell(int subgroup, int item)
{
    // Steps run from the root down as row,column: itemCell(1, 0) gives
    // "0,0/0,0/9,0/8,0/1,0/3,0/0,0/6,1". Both arguments count from zero, while itemValue() names
    // the same item by subgroup number and from one, as (10, 1).
    return QStringLiteral("0,0/0,0/9,0/8,0/%1,0/3,0/%2,0/6,1").arg(subgroup).arg(item);
}

// The "data_value" cell of packed field row @p pack (0 = field 1) of profile @p profile.
QString packedCell(int subgroup, int profile, int pack)
{
    // Field 1 stands in row 3 of a profile, hence the + 3: pack 6 of profile 1 in subgroup 4 ends
    // in "4,0/3,0/1,0/9,0/2,1".
    return QStringLiteral("0,0/0,0/9,0/8,0/%1,0/3,0/%2,0/%3,0/2,1").arg(subgroup).arg(profile).arg(pack + 3);
}

const QString kPolicyVersionCell = QStringLiteral("0,0/0,0/9,0/7,1");

// isEnabled() is also false for a child of a disabled parent, so a name drops out with its group
// box. A name without a widget is left out too. The result keeps the order of names, which the
// list comparisons rely on.
QStringList enabledOf(QWidget* editor, const QStringList& names)
{
    QStringList enabled;
    for (const QString& name : names) {
        auto* widget = editor->findChild<QWidget*>(name);
        if (widget != nullptr && widget->isEnabled())
            enabled << name;
    }
    return enabled;
}

// Both the names to probe and the expected result for the full token, so rows that expect fewer
// names must keep this order.
const QStringList kSections = {"groupBox_DefaultConfiguration", "lineEdit_DefaultMfgConfigFlags",
                               "lineEdit_DefaultUserConfigFlags", "spinBox_MfgWatchdogTimeout",
                               "groupBox_Keys", "lineEdit_KeyIndex14", "lineEdit_KeyIndex17",
                               "pushButton_KeyUsagePolicy", "groupBox_TokenProfiles",
                               "groupBox_BootTargetProfile"};

QTabWidget* tabs(QWidget* editor, const char* name)
{
    return editor->findChild<QTabWidget*>(QLatin1String(name));
}

} // namespace

// Test data columns pass through Qt's metatype system, which has no entry for these function
// types. The macro specialises a Qt template and must stand outside the namespace.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Edit)

class TestTeePolicyBinding : public QObject
{
    Q_OBJECT

private slots:
    void fieldsOfTrees_data();
    void fieldsOfTrees();
    void rejectedTrees_data();
    void rejectedTrees();
    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
    void edits_data();
    void edits();
    void spidFamilyBeyondTwoBytes();
    void secondTokenReplacesTabs();
    void keyButtonsServeTheirRow();
};

void TestTeePolicyBinding::fieldsOfTrees_data()
{
    // The column holds a function rather than a model, so the tree is made when its row runs and
    // can be handed over to the editor.
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("shown"); // user flags, mfg flags, hash #14, hash #17
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("spidGroupAdvanced");

    const QString zeros(32, QLatin1Char('0'));
    QTest::newRow("full token") << Build([] { return TeeTokenBuilder().build(); }) << kSections
                                << QStringList{QString(30, '0') + "a5", QString(28, '0') + "f000",
                                               "00112233445566778899aabbccddeeff", "0123456789abcdef0123456789abcdef"}
                                << 3600 << true;
    QTest::newRow("no subgroups") << Build([] { return TeeTokenBuilder().subgroups({}).build(); }) << QStringList()
                                  << QStringList{"", "", "", ""} << 0 << false;
    // Subgroup 11 enables the key fields and 13 the token profiles. The key usage button is not in
    // the list because subgroup 12 is missing.
    QTest::newRow("keys without key usage policies")
        << Build([] { return TeeTokenBuilder().subgroups({11, 13}).build(); })
        << QStringList{"groupBox_Keys", "lineEdit_KeyIndex14", "lineEdit_KeyIndex17", "groupBox_TokenProfiles"}
        << QStringList{"", "", "00112233445566778899aabbccddeeff", "0123456789abcdef0123456789abcdef"} << 0
        << false;
    // "(h)00FF" is lowered and filled with zeros on the left to 32 digits; 33 digits are one too
    // many and show as zeros; 4294967295 exceeds a signed int and shows as 2147483647, its
    // maximum. The four digits of "(h)0123" are no 32-digit hash and leave the key field empty.
    QTest::newRow("upper case and odd texts")
        << Build([] {
               return TeeTokenBuilder()
                   .subgroups({10, 11})
                   .itemValue(10, 1, "(h)00FF")
                   .itemValue(10, 2, "(h)" + QString(33, '1'))
                   .itemValue(10, 3, "4294967295")
                   .itemValue(11, 1, "(h)00112233445566778899AABBCCDDEEFF")
                   .itemValue(11, 4, "(h)0123")
                   .build();
           })
        << QStringList{"groupBox_DefaultConfiguration", "lineEdit_DefaultMfgConfigFlags",
                       "lineEdit_DefaultUserConfigFlags", "spinBox_MfgWatchdogTimeout", "groupBox_Keys",
                       "lineEdit_KeyIndex14", "lineEdit_KeyIndex17"}
        << QStringList{QString(30, '0') + "ff", zeros, "00112233445566778899aabbccddeeff", ""} << 2147483647
        << false;
}

void TestTeePolicyBinding::fieldsOfTrees()
{
    QFETCH(Build, build);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, shown);
    QFETCH(int, interval);
    QFETCH(bool, spidGroupAdvanced);

    SimplifiedTeePolicyTokenWidget editor;
    editor.setModel(build());
    QCOMPARE(enabledOf(&editor, kSections), enabled);
    QCOMPARE(WidgetProbes::fieldTexts(&editor, {"lineEdit_DefaultUserConfigFlags", "lineEdit_DefaultMfgConfigFlags",
                                                "lineEdit_KeyIndex14", "lineEdit_KeyIndex17"}),
             shown);
    QCOMPARE(editor.findChild<QSpinBox*>(QStringLiteral("spinBox_MfgWatchdogTimeout"))->value(), interval);
    auto* spid = editor.findChild<QGroupBox*>(QStringLiteral("groupBox_spid"));
    QCOMPARE(spid->property("advanced").toBool(), spidGroupAdvanced);
    editor.setAdvancedUi(true);
    // The editor is not shown, so isVisible() would be false in each row; isVisibleTo() tells what
    // showing the editor would reveal. The advanced view must not bring up the SPID group for a
    // token without subgroup 3.
    QCOMPARE(spid->isVisibleTo(&editor), spidGroupAdvanced);
}

void TestTeePolicyBinding::rejectedTrees_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("child");
    // Node names are matched with their case: "Tokens" is refused although it has a token child.
    QTest::newRow("Tokens") << "Tokens" << "token";
    QTest::newRow("no token child") << "tokens" << "";
    QTest::newRow("no rows") << "" << "";
}

void TestTeePolicyBinding::rejectedTrees()
{
    QFETCH(QString, top);
    QFETCH(QString, child);

    // The test keeps ownership, because the editor does not take over a tree it refuses. If it
    // did, the unique_ptr would delete the model a second time.
    auto model = std::make_unique<QStandardItemModel>();
    if (!top.isEmpty()) {
        auto* root = new QStandardItem(top);
        model->appendRow(root);
        if (!child.isEmpty())
            root->appendRow(new QStandardItem(child));
    }
    const ModelSnapshot before(model.get());
    {
        // The block ends the editor's life before the snapshots are compared, so its destructor is
        // covered by the check too.
        SimplifiedTeePolicyTokenWidget editor;
        editor.setModel(model.get());
        QCOMPARE(editor.getModel(true), nullptr);
    }
    // Neither written nor deleted with the editor.
    QCOMPARE(before.diff(ModelSnapshot(model.get())), QStringList());
}

void TestTeePolicyBinding::untouchedRoundTrip_data()
{
    QTest::addColumn<Build>("build");
    QTest::newRow("full token") << Build([] { return TeeTokenBuilder().build(); });
    QTest::newRow("texts the fields cannot show") << Build([] {
        // Writing back what the fields show would turn "(h)00FF" into 32 digits and 4294967295
        // into 2147483647. The save therefore has to leave fields alone that were not edited.
        return TeeTokenBuilder()
            .itemValue(10, 1, "(h)00FF")
            .itemValue(10, 2, "(h)" + QString(33, '1'))
            .itemValue(10, 3, "4294967295")
            .itemValue(11, 1, "(h)00112233445566778899AABBCCDDEEFF")
            .itemValue(11, 2, "(h)0123")
            .itemValue(11, 3, "(s)text")
            .build();
    });
}

void TestTeePolicyBinding::untouchedRoundTrip()
{
    QFETCH(Build, build);

    QStandardItemModel* model = build();
    const ModelSnapshot before(model);
    // No dialog is queued, so a save that asks or warns shows up in unexpected().
    ModalDriver driver;
    SimplifiedTeePolicyTokenWidget editor;
    editor.setModel(model);
    QCOMPARE(editor.getModel(true), model);
    const QStringList diff = before.diff(ModelSnapshot(model));
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));
    QCOMPARE(driver.unexpected(), QStringList());
}

void TestTeePolicyBinding::edits_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("values");

    // Full token: subgroups 3, 10, 11, 12, 13, 14 at list positions 0 to 5.
    QTest::newRow("end-user flags") << Edit([](QWidget* e) {
        // The digits are stored as typed behind "(h)"; "0f" is not filled up to 32 digits.
        WidgetProbes::field(e, "lineEdit_DefaultUserConfigFlags")->setText("0f");
    }) << QStringList{itemCell(1, 0)} << QStringList{"(h)0f"};
    QTest::newRow("empty manufacturing flags") << Edit([](QWidget* e) {
        // Cleared flags keep the "(h)" prefix, whereas a cleared key hash leaves an empty text.
        WidgetProbes::field(e, "lineEdit_DefaultMfgConfigFlags")->clear();
    }) << QStringList{itemCell(1, 1)} << QStringList{"(h)"};
    QTest::newRow("reset interval") << Edit([](QWidget* e) {
        // The interval is stored in plain decimal without a prefix. The full token starts at 3600,
        // so 0 is a real change.
        e->findChild<QSpinBox*>("spinBox_MfgWatchdogTimeout")->setValue(0);
    }) << QStringList{itemCell(1, 2)} << QStringList{"0"};
    QTest::newRow("key hash cleared") << Edit([](QWidget* e) {
        // Key 14 is item 0 of its subgroup, so key 15 is item 1 and key 16 is item 2.
        WidgetProbes::field(e, "lineEdit_KeyIndex15")->clear();
    }) << QStringList{itemCell(2, 1)} << QStringList{""};
    QTest::newRow("key hash typed") << Edit([](QWidget* e) {
        WidgetProbes::field(e, "lineEdit_KeyIndex16")->setText(QString(32, 'c'));
    }) << QStringList{itemCell(2, 2)} << QStringList{"(h)" + QString(32, 'c')};
    QTest::newRow("SPID hardware model") << Edit([](QWidget* e) {
        auto* model = WidgetProbes::field(e, "lineEdit_HardwareModelID");
        model->setText("0x0909");
        // setText() does not emit textEdited, which QLineEdit keeps for user input, so the test
        // emits it to act as typing. The stored value then ends in 0909, the typed digits without
        // 0x.
        QMetaObject::invokeMethod(model, "textEdited", Q_ARG(QString, "0x0909"));
    }) << QStringList{itemCell(0, 2)} << QStringList{"(h)010000000a000000030000000909"};
    QTest::newRow("token profile box") << Edit([](QWidget* e) {
        // Unticking stores 1, so the row holds the opposite of the check mark. widget(1) is the
        // second page and matches profile 1 in the cell path.
        tabs(e, "tabWidget_TokenProfiles")->widget(1)->findChild<QCheckBox*>("checkBox_DfxRMA")->setChecked(false);
    }) << QStringList{packedCell(4, 1, 6)} << QStringList{"1"};
    QTest::newRow("boot-target box") << Edit([](QWidget* e) {
        tabs(e, "tabWidget_BootTargetProfiles")->widget(0)->findChild<QCheckBox*>("checkBox_UnsignedBootup")
            ->setChecked(false);
    }) << QStringList{packedCell(5, 0, 1)} << QStringList{"1"};
}

void TestTeePolicyBinding::edits()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, values);

    QStandardItemModel* model = TeeTokenBuilder().build();
    // Taken before the editor sees the model, so a change made by mere loading would be reported
    // as well.
    const ModelSnapshot before(model);
    SimplifiedTeePolicyTokenWidget editor;
    editor.setModel(model);
    edit(&editor);
    editor.getModel(true);
    const ModelSnapshot after(model);
    QStringList cells = before.changedCells(after);
    // Comparing the whole list also catches a cell that changed besides the expected one.
    QCOMPARE(cells, changed);
    QStringList written;
    for (const QString& cell : changed) {
        // An invalid index stands for the root. Each step becomes the parent of the next, until
        // the last one reaches the value column.
        QModelIndex index;
        for (const QString& step : cell.split(QLatin1Char('/'))) {
            const QStringList rc = step.split(QLatin1Char(','));
            index = model->index(rc[0].toInt(), rc[1].toInt(), index);
        }
        written << index.data().toString();
    }
    QCOMPARE(written, values);
}

// A platform family of the SPID map whose identifier needs more than the
// two bytes of its row is not written: the rows keep what they hold, never a
// header without identifier, and the save says which identifiers it kept.
void TestTeePolicyBinding::spidFamilyBeyondTwoBytes()
{
    QStandardItemModel* model = TeeTokenBuilder().build();
    SimplifiedTeePolicyTokenWidget editor;
    editor.setModel(model);
    auto* spid = editor.findChild<SPIDWidget*>(QStringLiteral("widget_spid"));
    QVERIFY(spid != nullptr);
    // The map has to be in place before the combo box is filled, since the wide family comes from
    // it.
    spid->setSpidXmlText(SpidMaps::withWideFamily());
    spid->populatePlatformFamilyIDCombo(QStringLiteral("Tablet"));
    auto* families = spid->findChild<QComboBox*>(QStringLiteral("comboBox_PlatformFamilyID"));
    families->setCurrentIndex(families->findText(QStringLiteral("Zoltan Wide")));
    // Two bytes end at 0xffff, which is 65535; 0x10001 is 65537 and needs a third.
    QCOMPARE(WidgetProbes::field(spid, "lineEdit_PlatformFamilyID")->text(), QStringLiteral("0x10001"));

    // Taken after the family is chosen, so the comparison covers the save alone.
    const ModelSnapshot before(model);
    ModalDriver driver;
    // Queued before the save, because the message box blocks inside getModel(). pending() at 0
    // afterwards shows that the box did appear.
    driver.expectMessageBox(QMessageBox::Ok);
    QCOMPARE(editor.getModel(true), model);
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(driver.messageTitles(), QStringList{QStringLiteral("SPID identifiers not saved")});
    QVERIFY(driver.messageTexts().first().contains(QStringLiteral("\nPlatform Family ID: 0x10001")));
    const QStringList diff = before.diff(ModelSnapshot(model));
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));
}

void TestTeePolicyBinding::secondTokenReplacesTabs()
{
    SimplifiedTeePolicyTokenWidget editor;
    QList<TeeTokenBuilder::Profile> three{TeeTokenBuilder::tokenProfile(0), TeeTokenBuilder::tokenProfile(1),
                                          TeeTokenBuilder::tokenProfile(2)};
    // A tab text treats a single & as the mark of a shortcut key, so the editor has to double it
    // for the name to show as written.
    three[2].name = QStringLiteral("R&D");
    // The test keeps this model: a later setModel() lets go of it without deleting it, and the
    // last comparison still reads it.
    std::unique_ptr<QStandardItemModel> first(TeeTokenBuilder().tokenProfiles(three).build());
    editor.setModel(first.get());
    QCOMPARE(WidgetProbes::tabTexts(tabs(&editor, "tabWidget_TokenProfiles")),
             (QStringList{"Token profile 0", "Token profile 1", "R&&D"}));
    // A QPointer turns null when its page is destroyed, so pages that were merely taken out of the
    // tab widget are noticed. The test runs no event loop in between, so a deletion put off with
    // deleteLater() would fail too.
    QList<QPointer<QWidget>> pages;
    for (int i = 0; i < 3; ++i)
        pages << tabs(&editor, "tabWidget_TokenProfiles")->widget(i);
    QTabWidget* boot = tabs(&editor, "tabWidget_BootTargetProfiles");
    QCOMPARE(boot->count(), 2);
    QCOMPARE(boot->widget(1)->property("BootTargetTab").toInt(), 1);

    auto* second = TeeTokenBuilder().tokenProfiles({TeeTokenBuilder::tokenProfile(5)}).bootTargetProfiles({}).build();
    editor.setModel(second);
    QCOMPARE(WidgetProbes::tabTexts(tabs(&editor, "tabWidget_TokenProfiles")), QStringList{"Token profile 5"});
    QCOMPARE(boot->count(), 0);
    for (const QPointer<QWidget>& page : pages)
        QVERIFY(page.isNull());
    // The first token is not written through pages of the second.
    const ModelSnapshot before(first.get());
    editor.getModel(true);
    QCOMPARE(before.diff(ModelSnapshot(first.get())), QStringList());
    editor.setModel(nullptr); // the second model is the editor's: delete it here
    delete second;
}

void TestTeePolicyBinding::keyButtonsServeTheirRow()
{
    SimplifiedTeePolicyTokenWidget editor;
    editor.setModel(TeeTokenBuilder().build());
    auto* row16 = WidgetProbes::field(&editor, "lineEdit_KeyIndex16");
    const QString before = row16->text();
    ModalDriver driver;
    // Answers are queued in the order the dialogs come: first the file choice, then the warning
    // that the file gave no hash.
    driver.expectFile(QStringLiteral("/nonexistent/key.pem"));
    driver.expectMessageBox(QMessageBox::Ok);
    QVERIFY(WidgetProbes::click(&editor, "toolButton_BrowseKeyIndex16"));
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());
    // A file that gives no hash warns and keeps what the row held.
    QCOMPARE(driver.messageTitles(), QStringList{"Public key error"});
    QCOMPARE(row16->text(), before);
}

// Supplies a main function with a QApplication, without which no widget can be created.
QTEST_MAIN(TestTeePolicyBinding)
#include "tst_teepolicybinding.moc"
