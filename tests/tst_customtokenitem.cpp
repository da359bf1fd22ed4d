#include "CustomTokenItem.h"
#include "ModalDriver.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

class TestCustomTokenItem : public QObject
{
    Q_OBJECT

private slots:
    void newPage();
    void unitSwitching_data();
    void unitSwitching();
    void nameChangedOnEveryChange();
};

void TestCustomTokenItem::newPage()
{
    CustomTokenItem item;
    QCOMPARE(item.getItemId(), 1);
    QCOMPARE(item.getDataType(), QString());
    QCOMPARE(item.getValueUnit(), CustomTokenItem::Decimal);
    QVERIFY(item.findChild<QRadioButton*>("radioButton_Decimal")->isChecked());
    QCOMPARE(item.getItemValue(), QString());
    QCOMPARE(item.size(), QSize(576, 70));
    QCOMPARE(item.findChild<QLineEdit*>("lineEdit_ItemValue")->toolTip(),
             QStringLiteral("Specify the unit  on the right and then enter desired value here"));
    QCOMPARE(item.findChild<QLineEdit*>("lineEdit_ItemSize")->toolTip(),
             QStringLiteral("Size of the item data (in bytes)"));
}

void TestCustomTokenItem::unitSwitching_data()
{
    QTest::addColumn<QString>("stored");   // value text given to setItemValue
    QTest::addColumn<QString>("click");    // radio button clicked afterwards, empty for none
    QTest::addColumn<int>("answer");       // answer to the conversion box, NoButton when none may show
    QTest::addColumn<QString>("shown");    // field text afterwards
    QTest::addColumn<QString>("checked");  // radio button checked afterwards
    QTest::addColumn<QString>("value");    // value text afterwards

    const QString dec = QStringLiteral("radioButton_Decimal");
    const QString hex = QStringLiteral("radioButton_Hexadecimal");
    const QString ascii = QStringLiteral("radioButton_AsciiString");
    const int none = QMessageBox::NoButton;
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;

    QTest::newRow("decimal 255 to hex") << "255" << hex << none << "ff" << hex << "(h)ff";
    QTest::newRow("hex ff to decimal") << "(h)ff" << dec << none << "255" << dec << "255";
    QTest::newRow("decimal clicked again") << "255" << dec << none << "255" << dec << "255";
    QTest::newRow("hex clicked again") << "(h)ff" << hex << none << "ff" << hex << "(h)ff";
    QTest::newRow("empty decimal to hex") << "" << hex << none << "0" << hex << "(h)0";
    QTest::newRow("minus one to hex") << "-1" << hex << none << "ffffffffffffffff" << hex
                                      << "(h)ffffffffffffffff";
    QTest::newRow("2^31 to hex") << "2147483648" << hex << none << "80000000" << hex << "(h)80000000";
    QTest::newRow("2^32 to hex") << "4294967296" << hex << none << "100000000" << hex << "(h)100000000";
    QTest::newRow("beyond 64 bits, yes") << "99999999999999999999" << hex << yes << "0" << hex << "(h)0";
    QTest::newRow("word to hex, no") << "abc" << hex << no << "abc" << dec << "abc";
    QTest::newRow("ffffffff to decimal") << "(h)ffffffff" << dec << none << "4294967295" << dec << "4294967295";
    QTest::newRow("nine digits, yes") << "(h)100000000" << dec << yes << "0" << dec << "0";
    QTest::newRow("sixteen f digits, no") << "(h)ffffffffffffffff" << dec << no << "ffffffffffffffff" << hex
                                          << "(h)ffffffffffffffff";
    QTest::newRow("not hexadecimal, no") << "(h)xyz" << dec << no << "xyz" << hex << "(h)xyz";
    QTest::newRow("empty hex to decimal") << "(h)" << dec << none << "" << dec << "";
    QTest::newRow("ascii to hex") << "(s)word" << hex << none << "word" << hex << "(h)word";
    QTest::newRow("ascii to decimal") << "(s)word" << dec << none << "word" << dec << "word";
    QTest::newRow("decimal to ascii") << "12" << ascii << none << "12" << ascii << "(s)12";
    QTest::newRow("hex stored") << "(h)00ff" << "" << none << "00ff" << hex << "(h)00ff";
    QTest::newRow("ascii stored") << "(s)abc" << "" << none << "abc" << ascii << "(s)abc";
    QTest::newRow("(d) stays in the text") << "(d)12" << "" << none << "(d)12" << dec << "(d)12";
}

void TestCustomTokenItem::unitSwitching()
{
    QFETCH(QString, stored);
    QFETCH(QString, click);
    QFETCH(int, answer);
    QFETCH(QString, shown);
    QFETCH(QString, checked);
    QFETCH(QString, value);

    CustomTokenItem item;
    item.setItemValue(stored);
    ModalDriver driver;
    if (answer != QMessageBox::NoButton)
        driver.expectMessageBox(static_cast<QMessageBox::StandardButton>(answer));
    if (!click.isEmpty())
        item.findChild<QRadioButton*>(click)->click();

    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());
    if (answer != QMessageBox::NoButton) {
        QCOMPARE(driver.messageTitles(), QStringList{QStringLiteral("Item value conversion")});
        QVERIFY(driver.messageTexts().first().startsWith(QStringLiteral("Conversion from ")));
    }
    QCOMPARE(item.findChild<QLineEdit*>("lineEdit_ItemValue")->text(), shown);
    QVERIFY(item.findChild<QRadioButton*>(checked)->isChecked());
    QCOMPARE(item.getItemValue(), value);

    // The unit follows the checked button: a second switch converts from it.
    const int unit = checked == QLatin1String("radioButton_Hexadecimal")  ? CustomTokenItem::Hexadecimal
                     : checked == QLatin1String("radioButton_AsciiString") ? CustomTokenItem::AsciiString
                                                                            : CustomTokenItem::Decimal;
    QCOMPARE(int(item.getValueUnit()), unit);
}

void TestCustomTokenItem::nameChangedOnEveryChange()
{
    CustomTokenItem item;
    QSignalSpy spy(&item, SIGNAL(nameChanged(const QString&)));
    item.setItemName(QStringLiteral("serial"));
    QTest::keyClicks(item.findChild<QLineEdit*>("lineEdit_ItemName"), QStringLiteral("_x"));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("serial"));
    QCOMPARE(spy.at(2).at(0).toString(), QStringLiteral("serial_x"));
    QCOMPARE(item.getItemName(), QStringLiteral("serial_x"));
}

QTEST_MAIN(TestCustomTokenItem)
#include "tst_customtokenitem.moc"
