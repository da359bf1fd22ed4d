/*
 * Tests what a double-click on a value cell of the tree does: the edit mode stored in the cell's
 * roles picks a dialog, and accepting it writes the result back as the cell's text and, for a
 * packed field, into the packed value around it. The usual test builds a Fixture, sets roles,
 * takes a snapshot, scripts the expected dialogs on a ModalDriver, double-clicks and compares
 * snapshots, so a stray change elsewhere in the model shows up too. The script must be ready
 * before the double-click, because the dialogs open and close inside that call.
 */
#include "FieldEditor.h"
#include "KeyHashHelper.h"
#include "MessageCapture.h"
#include "ModalDriver.h"
#include "ModelSnapshot.h"
#include "TokenModel.h"
#include "TestKeys.h"
#include "TokenModelBuilder.h"
#include "TreeWidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// The roles the host puts on a value cell that the tree editor edits.
struct Roles {
    // Compared with regard to case. Some modes match as a whole and some by their beginning, as
    // the rows of dispatch_data lay down; an empty mode opens no dialog.
    QString mode;
    QString subgroup = QStringLiteral("sg");
    QString item = QStringLiteral("item0");
    // Size in bytes. For a packed field it is the size of the packed value around the field, not
    // of the field itself.
    int dataSize = 16;
    // Number of the field inside its packed value. Together with the subgroup name it gives the
    // byte offset: field 3 is at 20 in "Token Profiles" but at 8 in "Boot Target Profiles".
    int field = 0;
    QString fieldName;
    // Bytes the field takes up inside the packed value; it matters to the packed modes only.
    int fieldSize = 0;

    // Not explicit, so setRoles(cell, {mode}) can build a Roles from the mode alone while the
    // other members keep their defaults.
    Roles(const QString& p_sMode)
        : mode(p_sMode)
    {
    }
    Roles(const QString& p_sMode, const QString& p_sSubgroup, const QString& p_sItem, int p_nDataSize, int p_nField,
          const QString& p_sFieldName, int p_nFieldSize)
        : mode(p_sMode)
        , subgroup(p_sSubgroup)
        , item(p_sItem)
        , dataSize(p_nDataSize)
        , field(p_nField)
        , fieldName(p_sFieldName)
        , fieldSize(p_nFieldSize)
    {
    }
};

// Numbers are stored as decimal text, so a test can hand the editor "0" or "-5" and see how it
// copes. All seven roles are written each time, so nothing is left over from an earlier call on
// the same cell.
void setRoles(QStandardItem* cell, const Roles& roles)
{
    cell->setData(roles.mode, EditModeRole);
    cell->setData(roles.subgroup, SubgroupNameRole);
    cell->setData(roles.item, ItemNameRole);
    cell->setData(QString::number(roles.dataSize), ItemDataSizeRole);
    cell->setData(QString::number(roles.field), PackedFieldIndexRole);
    cell->setData(roles.fieldName, PackedFieldNameRole);
    cell->setData(QString::number(roles.fieldSize), PackedFieldSizeRole);
}

// Position of a cell as ModelSnapshot names it.
QString cellKey(const QStandardItem* cell)
{
    // Climbs from the cell to the root and puts each step in front, so the path reads from the top
    // down. A cell in row 8, column 1 of a token that is the first child of the first top row
    // gives "0,0/0,0/8,1".
    QStringList parts;
    for (QModelIndex index = cell->index(); index.isValid(); index = index.parent())
        parts.prepend(QStringLiteral("%1,%2").arg(index.row()).arg(index.column()));
    return parts.join(QLatin1Char('/'));
}

// The one diff line of a display text change, or nothing when the text stays.
QStringList displayChange(const QStandardItem* cell, const QString& before, const QString& after)
{
    // Rows that accept a dialog without altering the value rely on this: an unchanged text must
    // leave no line in the diff.
    if (before == after)
        return {};
    // Role 0 is Qt::DisplayRole. The three strings go into a single arg() call, which replaces all
    // markers in one pass, so a percent sign inside a cell text is not taken for a marker.
    return {QStringLiteral("%1 role 0: %2 -> %3").arg(cellKey(cell), before, after)};
}

// The view works on proxy indexes while the tests hold items of the source model, so each cell has
// to be mapped first. This needs a tree that already has its model; a cell the filter hides maps
// to an invalid index.
QModelIndex shownIndex(TreeWidget& tree, const QStandardItem* cell)
{
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(tree.getTreeView()->model());
    return proxy->mapFromSource(cell->index());
}

// Double-clicks @p cell through the view's signal; returns the trace lines.
QStringList doubleClick(TreeWidget& tree, const QStandardItem* cell)
{
    // Has to exist before the signal goes out, since the slot prints its trace while it runs.
    StdoutCapture capture(StdoutCapture::StandardStreamOnly);
    // Emitting the signal runs the slot directly, including the modal dialogs it opens, so the
    // outcome can be checked as soon as this returns. No mouse event is involved, so the view's
    // own in-place editing is not started; noInPlaceEditorOverDialogs covers that part.
    emit tree.getTreeView()->doubleClicked(shownIndex(tree, cell));
    return capture.lines();
}

// A tree editor over a token with one subgroup holding one item.
struct Fixture {
    // Declared before the tree, so it is built first and destroyed last; the tree and its proxy
    // only borrow it.
    std::unique_ptr<QStandardItemModel> model;
    TreeWidget tree;

    explicit Fixture(const QString& itemValue = QStringLiteral("(h)0102"))
        : model(TokenModelBuilder().subgroup(QStringLiteral("sg"), {itemValue}).build())
    {
        // Together with the catalogue folder set in initTestCase this selects the policy-flag
        // catalogue. policyFlagsVersion is left empty on purpose: tests check that only an
        // accepted policy-flag choice fills it.
        tree.policyFlagsFileName = QStringLiteral("abc.xml");
        tree.platformName = QStringLiteral("Wexlin");
        tree.setModelToTreeView(model.get());
        tree.expandAllTreeViewElements();
    }
    // The accessors look the item up on every call. A pointer taken from one of them must not be
    // used after TokenModelBuilder::drop has removed that cell.
    QStandardItem* token() const { return TokenModel::tokenNode(model.get()); }
    QStandardItem* itemValue() const { return TokenModel::dataValueCell(TokenModel::item(token(), 0, 0)); }
    QStandardItem* tokenFlags() const { return TokenModel::valueCell(token(), 8); }
    // A packed field: a value cell of the datagroup, whose packed value is
    // the token's row 7 (the parent of the datagroup holds it).
    QStandardItem* packedField() const { return TokenModel::valueCell(TokenModel::datagroup(token()), 6); }
    QStandardItem* packedValue() const { return TokenModel::valueCell(token(), 7); }
};

// Inverse of hexText: "(h)0102" gives the two bytes 01 and 02, and an empty text gives no bytes,
// which packedField() relies on when the packed value starts out empty.
QByteArray hexBytes(const QString& text)
{
    return QByteArray::fromHex(TokenValue::hexadecimalDigits(text).toLatin1());
}

// toHex() yields lower-case digits, two per byte, so the length of a text shows the byte count: 52
// bytes become 104 digits after the "(h)" prefix.
QString hexText(const QByteArray& bytes)
{
    return TokenValue::hexadecimal(QString::fromLatin1(bytes.toHex()));
}

} // namespace

class TestTreeWidgetEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dispatch_data();
    void dispatch();
    void ignoredIndexes_data();
    void ignoredIndexes();
    void flagModes_data();
    void flagModes();
    void fieldMode_data();
    void fieldMode();
    void packedField_data();
    void packedField();
    void packedFieldWithoutPackedValue();
    void packedEntryFits_data();
    void packedEntryFits();
    void packedPolicyFlagsBeyondTheField();
    void policyFlags_data();
    void policyFlags();
    void fileMode();
    void keyHash_data();
    void keyHash();
    void keyHashHelper();
    void noInPlaceEditorOverDialogs_data();
    void noInPlaceEditorOverDialogs();

private:
    // Holds the key files and the files chosen in dialogs, and removes them when the test object
    // goes. The tests share it, so each of them needs file names that do not overwrite key1.pem or
    // key2.pem.
    QTemporaryDir m_dir;
    // Two separate keys, so that a hash taken from the wrong file cannot pass for the right one.
    TestKey m_key1;
    TestKey m_key2;
    // Empty until initTestCase has run; the keyHash tests take their reference hashes from these
    // two files.
    QString m_key1Path;
    QString m_key2Path;
};

void TestTreeWidgetEditing::initTestCase()
{
    // Catalogue "abc.xml", version "1.2": flags A (3), B (0) and C (10).
    qApp->setProperty("APP_SECU_TOKEN_PATH", QStringLiteral(TAVRIN_TEST_DATA_DIR "/policyflags"));
    // Qt Test runs this function before the others and skips them if it fails, so the later tests
    // use the directory and the keys without checking them again.
    QVERIFY(m_dir.isValid());
    QVERIFY(m_key1.isValid() && m_key2.isValid());
    m_key1Path = m_dir.filePath(QStringLiteral("key1.pem"));
    m_key2Path = m_dir.filePath(QStringLiteral("key2.pem"));
    QVERIFY(TestKey::writeFile(m_key1Path, m_key1.publicPem()));
    QVERIFY(TestKey::writeFile(m_key2Path, m_key2.publicPem()));
}

void TestTreeWidgetEditing::dispatch_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("dialog"); // class of the dialog that opens; empty: none
    // Stays -1 for dialogs that are not a FieldEditor and for modes that open nothing.
    QTest::addColumn<int>("editorSize"); // size handed to the field editor

    QTest::newRow("FLAGS_TOKEN") << "FLAGS_TOKEN" << "TokenFlagsEditor" << -1;
    QTest::newRow("FLAGS_DATAGROUP") << "FLAGS_DATAGROUP" << "DatagroupFlagsEditor" << -1;
    // The FLAGS_ modes must match as a whole, so another ending or another case opens no dialog at
    // all.
    QTest::newRow("other FLAGS_ mode") << "FLAGS_X" << "" << -1;
    QTest::newRow("lower case flags_token") << "flags_token" << "" << -1;
    QTest::newRow("FLAGS_TOKEN with a tail") << "FLAGS_TOKEN_X" << "" << -1;
    QTest::newRow("DATA_VALUE alone") << "DATA_VALUE" << "FieldEditor" << 16;
    // Anything else that begins with DATA_VALUE falls back to the plain field editor with the
    // whole item size of 16.
    QTest::newRow("unknown DATA_VALUE mode") << "DATA_VALUE_OTHER" << "FieldEditor" << 16;
    QTest::newRow("file") << "DATA_VALUE_FILE_OPEN" << "QFileDialog" << -1;
    QTest::newRow("key hashes") << "DATA_VALUE_KEY_HASHES" << "QFileDialog" << -1;
    QTest::newRow("debug config flags") << "DATA_VALUE_DEBUG_CONFIG_FLAGS" << "DebugConfigurationFlagsEditor" << -1;
    QTest::newRow("generic config flags") << "DATA_VALUE_GENERIC_CONFIG_FLAGS" << "GenericConfigurationFlagsEditor"
                                          << -1;
    QTest::newRow("policy flags") << "DATA_VALUE_POLICY_FLAGS" << "PolicyFlagsSelectionEditor" << -1;
    QTest::newRow("packed policy flags") << "DATA_VALUE_PACKED_POLICY_FLAGS" << "PolicyFlagsSelectionEditor" << -1;
    QTest::newRow("packed field") << "DATA_VALUE_PACKED" << "FieldEditor" << 4;
    // The packed modes are recognised by their beginning, so an unknown ending still edits the
    // 4-byte field and not the 16-byte item.
    QTest::newRow("other packed mode") << "DATA_VALUE_PACKED_X" << "FieldEditor" << 4;
    // An unknown ending on a mode that is not packed loses the special dialog and gets the general
    // editor, again with 16 bytes.
    QTest::newRow("policy flags with a tail") << "DATA_VALUE_POLICY_FLAGS_X" << "FieldEditor" << 16;
    QTest::newRow("no mode") << "" << "" << -1;
    QTest::newRow("lower case data_value") << "data_value" << "" << -1;
}

// Each mode opens its dialog with the tree editor as parent; cancelling it
// leaves the model untouched and the dialog is gone afterwards.
void TestTreeWidgetEditing::dispatch()
{
    QFETCH(QString, mode);
    QFETCH(QString, dialog);
    QFETCH(int, editorSize);

    Fixture f;
    Roles roles(mode);
    // Field size 4 differs from the default item size 16, so the size seen in the editor tells
    // which of the two roles it was given.
    roles.field = 2;
    roles.fieldSize = 4;
    setRoles(f.itemValue(), roles);
    const ModelSnapshot before(f.model.get());

    ModalDriver driver;
    QString opened;
    QWidget* parent = nullptr;
    // Both this and the class name keep their starting values when no dialog opens, which is what
    // the rows with an empty dialog name compare against.
    int size = -1;
    // Turns null when the dialog is deleted, so the check after the double-click shows that a
    // dismissed dialog is not kept as a hidden child of the tree.
    QPointer<QWidget> shown;
    if (!dialog.isEmpty()) {
        driver.expect([&](QWidget* modal) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            parent = modal->parentWidget();
            shown = modal;
            if (auto* editor = qobject_cast<FieldEditor*>(modal))
                size = static_cast<int>(editor->getFieldSize());
            ModalDriver::dismiss(modal);
        });
    }
    const QStringList trace = doubleClick(f.tree, f.itemValue());

    // An empty list of unexpected dialogs and no pending expectation say together that exactly the
    // scripted dialogs came up, neither more nor fewer.
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(opened, dialog);
    if (!dialog.isEmpty()) {
        QCOMPARE(parent, &f.tree);
        QVERIFY(shown.isNull());
    }
    QCOMPARE(size, editorSize);
    QVERIFY(!trace.isEmpty());
    // The first trace line is printed for every mode, even one that opens nothing, and repeats the
    // roles as the slot read them.
    QCOMPARE(trace.first(), QStringLiteral("Edition mode = ") + mode
                                + QStringLiteral(" ; Subgroup name = sg ; Item name = item0 ; Item data size = 16"));
    QCOMPARE(before.diff(ModelSnapshot(f.model.get())), QStringList());
    // Cancelling the policy-flag dialog must not record a catalogue version.
    QVERIFY(f.tree.policyFlagsVersion.isEmpty());
}

void TestTreeWidgetEditing::ignoredIndexes_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("invalid index") << 0;
    QTest::newRow("index of the host's model, not of the proxy") << 1;
    QTest::newRow("empty cell") << 2;
    QTest::newRow("proxy over another kind of model") << 3;
}

// Indexes with no standard item behind them end the slot silently, and an
// empty cell is not filled with a new item.
void TestTreeWidgetEditing::ignoredIndexes()
{
    QFETCH(int, kind);

    Fixture f;
    // The cell carries a mode that would open a dialog. If the slot followed a foreign index to
    // it, the driver would report an unexpected dialog.
    setRoles(f.tokenFlags(), {QStringLiteral("FLAGS_TOKEN")});
    QStandardItem* token = f.token();
    // Kind 0 leaves this index as it is: default-built and therefore invalid.
    QModelIndex index;
    // Declared before the proxy that uses it, so it is destroyed after that proxy.
    QStringListModel otherModel({QStringLiteral("x")});
    QSortFilterProxyModel otherProxy;
    // A valid index of the right cell, but it belongs to the source model and not to the proxy the
    // view shows.
    if (kind == 1)
        index = f.tokenFlags()->index();
    if (kind == 2) {
        // Takes the item out of row 8 but keeps the row, so the proxy still gives a valid index
        // with no item behind it.
        QVERIFY(TokenModelBuilder::drop(f.model.get(), {{8}, true}));
        index = shownIndex(f.tree, token).model()->index(8, 1, shownIndex(f.tree, token));
        QVERIFY(index.isValid());
    }
    if (kind == 3) {
        otherProxy.setSourceModel(&otherModel);
        index = otherProxy.index(0, 0);
    }
    // Taken after the cell has been dropped, so the diff covers only what the double-click does.
    const ModelSnapshot before(f.model.get());

    ModalDriver driver;
    StdoutCapture capture(StdoutCapture::StandardStreamOnly);
    emit f.tree.getTreeView()->doubleClicked(index);
    QCOMPARE(capture.lines(), QStringList());
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(before.diff(ModelSnapshot(f.model.get())), QStringList());
}

void TestTreeWidgetEditing::flagModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("value");
    // Differs from the value where the text is not a plain number: such text opens the dialog with
    // 0.
    QTest::addColumn<QString>("shown"); // the dialog's value field at opening
    QTest::addColumn<QString>("click"); // check box toggled before OK
    QTest::addColumn<QString>("written");

    // 9 has bits 0 and 3 set; the check box adds bit 1, worth 2, which makes 11.
    QTest::newRow("token flags") << "FLAGS_TOKEN" << "9" << "9" << "checkBox_DisableLifetimeBinding" << "11";
    // The flag word is shown as a signed number. -1 has all 32 bits set, and clearing bit 0 leaves
    // -2.
    QTest::newRow("bit 31 set") << "FLAGS_TOKEN" << "-1" << "-1" << "checkBox_DisableDeviceBinding" << "-2";
    // Unlike the field editor, the flag dialogs do not accept a "(d)" prefix. The text reads as 0,
    // and 0 is what gets written even though no box was touched.
    QTest::newRow("prefix is not removed") << "FLAGS_TOKEN" << "(d)5" << "0" << "" << "0";
    QTest::newRow("not a number") << "FLAGS_TOKEN" << "abc" << "0" << "checkBox_EnableTokenAccessControl" << "4";
    // 2 is a bit outside the toggled box. It must survive, so adding bit 0 gives 3 and not 1.
    QTest::newRow("datagroup flags keep other bits") << "FLAGS_DATAGROUP" << "2" << "2"
                                                     << "checkBox_MinimumVersionUpdate" << "3";
    // 64 plus the toggled bit, worth 8, gives 72.
    QTest::newRow("debug configuration flags") << "DATA_VALUE_DEBUG_CONFIG_FLAGS" << "64" << "64"
                                               << "checkBox_DcuOemPersonality" << "72";
    QTest::newRow("generic configuration flags unchanged") << "DATA_VALUE_GENERIC_CONFIG_FLAGS" << "10" << "10" << ""
                                                           << "10";
}

// Accepted flag dialogs write their word back as decimal text, and nothing
// but the cell's display text changes.
void TestTreeWidgetEditing::flagModes()
{
    QFETCH(QString, mode);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(QString, click);
    QFETCH(QString, written);

    Fixture f;
    // The same cell serves every mode, the datagroup and configuration ones included: the role
    // picks the dialog, not the place of the cell in the tree.
    QStandardItem* cell = f.tokenFlags();
    cell->setText(value);
    setRoles(cell, {mode});
    const ModelSnapshot before(f.model.get());

    ModalDriver driver;
    QString opened;
    driver.expectAccept([&](QWidget* modal) {
        // Read before the click below, because toggling a box changes the number shown.
        opened = modal->findChild<QLineEdit*>(QStringLiteral("lineEdit_FlagsValue"))->text();
        if (!click.isEmpty())
            modal->findChild<QAbstractButton*>(click)->click();
    });
    doubleClick(f.tree, cell);

    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(opened, shown);
    QCOMPARE(cell->text(), written);
    QCOMPARE(before.diff(ModelSnapshot(f.model.get())), displayChange(cell, value, written));
}

void TestTreeWidgetEditing::fieldMode_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("dataSize");
    // Index in the format combo box: 0 is decimal, 1 hexadecimal, 2 text. The prefix of the old
    // value picks it, and the format chosen at the end decides the new prefix: none, "(h)" or
    // "(s)".
    QTest::addColumn<int>("format"); // entry format the editor opens with
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("editorSize");
    QTest::addColumn<int>("enteredFormat");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("written");

    QTest::newRow("hexadecimal") << "(h)0a0b" << 2 << 1 << "0a0b" << 2 << 1 << "ff01" << "(h)ff01";
    QTest::newRow("text") << "(s)abc" << 8 << 2 << "abc" << 8 << 2 << "xyz" << "(s)xyz";
    // "(d)" is understood when reading but not written back, so a decimal value loses its prefix
    // on the first edit.
    QTest::newRow("decimal prefix") << "(d)12" << 4 << 0 << "12" << 4 << 0 << "77" << "77";
    QTest::newRow("no prefix is decimal") << "34" << 4 << 0 << "34" << 4 << 0 << "35" << "35";
    // "(x)" is not a known prefix, so the whole text is kept and offered as a decimal entry, where
    // the user can see it.
    QTest::newRow("unknown prefix shown as is") << "(x)1" << 4 << 0 << "(x)1" << 4 << 2 << "t" << "(s)t";
    // An empty entry is stored as an empty text and not as a bare "(h)".
    QTest::newRow("empty entry has no prefix") << "(h)0a0b" << 2 << 1 << "0a0b" << 2 << 1 << "" << "";
    QTest::newRow("hexadecimal to decimal") << "(h)0a0b" << 2 << 1 << "0a0b" << 2 << 0 << "5" << "5";
    // The editor must see 0 here; a size of -5 carried over to an unsigned number would turn into
    // a huge field.
    QTest::newRow("negative size gives an empty field") << "1" << -5 << 0 << "1" << 0 << 0 << "2" << "2";
}

void TestTreeWidgetEditing::fieldMode()
{
    QFETCH(QString, value);
    QFETCH(int, dataSize);
    QFETCH(int, format);
    QFETCH(QString, shown);
    QFETCH(int, editorSize);
    QFETCH(int, enteredFormat);
    QFETCH(QString, entered);
    QFETCH(QString, written);

    Fixture f(value);
    QStandardItem* cell = f.itemValue();
    Roles roles{QStringLiteral("DATA_VALUE")};
    roles.dataSize = dataSize;
    setRoles(cell, roles);
    const ModelSnapshot before(f.model.get());
    // Checked before the edit so that the check for a locked cell after it shows a real change and
    // not the starting state.
    QVERIFY(cell->isEditable());

    ModalDriver driver;
    int openedFormat = -1;
    QString openedText;
    int openedSize = -1;
    driver.expectAccept([&](QWidget* modal) {
        auto* editor = qobject_cast<FieldEditor*>(modal);
        // A failed check inside the callback leaves only the callback. The test function goes on
        // to its own checks, where the values still at -1 make the failure visible again.
        QVERIFY(editor != nullptr);
        // The opening state has to be read before the two setters below overwrite it.
        openedFormat = editor->getEntryFormat();
        openedText = editor->getEnteredText();
        openedSize = static_cast<int>(editor->getFieldSize());
        editor->findChild<QComboBox*>(QStringLiteral("comboBox_EntryFormat"))->setCurrentIndex(enteredFormat);
        editor->findChild<QLineEdit*>(QStringLiteral("lineEdit_Value"))->setText(entered);
    });
    doubleClick(f.tree, cell);

    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(openedFormat, format);
    QCOMPARE(openedText, shown);
    QCOMPARE(openedSize, editorSize);
    QCOMPARE(cell->text(), written);
    // After an accepted entry the cell no longer takes in-place editing. This is tested separately
    // because the expected diff names only the change of text.
    QVERIFY(!cell->isEditable());
    QCOMPARE(before.diff(ModelSnapshot(f.model.get())), displayChange(cell, value, written));
}

void TestTreeWidgetEditing::packedField_data()
{
    QTest::addColumn<QString>("subgroup");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("fieldSize");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<int>("dataSize");
    // Text of the packed value before the edit. It may be empty, shorter or longer than the data
    // size, and the result is brought to the data size in each case.
    QTest::addColumn<QString>("packedBefore");
    QTest::addColumn<int>("enteredFormat"); // -1: the editor is cancelled
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("written"); // the field's own text afterwards
    // Doubles as the marker for rows where nothing is written. Cancelled rows have -1 here as
    // well, and the entered format tells the two apart.
    QTest::addColumn<int>("offset"); // -1: refused with a message, nothing changes
    // Only the bytes that are not padding; the test fills the rest of the field with zeros at its
    // end.
    QTest::addColumn<QByteArray>("fieldBytes");

    const QString tp = QStringLiteral("Token Profiles");
    const QString btp = QStringLiteral("Boot Target Profiles");
    const QString magic = QStringLiteral("Image VRL Magic");
    const QString name = QStringLiteral("Field");
    // A filler other than zero shows that bytes outside the field are kept and that padding bytes
    // inside it are really cleared.
    const QString ones = hexText(QByteArray(52, '\xaa'));

    // Offsets by subgroup and field number; numbers are stored reversed.
    QTest::newRow("Token Profiles field 3") << tp << 3 << 4 << name << 52 << "" << 1 << "11223344" << "(h)11223344"
                                            << 20 << QByteArray::fromHex("44332211");
    // The same field number as in the row above lies at 8 and not at 20, so the offset depends on
    // the subgroup name too.
    QTest::newRow("Boot Target Profiles field 3") << btp << 3 << 4 << name << 40 << "" << 1 << "11223344"
                                                  << "(h)11223344" << 8 << QByteArray::fromHex("44332211");
    // The last field that fits: 48 + 4 is exactly the 52 bytes of the value.
    QTest::newRow("Token Profiles field 7 ends the value") << tp << 7 << 4 << name << 52 << ones << 1 << "01"
                                                           << "(h)01" << 48 << QByteArray::fromHex("01");
    // The bytes are reversed over the entry and then padded: 0102 becomes 02 01 at offset 24.
    QTest::newRow("Boot Target Profiles field 4") << btp << 4 << 2 << name << 40 << "" << 1 << "0102" << "(h)0102"
                                                  << 24 << QByteArray::fromHex("0201");
    QTest::newRow("Boot Target Profiles field 5 at 0") << btp << 5 << 2 << name << 40 << "" << 1 << "0102"
                                                       << "(h)0102" << 0 << QByteArray::fromHex("0201");
    // Field numbers without an offset of their own, such as 1 and 8 here, are written at the start
    // of the packed value.
    QTest::newRow("field 1 at 0") << tp << 1 << 4 << name << 52 << ones << 1 << "11223344" << "(h)11223344" << 0
                                  << QByteArray::fromHex("44332211");
    QTest::newRow("field 8 at 0") << tp << 8 << 4 << name << 52 << "" << 1 << "11223344" << "(h)11223344" << 0
                                  << QByteArray::fromHex("44332211");
    // A subgroup name in another case counts as unknown, so field 3 lands at 0 instead of 20.
    QTest::newRow("names compared exactly") << "token profiles" << 3 << 4 << name << 52 << "" << 1 << "11223344"
                                            << "(h)11223344" << 0 << QByteArray::fromHex("44332211");
    // This one field name is stored as bytes and not as a number, so 11223344 stays in the order
    // it was typed.
    QTest::newRow("Image VRL Magic keeps its order") << btp << 2 << 4 << magic << 40 << "" << 1 << "11223344"
                                                     << "(h)11223344" << 4 << QByteArray::fromHex("11223344");
    // 258 is 0x0102, stored with the low byte first as 02 01 00 00.
    QTest::newRow("decimal entry") << tp << 2 << 4 << name << 52 << "" << 0 << "258" << "258" << 4
                                   << QByteArray::fromHex("0201");
    // The magic field keeps the order for decimal entries too: 258 gives 01 02 and then zeros.
    QTest::newRow("decimal Image VRL Magic") << btp << 2 << 4 << magic << 40 << "" << 0 << "258" << "258" << 4
                                             << QByteArray::fromHex("0102");
    // A negative number fills the whole field: -2 in four bytes is fe ff ff ff, so no zero padding
    // follows.
    QTest::newRow("negative decimal as two's complement") << tp << 2 << 4 << name << 52 << ones << 0 << "-2" << "-2"
                                                          << 4 << QByteArray::fromHex("feffffff");
    // Text has no packed form. The cell keeps "(s)abc" while the four bytes at 20 become zero,
    // which the aa filler makes visible.
    QTest::newRow("text entry zeroes the field") << tp << 3 << 4 << name << 52 << ones << 2 << "abc" << "(s)abc"
                                                 << 20 << QByteArray();
    QTest::newRow("empty entry zeroes the field") << tp << 3 << 4 << name << 52 << ones << 1 << "" << "" << 20
                                                  << QByteArray();
    // Two bytes aa aa are filled up with 50 zeros to the 52 bytes before the field is written at
    // 20.
    QTest::newRow("short packed value padded") << tp << 3 << 4 << name << 52 << "(h)aaaa" << 1 << "01" << "(h)01"
                                               << 20 << QByteArray::fromHex("01");
    // 60 bytes are cut to the first 52, so the edit also corrects the length of the packed value.
    QTest::newRow("long packed value cut") << tp << 3 << 4 << name << 52 << hexText(QByteArray(60, '\xbb')) << 1
                                           << "01" << "(h)01" << 20 << QByteArray::fromHex("01");
    QTest::newRow("cancel") << tp << 3 << 4 << name << 52 << ones << -1 << "" << "(h)00000000" << -1 << QByteArray();

    // Fields outside their packed value are refused before any editing.
    QTest::newRow("field beyond the data size") << tp << 7 << 8 << name << 52 << ones << 1 << "01" << "(h)00000000"
                                                << -1 << QByteArray();
    // Field 1 would start at 0, but a packed value of no bytes has no room for it.
    QTest::newRow("zero data size") << tp << 1 << 4 << name << 0 << "" << 1 << "01" << "(h)00000000" << -1
                                    << QByteArray();
    QTest::newRow("negative data size") << tp << 1 << 4 << name << -8 << "" << 1 << "01" << "(h)00000000" << -1
                                        << QByteArray();
    QTest::newRow("zero field size") << tp << 1 << 0 << name << 52 << ones << 1 << "01" << "(h)00000000" << -1
                                     << QByteArray();
    QTest::newRow("negative field size") << tp << 3 << -4 << name << 52 << ones << 1 << "01" << "(h)00000000" << -1
                                         << QByteArray();
    // The field would fit by arithmetic, 100000000 bytes at offset 0 of 200000000, so a plain
    // bounds check is not enough to refuse it.
    QTest::newRow("absurd sizes") << tp << 1 << 100000000 << name << 200000000 << "" << 1 << "01" << "(h)00000000"
                                  << -1 << QByteArray();
}

void TestTreeWidgetEditing::packedField()
{
    QFETCH(QString, subgroup);
    QFETCH(int, field);
    QFETCH(int, fieldSize);
    QFETCH(QString, fieldName);
    QFETCH(int, dataSize);
    QFETCH(QString, packedBefore);
    QFETCH(int, enteredFormat);
    QFETCH(QString, entered);
    QFETCH(QString, written);
    QFETCH(int, offset);
    QFETCH(QByteArray, fieldBytes);

    Fixture f;
    QStandardItem* cell = f.packedField();
    QStandardItem* packed = f.packedValue();
    const QString before = QStringLiteral("(h)00000000");
    cell->setText(before);
    packed->setText(packedBefore);
    Roles roles{QStringLiteral("DATA_VALUE_PACKED"), subgroup, QStringLiteral("Profile"), dataSize, field, fieldName,
                fieldSize};
    setRoles(cell, roles);
    const ModelSnapshot snapshot(f.model.get());

    ModalDriver driver;
    // Both refused and cancelled rows have offset -1. A format of 0 or more means the user would
    // have typed something, so the refusal must come instead of the editor.
    const bool refused = offset < 0 && enteredFormat >= 0;
    int editorSize = -1;
    // Only the message box is scripted. A field editor opening before or after it would be
    // reported as unexpected.
    if (refused) {
        driver.expectMessageBox(QMessageBox::Ok);
    } else if (enteredFormat < 0) {
        driver.expectReject();
    } else {
        driver.expectAccept([&](QWidget* modal) {
            auto* editor = qobject_cast<FieldEditor*>(modal);
            QVERIFY(editor != nullptr);
            editorSize = static_cast<int>(editor->getFieldSize());
            editor->findChild<QComboBox*>(QStringLiteral("comboBox_EntryFormat"))->setCurrentIndex(enteredFormat);
            editor->findChild<QLineEdit*>(QStringLiteral("lineEdit_Value"))->setText(entered);
        });
    }
    const QStringList trace = doubleClick(f.tree, cell);
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);

    // These two lines come before any check or dialog, so refused and cancelled edits print them
    // as well.
    QStringList expectedTrace{
        QStringLiteral("Edition mode = DATA_VALUE_PACKED ; Subgroup name = %1 ; Item name = Profile ; "
                       "Item data size = %2")
            .arg(subgroup)
            .arg(dataSize),
        QStringLiteral("Subgroup = %1 ; Item = Profile ; Packet size = %2").arg(subgroup).arg(dataSize)};
    if (offset < 0) {
        if (refused) {
            QCOMPARE(driver.messageTitles(), QStringList{QStringLiteral("Packed field error")});
            // The message has to name the field, so the user can tell which of several packed
            // fields was turned down.
            QVERIFY(driver.messageTexts().first().contains(QStringLiteral("\"Field\"")));
        }
        QCOMPARE(trace, expectedTrace);
        QCOMPARE(snapshot.diff(ModelSnapshot(f.model.get())), QStringList());
        return;
    }

    QCOMPARE(editorSize, fieldSize);
    QCOMPARE(cell->text(), written);
    // Rebuilds the result step by step: old bytes cut to the data size, zeros up to that size,
    // then the field put in. For old text "(h)aaaa", size 52 and entry 01 at offset 20 that is aa
    // aa, 50 zeros, and then bytes 20 to 23 replaced by 01 00 00 00.
    QByteArray expected = hexBytes(packedBefore).left(dataSize);
    expected.append(QByteArray(dataSize - expected.size(), '\0'));
    expected.replace(offset, fieldSize, fieldBytes + QByteArray(fieldSize - fieldBytes.size(), '\0'));
    QCOMPARE(packed->text(), hexText(expected));
    // The diff lists cells in position order: the packed value comes first.
    QCOMPARE(snapshot.diff(ModelSnapshot(f.model.get())),
             displayChange(packed, packedBefore, hexText(expected)) + displayChange(cell, before, written));

    // The old packed value is traced only when there is one, and only after an accepted entry; the
    // cancelled row starts with a filled value and still prints just the two lines above.
    if (!packedBefore.isEmpty())
        expectedTrace << QStringLiteral("sGlobalItemDataValue = ") + packedBefore;
    expectedTrace << QStringLiteral("About to update global value at offset = %1, and with size = %2")
                         .arg(offset)
                         .arg(fieldSize);
    QCOMPARE(trace, expectedTrace);
}

void TestTreeWidgetEditing::policyFlags_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("value");
    // 0 also tells the test to use the plain item cell instead of the packed field.
    QTest::addColumn<int>("fieldSize"); // packed modes only
    QTest::addColumn<int>("rows"); // flags listed when the dialog opens
    QTest::addColumn<QString>("written");

    // 32 digits are the 16 bytes the dialog works on; each row replaces the leading digits it
    // needs.
    const QString zeros = QString(32, QLatin1Char('0'));
    // Bits count from the low end of the first byte: 09 holds flags 0 and 3, and 04 in the second
    // byte is flag 10. All three are in the catalogue, so three rows are listed.
    QTest::newRow("flags of the catalogue") << "DATA_VALUE_POLICY_FLAGS" << "(h)0904" + zeros.mid(4) << 0 << 3
                                            << "(h)0904" + zeros.mid(4);
    // No flags are listed, yet accepting writes 16 zero bytes and not an empty text.
    QTest::newRow("empty value") << "DATA_VALUE_POLICY_FLAGS" << "" << 0 << 0 << "(h)" + zeros;
    // 29 has bits 0, 3 and 5. Flag 5 is not in the catalogue, so two rows are listed and 09 is
    // written back.
    QTest::newRow("flag without catalogue entry dropped") << "DATA_VALUE_POLICY_FLAGS" << "(h)29" << 0 << 2
                                                          << "(h)09" + zeros.mid(2);
    // The ffff lies past byte 16, so its bits neither appear in the list nor come back in the
    // written value.
    QTest::newRow("longer value cut to 16 bytes") << "DATA_VALUE_POLICY_FLAGS" << "(h)" + zeros + "ffff" << 0 << 0
                                                  << "(h)" + zeros;
    // The 16 bytes of the dialog are shortened to the field. This is allowed because the bytes
    // after the second are zero; packedPolicyFlagsBeyondTheField has the opposite case.
    QTest::newRow("packed field of 2 bytes") << "DATA_VALUE_PACKED_POLICY_FLAGS" << "(h)0904" << 2 << 3 << "(h)0904";
    // A 20-byte field gets the 16 bytes from the dialog and four zero bytes after them, 40 digits
    // in all.
    QTest::newRow("packed field larger than the flags")
        << "DATA_VALUE_PACKED_POLICY_FLAGS" << "(h)09" << 20 << 2 << "(h)09" + QString(38, QLatin1Char('0'));
}

// The policy-flag dialog opens on the cell's 16 bytes with the catalogue of
// the tree editor; accepted, it gives the value, the packed field and the
// catalogue version.
void TestTreeWidgetEditing::policyFlags()
{
    QFETCH(QString, mode);
    QFETCH(QString, value);
    QFETCH(int, fieldSize);
    QFETCH(int, rows);
    QFETCH(QString, written);

    Fixture f;
    // The plain and the packed mode differ in the cell that is edited and in whether a second
    // cell, the packed value, changes along with it.
    const bool packedMode = fieldSize > 0;
    QStandardItem* cell = packedMode ? f.packedField() : f.itemValue();
    QStandardItem* packed = f.packedValue();
    cell->setText(value);
    const QString packedBefore = packed->text();
    // Field 2 of "Token Profiles" starts at byte 4, which is the offset used for the expected
    // bytes below.
    setRoles(cell, {mode, QStringLiteral("Token Profiles"), QStringLiteral("Policy"), 52, 2, QStringLiteral("Flags"),
                    fieldSize});
    const ModelSnapshot snapshot(f.model.get());

    ModalDriver driver;
    QString title;
    int listed = -1;
    bool automatic = false;
    QWidget* parent = nullptr;
    driver.expectAccept([&](QWidget* modal) {
        title = modal->windowTitle();
        parent = modal->parentWidget();
        listed = modal->findChild<QTreeWidget*>(QStringLiteral("treeWidget_ActivatedFlags"))->topLevelItemCount();
        automatic = modal->findChild<QAbstractButton*>(QStringLiteral("radioButton_Automatic"))->isChecked();
    });
    doubleClick(f.tree, cell);

    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(title, QStringLiteral("Token Profiles - Policy"));
    QCOMPARE(parent, &f.tree);
    QVERIFY(automatic);
    QCOMPARE(listed, rows);
    QCOMPARE(f.tree.policyFlagsVersion, QStringLiteral("1.2"));
    QCOMPARE(cell->text(), written);
    QStringList changes = displayChange(cell, value, written);
    if (packedMode) {
        // Flags go into the packed value in the order of the text, without the reversal that
        // numbers get. The bytes around them are expected to be zero, from the fixture's own
        // packed value.
        QByteArray expected(52, '\0');
        expected.replace(4, fieldSize, hexBytes(written));
        // Put in front because the snapshot lists the packed value's row before the datagroup.
        // value(0) takes the single line out of the list.
        changes.prepend(displayChange(packed, packedBefore, hexText(expected)).value(0));
    }
    QCOMPARE(snapshot.diff(ModelSnapshot(f.model.get())), changes);
}

// Without a packed value beside it only the field itself changes, whatever
// the data size says.
void TestTreeWidgetEditing::packedFieldWithoutPackedValue()
{
    Fixture f;
    QStandardItem* cell = f.packedField();
    const QString before = cell->text();
    // Data size 0 gets a field refused in packedField(). Here it must not, since there is no
    // packed value the field could exceed.
    setRoles(cell, {QStringLiteral("DATA_VALUE_PACKED"), QStringLiteral("Token Profiles"), QStringLiteral("Profile"), 0,
                    3, QStringLiteral("Field"), 2});
    // Removes the packed value's cell only; the datagroup and the field cell fetched above stay
    // valid.
    QVERIFY(TokenModelBuilder::drop(f.model.get(), {{7}, true}));
    const ModelSnapshot snapshot(f.model.get());

    ModalDriver driver;
    driver.expectAccept([](QWidget* modal) {
        modal->findChild<QComboBox*>(QStringLiteral("comboBox_EntryFormat"))->setCurrentIndex(1);
        modal->findChild<QLineEdit*>(QStringLiteral("lineEdit_Value"))->setText(QStringLiteral("0102"));
    });
    doubleClick(f.tree, cell);
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(snapshot.diff(ModelSnapshot(f.model.get())), displayChange(cell, before, QStringLiteral("(h)0102")));
}

void TestTreeWidgetEditing::packedEntryFits_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<int>("fieldSize");
    QTest::addColumn<int>("format"); // 0 decimal, 1 hexadecimal
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QByteArray>("fieldBytes"); // empty: refused

    const QString name = QStringLiteral("Field");
    const QString magic = QStringLiteral("Image VRL Magic");
    const QByteArray refused;
    QTest::newRow("hexadecimal beyond the field") << name << 4 << 1 << "1122334455" << refused;
    // The leading 00 makes five bytes, but the number 0x11223344 needs only four, so nothing is
    // lost.
    QTest::newRow("high zeros of a number lose nothing") << name << 4 << 1 << "0011223344"
                                                         << QByteArray::fromHex("44332211");
    // For bytes kept in order a leading 00 is content like any other, so the same five bytes are
    // too long here.
    QTest::newRow("magic beyond the field") << magic << 4 << 1 << "0011223344" << refused;
    QTest::newRow("magic of the field's size") << magic << 4 << 1 << "41424344" << QByteArray::fromHex("41424344");
    QTest::newRow("decimal beyond one byte") << name << 1 << 0 << "256" << refused;
    // With the neighbouring rows this gives the range of a one-byte field as -128 to 255: a number
    // may use either the signed or the unsigned reading.
    QTest::newRow("decimal at the top of one byte") << name << 1 << 0 << "255" << QByteArray::fromHex("ff");
    QTest::newRow("negative below one byte") << name << 1 << 0 << "-129" << refused;
    QTest::newRow("negative at the bottom of one byte") << name << 1 << 0 << "-128" << QByteArray::fromHex("80");
    // 2^32 - 1 is beyond a signed 32-bit int but fills four bytes exactly; one more, in the next
    // row, needs a fifth byte.
    QTest::newRow("decimal of four bytes above an int") << name << 4 << 0 << "4294967295"
                                                        << QByteArray::fromHex("ffffffff");
    QTest::newRow("decimal beyond four bytes") << name << 4 << 0 << "4294967296" << refused;
    // The field has eight bytes, but the number is above 2^64 and must be refused, not wrapped or
    // read as 0.
    QTest::newRow("decimal beyond 64 bits") << name << 8 << 0 << "99999999999999999999" << refused;
}

// A packed entry is never cut to its field: one the field cannot hold whole
// is refused after the entry, and neither the field nor the packed value
// changes.
void TestTreeWidgetEditing::packedEntryFits()
{
    QFETCH(QString, fieldName);
    QFETCH(int, fieldSize);
    QFETCH(int, format);
    QFETCH(QString, entered);
    QFETCH(QByteArray, fieldBytes);

    Fixture f;
    QStandardItem* cell = f.packedField();
    QStandardItem* packed = f.packedValue();
    // The aa filler shows in the accepted rows that the bytes around the field are untouched.
    const QByteArray packedBefore(52, '\xaa');
    cell->setText(QStringLiteral("(h)00"));
    packed->setText(hexText(packedBefore));
    setRoles(cell, {QStringLiteral("DATA_VALUE_PACKED"), QStringLiteral("Token Profiles"), QStringLiteral("Profile"),
                    52, 3, fieldName, fieldSize});
    const ModelSnapshot snapshot(f.model.get());

    const bool refused = fieldBytes.isEmpty();
    ModalDriver driver;
    driver.expectAccept([&](QWidget* modal) {
        modal->findChild<QComboBox*>(QStringLiteral("comboBox_EntryFormat"))->setCurrentIndex(format);
        modal->findChild<QLineEdit*>(QStringLiteral("lineEdit_Value"))->setText(entered);
    });
    // Scripted after the entry dialog: the fit can be judged only once a value has been typed,
    // unlike the size checks in packedField(), which come before any editor.
    if (refused)
        driver.expectMessageBox(QMessageBox::Ok);
    doubleClick(f.tree, cell);
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);

    if (refused) {
        QCOMPARE(driver.messageTitles(), QStringList{QStringLiteral("Packed field error")});
        QCOMPARE(driver.messageTexts().first(),
                 QStringLiteral("The value \"%1\" does not fit in the field \"%2\" of %3 bytes; the value was not "
                                "changed.")
                     .arg(entered, fieldName)
                     .arg(fieldSize));
        QCOMPARE(snapshot.diff(ModelSnapshot(f.model.get())), QStringList());
        return;
    }
    QVERIFY(driver.messageTexts().isEmpty());
    QByteArray expected = packedBefore;
    // The accepted rows give as many bytes as the field has, so no padding is needed here and the
    // value keeps its length.
    expected.replace(20, fieldSize, fieldBytes);
    QCOMPARE(packed->text(), hexText(expected));
    // The cell keeps the entry as typed, leading zeros included: "(h)0011223344" stays although
    // only four bytes are stored.
    QCOMPARE(cell->text(), format == 1 ? QStringLiteral("(h)") + entered : entered);
}

// Flags chosen beyond a packed field smaller than the dialog's 16 bytes are
// not dropped: the choice is refused and nothing changes.
void TestTreeWidgetEditing::packedPolicyFlagsBeyondTheField()
{
    Fixture f;
    QStandardItem* cell = f.packedField();
    cell->setText(QStringLiteral("(h)0904")); // flags 0, 3 and 10
    // The field has one byte, enough for flags 0 to 7. Flag 10 sits in the second byte and has no
    // room.
    setRoles(cell, {QStringLiteral("DATA_VALUE_PACKED_POLICY_FLAGS"), QStringLiteral("Token Profiles"),
                    QStringLiteral("Policy"), 52, 2, QStringLiteral("Flags"), 1});
    const ModelSnapshot snapshot(f.model.get());

    ModalDriver driver;
    // The dialog is accepted without touching anything, so the flag that does not fit comes from
    // the cell's own value.
    driver.expectAccept();
    driver.expectMessageBox(QMessageBox::Ok);
    doubleClick(f.tree, cell);
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(driver.messageTitles(), QStringList{QStringLiteral("Packed field error")});
    QVERIFY(driver.messageTexts().first().contains(QStringLiteral("the field \"Flags\" of 1 bytes")));
    QCOMPARE(snapshot.diff(ModelSnapshot(f.model.get())), QStringList());
    // A refused choice must not record the catalogue version either, or the tree would name a
    // version for flags it did not store.
    QCOMPARE(f.tree.policyFlagsVersion, QString());
}

void TestTreeWidgetEditing::fileMode()
{
    // The old value is a path, and the dialog should start in its folder. previous.bin itself is
    // not created; only the folder has to exist.
    Fixture f(m_dir.filePath(QStringLiteral("old/previous.bin")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("old")));
    const QString chosen = m_dir.filePath(QStringLiteral("chosen.bin"));
    QVERIFY(TestKey::writeFile(chosen, "x"));
    QStandardItem* cell = f.itemValue();
    const QString before = cell->text();
    Roles roles{QStringLiteral("DATA_VALUE_FILE_OPEN")};
    // The item name goes into the window title and into the first name filter.
    roles.item = QStringLiteral("Firmware");
    setRoles(cell, roles);
    const ModelSnapshot snapshot(f.model.get());

    ModalDriver driver;
    QString title;
    QString folder;
    QStringList filters;
    bool native = true;
    driver.expectFile(chosen, [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        // Must be the Qt dialog: a native one has no widgets that the driver could reach.
        native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
    });
    doubleClick(f.tree, cell);

    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(title, QStringLiteral("Open Firmware File"));
    QCOMPARE(folder, QDir(m_dir.filePath(QStringLiteral("old"))).absolutePath());
    QCOMPARE(filters, (QStringList{QStringLiteral("Firmware files (*.bin)"), QStringLiteral("All files (*.*)")}));
    QVERIFY(!native);
    QCOMPARE(cell->text(), chosen);
    QCOMPARE(snapshot.diff(ModelSnapshot(f.model.get())), displayChange(cell, before, chosen));
}

void TestTreeWidgetEditing::keyHash_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content"); // null: the file is not there
    // Picks the key written to the file when content is null, and in the rows that succeed also
    // the reference hash; 0 means an error box and an unchanged cell.
    QTest::addColumn<int>("hashOf"); // 1 or 2: the key whose hash is written; 0: none
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // %1: the path

    const QByteArray noKey("not a key\n");
    QTest::newRow("key 1") << "a.pem" << QByteArray() << 1 << "" << "";
    QTest::newRow("key 2") << "b.pem" << QByteArray() << 2 << "" << "";
    // Key 1 with other line ends must give the hash of key 1, so the hash depends on the key and
    // not on the bytes of the file.
    QTest::newRow("key 1 again, non-ASCII path, CRLF") << QString::fromUtf8("cl\xc3\xa9-\xd0\xba\xd0\xbb.pem")
                                                       << QByteArray("crlf") << 1 << "" << "";
    QTest::newRow("no PEM") << "junk.pem" << noKey << 0 << "Public key error"
                            << "Unable to read an RSA public key from file \"%1\"";
    // QByteArray("") is empty but not null, so this row writes an empty file instead of a key.
    QTest::newRow("empty file") << "empty.pem" << QByteArray("") << 0 << "Public key error"
                                << "Unable to read an RSA public key from file \"%1\"";
    QTest::newRow("PEM of another kind") << "cert.pem"
                                         << QByteArray("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n")
                                         << 0 << "Public key error"
                                         << "Unable to read an RSA public key from file \"%1\"";
    QTest::newRow("claims a pass phrase") << "locked.pem" << QByteArray("locked") << 0 << "Public key error"
                                          << "Unable to read an RSA public key from file \"%1\"";
    // The file does hold a valid key, but only after 70000 bytes of filler, so its position alone
    // makes the reading fail.
    QTest::newRow("key beyond the read limit") << "huge.pem" << QByteArray("huge") << 0 << "Public key error"
                                               << "Unable to read an RSA public key from file \"%1\"";
    QTest::newRow("file gone") << "gone.pem" << QByteArray("gone") << 0 << "File open error"
                               << "Unable to open file \"%1\"";
}

void TestTreeWidgetEditing::keyHash()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(int, hashOf);
    QFETCH(QString, title);
    QFETCH(QString, text);

    const QByteArray pem1 = m_key1.publicPem();
    const QString path = m_dir.filePath(fileName);
    // A null content stands for a plain PEM file of the key named by hashOf. The words "crlf",
    // "locked", "huge" and "gone" select a prepared variant, and other content is written as it
    // is. For "gone" no file is written, so opening the chosen path fails.
    if (content.isNull())
        QVERIFY(TestKey::writeFile(path, (hashOf == 1 ? m_key1 : m_key2).publicPem()));
    else if (content == "crlf")
        QVERIFY(TestKey::writeFile(path, QByteArray(pem1).replace("\n", "\r\n")));
    else if (content == "locked")
        QVERIFY(TestKey::writeFile(path, QByteArray(pem1).replace("KEY-----\n", "KEY-----\nProc-Type: 4,ENCRYPTED\n"
                                                                       "DEK-Info: AES-128-CBC,"
                                                                       "00112233445566778899AABBCCDDEEFF\n\n")));
    else if (content == "huge")
        QVERIFY(TestKey::writeFile(path, QByteArray(70000, '#') + "\n" + pem1));
    else if (content != "gone")
        QVERIFY(TestKey::writeFile(path, content));

    Fixture f;
    QStandardItem* cell = f.itemValue();
    const QString before = cell->text();
    setRoles(cell, {QStringLiteral("DATA_VALUE_KEY_HASHES")});
    const ModelSnapshot snapshot(f.model.get());

    ModalDriver driver;
    QString caption;
    QStringList filters;
    driver.expectFile(path, [&](QWidget* modal) {
        caption = modal->windowTitle();
        filters = qobject_cast<QFileDialog*>(modal)->nameFilters();
    });
    // The error box follows the file dialog, so its expectation is added second. It is checked in
    // detail because its icon, title and text are all the user learns about the failure.
    if (!title.isEmpty())
        driver.expect([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->windowTitle(), title);
            QCOMPARE(box->text(), text.arg(path));
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            box->button(QMessageBox::Ok)->click();
        });
    doubleClick(f.tree, cell);

    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(caption, QStringLiteral("Open Public Key File"));
    QCOMPARE(filters, (QStringList{QStringLiteral("Pulic Key files (*.pem)"), QStringLiteral("All files (*.*)")}));
    if (hashOf == 0) {
        QCOMPARE(snapshot.diff(ModelSnapshot(f.model.get())), QStringList());
        return;
    }
    // The reference comes from key1.pem or key2.pem and not from the file just chosen, so the two
    // hashes are read from separate files.
    const QString expected = KeyHashHelper::getKeyHash(hashOf == 1 ? m_key1Path : m_key2Path);
    // 32 hexadecimal digits are 16 bytes. Without this check two empty results would compare as
    // equal and pass.
    QVERIFY(QRegularExpression(QStringLiteral("^\\(h\\)[0-9a-f]{32}$")).match(expected).hasMatch());
    QCOMPARE(cell->text(), expected);
    QCOMPARE(snapshot.diff(ModelSnapshot(f.model.get())), displayChange(cell, before, expected));
}

// The host's hash helper: one hash per key, whatever form the key came in.
void TestTreeWidgetEditing::keyHashHelper()
{
    const QString hash1 = KeyHashHelper::getKeyHash(m_key1Path);
    const QString hash2 = KeyHashHelper::getKeyHash(m_key2Path);
    QVERIFY(QRegularExpression(QStringLiteral("^\\(h\\)[0-9a-f]{32}$")).match(hash1).hasMatch());
    QVERIFY(hash1 != hash2);
    const QByteArray pem = m_key1.publicPem();
    QCOMPARE(KeyHashHelper::getKeyHashFromBinaryKey(pem.constData(), static_cast<unsigned int>(pem.size())), hash1);

    unsigned char bytes[16] = {};
    // The helper gets a pointer variable, but the result is read from the array, so the bytes must
    // be written into the caller's buffer of 16.
    unsigned char* out = bytes;
    QVERIFY(KeyHashHelper::GeneratePublicKeyHashFromPublicKey(m_key1.rsa(), out));
    QCOMPARE(hexText(QByteArray(reinterpret_cast<const char*>(bytes), 16)), hash1);
    // Both a missing file and bytes that hold no key give an empty string, not a prefix without
    // digits.
    QCOMPARE(KeyHashHelper::getKeyHash(m_dir.filePath(QStringLiteral("nothing.pem"))), QString());
    QCOMPARE(KeyHashHelper::getKeyHashFromBinaryKey("junk", 4), QString());
}

void TestTreeWidgetEditing::noInPlaceEditorOverDialogs_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("inPlace"); // an in-place editor is open afterwards

    QTest::newRow("flags dialog cancelled") << "FLAGS_TOKEN" << false << false;
    QTest::newRow("flags dialog accepted") << "FLAGS_TOKEN" << true << false;
    QTest::newRow("field editor cancelled") << "DATA_VALUE" << false << false;
    QTest::newRow("file dialog cancelled") << "DATA_VALUE_FILE_OPEN" << false << false;
    QTest::newRow("no mode edits in place") << "" << false << true;
    QTest::newRow("FLAGS_ mode without dialog edits in place") << "FLAGS_X" << false << true;
}

// A real double-click: the cells edited through a dialog get no in-place
// editor after it, the others keep the view's in-place editing.
void TestTreeWidgetEditing::noInPlaceEditorOverDialogs()
{
    QFETCH(QString, mode);
    QFETCH(bool, accept);
    QFETCH(bool, inPlace);

    Fixture f;
    // The cell is in the value column; the name column has a delegate that never opens an editor
    // and would hide the difference.
    QStandardItem* cell = f.tokenFlags();
    setRoles(cell, {mode});
    f.tree.resize(600, 800);
    f.tree.show();
    // Mouse events need a laid-out, visible window, otherwise the cell has no usable rectangle.
    QVERIFY(QTest::qWaitForWindowExposed(&f.tree));
    QTreeView* view = f.tree.getTreeView();
    const QModelIndex index = shownIndex(f.tree, cell);
    // Scrolling comes first: visualRect() is relative to the viewport, and a row outside it would
    // give a point the click cannot hit.
    view->scrollTo(index);
    const QPoint point = view->visualRect(index).center();

    ModalDriver driver;
    // In the rows that edit in place no dialog is scripted, so one that opened would be reported
    // as unexpected.
    if (!inPlace && accept)
        driver.expectAccept();
    if (!inPlace && !accept)
        driver.expectReject();
    // The events of a user's double-click: a click, then the double-click.
    QSignalSpy spy(view, SIGNAL(doubleClicked(QModelIndex)));
    StdoutCapture capture(StdoutCapture::StandardStreamOnly);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    // Exactly one signal: the single click must not count, and the slot must not run twice.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(driver.pending(), 0);
    // In-place editors are children of the viewport, so counting the line edits there tells
    // whether one was left open.
    QCOMPARE(view->viewport()->findChildren<QLineEdit*>().size(), inPlace ? 1 : 0);
    // Whatever keeps the in-place editor away from dialog cells must not last: the view's triggers
    // have to be intact, or the other cells could no longer be edited.
    QCOMPARE(view->editTriggers(), QAbstractItemView::EditTriggers(QAbstractItemView::DoubleClicked
                                                                   | QAbstractItemView::EditKeyPressed));
}

QTEST_MAIN(TestTreeWidgetEditing)
#include "tst_treewidgetediting.moc"
