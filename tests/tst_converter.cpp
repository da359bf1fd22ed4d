/*
 * Pins down the text and byte conversions of Converter through tables of inputs and expected
 * results. A row names the text or bytes, the options and the outcome, and the test function of
 * the same name fetches it and makes the calls. Besides the converted values, the tests fix what
 * happens to outputs on failure, who owns the result and how far a caller's buffer is written. The
 * two hex parsers share digit rules but differ in memory: one allocates, the other fills storage
 * it is given.
 */
#include "Converter.h"

#include <QtTest>

#include <memory>

// Qt Test pairs each slot with the one named like it plus _data and runs it once per row, so the
// two names must change together.
class TestConverter : public QObject
{
    Q_OBJECT

private slots:
    void toByteArray_data();
    void toByteArray();
    void toCallerBuffer_data();
    void toCallerBuffer();
    void toHexString_data();
    void toHexString();
    void toUInt32_data();
    void toUInt32();
};

void TestConverter::toByteArray_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("bytes");

    // Values must follow the order and types of the columns above; a plain literal is stored as
    // QString.
    QTest::newRow("pairs") << "0a1B" << false << true << QByteArray::fromHex("0a1b");
    QTest::newRow("reversed") << "0a1b2c" << true << true << QByteArray::fromHex("2c1b0a");
    QTest::newRow("0x prefix") << "0xFF00" << false << true << QByteArray::fromHex("ff00");
    QTest::newRow("blanks ignored") << " 01 02\t03 " << false << true << QByteArray::fromHex("010203");
    // Three digits make two bytes: the missing digit is a zero in front, so abc gives 0a bc, not
    // ab 0c.
    QTest::newRow("odd count aligned on last digit") << "abc" << false << true << QByteArray::fromHex("0abc");
    QTest::newRow("non-hex") << "12zz" << false << false << QByteArray();
    // Only 0x is skipped here; convertStringToUInt32 does accept (h), so the two parsers are not
    // interchangeable.
    QTest::newRow("prefix of a value text is no digit") << "(h)12" << false << false << QByteArray();
    // Text without a digit is a failure, not a successful conversion to zero bytes.
    QTest::newRow("empty") << "" << false << false << QByteArray();
    QTest::newRow("only 0x") << "0x" << false << false << QByteArray();
}

void TestConverter::toByteArray()
{
    QFETCH(QString, text);
    QFETCH(bool, reverse);
    QFETCH(bool, ok);
    QFETCH(QByteArray, bytes);

    unsigned char sentinel = 0;
    // Recognisable start values, so that a failing call which touches either output shows up.
    unsigned char* data = &sentinel;
    unsigned int length = 99;
    QCOMPARE(Converter::convertStringToByteArray(data, text, length, reverse), ok);
    if (!ok) {
        // A failed conversion leaves both outputs alone.
        QCOMPARE(data, &sentinel);
        QCOMPARE(length, 99u);
        return;
    }
    // On success the array belongs to the caller and is released with delete[]; taking it before
    // the comparison frees it even when QCOMPARE returns early.
    std::unique_ptr<unsigned char[]> owned(data);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(length)), bytes);
}

void TestConverter::toCallerBuffer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("length");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<uint>("result");
    QTest::addColumn<QByteArray>("buffer"); // its start, 0xee where nothing was written; 0xee beyond

    QTest::newRow("fits") << "0102" << 4u << false << 2u << QByteArray::fromHex("0102eeeeeeeeeeee");
    // The result counts the bytes in the text, not those written: 6 against a length of 3 tells
    // the caller that the value was cut.
    QTest::newRow("longer than the buffer") << "010203040506" << 3u << false << 6u
                                            << QByteArray::fromHex("010203eeeeeeeeee");
    // Reversal comes before the cut: 01 02 03 becomes 03 02 01, and the first two bytes stay.
    QTest::newRow("reversed and cut") << "010203" << 2u << true << 3u << QByteArray::fromHex("0302eeeeeeeeeeee");
    QTest::newRow("zero length writes nothing") << "0102" << 0u << false << 2u
                                                << QByteArray::fromHex("eeeeeeeeeeeeeeee");
    QTest::newRow("bad text writes nothing") << "0g" << 8u << false << 0u << QByteArray::fromHex("eeeeeeeeeeeeeeee");
    // The 33 digits are padded to 17 bytes starting with 0f. Sixteen fit, so the final ff is
    // dropped; the last ee expected here is filler, the one before it comes from the text.
    QTest::newRow("33-digit flags text into 16 bytes")
        << "f00112233445566778899aabbccddeeff" << 16u << false << 17u
        << QByteArray::fromHex("0f00112233445566778899aabbccddeeee");
    QTest::newRow("key word of 10 digits into 4 bytes") << "0102030405" << 4u << true << 5u
                                                         << QByteArray::fromHex("05040302ee");
    // Bytes beyond the text are not zeroed, so a caller that reads a whole word must clear it
    // beforehand.
    QTest::newRow("short key word leaves the high bytes") << "7b" << 4u << true << 1u
                                                           << QByteArray::fromHex("7beeeeeeee");
}

void TestConverter::toCallerBuffer()
{
    QFETCH(QString, text);
    QFETCH(uint, length);
    QFETCH(bool, reverse);
    QFETCH(uint, result);
    QFETCH(QByteArray, buffer);

    // Rows must keep both length and the expected buffer within these 32 bytes, since the checks
    // below index and subtract from that size.
    unsigned char storage[32];
    memset(storage, 0xee, sizeof storage);
    unsigned char* data = storage;
    QCOMPARE(Converter::convertStringToByteArray2(data, text, length, reverse), result);
    // The pointer still names the caller's storage, so nothing was allocated in its place.
    QCOMPARE(data, storage);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(storage), buffer.size()), buffer);
    // Nothing is written past the size given.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(storage) + length, static_cast<int>(sizeof storage - length)),
             QByteArray(static_cast<int>(sizeof storage - length), static_cast<char>(0xee)));
}

void TestConverter::toHexString_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("prefix");
    QTest::addColumn<bool>("lowerCase");
    QTest::addColumn<bool>("littleEndian");
    QTest::addColumn<QString>("text");

    const QByteArray bytes = QByteArray::fromHex("0aff10");
    QTest::newRow("plain lower") << bytes << false << true << false << "0aff10";
    // Upper case applies to the digits only; the h of the prefix stays small.
    QTest::newRow("prefix upper") << bytes << true << false << false << "(h)0AFF10";
    QTest::newRow("little endian") << bytes << false << true << true << "10ff0a";
    QTest::newRow("empty with prefix") << QByteArray() << true << true << false << "(h)";
    QTest::newRow("empty") << QByteArray() << false << true << false << "";
    // Little endian prints the last byte first and keeps leading zeros: 7b 00 00 00 reads
    // 0000007b.
    QTest::newRow("key usage word") << QByteArray::fromHex("7b000000") << true << true << true << "(h)0000007b";
    QTest::newRow("knob identifier") << QByteArray::fromHex("3412a0b0") << false << true << true << "b0a01234";
    QTest::newRow("nonce") << QByteArray::fromHex("3412a0b0") << false << false << true << "B0A01234";
    QTest::newRow("policy flags") << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f") << false << true << false
                                  << "000102030405060708090a0b0c0d0e0f";
}

void TestConverter::toHexString()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, prefix);
    QFETCH(bool, lowerCase);
    QFETCH(bool, littleEndian);
    QFETCH(QString, text);

    // data() of an empty QByteArray is not null, so null is passed explicitly to cover a null
    // pointer with size zero.
    auto* data = bytes.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(bytes.data());
    QCOMPARE(Converter::convertByteArrayToHexString(data, static_cast<unsigned int>(bytes.size()), prefix, lowerCase,
                                                    littleEndian),
             text);
}

void TestConverter::toUInt32_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("base");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<uint>("value");

    QTest::newRow("decimal") << "42" << 10u << true << 42u;
    // Unlike in QString::toUInt, base 0 is expected to mean decimal for text without a prefix.
    QTest::newRow("base 0 is decimal") << "42" << 0u << true << 42u;
    QTest::newRow("base 16") << "ff" << 16u << true << 255u;
    QTest::newRow("(h)") << "(h)1F" << 10u << true << 31u;
    QTest::newRow("0x") << "0x10" << 10u << true << 16u;
    // A prefix overrides the base argument: this is 12, although base 16 would read the digits as
    // 18.
    QTest::newRow("(d)") << "(d)12" << 16u << true << 12u;
    QTest::newRow("blanks around") << "  7 " << 10u << true << 7u;
    QTest::newRow("largest") << "4294967295" << 10u << true << 4294967295u;
    // One above the 32-bit maximum fails with 0 instead of wrapping or being clamped.
    QTest::newRow("too large") << "4294967296" << 10u << false << 0u;
    QTest::newRow("not a number") << "seven" << 10u << false << 0u;
    QTest::newRow("empty") << "" << 10u << false << 0u;
    QTest::newRow("negative") << "-1" << 10u << false << 0u;
    QTest::newRow("key usage text") << "(h)0000007b" << 0u << true << 123u;
    QTest::newRow("upper-case hexadecimal in base 16") << "B0A01234" << 16u << true << 0xb0a01234u;
    QTest::newRow("(h) beyond 32 bits") << "(h)100000000" << 0u << false << 0u;
    QTest::newRow("(s) text") << "(s)12" << 0u << false << 0u;
    QTest::newRow("(d) all bits") << "(d)4294967295" << 0u << true << 4294967295u;
}

void TestConverter::toUInt32()
{
    QFETCH(QString, text);
    QFETCH(uint, base);
    QFETCH(bool, ok);
    QFETCH(uint, value);

    // Starts as the opposite of the expected flag, so a call that never sets it fails the test.
    bool converted = !ok;
    QCOMPARE(Converter::convertStringToUInt32(text, base, &converted), value);
    QCOMPARE(converted, ok);
    // A null flag pointer is allowed.
    QCOMPARE(Converter::convertStringToUInt32(text, base, nullptr), value);
}

// No application object is created, so tests added here cannot rely on an event loop or widgets.
QTEST_APPLESS_MAIN(TestConverter)
#include "tst_converter.moc"
