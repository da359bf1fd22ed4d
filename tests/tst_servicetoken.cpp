#include "KeyHashHelper.h"
#include "ModalDriver.h"
#include "ModelSnapshot.h"
#include "PolicyFlagsSelectionEditor.h"
#include "SimplifiedServiceTokensWidget.h"
#include "TestKeys.h"
#include "TokenModel.h"
#include "TokenModelBuilder.h"
#include "WidgetProbes.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocalServer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const QString kZeros = QString(32, QLatin1Char('0'));

// The "data_value" cell of item @p item of subgroup @p subgroup.
QString valueCell(int subgroup, int item)
{
    return QStringLiteral("0,0/0,0/9,0/8,0/%1,0/7,0/%2,0/6,1").arg(subgroup).arg(item);
}

const QStringList kFieldNames = {"lineEdit_PolicySetFlags", "lineEdit_PolicyClearFlags", "lineEdit_KeyIndex1",
                                 "lineEdit_KeyIndex2",      "lineEdit_KeyIndex3",        "lineEdit_KeyIndex4"};
const QStringList kStored = {"(h)09" + QString(30, QLatin1Char('0')), "(h)" + kZeros, "(h)0a0a", "(h)0b0b",
                             "(h)0c0c", "(h)0d0d"};

QStandardItemModel* serviceToken(int flagItems = 2, int keyItems = 4)
{
    return TokenModelBuilder()
        .subgroup(QStringLiteral("policy flags"), QStringList(kStored.mid(0, flagItems)))
        .subgroup(QStringLiteral("key hashes"), QStringList(kStored.mid(2, keyItems)))
        .buildRaw();
}

using WidgetProbes::click;
using WidgetProbes::field;

QStringList fieldTexts(const QWidget* editor)
{
    return WidgetProbes::fieldTexts(editor, kFieldNames);
}

QString versionIn(QStandardItemModel* model)
{
    return TokenModel::text(TokenModel::valueCell(TokenModel::datagroup(TokenModel::tokenNode(model)),
                                                  TokenModel::DatagroupPolicyVersionRow));
}

// The flags a policy-flag dialog lists, "name bit" per row.
QStringList listedFlags(QWidget* dialog)
{
    QStringList rows;
    auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("treeWidget_ActivatedFlags"));
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
    return rows;
}

} // namespace

class TestServiceToken : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadThenSave();
    void partialLayouts_data();
    void partialLayouts();
    void policyFlagDialog_data();
    void policyFlagDialog();
    void rejectedOrUnreadCatalogue();
    void editorGoesWhileDialogOpen();
    void keyHash_data();
    void keyHash();

private:
    QTemporaryDir m_dir;
    QString m_keyFile;
    QString m_socketFile;
    QString m_notAKeyFile;
    QLocalServer m_socket;
};

void TestServiceToken::initTestCase()
{
    qApp->setProperty("APP_SECU_TOKEN_PATH", QStringLiteral(TAVRIN_TEST_DATA_DIR "/policyflags"));
    QVERIFY(m_dir.isValid());

    // A key in a file whose name is not ASCII.
    const TestKey key;
    QVERIFY(key.publicPem().startsWith("-----BEGIN PUBLIC KEY-----"));
    m_keyFile = m_dir.filePath(QStringLiteral("cl\u00e9_\u043a\u043b\u044e\u0447.pem"));
    QVERIFY(TestKey::writeFile(m_keyFile, key.publicPem()));

    m_notAKeyFile = m_dir.filePath(QStringLiteral("notes.pem"));
    QVERIFY(TestKey::writeFile(m_notAKeyFile, "not a key\n"));

    // A socket is a file that exists but that nobody, root included, can open.
    m_socketFile = m_dir.filePath(QStringLiteral("key.sock"));
    QVERIFY(m_socket.listen(m_socketFile));
    QVERIFY(QFileInfo::exists(m_socketFile));
    QVERIFY(!QFile(m_socketFile).open(QIODevice::ReadOnly));
}

void TestServiceToken::loadThenSave()
{
    SimplifiedServiceTokensWidget editor;
    QCOMPARE(editor.windowTitle(), QStringLiteral("Form"));
    editor.setTitle(QStringLiteral("Service token 8"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Service token 8"));

    QStandardItemModel* model = serviceToken();
    editor.setModel(model);
    QCOMPARE(fieldTexts(&editor), kStored); // shown as stored, prefixes included
    QCOMPARE(editor.getLifetime(), QStringLiteral("24"));

    // updateModelFromUi() saves as getModel(true) does (what a save writes
    // is in the robustness table).
    editor.setKeyIndex3(QStringLiteral("c0ffee"));
    const ModelSnapshot before(model);
    editor.updateModelFromUi();
    QCOMPARE(before.changedCells(ModelSnapshot(model)), QStringList{valueCell(1, 2)});
}

void TestServiceToken::partialLayouts_data()
{
    QTest::addColumn<int>("flagItems");
    QTest::addColumn<int>("keyItems");
    QTest::addColumn<QString>("drop"); // a node path to take out, or empty
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("written");

    const QString old = QStringLiteral("old");
    const QStringList all = {valueCell(0, 0), valueCell(0, 1), valueCell(1, 0),
                             valueCell(1, 1), valueCell(1, 2), valueCell(1, 3)};
    QTest::newRow("subgroup 0 with one item") << 1 << 4 << QString()
                                              << QStringList{kStored[0], old, old, old, old, old}
                                              << QStringList{valueCell(0, 0)};
    QTest::newRow("subgroup 1 with two items") << 2 << 2 << QString()
                                               << QStringList{kStored[0], kStored[1], kStored[2], kStored[3], old, old}
                                               << QStringList(all.mid(0, 4));
    QTest::newRow("no version cell") << 2 << 4 << QStringLiteral("T/9/7:value") << kStored << all;
    QTest::newRow("SET item without value cell") << 2 << 4 << QStringLiteral("T/9/8/0/7/0/6:value")
                                                 << QStringList{old, kStored[1], kStored[2], kStored[3], kStored[4],
                                                                kStored[5]}
                                                 << QStringList(all.mid(1));
    QTest::newRow("key #11 missing") << 2 << 4 << QStringLiteral("T/9/8/1/7/1")
                                     << QStringList{kStored[0], kStored[1], kStored[2], old, old, old}
                                     << QStringList(all.mid(0, 3));
    QTest::newRow("no subgroup 1") << 2 << 4 << QStringLiteral("T/9/8/1")
                                   << QStringList{kStored[0], kStored[1], old, old, old, old} << QStringList(all.mid(0, 2));
}

void TestServiceToken::partialLayouts()
{
    QFETCH(int, flagItems);
    QFETCH(int, keyItems);
    QFETCH(QString, drop);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, written);

    QStandardItemModel* model = serviceToken(flagItems, keyItems);
    if (!drop.isEmpty()) {
        bool dropped = false;
        for (const TokenModelBuilder::NodePath& path : TokenModelBuilder::paths(model)) {
            if (path.toString() == drop)
                dropped = TokenModelBuilder::drop(model, path);
        }
        QVERIFY(dropped);
    }

    SimplifiedServiceTokensWidget editor;
    for (const QString& name : kFieldNames)
        field(&editor, name)->setText(QStringLiteral("old"));
    editor.setModel(model);
    QCOMPARE(fieldTexts(&editor), shown);

    const ModelSnapshot before(model);
    for (int i = 0; i < kFieldNames.size(); ++i)
        field(&editor, kFieldNames[i])->setText(QStringLiteral("new %1").arg(i));
    editor.getModel(true);
    QStringList changed = before.changedCells(ModelSnapshot(model));
    changed.sort();
    written.sort();
    QCOMPARE(changed, written);
}

void TestServiceToken::policyFlagDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("result");

    // The catalogue lists A (flag 3), B (flag 0) and C (flag 10).
    QTest::newRow("SET, (h) and zeros") << "pushButton_PolicySetFlags" << "(h)" + kZeros << QStringList()
                                        << "(h)" + kZeros;
    QTest::newRow("SET, flags 0 and 3") << "pushButton_PolicySetFlags" << "(h)09" + QString(30, QLatin1Char('0'))
                                        << QStringList{"B 000", "A 003"} << "(h)09" + QString(30, QLatin1Char('0'));
    QTest::newRow("CLEAR, no prefix, flag 10") << "pushButton_PolicyClearFlags" << "0004" << QStringList{"C 010"}
                                               << "(h)0004" + QString(28, QLatin1Char('0'));
    QTest::newRow("more than 16 bytes: the first 16") << "pushButton_PolicySetFlags"
                                                      << "(h)01" + QString(30, QLatin1Char('0')) + "08"
                                                      << QStringList{"B 000"}
                                                      << "(h)01" + QString(30, QLatin1Char('0'));
    // Texts that do not convert open on no flag at all.
    QTest::newRow("capital prefix handed over whole") << "pushButton_PolicySetFlags" << "(H)09" << QStringList()
                                                      << "(h)" + kZeros;
    QTest::newRow("not hexadecimal") << "pushButton_PolicyClearFlags" << "09zz" << QStringList() << "(h)" + kZeros;
    QTest::newRow("empty") << "pushButton_PolicyClearFlags" << "" << QStringList() << "(h)" + kZeros;
}

void TestServiceToken::policyFlagDialog()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QFETCH(QString, result);

    const bool set = button == QLatin1String("pushButton_PolicySetFlags");
    SimplifiedServiceTokensWidget editor;
    editor.platformName = QStringLiteral("PLATFORM_A");
    editor.policyFlagsFileName = QStringLiteral("abc.xml");
    QStandardItemModel* model = serviceToken();
    editor.setModel(model);
    QLineEdit* edited = field(&editor, set ? "lineEdit_PolicySetFlags" : "lineEdit_PolicyClearFlags");
    QLineEdit* other = field(&editor, set ? "lineEdit_PolicyClearFlags" : "lineEdit_PolicySetFlags");
    const QString otherText = other->text();
    edited->setText(text);

    ModalDriver driver;
    QString title;
    QStringList shown;
    bool automatic = false;
    QWidget* parent = nullptr;
    driver.expectAccept([&](QWidget* modal) {
        title = modal->windowTitle();
        shown = listedFlags(modal);
        automatic = modal->findChild<QRadioButton*>(QStringLiteral("radioButton_Automatic"))->isChecked();
        parent = modal->parentWidget();
    });
    click(&editor, button);
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());

    QCOMPARE(title, set ? QStringLiteral("Policy Flags - Set Flags") : QStringLiteral("Policy Flags - Clear Flags"));
    QVERIFY(automatic);
    QCOMPARE(parent, &editor);
    QCOMPARE(shown, listed);
    QCOMPARE(edited->text(), result);
    QCOMPARE(other->text(), otherText);

    // The catalogue's version replaces the token's at the next save.
    QCOMPARE(versionIn(model), QStringLiteral("1.0"));
    editor.getModel(true);
    QCOMPARE(versionIn(model), QStringLiteral("1.2"));
}

void TestServiceToken::rejectedOrUnreadCatalogue()
{
    SimplifiedServiceTokensWidget editor;
    editor.policyFlagsFileName = QStringLiteral("abc.xml");
    QStandardItemModel* model = serviceToken();
    editor.setModel(model);
    const QStringList loaded = fieldTexts(&editor);

    // Picking a flag, then Cancel: nothing changes.
    ModalDriver driver;
    const ModalDriver::Answer pickThenCancel = [](QWidget* modal) {
        auto* choice = modal->findChild<QComboBox*>(QStringLiteral("comboBox_PolicyFlagsList"));
        choice->setCurrentIndex(choice->findText(QStringLiteral("C")));
        modal->findChild<QPushButton*>(QStringLiteral("pushButton_Add"))->click();
        ModalDriver::dismiss(modal);
    };
    driver.expect(pickThenCancel);
    driver.expect(pickThenCancel);
    QString result = QStringLiteral("untouched");
    QVERIFY(!editor.openPolicyFlags(QStringLiteral("Title"), loaded[0], result));
    QCOMPARE(result, QStringLiteral("untouched"));
    click(&editor, "pushButton_PolicyClearFlags");
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(fieldTexts(&editor), loaded);
    const ModelSnapshot before(model);
    editor.getModel(true);
    QCOMPARE(before.diff(ModelSnapshot(model)), QStringList());

    // A catalogue that cannot be read: the dialog still opens; accepted, it
    // leaves no version.
    editor.policyFlagsFileName = QStringLiteral("no_such_catalogue.xml");
    driver.expectAccept();
    click(&editor, "pushButton_PolicySetFlags");
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(field(&editor, "lineEdit_PolicySetFlags")->text(), "(h)" + kZeros);
    editor.getModel(true);
    QCOMPARE(versionIn(model), QString());
}

void TestServiceToken::editorGoesWhileDialogOpen()
{
    // The host closes the editor while the policy-flag dialog runs: the
    // dialog goes with it and nothing is written into the editor afterwards.
    auto* editor = new SimplifiedServiceTokensWidget;
    editor->policyFlagsFileName = QStringLiteral("abc.xml");
    editor->setModel(serviceToken());
    const QPointer<SimplifiedServiceTokensWidget> guard(editor);

    ModalDriver driver;
    driver.expect([&](QWidget*) { delete editor; });
    QString result = QStringLiteral("untouched");
    QVERIFY(!editor->openPolicyFlags(QStringLiteral("Title"), kStored[0], result));
    QVERIFY(guard.isNull());
    QCOMPARE(result, QStringLiteral("untouched"));
    QCOMPARE(driver.unexpected(), QStringList());
}

void TestServiceToken::keyHash_data()
{
    QTest::addColumn<QString>("choice"); // "key", "socket", "notakey" or "cancel"
    QTest::addColumn<bool>("message");

    QTest::newRow("key, non-ASCII name") << "key" << false;
    QTest::newRow("file that cannot be opened") << "socket" << true;
    QTest::newRow("file without a key") << "notakey" << false;
    QTest::newRow("cancelled") << "cancel" << false;
}

void TestServiceToken::keyHash()
{
    QFETCH(QString, choice);
    QFETCH(bool, message);

    QWidget host;
    auto* editor = new SimplifiedServiceTokensWidget(&host);
    editor->setModel(serviceToken());
    const QStringList loaded = fieldTexts(editor);

    const QString path = choice == QLatin1String("key")      ? m_keyFile
                         : choice == QLatin1String("socket") ? m_socketFile
                                                             : m_notAKeyFile;
    ModalDriver driver;
    QString caption;
    QStringList filters;
    QWidget* dialogParent = nullptr;
    const auto inspect = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        caption = dialog->windowTitle();
        filters = dialog->nameFilters();
        dialogParent = dialog->parentWidget();
    };
    if (choice == QLatin1String("cancel"))
        driver.expectFileCancel(inspect);
    else
        driver.expectFile(path, inspect);
    QWidget* boxParent = nullptr;
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons boxButtons;
    if (message) {
        driver.expect([&](QWidget* modal) {
            boxParent = modal->parentWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxIcon = box->icon();
                boxButtons = box->standardButtons();
            }
        });
        driver.expectMessageBox(QMessageBox::Ok);
    }
    click(editor, "pushButton_BrowseKeyIndex3");
    QVERIFY(driver.waitUntilAnswered());
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1Char(','))));

    QCOMPARE(caption, QStringLiteral("Open Public Key File"));
    QCOMPARE(filters, (QStringList{"Pulic Key files (*.pem)", "All files (*.*)"}));
    QCOMPARE(dialogParent, editor);

    QStringList expected = loaded;
    if (choice == QLatin1String("key")) {
        const QString hash = KeyHashHelper::getKeyHash(m_keyFile);
        QVERIFY(!hash.isEmpty());
        expected[4] = hash;
    }
    QCOMPARE(fieldTexts(editor), expected);
    if (message) {
        QCOMPARE(boxParent, &host);
        QCOMPARE(boxIcon, QMessageBox::Critical);
        QCOMPARE(boxButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(driver.messageTitles(), QStringList{QStringLiteral("File open error")});
        QCOMPARE(driver.messageTexts(), QStringList{QStringLiteral("Unable to open file \"%1\"").arg(m_socketFile)});
    } else {
        QCOMPARE(driver.messageTexts(), QStringList());
    }
}

QTEST_MAIN(TestServiceToken)
#include "tst_servicetoken.moc"
