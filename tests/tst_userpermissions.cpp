// The reading of the signing service's user-permissions answer: which user
// rights it lists, which of them grant the retrieval of keys, and why an
// answer could not be read.

#include "SigningServiceClient.h"

#include <QtTest>

namespace {

using Permissions = SigningServiceClient::Permissions;

// Each right read as "SPID | Name | keys" or "SPID | Name | -".
QStringList described(const Permissions& p_kRead)
{
    QStringList rights;
    for (const SigningServiceClient::UserRight& right : p_kRead.rights)
        rights << QStringLiteral("%1 | %2 | %3")
                      .arg(right.spid, right.name,
                           right.grantsKeyRetrieval ? QStringLiteral("keys") : QStringLiteral("-"));
    return rights;
}

QByteArray right(const char* p_sSpid, const char* p_sName, const QByteArray& p_kUseCases)
{
    return QByteArray("{\"SPID\": \"") + p_sSpid + "\", \"Name\": \"" + p_sName + "\", \"UseCases\": [" + p_kUseCases
           + "]}";
}

QByteArray answerOf(const QList<QByteArray>& p_kRights)
{
    QByteArray list;
    for (const QByteArray& entry : p_kRights)
        list += (list.isEmpty() ? "" : ", ") + entry;
    return "{\"UserRights\": [" + list + "]}";
}

const QString kUnparsed = QStringLiteral("User permissions can't be parsed! - Operation aborted");

QString noKey(const char* p_sKey)
{
    return QStringLiteral("User permissions invalid format (no %1 key) - Operation aborted").arg(QLatin1String(p_sKey));
}

QString badKey(const char* p_sKey)
{
    return QStringLiteral("User permissions invalid format (bad %1 key format) - Operation aborted")
        .arg(QLatin1String(p_sKey));
}

} // namespace

class TestUserPermissions : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void TestUserPermissions::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QStringList>("rights");
    QTest::addColumn<QString>("fault");

    const QByteArray anyContent = R"({"ContentID": "*"})";
    const QByteArray keyContent = R"({"ContentID": "0x2451575A"})";

    QTest::newRow("rights in list order")
        << answerOf({right("0102A0", "Board one", keyContent), right("0A0B0C", "Board two", anyContent)}) << 2
        << QStringList{"0102A0 | Board one | keys", "0A0B0C | Board two | keys"} << QString();
    QTest::newRow("both granting use cases")
        << answerOf({right("01", "a", anyContent + ", " + keyContent)}) << 1 << QStringList{"01 | a | keys"}
        << QString();
    QTest::newRow("ContentID compared exactly")
        << answerOf({right("01", "a", R"({"ContentID": "0x2451575a"}, {"ContentID": " *"})")}) << 1
        << QStringList{"01 | a | -"} << QString();
    QTest::newRow("missing or bad ContentID passed over")
        << answerOf({right("01", "a", R"({"Other": "x"}, {"ContentID": 7}, {"ContentID": "*"})")}) << 1
        << QStringList{"01 | a | keys"} << QString();
    QTest::newRow("no use cases") << answerOf({right("01", "a", "")}) << 1 << QStringList{"01 | a | -"} << QString();
    QTest::newRow("no user rights") << answerOf({}) << 0 << QStringList() << QString();
    QTest::newRow("other keys ignored")
        << QByteArray(R"({"User": "x", "UserRights": [{"SPID": "01", "Name": "a", "Extra": 1, "UseCases": []}]})") << 1
        << QStringList{"01 | a | -"} << QString();

    QByteArray singleQuoted = answerOf({right("0102A0", "Board one", keyContent)});
    singleQuoted.replace('"', '\'');
    QTest::newRow("single quotes") << singleQuoted << 1 << QStringList{"0102A0 | Board one | keys"} << QString();
    QTest::newRow("apostrophe in a valid answer kept")
        << answerOf({right("0C0D", "Kai's board", anyContent)}) << 1 << QStringList{"0C0D | Kai's board | keys"}
        << QString();
    QTest::newRow("single quotes and an apostrophe")
        << QByteArray(R"({'UserRights': [{'SPID': '01', 'Name': "Kai's", 'UseCases': []}]})") << -1 << QStringList()
        << kUnparsed;

    QTest::newRow("empty answer") << QByteArray() << -1 << QStringList() << kUnparsed;
    QTest::newRow("not JSON") << QByteArray("{'UserRights': [") << -1 << QStringList() << kUnparsed;
    QTest::newRow("not an object") << QByteArray(R"([{"UserRights": []}])") << -1 << QStringList() << kUnparsed;
    QTest::newRow("no UserRights") << QByteArray(R"({"Rights": []})") << -1 << QStringList() << noKey("UserRights");
    QTest::newRow("bad UserRights") << QByteArray(R"({"UserRights": "all"})") << -1 << QStringList()
                                    << badKey("UserRights");
    QTest::newRow("no SPID") << QByteArray(R"({"UserRights": [{"Name": "a", "UseCases": []}]})") << 1 << QStringList()
                             << noKey("SPID");
    QTest::newRow("bad SPID") << QByteArray(R"({"UserRights": [{"SPID": 1, "Name": "a", "UseCases": []}]})") << 1
                              << QStringList() << badKey("SPID");
    QTest::newRow("no Name") << QByteArray(R"({"UserRights": [{"SPID": "01", "UseCases": []}]})") << 1
                             << QStringList() << noKey("Name");
    QTest::newRow("bad Name in the third right")
        << answerOf({right("01", "a", anyContent), right("02", "b", keyContent),
                   R"({"SPID": "03", "Name": [], "UseCases": []})"})
        << 3 << QStringList{"01 | a | keys", "02 | b | keys"} << badKey("Name");
    // The right is named before its use cases are read.
    QTest::newRow("no UseCases") << QByteArray(R"({"UserRights": [{"SPID": "01", "Name": "a"}]})") << 1
                                 << QStringList{"01 | a | -"} << noKey("UseCases");
    QTest::newRow("bad UseCases after a right")
        << answerOf({right("01", "a", anyContent), R"({"SPID": "02", "Name": "b", "UseCases": {}})"}) << 2
        << QStringList{"01 | a | keys", "02 | b | -"} << badKey("UseCases");
}

void TestUserPermissions::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, listed);
    QFETCH(QStringList, rights);
    QFETCH(QString, fault);

    const Permissions read = SigningServiceClient::readPermissions(answer);
    QCOMPARE(read.fault, fault);
    QCOMPARE(read.fault.isNull(), fault.isNull());
    QCOMPARE(read.listed, listed);
    QCOMPARE(described(read), rights);
}

QTEST_GUILESS_MAIN(TestUserPermissions)
#include "tst_userpermissions.moc"
