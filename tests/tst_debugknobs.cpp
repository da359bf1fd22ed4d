// The knob pages of both families with their catalogue lookup, and the two
// pickers they open.
#include "DebugFamilies.h"
#include "ModalDriver.h"

#include "KnobValueChoices.h"
#include "NewQelKnobEditor.h"
#include "SvkDebugTokenKnobEditor.h"
#include "SvkDebugTokenKnobValuesEditor.h"
#include "TmzDebugTokenKnobEditor.h"

#include "SvkSecureTokenPayloadKnob.h"
#include "TmzSecureTokenPayloadKnob.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const quint32 kQelId = 0x6E2D0051;
const quint32 kUnlockId = 0x6E2D0001;


enum class Opens { Nothing, ValuePicker, BitPicker };

template <typename Knob>
std::unique_ptr<Knob> makeKnob(const QString& name, quint32 id, quint32 value, bool activated = true)
{
    auto knob = std::make_unique<Knob>();
    knob->knobName = name;
    SecureTokenBytes::fromNumber(id, knob->knobId);
    SecureTokenBytes::fromNumber(value, knob->knobData);
    knob->activated = activated;
    return knob;
}

QStringList radioValues(QWidget* dialog, bool labels = false)
{
    QStringList values;
    for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
        values << (labels ? button->text() : button->property("value").toString());
    return values;
}

QList<int> checkedBits(QWidget* dialog)
{
    QList<int> bits;
    const QList<QCheckBox*> boxes = dialog->findChildren<QCheckBox*>();
    for (int k = 0; k < boxes.size(); ++k) {
        if (boxes.at(k)->isChecked())
            bits << k;
    }
    return bits;
}

void pressOk(QWidget* dialog)
{
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class TestDebugKnobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogueLookup_data();
    void catalogueLookup();
    void bitPicker_data();
    void bitPicker();
    void valuePickerMatching_data();
    void valuePickerMatching();
    void knobSave_data();
    void knobSave();
    void valueFitsTheKnob_data();
    void valueFitsTheKnob();
    void pageWithoutKnob();

private:
    QTemporaryDir m_dir;
};

void TestDebugKnobs::initTestCase()
{
    // The catalogue fixtures give knob ids in the ID field's form (lower-case
    // digits) behind "0x"; the temporary folder is one without catalogues.
    QVERIFY(m_dir.isValid());
}

void TestDebugKnobs::catalogueLookup_data()
{
    QTest::addColumn<bool>("tamzel");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("knobName");
    QTest::addColumn<quint32>("knobId");
    QTest::addColumn<int>("opens");
    QTest::addColumn<QStringList>("values");

    const QString unlock = QStringLiteral("Orvex Unlock");
    const int value = int(Opens::ValuePicker);
    const int bits = int(Opens::BitPicker);
    const int message = int(Opens::Nothing);
    // Every matching knob in document order; the knob with the upper-case id is not one.
    QTest::newRow("values found") << false << "good" << unlock << kUnlockId << value
                                  << QStringList{"0", "1", "2", "3"};
    QTest::newRow("quotes in name") << false << "good" << QStringLiteral("It's \"quoted\"") << kUnlockId << value
                                    << QStringList{"7"};
    QTest::newRow("query-like name is literal") << false << "good" << QStringLiteral("x' or '1'='1") << 0x6E2D0002u
                                                << value << QStringList{"8"};
    QTest::newRow("other id") << false << "good" << unlock << 0x6E2D0003u << value << QStringList();
    QTest::newRow("tamzel catalogue") << true << "good" << QStringLiteral("Ravelock") << 0x6E2D0030u << value
                                      << QStringList{"2"};
    QTest::newRow("malformed") << false << "malformed" << unlock << kUnlockId << value << QStringList();
    QTest::newRow("bits, any case") << false << "good" << QStringLiteral("qEl eLEMENTS") << kQelId << bits
                                    << QStringList();
    QTest::newRow("longer name than QEL") << false << "good" << QStringLiteral("QEL Elements 2") << kQelId << value
                                          << QStringList();
    QTest::newRow("missing file") << false << "none" << unlock << kUnlockId << message << QStringList();
    QTest::newRow("missing file, QEL") << false << "none" << QStringLiteral("QEL Elements") << kQelId << message
                                       << QStringList();
    QTest::newRow("no folder setting") << false << "" << unlock << kUnlockId << message << QStringList();
}

void TestDebugKnobs::catalogueLookup()
{
    QFETCH(bool, tamzel);
    QFETCH(QString, folder);
    QFETCH(QString, knobName);
    QFETCH(quint32, knobId);
    QFETCH(int, opens);
    QFETCH(QStringList, values);

    QString path;
    if (folder == QLatin1String("none"))
        path = m_dir.path();
    else if (!folder.isEmpty())
        path = QStringLiteral(TAVRIN_TEST_DATA_DIR "/knobvalues/") + folder;
    qApp->setProperty("APP_SECU_TOKEN_PATH", path);
    auto svkKnob = makeKnob<SvkSecureTokenPayloadKnob>(knobName, knobId, 0x1);
    auto tmzKnob = makeKnob<TmzSecureTokenPayloadKnob>(knobName, knobId, 0x1);
    std::unique_ptr<QWidget> page;
    if (tamzel) {
        auto* tmz = new TmzDebugTokenKnobEditor;
        tmz->setKnob(tmzKnob.get());
        page.reset(tmz);
    } else {
        auto* svk = new SvkDebugTokenKnobEditor;
        svk->setKnob(svkKnob.get());
        page.reset(svk);
    }
    auto* valueField = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_Value"));
    QCOMPARE(valueField->text(), QStringLiteral("00000001"));

    ModalDriver driver;
    QString title;
    QStringList offered;
    if (opens == int(Opens::Nothing)) {
        driver.expectMessageBox(QMessageBox::Ok);
    } else {
        driver.expect([&](QWidget* dialog) {
            title = dialog->windowTitle();
            offered = radioValues(dialog);
            ModalDriver::dismiss(dialog);
        });
    }
    page->findChild<QPushButton*>(QStringLiteral("pushButton_EditValue"))->click();
    QVERIFY(driver.unexpected().isEmpty());
    QCOMPARE(driver.pending(), 0);

    if (opens == int(Opens::Nothing)) {
        QCOMPARE(driver.messageTitles(), QStringList{"Open file error"});
        QCOMPARE(driver.messageTexts(),
                 QStringList{"Couldn't open the XML file in read-only mode. Loading aborted."});
    } else if (opens == int(Opens::BitPicker)) {
        QCOMPARE(title, QStringLiteral("Select the bits for QEL Element Token"));
    } else {
        QCOMPARE(title, QStringLiteral("Knob Values Editor"));
        QCOMPARE(offered, values);
    }
    // A cancelled picker or a failed lookup leaves the field alone.
    QCOMPARE(valueField->text(), QStringLiteral("00000001"));
}

void TestDebugKnobs::bitPicker_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<bool>("checkAll");
    QTest::addColumn<QString>("selected");

    QTest::newRow("0000000A") << "0000000A" << QList<int>{1, 3} << false << "a";
    QTest::newRow("81") << "81" << QList<int>{0, 7} << false << "81";
    QTest::newRow("bit 31") << "80000000" << QList<int>{31} << false << "80000000";
    QTest::newRow("none") << "00000000" << QList<int>{} << false << "0";
    QTest::newRow("all") << "0" << QList<int>{} << true << "ffffffff";
    QTest::newRow("not hexadecimal") << "xyz" << QList<int>{} << false << "0";
    QTest::newRow("above 32 bits") << "100000000" << QList<int>{} << false << "0";
}

void TestDebugKnobs::bitPicker()
{
    QFETCH(QString, current);
    QFETCH(QList<int>, checked);
    QFETCH(bool, checkAll);
    QFETCH(QString, selected);

    NewQelKnobEditor dialog;
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 32);
    QCOMPARE(boxes.at(0)->objectName(), QStringLiteral("checkBox_1"));
    QCOMPARE(boxes.at(31)->text(), QStringLiteral("Bit 31"));

    dialog.currentValue = current;
    dialog.setCheckBox();
    QCOMPARE(checkedBits(&dialog), checked);
    if (checkAll) {
        for (QCheckBox* box : boxes)
            box->setChecked(true);
    }
    pressOk(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedValue, selected);
}

void TestDebugKnobs::valuePickerMatching_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("checked"); // index of the one checked button, -1 for none
    QTest::addColumn<int>("choose");  // index the user checks before OK, -1 for none
    QTest::addColumn<QString>("selected");

    QTest::newRow("leading zero matches") << "5" << QStringList{"3", "05"} << 1 << -1 << "05";
    QTest::newRow("hexadecimal, not decimal") << "1a" << QStringList{"0", "1A", "x"} << 1 << -1 << "1A";
    QTest::newRow("no match") << "1a" << QStringList{"0", "x"} << -1 << -1 << "1a";
    QTest::newRow("one checked of several") << "5" << QStringList{"05", "5", "0005"} << 0 << -1 << "05";
    QTest::newRow("other choice") << "00000001" << QStringList{"0", "1"} << 1 << 0 << "0";
    QTest::newRow("empty lists") << "7" << QStringList() << -1 << -1 << "7";
}

void TestDebugKnobs::valuePickerMatching()
{
    QFETCH(QString, current);
    QFETCH(QStringList, values);
    QFETCH(int, checked);
    QFETCH(int, choose);
    QFETCH(QString, selected);

    QStringList names;
    QStringList descriptions;
    for (int i = 0; i < values.size(); ++i) {
        names << QStringLiteral("name %1").arg(i);
        descriptions << QStringLiteral("description %1").arg(i);
    }
    SvkDebugTokenKnobValuesEditor dialog;
    dialog.Init(current, values, names, descriptions);
    const QList<QRadioButton*> buttons = dialog.findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), values.size());
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons.at(i)->isChecked(), i == checked);
        QCOMPARE(buttons.at(i)->text(), values.at(i) + QStringLiteral(" - name %1").arg(i));
        QCOMPARE(buttons.at(i)->toolTip(), descriptions.at(i));
    }
    if (choose >= 0)
        buttons.at(choose)->setChecked(true);
    pressOk(&dialog);
    QCOMPARE(dialog.selectedValue, selected);

    // Lists of unequal length offer nothing and give the current value back.
    SvkDebugTokenKnobValuesEditor uneven;
    uneven.Init(current, values + QStringList{"1"}, names, descriptions);
    QVERIFY(uneven.findChildren<QRadioButton*>().isEmpty());
    pressOk(&uneven);
    QCOMPARE(uneven.selectedValue, current);
    QVERIFY(KnobValueChoices::sameValue(QStringLiteral("0x1A"), QStringLiteral("1a")));
}

void TestDebugKnobs::knobSave_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("activated");
    QTest::addColumn<quint32>("stored");

    // The knob holds 0xAABBCCDD before the save.
    QTest::newRow("unchanged") << "AABBCCDD" << true << 0xAABBCCDDu;
    QTest::newRow("eight digits") << "04030201" << true << 0x04030201u;
    QTest::newRow("short text replaces every byte") << "a" << true << 0x0000000Au;
    QTest::newRow("three digits") << "1f2" << false << 0x000001F2u;
    QTest::newRow("unreadable keeps the value") << "xyz" << false << 0xAABBCCDDu;
    QTest::newRow("empty keeps the value") << "" << true << 0xAABBCCDDu;
}

void TestDebugKnobs::knobSave()
{
    QFETCH(QString, text);
    QFETCH(bool, activated);
    QFETCH(quint32, stored);

    auto knob = makeKnob<TmzSecureTokenPayloadKnob>(QStringLiteral("Ravelock"), 0x6E2D0030, 0xAABBCCDD);
    TmzDebugTokenKnobEditor page;
    page.setKnob(knob.get());
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("lineEdit_Id"))->text(), QStringLiteral("6e2d0030"));
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("lineEdit_Value"))->text(), QStringLiteral("AABBCCDD"));
    QVERIFY(page.findChild<QGroupBox*>(QStringLiteral("groupBox_Activated"))->isChecked());

    page.findChild<QLineEdit*>(QStringLiteral("lineEdit_Value"))->setText(text);
    page.findChild<QGroupBox*>(QStringLiteral("groupBox_Activated"))->setChecked(activated);
    QCOMPARE(page.getKnob(), knob.get());
    QCOMPARE(SecureTokenBytes::toNumber(knob->knobData), stored);
    QCOMPARE(knob->activated, activated);
    QCOMPARE(SecureTokenBytes::toNumber(knob->knobId), 0x6E2D0030u);
    QCOMPARE(knob->knobName, QStringLiteral("Ravelock"));
}

void TestDebugKnobs::valueFitsTheKnob_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("how"); // "typed", "set" (by the program), "picked" or "untouched"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");   // the value field afterwards
    QTest::addColumn<quint32>("stored");  // the knob's value after getKnob
    QTest::addColumn<bool>("refused");    // a message says the picked value was not taken

    // The knob holds 0xAABBCCDD before; it has four bytes, eight digits.
    for (const QString& family : {QStringLiteral("Svk"), QStringLiteral("Tmz")}) {
        const auto row = [&family](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(family + QStringLiteral(": ") + QLatin1String(name)));
        };
        row("untouched") << family << "untouched" << "" << "AABBCCDD" << 0xAABBCCDDu << false;
        row("typing stops at eight digits") << family << "typed" << "112233445566" << "11223344" << 0x11223344u
                                            << false;
        row("typed prefix, sign and letters refused") << family << "typed" << "-0xg12" << "012" << 0x12u << false;
        row("too long from the program keeps the value") << family << "set" << "112233445566" << "112233445566"
                                                         << 0xAABBCCDDu << false;
        row("nine digits from the program keeps the value") << family << "set" << "000000001" << "000000001"
                                                            << 0xAABBCCDDu << false;
        row("picked value beyond four bytes refused") << family << "picked" << "112233445566" << "AABBCCDD"
                                                      << 0xAABBCCDDu << true;
        row("picked nine digits refused") << family << "picked" << "00000000 1" << "AABBCCDD" << 0xAABBCCDDu
                                          << true;
        row("picked letters refused") << family << "picked" << "zz" << "AABBCCDD" << 0xAABBCCDDu << true;
        row("picked prefix dropped") << family << "picked" << "0x10" << "00000010" << 0x10u << false;
        row("picked short value as it is") << family << "picked" << "5" << "5" << 0x5u << false;
    }
}

// Nothing the value field is given is cut to the knob's four bytes: the
// field takes no more, a picked value that does not fit is refused, and a
// text that reached the field otherwise leaves the knob's value as it was.
void TestDebugKnobs::valueFitsTheKnob()
{
    QFETCH(QString, family);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(quint32, stored);
    QFETCH(bool, refused);

    qApp->setProperty("APP_SECU_TOKEN_PATH", QStringLiteral(TAVRIN_TEST_DATA_DIR "/knobvalues/good"));
    DebugFamilies::withFamily(family, [&](auto types) {
        using Types = decltype(types);
        auto knob = makeKnob<typename Types::Knob>(QStringLiteral("Wide"), 0x6E2D0099, 0xAABBCCDD);
        typename Types::KnobPage page;
        page.setKnob(knob.get());
        QLineEdit* value = DebugFamilies::lineEdit(&page, QStringLiteral("Value"));
        QVERIFY(value != nullptr);

        ModalDriver driver;
        if (how == QLatin1String("typed")) {
            value->clear();
            QTest::keyClicks(value, text);
        } else if (how == QLatin1String("set")) {
            value->setText(text);
        } else if (how == QLatin1String("picked")) {
            driver.expect([&](QWidget* dialog) {
                for (QRadioButton* button : dialog->findChildren<QRadioButton*>()) {
                    if (button->property("value").toString() == text)
                        button->setChecked(true);
                }
                pressOk(dialog);
            });
            if (refused)
                driver.expectMessageBox(QMessageBox::Ok);
            QVERIFY(WidgetProbes::click(&page, QStringLiteral("pushButton_EditValue")));
        }
        QCOMPARE(driver.unexpected(), QStringList());
        QCOMPARE(driver.pending(), 0);
        if (refused) {
            QCOMPARE(driver.messageTitles(), QStringList{QStringLiteral("Knob value")});
            QVERIFY(driver.messageTexts().first().contains(QLatin1Char('"') + text + QLatin1Char('"')));
            QVERIFY(driver.messageTexts().first().contains(QStringLiteral("at most 8 hexadecimal digits")));
        } else {
            QVERIFY(driver.messageTexts().isEmpty());
        }
        QCOMPARE(value->text(), shown);
        if (how != QLatin1String("set"))
            QVERIFY(value->hasAcceptableInput());
        QCOMPARE(page.getKnob(), knob.get());
        QCOMPARE(SecureTokenBytes::toNumber(knob->knobData), stored);
    });
}

void TestDebugKnobs::pageWithoutKnob()
{
    SvkDebugTokenKnobEditor page;
    QCOMPARE(page.size(), QSize(254, 150));
    // Before setKnob the page works on a placeholder of its own.
    SvkSecureTokenPayloadKnob* placeholder = page.getKnob();
    QVERIFY(placeholder != nullptr);
    QVERIFY(placeholder->activated);

    auto knob = makeKnob<SvkSecureTokenPayloadKnob>(QStringLiteral("OEM Unlock"), 0x6E2D0002, 0x5);
    page.setKnob(knob.get());
    page.setKnob(nullptr);
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("lineEdit_Value"))->text(), QStringLiteral("00000005"));
    QCOMPARE(page.getKnob(), nullptr);
    QCOMPARE(TmzDebugTokenKnobEditor().size(), QSize(296, 158));
}

QTEST_MAIN(TestDebugKnobs)
#include "tst_debugknobs.moc"
