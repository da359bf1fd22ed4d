/*
 * Drives BootTargetProfileEditor as a user would: a Fixture builds a model with one profile node,
 * loads it into the page, and the tests type, paste or click before reading the widgets and saving
 * back. Stored values are text marked "(s)" for a string or "(h)" for hex digits. A theme runs
 * through the save tests: a value the page cannot show in full or cannot read is written back as
 * it was unless the user edits it. Widgets are found by object name, so renaming one in the editor
 * breaks these tests.
 */
#include "BootTargetProfileEditor.h"
#include "NodeRows.h"
#include "TokenModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

// Lets the state be a test data column and be read from a recorded signal argument. The macro has
// to stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(BootTargetProfileEditor::VRLMagicState)

namespace {

// One boot-target profile node with the packed fields 1 to 4 (magic, boot
// flags, policy set flags, policy clear flags); an invalid value leaves
// that field out.
struct Profile {
    // The defaults form a complete profile, so a test changes just the field it is about. The two
    // policy values have 32 hex digits, 128 bits.
    QVariant magic = QStringLiteral("(s)ABCD");
    QVariant bootFlags = QStringLiteral("0");
    QVariant setFlags = QStringLiteral("(h)00000000000000000000000000000000");
    QVariant clearFlags = QStringLiteral("(h)00000000000000000000000000000000");
};

// The model is declared before the page and so is destroyed after it: the page does not outlive
// the model it was loaded from.
struct Fixture {
    QStandardItemModel model;
    QStandardItem* node = nullptr;
    // The value cell of field n is at n - 1, and stays null for a field that was left out.
    QStandardItem* cells[4] = {};
    BootTargetProfileEditor page;
    QString title;

    explicit Fixture(const Profile& profile)
    {
        node = NodeRows::node(model.invisibleRootItem(), QStringLiteral("profile"));
        NodeRows::field(node, QStringLiteral("name"), QStringLiteral("ROS"));
        const QVariant values[4] = {profile.magic, profile.bootFlags, profile.setFlags, profile.clearFlags};
        for (int number = 1; number <= 4; ++number) {
            if (!values[number - 1].isValid())
                continue;
            QStandardItem* pack = NodeRows::node(node, QStringLiteral("pack_item"));
            NodeRows::field(pack, QStringLiteral("name"), QStringLiteral("field"));
            QStandardItem* cell = NodeRows::field(pack, QStringLiteral("data_value"), values[number - 1]);
            // The field's number is stored as text beside its value. With fields 1 and 2 left out,
            // field 3 is the first pack_item, so position alone would not identify it.
            cell->setData(QString::number(number), PackedFieldIndexRole);
            cells[number - 1] = cell;
        }
        title = page.setRootIndex(node->index());
    }

    template <typename T>
    T* find(const char* name) { return page.findChild<T*>(QLatin1String(name)); }
    // Saves the page and returns what field number now holds in the model. The field must be
    // present, since its cell pointer is used unchecked.
    QVariant saved(int number)
    {
        page.saveToModel(&model);
        return cells[number - 1]->data(Qt::DisplayRole);
    }
};

// Types @p keys at the end of @p field; '\b' stands for Backspace.
void typeAtEnd(QLineEdit* field, const QString& keys)
{
    // Moves the cursor to the end without selecting, so the first key adds to the text instead of
    // replacing it. Sending the keys one by one lets the field accept or refuse each of them
    // separately.
    field->end(false);
    for (const QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, QString(c));
    }
}

// The order is significant: the position of a name here is its bit in the checked column of
// bootFlags_data().
const char* const kBoxes[] = {"checkBox_PolicyUpdate",           "checkBox_SCU",
                              "checkBox_ActiveBootTargetUpdate", "checkBox_UnsignedBootup",
                              "checkBox_LockedDeviceStateBootup", "checkBox_UnlockedDeviceStateBootup"};

} // namespace

class TestBootTargetProfile : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record the QLineEdit* argument of editFlags() once its type is registered, so
    // this runs before policyFlags() creates its spy.
    void initTestCase() { qRegisterMetaType<QLineEdit*>(); }
    void magicStates_data();
    void magicStates();
    void magicSave_data();
    void magicSave();
    void bootFlags_data();
    void bootFlags();
    void policyFlags_data();
    void policyFlags();
    void missingFields();
};

// Loads a stored magic, types into the field as a user would, and checks
// what the field kept and the state it reports.
void TestBootTargetProfile::magicStates_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("paste"); // the typed text arrives in one piece
    QTest::addColumn<QString>("shown");
    QTest::addColumn<BootTargetProfileEditor::VRLMagicState>("state");
    using S = BootTargetProfileEditor;

    QTest::newRow("string four") << "(s)ABCD" << "" << false << "ABCD" << S::VRLMagicValid;
    QTest::newRow("string two") << "(s)" << "AB" << false << "AB" << S::VRLMagicIncomplete;
    QTest::newRow("string fifth refused") << "(s)" << "ABCDE" << false << "ABCD" << S::VRLMagicValid;
    // Blanks are refused beside other characters: "A B" leaves "AB". Blanks alone can be typed,
    // but four of them make an invalid magic, not a valid one.
    QTest::newRow("string blank next to text refused") << "(s)" << "A B" << false << "AB" << S::VRLMagicIncomplete;
    QTest::newRow("string three blanks") << "(s)" << "   " << false << "   " << S::VRLMagicIncomplete;
    QTest::newRow("string four blanks") << "(s)" << "    " << false << "    " << S::VRLMagicInvalid;
    // A stored value is shown as it is, even with a character that makes it invalid; the state
    // reports the problem.
    QTest::newRow("string control byte") << "(s)AB\tC" << "" << false << "AB\tC" << S::VRLMagicInvalid;
    // The length limit would keep half of the character, which the local
    // encoding may turn into a printable '?'.
    QTest::newRow("string beyond the BMP pasted") << "(s)ABC" << QString::fromUcs4(U"\U0001F600") << true << "ABC"
                                                  << S::VRLMagicIncomplete;
    QTest::newRow("string beyond Latin-1 pasted") << "(s)AB" << "\u20AC" << true << "AB" << S::VRLMagicIncomplete;
    // Two digits make one character, so 41 42 43 44 is "ABCD" and three pairs are still
    // incomplete.
    QTest::newRow("hexa four codes") << "(h)41424344" << "" << false << "41424344" << S::VRLMagicValid;
    QTest::newRow("hexa three codes") << "(h)414243" << "" << false << "414243" << S::VRLMagicIncomplete;
    QTest::newRow("hexa leading zero byte") << "(h)00414243" << "" << false << "00414243" << S::VRLMagicInvalid;
    QTest::newRow("hexa control byte") << "(h)4142430A" << "" << false << "4142430A" << S::VRLMagicInvalid;
    QTest::newRow("hexa letter refused") << "(h)" << "41g42" << false << "4142" << S::VRLMagicIncomplete;
    // Typed keys are judged one at a time: '0' is taken, 'x' refused, '4' and '1' taken, which
    // leaves "041".
    QTest::newRow("hexa 0x prefix refused") << "(h)" << "0x41" << false << "041" << S::VRLMagicIncomplete;
    QTest::newRow("hexa sign refused") << "(h)" << "+41-42" << false << "4142" << S::VRLMagicIncomplete;
    QTest::newRow("hexa blank refused") << "(h)" << "41 42" << false << "4142" << S::VRLMagicIncomplete;
    QTest::newRow("hexa ninth digit refused") << "(h)" << "414243445" << false << "41424344" << S::VRLMagicValid;
    // Pasted text is taken or refused as a whole. The prefix that costs a typed text one key makes
    // the field stay empty here.
    QTest::newRow("hexa 0x prefix pasted") << "(h)" << "0x414243" << true << "" << S::VRLMagicEmpty;
    QTest::newRow("hexa sign pasted") << "(h)" << "+41424344" << true << "" << S::VRLMagicEmpty;
    QTest::newRow("hexa blanks pasted") << "(h)" << " 41424344 " << true << "" << S::VRLMagicEmpty;
    QTest::newRow("hexa digits pasted") << "(h)" << "41424344" << true << "41424344" << S::VRLMagicValid;
    QTest::newRow("empty") << "" << "" << false << "" << S::VRLMagicEmpty;
}

void TestBootTargetProfile::magicStates()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, paste);
    QFETCH(QString, shown);
    QFETCH(BootTargetProfileEditor::VRLMagicState, state);

    Profile profile;
    profile.magic = stored;
    Fixture fixture(profile);
    // Created after the fixture has loaded the profile, so signals from loading are not recorded.
    QSignalSpy changes(&fixture.page, SIGNAL(vrlImageMagicStateChanged(BootTargetProfileEditor::VRLMagicState)));
    QLineEdit* field = fixture.find<QLineEdit>("lineEdit_ImageVrlMagic");
    field->setFocus();
    field->end(false);
    // insert() hands over the text in one piece, as pasting does, while keyClicks() sends it key
    // by key.
    if (paste)
        field->insert(typed);
    else
        QTest::keyClicks(field, typed);

    QCOMPARE(field->text(), shown);
    QCOMPARE(fixture.page.isVRLMagicValid(), state);
    // A refused paste, or a row with nothing typed, need not change the state, so a signal is
    // required just after typing. The last one must agree with the state the page reports.
    if (!typed.isEmpty() && !paste) {
        QVERIFY(!changes.isEmpty());
        QCOMPARE(changes.last().at(0).value<BootTargetProfileEditor::VRLMagicState>(), state);
    }
}

void TestBootTargetProfile::magicSave_data()
{
    QTest::addColumn<QString>("stored");
    // Index 0 of the combo box is the hexadecimal form and 1 the string form.
    QTest::addColumn<int>("combo"); // -1: left alone
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("written");

    QTest::newRow("string untouched") << "(s)ABCD" << -1 << "" << "ABCD" << "(s)ABCD";
    QTest::newRow("hexa to string") << "(h)41424344" << 1 << "" << "ABCD" << "(s)ABCD";
    QTest::newRow("string to hexa") << "(s)ABCD" << 0 << "" << "41424344" << "(h)41424344";
    // A switch to a form that cannot hold the magic is refused: nothing changed.
    QTest::newRow("control byte stays hexa") << "(h)4142430A" << 1 << "" << "4142430A" << "(h)4142430A";
    QTest::newRow("no digits stay hexa") << "(h)zz" << 1 << "" << "zz" << "(h)zz";
    // After the refused switch the field still holds "4142430A". Two Backspaces leave "414243",
    // and typing 44 gives "41424344", saved as hex.
    QTest::newRow("refused switch, then edited") << "(h)4142430A" << 1 << "\b\b44" << "41424344" << "(h)41424344";
    // The field shows the first 8 digits, but saving without an edit writes all 10 back. Storing
    // what is shown would cut the user's data.
    QTest::newRow("hexa too long kept") << "(h)4142434445" << -1 << "" << "41424344" << "(h)4142434445";
    QTest::newRow("string too long kept") << "(s)ABCDEF" << -1 << "" << "ABCD" << "(s)ABCDEF";
    // The first edit makes the shown text the value: Backspace leaves "4142434", 5 completes
    // "41424345", and the hidden digits are gone.
    QTest::newRow("too long then edited") << "(h)4142434445" << -1 << "\b5" << "41424345" << "(h)41424345";
    // A cleared magic is saved as an empty text, without the "(s)" mark.
    QTest::newRow("cleared") << "(s)ABCD" << -1 << "\b\b\b\b" << "" << "";
    QTest::newRow("empty") << "" << -1 << "" << "" << "";
}

void TestBootTargetProfile::magicSave()
{
    QFETCH(QString, stored);
    QFETCH(int, combo);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, written);

    Profile profile;
    profile.magic = stored;
    Fixture fixture(profile);
    // The form is switched before typing, so the keys act on the converted text, or on the old one
    // if the switch was refused.
    if (combo >= 0)
        fixture.find<QComboBox>("comboBox_ImageVrlMagic")->setCurrentIndex(combo);
    QLineEdit* field = fixture.find<QLineEdit>("lineEdit_ImageVrlMagic");
    typeAtEnd(field, typed);

    QCOMPARE(field->text(), shown);
    QCOMPARE(fixture.saved(1).toString(), written);
}

void TestBootTargetProfile::bootFlags_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<int>("checked"); // bit n: box n of kBoxes checked
    // A QVariant, because the type is part of the result: a number, or the untouched original
    // text.
    QTest::addColumn<QVariant>("written");

    // Five boxes show the inverse of the flags: with 0 they are checked, while box 3,
    // checkBox_UnsignedBootup, is not. 9 has bits 0 and 3 set, which unchecks box 0 and checks box
    // 3.
    QTest::newRow("0") << "0" << QStringList() << 0b110111 << QVariant(0u);
    QTest::newRow("9") << "9" << QStringList() << 0b111110 << QVariant(9u);
    // The six boxes cover bits 0 to 5, so bits 6 and 7 of 255 have no box. They must survive a
    // save, also when another bit changes: checking box 0 clears bit 0 and gives 254.
    QTest::newRow("uncovered bits kept") << "255" << QStringList() << 0b001000 << QVariant(255u);
    QTest::newRow("changed, uncovered bits kept")
        << "255" << QStringList{"checkBox_PolicyUpdate"} << 0b001001 << QVariant(254u);
    // Bits 0 to 5 are clear at first, so every box but box 3 is checked. The click sets bit 3: C0
    // + 8 = C8, with the upper bits kept.
    QTest::newRow("hexadecimal, changed") << "(h)FFFFFFC0" << QStringList{"checkBox_UnsignedBootup"} << 0b111111
                                         << QVariant(0xFFFFFFC8u);
    // Unreadable text shows the boxes as for 0 but is kept on saving. A click gives it up and
    // counts from 0, so setting bit 3 writes 8.
    QTest::newRow("unreadable kept") << "junk" << QStringList() << 0b110111 << QVariant(QStringLiteral("junk"));
    QTest::newRow("unreadable, changed") << "junk" << QStringList{"checkBox_UnsignedBootup"} << 0b111111
                                        << QVariant(8u);
}

void TestBootTargetProfile::bootFlags()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, clicked);
    QFETCH(int, checked);
    QFETCH(QVariant, written);

    Profile profile;
    profile.bootFlags = stored;
    Fixture fixture(profile);
    for (const QString& name : clicked)
        fixture.page.findChild<QCheckBox*>(name)->click();

    for (int box = 0; box < 6; ++box)
        QVERIFY2(fixture.find<QCheckBox>(kBoxes[box])->isChecked() == ((checked >> box & 1) != 0), kBoxes[box]);
    const bool policyUpdate = fixture.find<QCheckBox>("checkBox_PolicyUpdate")->isChecked();
    // The policy widgets follow checkBox_PolicyUpdate, whether its state comes from loading or
    // from a click.
    QCOMPARE(fixture.find<QLineEdit>("lineEdit_PolicySetMask")->isEnabled(), policyUpdate);
    QCOMPARE(fixture.find<QPushButton>("pushButton_ProfileClearMask")->isEnabled(), policyUpdate);

    const QVariant value = fixture.saved(2);
    // Compared separately because QVariant equality may convert between text and number, and would
    // then accept "255" for 255u.
    QCOMPARE(value.userType(), written.userType());
    QCOMPARE(value, written);
}

void TestBootTargetProfile::policyFlags_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("written");
    const QString zeros(32, QLatin1Char('0'));

    // Short digits are padded on the left to 32, and the padded form is also what gets saved, even
    // without an edit.
    QTest::newRow("short digits padded") << "(h)1f" << "" << zeros.left(30) + "1f" << "(h)" + zeros.left(30) + "1f";
    // A string is not a flag value: the field shows zeros, yet saving writes the original text
    // back until the field is edited.
    QTest::newRow("text kept") << "(s)abc" << "" << zeros << "(s)abc";
    // Backspace removes the last of the 32 zeros and 1 takes its place, which replaces the stored
    // text with hex.
    QTest::newRow("text replaced once edited") << "(s)abc" << "\b1" << zeros.left(31) + "1" << "(h)" + zeros.left(31) + "1";
    // Padded on screen like other short digits, but saved unpadded and unchanged because "zz" is
    // not hex.
    QTest::newRow("bad digits kept") << "(h)zz" << "" << zeros.left(30) + "zz" << "(h)zz";
}

void TestBootTargetProfile::policyFlags()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, written);

    // The default boot flags of 0 leave checkBox_PolicyUpdate checked, so the policy field is
    // enabled and takes the keys.
    Profile profile;
    profile.setFlags = stored;
    Fixture fixture(profile);
    QLineEdit* field = fixture.find<QLineEdit>("lineEdit_PolicySetMask");
    typeAtEnd(field, typed);
    QCOMPARE(field->text(), shown);
    QCOMPARE(fixture.saved(3).toString(), written);

    QSignalSpy asked(&fixture.page, SIGNAL(editFlags(QString,QLineEdit*)));
    fixture.find<QPushButton>("pushButton_ProfileSetMask")->click();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("Policy Set Flags"));
    // The signal carries the line edit itself, so the receiver knows which of the two policy
    // fields it is asked to edit.
    QCOMPARE(asked.at(0).at(1).value<QLineEdit*>(), field);
}

void TestBootTargetProfile::missingFields()
{
    Profile profile;
    // An invalid QVariant makes the fixture leave out the field, so cells 0 and 1 are null and
    // saved() must not be called for fields 1 and 2 here.
    profile.bootFlags = QVariant();
    profile.magic = QVariant();
    Fixture fixture(profile);
    // The title comes from the node's name and does not depend on the packed fields that are
    // absent.
    QCOMPARE(fixture.title, QStringLiteral("ROS"));
    QVERIFY(!fixture.find<QLabel>("label_Flags")->isEnabled());
    for (const char* box : kBoxes)
        QVERIFY(!fixture.find<QCheckBox>(box)->isEnabled());
    QVERIFY(!fixture.find<QLineEdit>("lineEdit_ImageVrlMagic")->isEnabled());
    QVERIFY(!fixture.find<QComboBox>("comboBox_ImageVrlMagic")->isEnabled());

    // A model other than the profile's own is never written through.
    QStandardItemModel other;
    // The edit gives the page something to save. Without it, the unchanged cell at the end would
    // prove nothing about the refused models.
    fixture.find<QLineEdit>("lineEdit_PolicySetMask")->setText(QStringLiteral("ff"));
    fixture.page.saveToModel(&other);
    fixture.page.saveToModel(nullptr);
    QCOMPARE(fixture.cells[2]->text(), QStringLiteral("(h)00000000000000000000000000000000"));
}

QTEST_MAIN(TestBootTargetProfile)
#include "tst_boottargetprofile.moc"
