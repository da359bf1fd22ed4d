/*
 * Drives the policy-flags dialog through its widgets and checks the list it shows, the warnings it
 * gives and the 16 bytes it leaves in policyFlags. Each test opens its own dialog on a start value
 * and a catalogue file, works it through Form by object name, and reads policyFlags directly. Bit
 * n of the value sits in byte n / 8, lowest bit first, so the bytes 09 04 mean flags 0, 3 and 10.
 * Most tests click on a dialog that is not shown; listFromValue and manualValue run exec() and
 * queue their steps in a ModalDriver first. The tests share nothing but the application property
 * set in initTestCase.
 */
#include "ModalDriver.h"
#include "PolicyFlagsSelectionEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Copies the bytes, so a result taken from policyFlags stays as it was when the dialog later
// writes there. The pointer must have at least size bytes behind it.
QByteArray bytes(const unsigned char* value, int size = 16)
{
    return QByteArray(reinterpret_cast<const char*>(value), size);
}

// A 16-byte value whose first bytes are given in hexadecimal.
QByteArray value(const char* hex)
{
    // The digits fill the value from byte 0 and zeros follow: "0904" gives 09 04 and fourteen zero
    // bytes, and "" gives sixteen zero bytes. At most 32 digits fit the 16 bytes that the tests
    // compare.
    QByteArray result = QByteArray::fromHex(hex);
    result.append(QByteArray(16 - result.size(), '\0'));
    return result;
}

// The pointer is good only while the array lives. With a temporary, as in raw(value("01")), that
// is the end of the full expression, so the receiver has to copy the bytes during the call.
const unsigned char* raw(const QByteArray& value)
{
    return reinterpret_cast<const unsigned char*>(value.constData());
}

// Drives one dialog the way a user does, by the widgets' object names.
struct Form
{
    // Keeps a plain pointer and owns nothing, so a Form must not be used after its dialog is gone.
    explicit Form(PolicyFlagsSelectionEditor* dialog)
        : dialog(dialog)
    {
    }

    // Looks through all descendants for a widget that has both the name and the type T. Asking for
    // QWidget finds a widget of whatever class, which the text and visibility checks rely on.
    template <typename T>
    T* find(const char* name) const
    {
        // A missing widget ends the whole test program with its name in the output, so callers can
        // use the result without a null check.
        T* widget = dialog->findChild<T*>(QLatin1String(name));
        if (widget == nullptr)
            qFatal("no widget %s", name);
        return widget;
    }

    QComboBox* choice() const { return find<QComboBox>("comboBox_PolicyFlagsList"); }
    QTreeWidget* list() const { return find<QTreeWidget>("treeWidget_ActivatedFlags"); }
    QLineEdit* manualText() const { return find<QLineEdit>("lineEdit_ManualFlagValue"); }
    QCheckBox* selectAll() const { return find<QCheckBox>("checkBox_SelectAllFlags"); }
    QLabel* message() const { return find<QLabel>("label_Message"); }
    QPushButton* button(QDialogButtonBox::StandardButton which) const
    {
        return find<QDialogButtonBox>("buttonBox")->button(which);
    }

    // Picks the entry and presses Add as a user would. The name must match an entry exactly, case
    // included: findText gives -1 otherwise, which leaves no entry selected when Add is clicked.
    void add(const QString& name) const
    {
        choice()->setCurrentIndex(choice()->findText(name));
        find<QPushButton>("pushButton_Add")->click();
    }
    // Column 2 holds the "Delete Flags?" check box. Rows with another name keep their state, and a
    // name that is not listed changes nothing.
    void check(const QString& name) const
    {
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            if (list()->topLevelItem(i)->text(0) == name)
                list()->topLevelItem(i)->setCheckState(2, Qt::Checked);
        }
    }

    // The list as shown: "name bit" per row, in display order.
    QStringList rows() const
    {
        // Top-level indexes follow the current sorting, so comparing this list also checks the
        // order, for example "B 000" before "A 003".
        QStringList result;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            result << list()->topLevelItem(i)->text(0) + QLatin1Char(' ') + list()->topLevelItem(i)->text(1);
        return result;
    }

    // The names whose entry in the flag choice is marked as listed.
    QStringList marked() const
    {
        QStringList result;
        for (int i = 0; i < choice()->count(); ++i) {
            // An entry has to carry explicit colours in both states. Where a role is unset the
            // cast gives an invalid colour, which equals neither pair, so the entry is reported as
            // unexpected and the caller's comparison fails with its name in it.
            const QColor fore = qvariant_cast<QColor>(choice()->itemData(i, Qt::ForegroundRole));
            const QColor back = qvariant_cast<QColor>(choice()->itemData(i, Qt::BackgroundRole));
            if (fore == QColor(Qt::darkGreen) && back == QColor(Qt::yellow))
                result << choice()->itemText(i);
            else if (fore != QColor(Qt::black) || back != QColor(Qt::transparent))
                result << QStringLiteral("unexpected colours for ") + choice()->itemText(i);
        }
        return result;
    }

    PolicyFlagsSelectionEditor* dialog;
};

// The dialog gets no parent, so the returned pointer is its only owner. Callers often pass a
// temporary as the start value; it outlives the constructor but not the statement, and the tests
// still expect its bytes in policyFlags later.
std::unique_ptr<PolicyFlagsSelectionEditor> open(const char* file, const QByteArray& start, bool automatic = true,
                                                 const QString& title = QString())
{
    return std::make_unique<PolicyFlagsSelectionEditor>(title, QStringLiteral("unused"), QLatin1String(file),
                                                        raw(start), automatic, nullptr);
}

} // namespace

// Qt Test runs the private slots in the order declared, and calls a test once per row of the
// function with the same name and the suffix _data. A failed check returns from the function it
// stands in.
class TestPolicyFlagsSelectionEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void modeAndTitle_data();
    void modeAndTitle();
    void listFromValue_data();
    void listFromValue();
    void addRules();
    void deleteAndSelectAll();
    void switchingModes();
    void manualValue_data();
    void manualValue();
    void messagePanel_data();
    void messagePanel();
    void valueExchange();
};

void TestPolicyFlagsSelectionEditor::initTestCase()
{
    // The tests name catalogues by bare file name, such as "abc.xml", and this property holds
    // their directory. It is set here because initTestCase runs before the first test function.
    qApp->setProperty("APP_SECU_TOKEN_PATH", QStringLiteral(TAVRIN_TEST_DATA_DIR "/policyflags"));
    // messagePanel compares only the rich text that names these images, so a missing resource
    // would not show there. A failure here stops the run before the other tests.
    QVERIFY(QFile::exists(QStringLiteral(":/images/images/warning-icon-hi-12.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/images/images/info-12.png")));
}

void TestPolicyFlagsSelectionEditor::form()
{
    auto dialog = open("abc.xml", value(""));
    Form f(dialog.get());
    QCOMPARE(dialog->objectName(), QStringLiteral("PolicyFlagsSelectionEditor"));
    QCOMPARE(dialog->size(), QSize(620, 480));

    // Object names paired with the texts they show. The label that carries messages starts out
    // empty.
    const QList<QPair<const char*, const char*>> texts = {
        {"label_3", "Select input mode:"},
        {"radioButton_Automatic", "Automatic"},
        {"radioButton_Manual", "Manual"},
        {"label_Manual", "Enter the flag value in hexadecimal format (16 bytes):   0x"},
        {"label_AutomaticSelectAddFlags", "Select the flags you want to set, then press \"Add\" button"},
        {"label_AutomaticSelectDeleteFlags",
         "To remove flags, select the corresponding check box in the list, then press \"Delete\" button"},
        {"pushButton_Add", "Add"},
        {"pushButton_AddAll", "Add All"},
        {"label_Message", ""},
        {"label_FlagValue", "Resulting flag value (hexadecimal format):"},
        {"checkBox_SelectAllFlags", "(Un)Select all"},
        {"pushButton_DeleteFlags", "Delete"},
    };
    // Labels, buttons and check boxes share no text() method in QWidget, but each has a "text"
    // property, so one loop can read them all.
    for (const auto& text : texts)
        QCOMPARE(f.find<QWidget>(text.first)->property("text").toString(), QString::fromLatin1(text.second));
    QCOMPARE(f.find<QLineEdit>("lineEdit_FlagValue")->toolTip(), QStringLiteral("Flag value in hexadecimal"));
    QCOMPARE(f.find<QPushButton>("pushButton_DeleteFlags")->toolTip(),
             QStringLiteral("Delete selected flags from the list"));
    QCOMPARE(f.find<QPushButton>("pushButton_Add")->maximumWidth(), 40);
    QCOMPARE(f.find<QPushButton>("pushButton_AddAll")->maximumWidth(), 60);
    QCOMPARE(f.find<QLineEdit>("lineEdit_FlagValue")->maximumWidth(), 200);
    QCOMPARE(f.manualText()->alignment(), Qt::AlignCenter);
    // This is Qt's default limit. A limit of 32 would cut a longer entry while it is typed, and
    // the dialog could no longer refuse it as manualValue expects.
    QCOMPARE(f.manualText()->maxLength(), 32767);
    // Wrong characters must reach the OK handling, which answers them with a warning; a validator
    // or mask would stop them at the keyboard.
    QVERIFY(f.manualText()->validator() == nullptr && f.manualText()->inputMask().isEmpty());
    QCOMPARE(f.message()->textFormat(), Qt::RichText);
    QVERIFY(!f.choice()->isEditable());

    QTreeWidget* list = f.list();
    QCOMPARE(list->minimumHeight(), 250);
    QVERIFY(list->alternatingRowColors() && list->isSortingEnabled());
    // The list sorts by bit ID, not by name. The IDs are texts padded to three digits, so text
    // order equals number order: "003" comes before "010", whereas "10" would come before "3".
    QCOMPARE(list->header()->sortIndicatorSection(), 1);
    QCOMPARE(list->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(list->columnCount(), 3);
    const QStringList headers{list->headerItem()->text(0), list->headerItem()->text(1), list->headerItem()->text(2)};
    QCOMPARE(headers, (QStringList{"Flag name", "Bit ID", "Delete Flags?"}));
    QCOMPARE(list->columnWidth(0), 450);
    QCOMPARE(list->columnWidth(1), 40);

    const QStringList styled{"pushButton_Add", "pushButton_AddAll", "pushButton_DeleteFlags", "buttonBox"};
    for (const QString& name : styled) {
        // Only the start and the end of the style sheet are compared; what stands between them may
        // differ.
        const QString sheet = dialog->findChild<QWidget*>(name)->styleSheet();
        QVERIFY2(sheet.startsWith("QPushButton { color: white; background-color: rgb(0, 113, 197); padding:6px ;")
                     && sheet.endsWith("border-color: rgb(147, 149, 152); } "),
                 qPrintable(name));
    }
    auto* box = f.find<QDialogButtonBox>("buttonBox");
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(box->centerButtons());

    const QStringList tabOrder{"radioButton_Automatic",     "radioButton_Manual",     "lineEdit_ManualFlagValue",
                               "comboBox_PolicyFlagsList",  "pushButton_Add",         "pushButton_AddAll",
                               "treeWidget_ActivatedFlags", "lineEdit_FlagValue",     "checkBox_SelectAllFlags",
                               "pushButton_DeleteFlags",    "buttonBox"};
    // The focus chain is a ring that also holds labels and inner child widgets. The walk keeps the
    // names in tabOrder, once each, and ends when it is back at the start, so the expected list
    // has to begin with the same widget.
    QStringList chain;
    QWidget* start = f.find<QWidget>("radioButton_Automatic");
    QWidget* w = start;
    do {
        if (tabOrder.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(chain, tabOrder);
}

void TestPolicyFlagsSelectionEditor::modeAndTitle_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownTitle");

    // An empty title makes the dialog use its own default title.
    QTest::newRow("automatic, no title") << true << "" << "Policy Flags Selection";
    QTest::newRow("manual, own title") << false << "Policy Flags - Set Flags" << "Policy Flags - Set Flags";
}

void TestPolicyFlagsSelectionEditor::modeAndTitle()
{
    QFETCH(bool, automatic);
    QFETCH(QString, title);
    QFETCH(QString, shownTitle);

    auto dialog = open("abc.xml", value("09"), automatic, title);
    Form f(dialog.get());
    QCOMPARE(dialog->windowTitle(), shownTitle);
    QCOMPARE(f.find<QRadioButton>("radioButton_Automatic")->isChecked(), automatic);
    // Holds in both rows: a dialog opened in manual mode shows the manual widgets but has neither
    // radio button checked.
    QVERIFY(!f.find<QRadioButton>("radioButton_Manual")->isChecked());
    QVERIFY(f.manualText()->text().isEmpty());

    // This dialog is never shown, so isVisible() would be false for each child. isHidden() still
    // tells which widgets were hidden on purpose.
    for (const char* name : {"label_AutomaticSelectAddFlags", "label_AutomaticSelectDeleteFlags",
                             "comboBox_PolicyFlagsList", "pushButton_Add", "treeWidget_ActivatedFlags",
                             "checkBox_SelectAllFlags", "pushButton_DeleteFlags"})
        QVERIFY2(f.find<QWidget>(name)->isHidden() != automatic, name);
    for (const char* name : {"label_Manual", "lineEdit_ManualFlagValue"})
        QVERIFY2(f.find<QWidget>(name)->isHidden() == automatic, name);
    // These four stay hidden in both modes.
    for (const char* name : {"label_Message", "pushButton_AddAll", "label_FlagValue", "lineEdit_FlagValue"})
        QVERIFY2(f.find<QWidget>(name)->isHidden(), name);

    // The hidden list is built from the value in either mode.
    QCOMPARE(f.rows(), (QStringList{"B 000", "A 003"}));

    // Accepted without typing, the manual mode yields 16 zero bytes.
    f.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Automatic mode builds the result from the listed flags 0 and 3, giving 09. Manual mode reads
    // its empty text instead, so the start value is not kept.
    QCOMPARE(bytes(dialog->policyFlags), automatic ? value("09") : value(""));
}

void TestPolicyFlagsSelectionEditor::listFromValue_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QByteArray>("result");

    QTest::newRow("flags 0 and 3, OK") << value("09") << true << value("09");
    QTest::newRow("flags 0 and 3, Cancel") << value("09") << false << value("09");
    // 29 is binary 0010 1001, thus bits 0, 3 and 5. The catalogue has no flag 5, so no row stands
    // for it and OK, which rebuilds the value from the rows, gives 09. Cancel rebuilds nothing and
    // leaves 29.
    QTest::newRow("flag 5 unknown, OK drops it") << value("29") << true << value("09");
    QTest::newRow("flag 5 unknown, Cancel keeps it") << value("29") << false << value("29");
}

void TestPolicyFlagsSelectionEditor::listFromValue()
{
    QFETCH(QByteArray, start);
    QFETCH(bool, accept);
    QFETCH(QByteArray, result);

    auto dialog = open("abc.xml", start);
    Form f(dialog.get());
    QCOMPARE(f.rows(), (QStringList{"B 000", "A 003"}));
    // The choice keeps the catalogue's order, A before B, while the list is sorted by bit ID, B
    // before A.
    QCOMPARE(f.marked(), (QStringList{"A", "B"}));
    QTreeWidgetItem* row = f.list()->topLevelItem(0);
    QCOMPARE(row->textAlignment(1), int(Qt::AlignCenter));
    QCOMPARE(row->toolTip(1), QStringLiteral("Bit ID of the flag"));
    QCOMPARE(row->checkState(2), Qt::Unchecked);
    QCOMPARE(row->toolTip(2), QStringLiteral("Delete the current flag"));

    ModalDriver driver;
    // exec() does not return until the dialog closes, so the click has to be queued before the
    // call.
    driver.expect([&](QWidget*) { f.button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click(); });
    QCOMPARE(dialog->exec(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(driver.unexpected().isEmpty());
    QCOMPARE(bytes(dialog->policyFlags), result);
}

void TestPolicyFlagsSelectionEditor::addRules()
{
    auto dialog = open("abc.xml", value("09"));
    Form f(dialog.get());
    f.add("A"); // already listed
    QCOMPARE(f.rows(), (QStringList{"B 000", "A 003"}));
    // Flag C is bit 10, which is bit 2 of byte 1, and sorts after bit 3.
    f.add("C");
    QCOMPARE(f.rows(), (QStringList{"B 000", "A 003", "C 010"}));
    QCOMPARE(f.marked(), (QStringList{"A", "B", "C"}));

    // The unreachable Add All lists the whole catalogue.
    auto empty = open("abc.xml", value(""));
    Form g(empty.get());
    // click() works on a hidden button, since it asks only whether the button is enabled.
    g.find<QPushButton>("pushButton_AddAll")->click();
    QCOMPARE(g.rows(), (QStringList{"B 000", "A 003", "C 010"}));

    // Without a catalogue Add does nothing and OK yields zeros.
    auto none = open("empty.xml", value("09"));
    Form h(none.get());
    // With no flags known, the start value 09 yields no rows either, so there is nothing for OK to
    // build a value from.
    h.find<QPushButton>("pushButton_Add")->click();
    QVERIFY(h.rows().isEmpty());
    h.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(bytes(none->policyFlags), value(""));
}

void TestPolicyFlagsSelectionEditor::deleteAndSelectAll()
{
    auto dialog = open("abc.xml", value("0904"));
    Form f(dialog.get());
    QCOMPARE(f.rows(), (QStringList{"B 000", "A 003", "C 010"}));
    auto* deleteButton = f.find<QPushButton>("pushButton_DeleteFlags");

    // Nothing checked: nothing removed, (Un)Select all unchecked.
    f.selectAll()->setChecked(true);
    // Unchecking the rows by hand leaves (Un)Select all checked with no row selected. The delete
    // that follows must reset the box even though it removes nothing.
    for (int i = 0; i < 3; ++i)
        f.list()->topLevelItem(i)->setCheckState(2, Qt::Unchecked);
    deleteButton->click();
    QCOMPARE(f.rows().size(), 3);
    QVERIFY(!f.selectAll()->isChecked());

    f.check("A");
    deleteButton->click();
    QCOMPARE(f.rows(), (QStringList{"B 000", "C 010"}));
    QCOMPARE(f.marked(), (QStringList{"B", "C"}));

    // A check box signals only a real change, so this works because the delete before it left the
    // box unchecked. It checks the rows present now, B and C.
    f.selectAll()->setChecked(true);
    f.add("A"); // added after (Un)Select all: starts unchecked
    deleteButton->click();
    QCOMPARE(f.rows(), (QStringList{"A 003"}));
    QCOMPARE(f.list()->topLevelItem(0)->checkState(2), Qt::Unchecked);
    QCOMPARE(f.marked(), (QStringList{"A"}));
    QVERIFY(!f.selectAll()->isChecked());

    f.button(QDialogButtonBox::Ok)->click();
    // Only flag 3 is left, and bit 3 of byte 0 is 08.
    QCOMPARE(bytes(dialog->policyFlags), value("08"));
}

void TestPolicyFlagsSelectionEditor::switchingModes()
{
    auto dialog = open("abc.xml", value("09"));
    Form f(dialog.get());
    auto* manual = f.find<QRadioButton>("radioButton_Manual");
    auto* automatic = f.find<QRadioButton>("radioButton_Automatic");

    manual->click();
    // Manual fills the text from the list, all 16 bytes as 32 lower-case digits, so that going
    // back to Automatic without typing rebuilds the same rows.
    QCOMPARE(f.manualText()->text(), QStringLiteral("09000000000000000000000000000000"));
    QVERIFY(!f.manualText()->isHidden() && f.list()->isHidden());
    QCOMPARE(bytes(dialog->policyFlags), value("09")); // not touched by Manual

    automatic->click();
    QVERIFY(f.manualText()->isHidden() && !f.list()->isHidden());
    QCOMPARE(f.rows(), (QStringList{"B 000", "A 003"}));

    manual->click();
    // Short text is padded with zero bytes at the end: "0004" is 00 04, so bit 2 of byte 1 is set,
    // which is flag 10. Automatic replaces the rows with this and, unlike Manual, also writes
    // policyFlags before OK is pressed.
    f.manualText()->setText(QStringLiteral("0004"));
    automatic->click();
    QCOMPARE(f.rows(), (QStringList{"C 010"}));
    QCOMPARE(f.marked(), (QStringList{"C"}));
    QCOMPARE(bytes(dialog->policyFlags), value("0004"));

    // Manual while manual: the typed text gives way to the list's value.
    manual->click();
    f.manualText()->setText(QStringLiteral("ff"));
    manual->click();
    // The list still holds only flag 10, so the text becomes 0004 and zeros again and the typed
    // "ff" is lost.
    QCOMPARE(f.manualText()->text(), QStringLiteral("00040000000000000000000000000000"));

    // Automatic while automatic with an empty manual text clears the list.
    auto other = open("abc.xml", value("09"));
    Form g(other.get());
    // Clicking a radio button that is already checked still emits clicked(). The manual text was
    // never filled, so it reads as zeros and no row remains.
    g.find<QRadioButton>("radioButton_Automatic")->click();
    QVERIFY(g.rows().isEmpty());
    QVERIFY(g.marked().isEmpty());
}

void TestPolicyFlagsSelectionEditor::manualValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // part of the warning; empty when the text is taken
    QTest::addColumn<QByteArray>("result");

    // Refused rows carry an empty result, which the test does not read; it compares with the start
    // value there. The refusal need only occur somewhere in the warning.
    const QString digits = QStringLiteral("hexadecimal digits (0 to 9, A to F)");
    const QString tooLong = QStringLiteral("more than 16 bytes");
    const QString sixteen = QStringLiteral("0102030405060708090a0b0c0d0e0f10");
    QTest::newRow("empty: zeros") << "" << "" << value("");
    QTest::newRow("2 bytes padded") << "0102" << "" << value("0102");
    // The 32 digits are split after 16, so the prefix and the blank come on top of a full value
    // and must not count towards its length.
    QTest::newRow("16 bytes with blanks and 0x") << "0x" + sixteen.left(16) + " " + sixteen.mid(16) << ""
                                                 << QByteArray::fromHex(sixteen.toLatin1());
    QTest::newRow("17 bytes refused, not cut") << sixteen + "11" << tooLong << QByteArray();
    // The limit is counted in digits, not whole bytes: 33 digits are half a byte too many.
    QTest::newRow("33 digits refused") << sixteen + "1" << tooLong << QByteArray();
    QTest::newRow("blanks between digits") << "01 02" << "" << value("0102");
    QTest::newRow("leading 0x") << "0x0102" << "" << value("0102");
    QTest::newRow("letters") << "zz" << digits << QByteArray();
    // QByteArray::fromHex skips characters that are not hexadecimal digits, so it would accept
    // this text without complaint. The row requires a refusal instead.
    QTest::newRow("one bad digit") << "01 0g" << digits << QByteArray();
    QTest::newRow("value-text prefix") << "(h)0102" << digits << QByteArray();
    // A prefix with no digits after it is refused, while an entirely empty text is taken as zeros.
    QTest::newRow("only 0x") << "0x" << digits << QByteArray();
}

void TestPolicyFlagsSelectionEditor::manualValue()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QFETCH(QByteArray, result);
    const bool readable = refusal.isEmpty();

    // Differs from zeros and from each expected result, so a value that was left alone can be told
    // from one that was written.
    const QByteArray start = value("aa55");
    auto dialog = open("abc.xml", start, false);
    Form f(dialog.get());

    ModalDriver driver;
    // The steps run in the order queued, each on the modal window then open. For refused text that
    // is the dialog, the warning box, and the dialog again.
    driver.expect([&](QWidget*) {
        f.manualText()->setText(text);
        f.button(QDialogButtonBox::Ok)->click();
    });
    if (!readable) {
        // Only a refusal brings up a message box; for accepted text none is queued, and one that
        // appears would be reported as unexpected.
        driver.expectMessageBox(QMessageBox::Ok);
        driver.expect([&](QWidget* modal) {
            // Still open, the caller's value untouched; the user gives up.
            QVERIFY(modal == dialog.get() && dialog->isVisible());
            QCOMPARE(bytes(dialog->policyFlags), start);
            f.button(QDialogButtonBox::Cancel)->click();
        });
    }
    const int code = dialog->exec();
    QVERIFY(driver.unexpected().isEmpty());
    // If the dialog closed without the warning, exec() would return with steps still queued, so
    // the count must be zero.
    QCOMPARE(driver.pending(), 0);
    if (readable) {
        QCOMPARE(code, int(QDialog::Accepted));
        QVERIFY(driver.messageTexts().isEmpty());
        QCOMPARE(bytes(dialog->policyFlags), result);
    } else {
        QCOMPARE(code, int(QDialog::Rejected));
        QCOMPARE(driver.messageTexts().size(), 1);
        QVERIFY(driver.messageTexts().first().contains(refusal));
        QCOMPARE(bytes(dialog->policyFlags), start);
    }
}

void TestPolicyFlagsSelectionEditor::messagePanel_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("text"); // empty: panel hidden
    QTest::addColumn<QColor>("colour");

    const QString warning = QStringLiteral("<img src=\":/images/images/warning-icon-hi-12.png\">   ");
    const QString info = QStringLiteral("<img src=\":/images/images/info-12.png\">   ");
    // Red text belongs to warnings alone; the other types use black, and a type without an image
    // shows the bare text.
    QTest::newRow("warning") << "Warned" << warning + "Check twice" << QColor(Qt::red);
    QTest::newRow("info") << "Informed" << info + "For your information" << QColor(Qt::black);
    QTest::newRow("other type, no image") << "Other" << "Plain notice" << QColor(Qt::black);
    QTest::newRow("no type") << "Untyped" << "No type given" << QColor(Qt::black);
    // The panel needs a message text, and a type alone does not open it. The next row shows that
    // text placed inside the element does not count either.
    QTest::newRow("type without text") << "TypedOnly" << "" << QColor();
    QTest::newRow("text as element content") << "ContentOnly" << "" << QColor();
    QTest::newRow("no message") << "Quiet" << "" << QColor();
    // Only the catalogue's text is escaped, quotes included. The image tag in front stays markup,
    // because the label shows rich text.
    QTest::newRow("markup is escaped")
        << "Markup" << warning + "&lt;b&gt;bold&lt;/b&gt; &amp; &lt;img src=&quot;x.png&quot;&gt;" << QColor(Qt::red);
}

void TestPolicyFlagsSelectionEditor::messagePanel()
{
    QFETCH(QString, flag);
    QFETCH(QString, text);
    QFETCH(QColor, colour);

    auto dialog = open("messages.xml", value(""));
    Form f(dialog.get());
    // The first flag carries a message, yet the panel starts hidden.
    QCOMPARE(f.choice()->currentText(), QStringLiteral("Warned"));
    QVERIFY(f.message()->isHidden());

    // Pass through another flag first, so that the panel's state must change.
    f.choice()->setCurrentIndex(f.choice()->findText(flag == "Informed" ? "Other" : "Informed"));
    // Both flags used for the detour have a message, so the panel is visible now. A flag without
    // one must then hide it, and a flag with one must replace the text.
    QVERIFY(!f.message()->isHidden());
    f.choice()->setCurrentIndex(f.choice()->findText(flag));

    QCOMPARE(f.message()->isHidden(), text.isEmpty());
    if (text.isEmpty())
        return;
    QCOMPARE(f.message()->text(), text);
    const QPalette palette = f.message()->palette();
    // The colour has to be set for all three groups, or the text would change colour when the
    // window loses focus or the label is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(palette.color(group, f.message()->foregroundRole()), colour);
}

void TestPolicyFlagsSelectionEditor::valueExchange()
{
    auto dialog = open("abc.xml", value("0904"));

    // One byte too small: the call must fail and write nothing, not even a part. The filler 5a
    // would reveal a stray write.
    QByteArray small(15, '\x5a');
    QVERIFY(!dialog->getPolicyFlags(reinterpret_cast<unsigned char*>(small.data()), small.size()));
    QCOMPARE(small, QByteArray(15, '\x5a'));

    QByteArray large(32, '\x5a');
    QVERIFY(dialog->getPolicyFlags(reinterpret_cast<unsigned char*>(large.data()), large.size()));
    // Only the first 16 bytes are written, and the rest of a larger buffer keeps its filler.
    QCOMPARE(large, value("0904") + QByteArray(16, '\x5a'));

    const QByteArray other = value("ff");
    // The setter is called with a const char pointer here and with a const unsigned char pointer
    // below; it takes both and reads 16 bytes.
    dialog->setPolicyFlags(other.constData());
    QCOMPARE(bytes(dialog->policyFlags), other);
    dialog->setPolicyFlags(raw(value("01")));
    QCOMPARE(bytes(dialog->policyFlags), value("01"));
    // The widgets were not refreshed: OK recomputes from the list.
    Form(dialog.get()).button(QDialogButtonBox::Ok)->click();
    // The rows still stand for flags 0, 3 and 10 from the start value, so OK replaces the 01 set
    // above with 09 04.
    QCOMPARE(bytes(dialog->policyFlags), value("0904"));
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestPolicyFlagsSelectionEditor)
#include "tst_policyflagsselectioneditor.moc"
