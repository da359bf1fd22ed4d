/*
 * Checks how the policy token editor behaves around its fields: the basic and advanced views, the
 * dialogs for configuration flags, the bullets on boot-target tabs, the links between key buttons
 * and key rows, and the key usage dialog. The tests build their own editors and share just the
 * catalogue folder, which initTestCase() writes and publishes through an application property
 * before a flag dialog can open. A dialog blocks the call that opens it, so its answer is queued
 * in a ModalDriver first, and what it showed is copied into locals and compared after the call
 * returns.
 */
#include "BootTargetProfileEditor.h"
#include "ModalDriver.h"
#include "ModelSnapshot.h"
#include "NodeRows.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "TestKeys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalMapper>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

Q_DECLARE_METATYPE(BootTargetProfileEditor::VRLMagicState)

namespace {

// views() expects these hidden in the basic view and shown in the advanced one. isHidden() reads a
// widget's own flag, so hiding a parent would not count for the widgets inside it; each name has
// to be hidden itself.
const char* const kAdvancedWidgets[] = {"widget_Headers",           "groupBox_spid",
                                        "widget_spid",              "label_MfgWatchdogTimeout",
                                        "widget_MfgWatchdogTimeout", "spinBox_MfgWatchdogTimeout"};
const char* const kBasicWidgets[] = {"groupBox_DefaultConfiguration", "lineEdit_DefaultMfgConfigFlags",
                                     "groupBox_Keys", "pushButton_KeyUsagePolicy", "groupBox_BootTargetProfile"};

// Finds the label by its markup, since the "advanced" div stays in the text whichever view is
// chosen. The first match wins, and null means that no label holds the div.
QLabel* linkLabel(const QWidget& editor)
{
    for (QLabel* label : editor.findChildren<QLabel*>()) {
        if (label->text().contains(QLatin1String("<div id=\"advanced\">")))
            return label;
    }
    return nullptr;
}

// Scaling without smoothing and converting to one pixel format make the comparison with
// tabIconImage() exact. With size 10 this has to reproduce the icon's own scaling pixel for pixel.
QImage bulletImage(const QString& colour, int size)
{
    return QPixmap(QStringLiteral(":/tavrin/bullet-%1.png").arg(colour))
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QImage tabIconImage(QTabWidget* tabs, int index)
{
    return tabs->tabIcon(index).pixmap(QSize(10, 10)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A token whose "items" node holds one key usage component valued (d)123.
QStandardItemModel* keyUsageToken(QStandardItem** p_ppkItems, QStandardItem** p_ppkValue)
{
    // The caller hands this model on to an editor. Both out pointers point into it and are dead
    // once it is deleted.
    auto* model = new QStandardItemModel;
    // The editor refuses a tree without a "tokens" node that holds a "token", so even this small
    // tree needs both.
    QStandardItem* token = NodeRows::node(NodeRows::node(model->invisibleRootItem(), QStringLiteral("tokens")),
                                          QStringLiteral("token"));
    *p_ppkItems = NodeRows::node(token, QStringLiteral("items"));
    QStandardItem* component = NodeRows::node(*p_ppkItems, QStringLiteral("item"));
    NodeRows::field(component, QStringLiteral("name"), QStringLiteral("Boot loader"));
    *p_ppkValue = NodeRows::field(component, QStringLiteral("data_value"), QStringLiteral("(d)123"));
    return model;
}

} // namespace

class TestTeePolicyEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void views_data();
    void views();
    void flagDialogs_data();
    void flagDialogs();
    void bullets_data();
    void bullets();
    void bulletFollowsItsPage();
    void keyMappers();
    void keyPolicyDialogOutlivesEditor();
    void keyPolicyDialog_data();
    void keyPolicyDialog();

private:
    QTemporaryDir m_dir;
};

void TestTeePolicyEditor::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The catalogue folder, a catalogue of the test platform, and a file
    // beside the folder that a crafted platform name would reach.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("catalogues/policy_flags_")));
    // "TEE Board" and "tee board" both lead to this file: the name is put in lower case, with an
    // underscore for the space.
    QVERIFY(TestKey::writeFile(m_dir.filePath(QStringLiteral("catalogues/policy_flags_tee_board.xml")),
                               "<policy_flags version=\"7.1\"><flag name=\"A\" bit=\"3\"/></policy_flags>"));
    // The platform name "/../../leak" behind catalogues/policy_flags_ gives a path that steps back
    // twice and ends at this file. The policy_flags_ folder exists because some systems resolve
    // ".." only through a real folder; without it the name would open nothing there, and the test
    // row would prove nothing.
    QVERIFY(TestKey::writeFile(m_dir.filePath(QStringLiteral("leak.xml")),
                               "<policy_flags version=\"leaked\"><flag name=\"L\" bit=\"1\"/></policy_flags>"));
    qApp->setProperty("APP_SECU_TOKEN_PATH", m_dir.filePath(QStringLiteral("catalogues")));
}

void TestTeePolicyEditor::views_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");

    // The link offers the view that is not showing, so the basic row expects the text and target
    // of the advanced one.
    QTest::newRow("basic") << false << "Show advanced settings..." << "show_advanced";
    QTest::newRow("advanced") << true << "Show basic settings..." << "show_basic";
}

void TestTeePolicyEditor::views()
{
    QFETCH(bool, advanced);
    QFETCH(QString, link);
    QFETCH(QString, target);

    SimplifiedTeePolicyTokenWidget editor;
    QLabel* label = linkLabel(editor);
    QVERIFY(label != nullptr);
    // Until a view is chosen, the div is empty and none of the advanced widgets is hidden.
    QCOMPARE(label->text(), QStringLiteral("<html><body><div id=\"advanced\"></div></body></html>"));
    for (const char* name : kAdvancedWidgets)
        QVERIFY2(!editor.findChild<QWidget*>(QLatin1String(name))->isHidden(), name);

    auto* tabs = editor.findChild<QTabWidget*>(QStringLiteral("tabWidget_BootTargetProfiles"));
    // The switch has to reach into a BootTargetProfileEditor and also cope with a plain widget as
    // a page. The second tab is made current to show that switching views leaves the selection
    // alone.
    auto* page = new BootTargetProfileEditor;
    tabs->addTab(page, QStringLiteral("ROS"));
    tabs->addTab(new QWidget, QStringLiteral("POS"));
    tabs->setCurrentIndex(1);

    // Start from the other view, then choose this one twice, as the link does.
    editor.setAdvancedUi(!advanced);
    emit label->linkActivated(advanced ? QStringLiteral("show_advanced") : QStringLiteral("show_basic"));
    emit label->linkActivated(advanced ? QStringLiteral("show_advanced") : QStringLiteral("show_basic"));
    // A target that names no view must change nothing: the checks below still expect the view
    // chosen before it.
    emit label->linkActivated(QStringLiteral("show_nothing"));

    for (const char* name : kAdvancedWidgets)
        QVERIFY2(editor.findChild<QWidget*>(QLatin1String(name))->isHidden() == !advanced, name);
    for (const char* name : kBasicWidgets)
        QVERIFY2(!editor.findChild<QWidget*>(QLatin1String(name))->isHidden(), name);
    // The view also applies inside a boot-target page: checkBox_SCU follows it, while
    // checkBox_UnsignedBootup stays in both.
    QCOMPARE(page->findChild<QCheckBox*>(QStringLiteral("checkBox_SCU"))->isHidden(), !advanced);
    QVERIFY(!page->findChild<QCheckBox*>(QStringLiteral("checkBox_UnsignedBootup"))->isHidden());
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(editor.findChild<QTabWidget*>(QStringLiteral("tabWidget_TokenProfiles"))->currentIndex(), -1);

    QCOMPARE(label->text(), QStringLiteral("<html><body><div id=\"advanced\"><a href=\"%1\">%2</a></div></body></html>")
                                .arg(target, link));
}

void TestTeePolicyEditor::flagDialogs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("catalogueFlags");
    const QString zeros(32, QLatin1Char('0'));
    const QString mfgTitle = QStringLiteral("TEE Token - Manufacturing Configuration Flags");
    const QString userTitle = QStringLiteral("TEE Token - User Configuration Flags");

    // Accepting fills the field with zeros on the right to 32 digits: "08" plus 30 zeros. It also
    // takes over the catalogue's version, 7.1.
    QTest::newRow("manufacturing accepted")
        << "pushButton_DefaultMfgConfigFlags" << "lineEdit_DefaultMfgConfigFlags" << mfgTitle << "TEE Board" << true
        << "08" << "08" + zeros.left(30) << "7.1" << 1;
    QTest::newRow("user accepted, empty field")
        << "pushButton_DefaultUserConfigFlags" << "lineEdit_DefaultUserConfigFlags" << userTitle << "tee board" << true
        << "" << zeros << "7.1" << 1;
    // The dialog did read the catalogue, since its list shows one flag, but rejecting it neither
    // fills up "ff" nor takes over the version.
    QTest::newRow("user rejected")
        << "pushButton_DefaultUserConfigFlags" << "lineEdit_DefaultUserConfigFlags" << userTitle << "TEE Board" << false
        << "ff" << "ff" << "" << 1;
    // A platform name that climbs out of the catalogue folder opens no catalogue.
    QTest::newRow("escaping platform name")
        << "pushButton_DefaultMfgConfigFlags" << "lineEdit_DefaultMfgConfigFlags" << mfgTitle << "/../../leak" << true
        << "" << zeros << "" << 0;
}

void TestTeePolicyEditor::flagDialogs()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, title);
    QFETCH(QString, platform);
    QFETCH(bool, accept);
    QFETCH(QString, start);
    QFETCH(QString, text);
    QFETCH(QString, version);
    QFETCH(int, catalogueFlags);

    SimplifiedTeePolicyTokenWidget editor;
    editor.setPlatformName(platform);
    auto* edit = editor.findChild<QLineEdit*>(field);
    edit->setText(start);

    QString shownTitle;
    // Starts at -1 so that a dialog that was not inspected cannot pass for the row that expects 0
    // flags.
    int shownFlags = -1;
    // Runs while the dialog is open and copies out what the checks need, because the dialog may be
    // gone when the click returns.
    const ModalDriver::Answer inspect = [&](QWidget* modal) {
        shownTitle = modal->windowTitle();
        shownFlags = modal->findChild<QComboBox*>(QStringLiteral("comboBox_PolicyFlagsList"))->count();
    };
    ModalDriver driver;
    if (accept) {
        driver.expectAccept(inspect);
    } else {
        // With expect() the callback has to close the dialog itself, or the click below would not
        // return; hence the dismiss().
        driver.expect([&](QWidget* modal) {
            inspect(modal);
            ModalDriver::dismiss(modal);
        });
    }
    editor.findChild<QPushButton*>(button)->click();
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());

    QCOMPARE(shownTitle, title);
    QCOMPARE(shownFlags, catalogueFlags);
    QCOMPARE(edit->text(), text);
    QCOMPARE(editor.getPolicyVersion(), version);
}

void TestTeePolicyEditor::bullets_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("colour");

    QTest::newRow("valid") << 0 << "green";
    QTest::newRow("incomplete") << 1 << "yellow";
    QTest::newRow("invalid") << 2 << "red";
    QTest::newRow("empty") << 3 << "grey";
    // 7 lies outside the four states above and falls back to the grey of an empty field. The
    // column is an int so that such a value can be passed.
    QTest::newRow("out of range") << 7 << "grey";
}

void TestTeePolicyEditor::bullets()
{
    QFETCH(int, state);
    QFETCH(QString, colour);

    // The library's own images: 16 x 16, transparent corners, filled centre.
    const QImage image = bulletImage(colour, 16);
    // A missing resource would give a null image, and that could match a null tab icon in the last
    // comparison. These checks rule it out first.
    QCOMPARE(image.size(), QSize(16, 16));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(8, 8)), 255);

    SimplifiedTeePolicyTokenWidget editor;
    auto* tabs = editor.findChild<QTabWidget*>(QStringLiteral("tabWidget_BootTargetProfiles"));
    tabs->addTab(new QWidget, QStringLiteral("ROS"));
    editor.updateBootTargetTab(0, static_cast<BootTargetProfileEditor::VRLMagicState>(state));
    editor.updateBootTargetTab(5, BootTargetProfileEditor::VRLMagicValid); // no such tab: nothing happens
    QCOMPARE(tabIconImage(tabs, 0), bulletImage(colour, 10));
}

void TestTeePolicyEditor::bulletFollowsItsPage()
{
    SimplifiedTeePolicyTokenWidget editor;
    auto* tabs = editor.findChild<QTabWidget*>(QStringLiteral("tabWidget_BootTargetProfiles"));
    BootTargetProfileEditor* pages[2] = {new BootTargetProfileEditor, new BootTargetProfileEditor};
    for (int i = 0; i < 2; ++i) {
        const int index = tabs->addTab(pages[i], QStringLiteral("page"));
        // The signal carries a state but no tab, so this property links the page to the tab whose
        // bullet it changes.
        pages[i]->setProperty("BootTargetTab", index);
        // Connections by signature are resolved at run time and fail with false on a mismatch,
        // hence the check. The argument type must be spelled the same on both sides.
        QVERIFY(connect(pages[i], SIGNAL(vrlImageMagicStateChanged(BootTargetProfileEditor::VRLMagicState)), &editor,
                        SLOT(onVrlImageMagicStateChanged(BootTargetProfileEditor::VRLMagicState))));
        editor.updateBootTargetTab(index, pages[i]->isVRLMagicValid());
    }
    // Tab 0 is current while the typing goes to page 1, so a slot that used the current tab would
    // colour the wrong bullet.
    tabs->setCurrentIndex(0);

    QTest::keyClicks(pages[1]->findChild<QLineEdit*>(QStringLiteral("lineEdit_ImageVrlMagic")), QStringLiteral("AB"));
    QCOMPARE(tabIconImage(tabs, 1), bulletImage(QStringLiteral("yellow"), 10));
    QCOMPARE(tabIconImage(tabs, 0), bulletImage(QStringLiteral("grey"), 10));
}

void TestTeePolicyEditor::keyMappers()
{
    SimplifiedTeePolicyTokenWidget editor;
    const QList<QSignalMapper*> mappers = editor.findChildren<QSignalMapper*>();
    QCOMPARE(mappers.size(), 2);
    for (int key = 14; key <= 17; ++key) {
        auto* field = editor.findChild<QLineEdit*>(QStringLiteral("lineEdit_KeyIndex%1").arg(key));
        QCOMPARE(field->property("KeyId").toInt(), key);
        QObject* const browse = editor.findChild<QToolButton*>(QStringLiteral("toolButton_BrowseKeyIndex%1").arg(key));
        QObject* const download =
            editor.findChild<QPushButton*>(QStringLiteral("pushButton_GetKeyHash%1FromServer").arg(key));
        // mapping() returns the button that was mapped to a field, or null. One mapper serves the
        // browse buttons and the other the downloads, but findChildren() does not say which is
        // which, so both are asked.
        QList<QObject*> mapped;
        for (QSignalMapper* mapper : mappers)
            mapped << mapper->mapping(field);
        QVERIFY2(mapped.contains(browse) && mapped.contains(download), qPrintable(QString::number(key)));
    }
}

void TestTeePolicyEditor::keyPolicyDialog_data()
{
    QTest::addColumn<bool>("throughButton"); // the button passes the editor's items position
    QTest::addColumn<QStringList>("buttons"); // pressed in order; "Cancel" closes the dialog
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVariant>("stored");

    // 123 is 64 + 32 + 16 + 8 + 2 + 1. Ticking column 2 adds the missing 4 and makes 127, which is
    // stored as an unsigned number and no longer as "(d)" text.
    QTest::newRow("ok") << false << QStringList{"Ok"} << 1 << QVariant(127u);
    QTest::newRow("cancel") << false << QStringList{"Cancel"} << 1 << QVariant(QStringLiteral("(d)123"));
    // Apply writes at once, and the Cancel after it does not take the value back.
    QTest::newRow("apply then cancel") << false << QStringList{"Apply", "Cancel"} << 1 << QVariant(127u);
    // The items node of this small token is not where the editor looks for key usage items, so the
    // table is empty and Ok leaves the value alone.
    QTest::newRow("no key usage items") << true << QStringList{"Ok"} << 0 << QVariant(QStringLiteral("(d)123"));
}

void TestTeePolicyEditor::keyPolicyDialog()
{
    QFETCH(bool, throughButton);
    QFETCH(QStringList, buttons);
    QFETCH(int, rows);
    QFETCH(QVariant, stored);

    QStandardItem* items = nullptr;
    QStandardItem* value = nullptr;
    auto* model = keyUsageToken(&items, &value);

    SimplifiedTeePolicyTokenWidget editor;
    editor.setModel(model);
    // A refused tree would give null here, so this confirms that the small token was accepted.
    QCOMPARE(editor.getModel(false), model);

    QString title;
    int shownRows = -1;
    int shownColumns = -1;
    ModalDriver driver;
    driver.expect([&](QWidget* modal) {
        title = modal->windowTitle();
        auto* view = modal->findChild<QTableView*>();
        QAbstractItemModel* table = view->model();
        shownRows = table->rowCount();
        shownColumns = table->columnCount();
        if (shownRows > 0)
            table->setData(table->index(0, 2), Qt::Checked, Qt::CheckStateRole);
        auto* box = modal->findChild<QDialogButtonBox*>();
        // Ok and Cancel close the dialog, so a row has to name them last.
        for (const QString& name : buttons) {
            if (name == QLatin1String("Ok"))
                box->button(QDialogButtonBox::Ok)->click();
            else if (name == QLatin1String("Apply"))
                box->button(QDialogButtonBox::Apply)->click();
            else
                box->button(QDialogButtonBox::Cancel)->click();
        }
    });
    // invokeMethod() finds the slot by name and gives false if none fits. In the same thread it
    // calls the slot directly, so it returns after the dialog has closed.
    if (throughButton) // the button itself is disabled without key usage items
        QVERIFY(QMetaObject::invokeMethod(&editor, "onEditKeyUsagePolicies"));
    else
        QVERIFY(QMetaObject::invokeMethod(&editor, "editKeyPolicies", Q_ARG(QModelIndex, items->index())));
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());

    QCOMPARE(title, QStringLiteral("Key Usage Policies"));
    QCOMPARE(shownRows, rows);
    QCOMPARE(shownColumns, 19);
    // The value item is still valid here, because the editor that owns its model lives until the
    // end of the function.
    QCOMPARE(value->data(Qt::DisplayRole), stored);
}

// The editor, and the token model it owns, go while the key usage dialog
// is open: Apply and Ok then write nowhere.
void TestTeePolicyEditor::keyPolicyDialogOutlivesEditor()
{
    QStandardItem* items = nullptr;
    QStandardItem* value = nullptr;
    auto* model = keyUsageToken(&items, &value);
    const QPersistentModelIndex root(items->index());

    // Created on the heap so that the callback can delete it while the slot that opened the dialog
    // is still running.
    auto* editor = new SimplifiedTeePolicyTokenWidget;
    editor->setModel(model);
    QPointer<QStandardItemModel> held(model);
    ModalDriver driver;
    driver.expect([&editor, &held](QWidget* modal) {
        auto* view = modal->findChild<QTableView*>();
        // Ticks a cell first, so that Apply and Ok have a change they could write.
        view->model()->setData(view->model()->index(0, 2), Qt::Checked, Qt::CheckStateRole);
        delete editor;
        editor = nullptr;
        // Shows that the model went with the editor. A failing QVERIFY leaves this callback alone,
        // not the test function.
        QVERIFY(held.isNull());
        auto* box = modal->findChild<QDialogButtonBox*>();
        box->button(QDialogButtonBox::Apply)->click();
        box->button(QDialogButtonBox::Ok)->click();
    });
    // The slot's own object is destroyed before the slot returns, so code that follows the dialog
    // there must not touch members of the editor.
    QVERIFY(QMetaObject::invokeMethod(editor, "editKeyPolicies", Q_ARG(QModelIndex, QModelIndex(root))));
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());
    QVERIFY(editor == nullptr);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file
// rather than a header.
QTEST_MAIN(TestTeePolicyEditor)
#include "tst_teepolicyeditor.moc"
