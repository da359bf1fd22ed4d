#include "JsonObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// The parse of outside text (the signing service's answers). CI runs this
// test under the leak checker too: a key named twice with an array or an
// object as its value must free what it replaces, at any depth, also when a
// syntax error follows.
class TestJsonObject : public QObject
{
    Q_OBJECT

private slots:
    void duplicateKeys_data();
    void duplicateKeys();
    void readable_data();
    void readable();
    void unreadable_data();
    void unreadable();
    void numbers_data();
    void numbers();
    void strings_data();
    void strings();
};

namespace {

QByteArray compact(const QJsonObject& p_kObject)
{
    return QJsonDocument(p_kObject).toJson(QJsonDocument::Compact);
}

// p_nDepth arrays, one inside the other, as the value of "a".
QByteArray nestedArrays(int p_nDepth)
{
    return "{\"a\":" + QByteArray(p_nDepth, '[') + QByteArray(p_nDepth, ']') + '}';
}

const QByteArray kRights = R"({"UserRights":[{"SPID":"1"}],"UserRights":[{"SPID":"2"}]})";

} // namespace

void TestJsonObject::duplicateKeys_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("kept"); // compact, keys in Qt's order

    QTest::newRow("top level, texts") << QByteArray(R"({"a":"1","a":"2"})") << QByteArray(R"({"a":"2"})");
    QTest::newRow("top level, arrays") << kRights << QByteArray(R"({"UserRights":[{"SPID":"2"}]})");
    QTest::newRow("top level, objects") << QByteArray(R"({"o":{"x":[1,{"y":2}]},"o":{"z":3}})")
                                        << QByteArray(R"({"o":{"z":3}})");
    QTest::newRow("array replaced by a text") << QByteArray(R"({"k":[[1],{"a":[]}],"k":"s"})")
                                              << QByteArray(R"({"k":"s"})");
    QTest::newRow("text replaced by an object") << QByteArray(R"({"k":"s","k":{"a":[1]}})")
                                                << QByteArray(R"({"k":{"a":[1]}})");
    QTest::newRow("object replaced by an empty array") << QByteArray(R"({"k":{"a":{"b":{}}},"k":[]})")
                                                       << QByteArray(R"({"k":[]})");
    QTest::newRow("three times, other keys between")
        << QByteArray(R"({"k":[1],"a":true,"k":{"x":null},"b":false,"k":[3]})")
        << QByteArray(R"({"a":true,"b":false,"k":[3]})");
    QTest::newRow("inside an array element")
        << QByteArray(R"({"UserRights":[{"SPID":"1","UseCases":[{"ContentID":"*"}],"UseCases":[{"ContentID":"0x1"}]},)"
                      R"({"SPID":"2","SPID":"3"}]})")
        << QByteArray(R"({"UserRights":[{"SPID":"1","UseCases":[{"ContentID":"0x1"}]},{"SPID":"3"}]})");
    QTest::newRow("deep inside objects and arrays")
        << QByteArray(R"({"a":[{"b":{"c":[{"d":[1]},{"d":{"e":[2]},"d":[{"f":[]}]}]}}]})")
        << QByteArray(R"({"a":[{"b":{"c":[{"d":[1]},{"d":[{"f":[]}]}]}}]})");
    QTest::newRow("same key in sibling objects is no repeat") << QByteArray(R"({"a":{"k":[1]},"b":{"k":[2]}})")
                                                               << QByteArray(R"({"a":{"k":[1]},"b":{"k":[2]}})");
}

// A key named twice in one object keeps the value named last; what it
// replaced is freed.
void TestJsonObject::duplicateKeys()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, kept);

    JsonObject json;
    QString error = QStringLiteral("untouched");
    QVERIFY(json.loadMemory(text, &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(compact(json.object()), kept);
}

void TestJsonObject::readable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("empty object") << QByteArray("{}") << QByteArray("{}");
    QTest::newRow("JSON blanks around") << QByteArray(" \t\r\n{ \"a\" : [ ] }\n\t ") << QByteArray(R"({"a":[]})");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{\"a\":1}") << QByteArray(R"({"a":1})");
    QTest::newRow("empty key") << QByteArray(R"({"":"x"})") << QByteArray(R"({"":"x"})");
    QTest::newRow("every kind of value")
        << QByteArray(R"({"s":"t","n":-1.5,"i":7,"t":true,"f":false,"z":null,"a":[],"o":{}})")
        << QByteArray(R"({"a":[],"f":false,"i":7,"n":-1.5,"o":{},"s":"t","t":true,"z":null})");
    // Control characters written as they are inside a text, as a careless
    // service may send them, read as their escapes would.
    QTest::newRow("line feed and tab inside a text")
        << QByteArray("{\"Name\":\"Kai\n\tLab\"}") << QByteArray(R"({"Name":"Kai\n\tLab"})");
    QTest::newRow("control character inside a key")
        << QByteArray("{\"a\x01\":\"\\\"\x1f\"}") << QByteArray(R"({"a\u0001":"\"\u001f"})");
    QTest::newRow("nesting at the limit") << nestedArrays(JsonObject::MaxDepth - 1)
                                          << nestedArrays(JsonObject::MaxDepth - 1);
}

void TestJsonObject::readable()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, kept);

    JsonObject json;
    QVERIFY(json.loadMemory(text, nullptr));
    QCOMPARE(compact(json.object()), kept);
}

void TestJsonObject::unreadable_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("repeated arrays, then a syntax error") << QByteArray(R"({"a":[{"b":1}],"a":[{"b":2}],)");
    QTest::newRow("repeated objects, then a syntax error") << QByteArray(R"({"a":{"b":[1]},"a":{"b":[2]}} x)");
    QTest::newRow("repeat inside an element, then cut") << QByteArray(R"({"r":[{"u":[1],"u":[2],"u":)");
    QTest::newRow("repeat, then too deep") << QByteArray(R"({"a":[1],"a":[2],"b":)")
                                                  + nestedArrays(JsonObject::MaxDepth + 8);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks only") << QByteArray(" \n ");
    QTest::newRow("not JSON") << QByteArray("UserRights");
    QTest::newRow("single quotes") << QByteArray("{'a': 'b'}");
    QTest::newRow("array at the top") << QByteArray(R"([{"a":1}])");
    QTest::newRow("text at the top") << QByteArray(R"("a")");
    QTest::newRow("number at the top") << QByteArray("1");
    QTest::newRow("null at the top") << QByteArray("null");
    QTest::newRow("unterminated object") << QByteArray(R"({"a":1)");
    QTest::newRow("unterminated text") << QByteArray(R"({"a":"b})");
    QTest::newRow("trailing comma") << QByteArray(R"({"a":1,})");
    QTest::newRow("missing colon") << QByteArray(R"({"a" 1})");
    QTest::newRow("key not a text") << QByteArray(R"({1:2})");
    QTest::newRow("text after the object") << QByteArray(R"({"a":1} {"b":2})");
    QTest::newRow("zero byte after the object") << QByteArray("{\"a\":1}\0", 8);
    QTest::newRow("zero byte inside a text") << QByteArray("{\"a\":\"b\0c\"}", 11);
    QTest::newRow("comment") << QByteArray("{/* no */\"a\":1}");
    QTest::newRow("bad escape") << QByteArray(R"({"a":"\q"})");
    QTest::newRow("short unicode escape") << QByteArray(R"({"a":"\u12"})");
    QTest::newRow("invalid UTF-8 in a text") << QByteArray("{\"a\":\"\xFF\"}");
    QTest::newRow("cut UTF-8 sequence") << QByteArray("{\"a\":\"\xC3\"}");
    QTest::newRow("overlong UTF-8") << QByteArray("{\"a\":\"\xC0\xAF\"}");
    QTest::newRow("invalid UTF-8 in a key") << QByteArray("{\"\xFE\":1}");
    QTest::newRow("leading zero") << QByteArray(R"({"a":01})");
    QTest::newRow("plus sign") << QByteArray(R"({"a":+1})");
    QTest::newRow("bare dot") << QByteArray(R"({"a":1.})");
    QTest::newRow("NaN") << QByteArray(R"({"a":NaN})");
    QTest::newRow("number beyond a double") << QByteArray(R"({"a":1e400})");
    QTest::newRow("negative number beyond a double") << QByteArray(R"({"a":-1e400})");
    QTest::newRow("too deep by one") << nestedArrays(JsonObject::MaxDepth);
    QTest::newRow("far too deep, unterminated") << "{\"a\":" + QByteArray(100000, '[');
    QTest::newRow("far too deep objects") << QByteArray(50000, '{');
}

// An unreadable text is refused with a message and leaves the object as it
// was.
void TestJsonObject::unreadable()
{
    QFETCH(QByteArray, text);

    JsonObject json;
    QVERIFY(json.loadMemory(R"({"kept":[1]})", nullptr));
    QString error;
    QVERIFY(!json.loadMemory(text, &error));
    QVERIFY2(!error.trimmed().isEmpty(), qPrintable(error));
    QCOMPARE(compact(json.object()), QByteArray(R"({"kept":[1]})"));
    QVERIFY(!json.loadMemory(text, nullptr));
}

void TestJsonObject::numbers_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("zero") << QByteArray("0") << QVariant(qint64(0));
    QTest::newRow("negative zero") << QByteArray("-0") << QVariant(qint64(0));
    QTest::newRow("integer") << QByteArray("305419896") << QVariant(qint64(305419896));
    QTest::newRow("negative integer") << QByteArray("-17") << QVariant(qint64(-17));
    QTest::newRow("minus 2 to the 53rd") << QByteArray("-9007199254740992") << QVariant(qint64(-9007199254740992LL));
    QTest::newRow("fraction") << QByteArray("0.1") << QVariant(0.1);
    QTest::newRow("negative exponent") << QByteArray("-1.5e-3") << QVariant(-0.0015);
    QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << QVariant(1.7976931348623157e308);
    QTest::newRow("smallest subnormal double") << QByteArray("4.9406564584124654e-324")
                                               << QVariant(4.9406564584124654e-324);
    QTest::newRow("30 digits") << QByteArray("123456789012345678901234567890")
                               << QVariant(123456789012345678901234567890.0);
    // Qt's JSON values hold a number as a double, and a whole one that fits
    // 64 bits as an integer, whichever way it was written.
    QTest::newRow("exponent") << QByteArray("1E2") << QVariant(qint64(100));
    QTest::newRow("whole fraction") << QByteArray("-7.0") << QVariant(qint64(-7));
    QTest::newRow("negative zero fraction") << QByteArray("-0.0") << QVariant(qint64(0));
    QTest::newRow("smallest 64-bit integer") << QByteArray("-9223372036854775808")
                                             << QVariant(qint64(-9223372036854775807LL - 1));
    QTest::newRow("below 64 bits, rounded to the smallest") << QByteArray("-9223372036854775809")
                                                            << QVariant(qint64(-9223372036854775807LL - 1));
    QTest::newRow("past 2 to the 53rd: the nearest double") << QByteArray("9007199254740993")
                                                            << QVariant(qint64(9007199254740992LL));
    QTest::newRow("largest 64-bit integer: 2 to the 63rd") << QByteArray("9223372036854775807")
                                                           << QVariant(9223372036854775808.0);
    QTest::newRow("largest unsigned 64-bit: 2 to the 64th") << QByteArray("18446744073709551615")
                                                            << QVariant(18446744073709551616.0);
}

// Numbers come out as Qt's own parser gave them, within the 53 bits of a
// double.
void TestJsonObject::numbers()
{
    QFETCH(QByteArray, number);
    QFETCH(QVariant, value);

    JsonObject json;
    QVERIFY(json.loadMemory("{\"n\":" + number + '}', nullptr));
    const QJsonValue read = json.object().value(QStringLiteral("n"));
    QVERIFY(read.isDouble());
    const QVariant variant = read.toVariant();
    QCOMPARE(variant.userType(), value.userType());
    QCOMPARE(variant, value);
}

void TestJsonObject::strings_data()
{
    QTest::addColumn<QByteArray>("literal");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << QByteArray(R"("Wexlin")") << QStringLiteral("Wexlin");
    QTest::newRow("UTF-8") << QByteArray("\"K\xC3\xA4i \xE2\x82\xAC \xF0\x9F\x98\x80\"")
                           << QString::fromUtf8("K\xC3\xA4i \xE2\x82\xAC \xF0\x9F\x98\x80");
    QTest::newRow("escapes") << QByteArray(R"("\"\\\/\b\f\n\r\t")") << QStringLiteral("\"\\/\b\f\n\r\t");
    QTest::newRow("unicode escapes") << QByteArray(R"("\u00e9\u20AC\ud83d\ude00")")
                                     << QString::fromUtf8("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    QTest::newRow("escaped zero kept") << QByteArray(R"("a\u0000b")") << QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("apostrophe") << QByteArray(R"("Kai's")") << QStringLiteral("Kai's");
}

// Texts arrive whole, in keys as in values.
void TestJsonObject::strings()
{
    QFETCH(QByteArray, literal);
    QFETCH(QString, text);

    JsonObject json;
    QVERIFY(json.loadMemory("{\"s\":" + literal + ',' + literal + ":1}", nullptr));
    QString value;
    QCOMPARE(json.getString(QStringLiteral("s"), value), int(JsonObject::Found));
    QCOMPARE(value, text);
    QCOMPARE(json.object().value(text), QJsonValue(1));
}

QTEST_GUILESS_MAIN(TestJsonObject)
#include "tst_jsonobject.moc"
