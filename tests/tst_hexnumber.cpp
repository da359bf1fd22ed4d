#include "Converter.h"
#include "HexNumber.h"

#include <QtTest>

// The one reader of hexadecimal numbers: blanks anywhere dropped, then one
// leading "0x"; digits of either case, no sign; at most 32 significant bits.
class TestHexNumber : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

void TestHexNumber::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits"); // null: no digits by the rule
    QTest::addColumn<qint64>("value");   // -1: no number of 32 bits

    QTest::newRow("digits") << "1a2B" << "1a2B" << qint64(0x1a2b);
    QTest::newRow("one digit") << "7" << "7" << qint64(7);
    QTest::newRow("prefix") << "0xff" << "ff" << qint64(255);
    QTest::newRow("upper-case prefix") << "0XFF" << "FF" << qint64(255);
    QTest::newRow("blanks around") << " \tff\n" << "ff" << qint64(255);
    QTest::newRow("blanks between digits") << "de ad be ef" << "deadbeef" << qint64(0xdeadbeef);
    QTest::newRow("blank after the prefix") << "0x 12" << "12" << qint64(0x12);
    QTest::newRow("largest") << "ffffffff" << "ffffffff" << qint64(0xffffffff);
    QTest::newRow("leading zeros do not count") << "0000000000ff" << "0000000000ff" << qint64(255);
    QTest::newRow("zeros only") << "000000000000" << "000000000000" << qint64(0);
    QTest::newRow("beyond 32 bits") << "100000000" << "100000000" << qint64(-1);
    QTest::newRow("empty") << "" << QString() << qint64(-1);
    QTest::newRow("blanks only") << "   " << QString() << qint64(-1);
    QTest::newRow("prefix only") << "0x" << QString() << qint64(-1);
    QTest::newRow("prefix twice") << "0x0xff" << QString() << qint64(-1);
    QTest::newRow("plus sign") << "+ff" << QString() << qint64(-1);
    QTest::newRow("minus sign") << "-1" << QString() << qint64(-1);
    QTest::newRow("letter beyond f") << "fg" << QString() << qint64(-1);
    QTest::newRow("value prefix") << "(h)12" << QString() << qint64(-1);
    QTest::newRow("full-width digits") << QString::fromUtf8("\xef\xbc\xa6\xef\xbc\xa6") << QString() << qint64(-1);
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\xd9\xa1") << QString() << qint64(-1);
}

void TestHexNumber::read()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QFETCH(qint64, value);

    const std::optional<QString> found = HexNumber::digits(text);
    QCOMPARE(found.has_value(), !digits.isNull());
    if (found)
        QCOMPARE(*found, digits);

    const std::optional<quint32> number = HexNumber::read(text);
    QCOMPARE(number.has_value(), value >= 0);
    if (number)
        QCOMPARE(qint64(*number), value);

    // The host's converter reads hexadecimal text by the same rule.
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    QCOMPARE(Converter::convertStringToByteArray(bytes, text, length, false), found.has_value());
    delete[] bytes;
}

QTEST_APPLESS_MAIN(TestHexNumber)
#include "tst_hexnumber.moc"
