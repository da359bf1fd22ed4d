#include "MessageCapture.h"
#include "PolicyFlagsSelectionEditor.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// Each entry of the flag choice as "name|bit|description|message type|message text".
QStringList entries(const PolicyFlagsSelectionEditor& dialog)
{
    auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("comboBox_PolicyFlagsList"));
    QStringList result;
    for (int i = 0; i < choice->count(); ++i) {
        result << QStringList{choice->itemText(i), choice->itemData(i, Qt::StatusTipRole).toString(),
                              choice->itemData(i, Qt::ToolTipRole).toString(),
                              choice->itemData(i, Qt::UserRole).toString(),
                              choice->itemData(i, Qt::UserRole + 1).toString()}
                      .join(QLatin1Char('|'));
    }
    return result;
}

QString exactly(const QString& text)
{
    return QLatin1Char('^') + QRegularExpression::escape(text) + QLatin1Char('$');
}

const QString kOpenWarning = QStringLiteral("Couldn't open Policy Flags XML file. Loading aborted.");
const QString kRootWarning = QStringLiteral("Policy Flags XML: root element is not correct. Loading aborted.");

const unsigned char kNoFlags[16] = {};

void writeCatalog(const QString& path, const QString& version)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Text), qPrintable(path));
    file.write(QStringLiteral("<policy_flags version=\"%1\"><flag name=\"F\" bit=\"1\"/></policy_flags>")
                   .arg(version)
                   .toUtf8());
}

} // namespace

class TestPolicyFlagsCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loading_data();
    void loading();
    void location_data();
    void location();

private:
    QTemporaryDir m_dir;
};

void TestPolicyFlagsCatalogue::initTestCase()
{
    // Lower-casing of platform names must not follow the locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    QVERIFY(m_dir.isValid());
    QDir root(m_dir.path());
    QVERIFY(root.mkpath(QStringLiteral("cat/sub")));
    QVERIFY(root.mkpath(QStringLiteral("cat/policy_flags_x")));
    const QString cat = m_dir.filePath(QStringLiteral("cat")) + QLatin1Char('/');
    writeCatalog(cat + QStringLiteral("policy_flags_wexlin.xml"), QStringLiteral("wexlin"));
    writeCatalog(cat + QStringLiteral("policy_flags_board_a.xml"), QStringLiteral("board a"));
    writeCatalog(cat + QStringLiteral("policy_flags_two__blanks.xml"), QStringLiteral("two blanks"));
    writeCatalog(cat + QStringLiteral("policy_flags_plat-1.2.xml"), QStringLiteral("hyphen and dot"));
    writeCatalog(cat + QStringLiteral("policy_flags_ärvé_board.xml"), QStringLiteral("unicode"));
    writeCatalog(cat + QStringLiteral("Custom_Name.XML"), QStringLiteral("given"));
    writeCatalog(cat + QStringLiteral("policy_flags_custom_name.xml"), QStringLiteral("built"));
    writeCatalog(cat + QStringLiteral("sub/inside.xml"), QStringLiteral("inside"));
    writeCatalog(cat + QStringLiteral("sub\\inside.xml"), QStringLiteral("backslash"));
    writeCatalog(m_dir.filePath(QStringLiteral("outside.xml")), QStringLiteral("outside"));
}

void TestPolicyFlagsCatalogue::cleanupTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestPolicyFlagsCatalogue::loading_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("warnings"); // patterns
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("version");

    QTest::newRow("valid") << "abc.xml" << QStringList()
                           << QStringList{"A|3|Flag A, number 3||", "B|0|Flag B, number 0||",
                                          "C|10|Flag C, number 10||"}
                           << "1.2";
    QTest::newRow("flag at any depth, document order")
        << "nested.xml" << QStringList()
        << QStringList{"Top|1|||", "Inner|2|inside a group||", "Deep|4|||", "Last|8|||"}
        << "2";
    QTest::newRow("bad root") << "bad_root.xml" << QStringList{exactly(kRootWarning)} << QStringList() << "";
    QTest::newRow("root in other case") << "other_case.xml" << QStringList{exactly(kRootWarning)} << QStringList()
                                        << "";
    QTest::newRow("malformed XML")
        << "malformed.xml"
        << QStringList{
               QStringLiteral("^\"Couldn't load Policy Flags XML file content \\(.+\\)\\. Loading aborted\\.\"$")}
        << QStringList() << "";
    QTest::newRow("missing file") << "absent.xml" << QStringList{exactly(kOpenWarning)} << QStringList() << "";
    QTest::newRow("bit not decimal is flag 0")
        << "bits.xml" << QStringList()
        << QStringList{"Decimal|12|||", "Hexadecimal|0|||", "Word|0|||", "NoBit|0|||"} << "4";
    QTest::newRow("missing attributes and children")
        << "missing.xml" << QStringList() << QStringList{"|5|no name||", "Bare|0|||"} << "";
    QTest::newRow("message variants")
        << "messages.xml" << QStringList()
        << QStringList{"Warned|0|warning message|warning|Check twice",
                       "Informed|1||info|For your information",
                       "Other|2||notice|Plain notice",
                       "Untyped|3|||No type given",
                       "TypedOnly|4||warning|",
                       "ContentOnly|5||info|",
                       "Markup|6||warning|<b>bold</b> & <img src=\"x.png\">",
                       "Quiet|7|||"}
        << "5";
    QTest::newRow("flag number outside 0 to 127 skipped")
        << "range.xml"
        << QStringList{
               exactly("Policy Flags XML: flag \"TooHigh\" has the number 128, outside 0 to 127. Flag skipped."),
               exactly("Policy Flags XML: flag \"Negative\" has the number -1, outside 0 to 127. Flag skipped.")}
        << QStringList{"Lowest|0|||", "Highest|127|||"} << "6";
    QTest::newRow("no flag is a valid catalogue") << "empty.xml" << QStringList() << QStringList() << "3.0";
    QTest::newRow("repeated name: last definition, listed twice")
        << "repeated.xml" << QStringList() << QStringList{"X|5|second X||", "Y|2|Y||", "X|5|second X||"} << "7";
}

void TestPolicyFlagsCatalogue::loading()
{
    QFETCH(QString, file);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, entries);
    QFETCH(QString, version);

    qApp->setProperty("APP_SECU_TOKEN_PATH", QStringLiteral(TAVRIN_TEST_DATA_DIR "/policyflags"));
    MessageCapture capture(QtWarningMsg);
    PolicyFlagsSelectionEditor dialog(QString(), QStringLiteral("ignored"), file, kNoFlags, true, nullptr);

    const QStringList logged = capture.warnings();
    QCOMPARE(logged.size(), warnings.size());
    for (int i = 0; i < warnings.size(); ++i)
        QVERIFY2(QRegularExpression(warnings.at(i)).match(logged.at(i)).hasMatch(), qPrintable(logged.at(i)));
    QCOMPARE(::entries(dialog), entries);
    QCOMPARE(dialog.version, version);
}

void TestPolicyFlagsCatalogue::location_data()
{
    QTest::addColumn<bool>("byFileName");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("version"); // empty: refused like a file that cannot be opened

    QTest::newRow("platform in lower case") << false << "Wexlin" << "" << "wexlin";
    QTest::newRow("upper case, whatever the locale") << false << "WEXLIN" << "" << "wexlin";
    QTest::newRow("blank becomes underscore") << false << "Board A" << "" << "board a";
    QTest::newRow("two blanks, two underscores") << false << "Two  Blanks" << "" << "two blanks";
    QTest::newRow("hyphen and dot kept") << false << "Plat-1.2" << "" << "hyphen and dot";
    QTest::newRow("unicode lower case") << false << QStringLiteral("ÄRVÉ Board") << "" << "unicode";
    QTest::newRow("given file name unchanged") << true << "Wexlin" << "Custom_Name.XML" << "given";
    QTest::newRow("platform name unused with a file name") << true << "Custom Name" << "policy_flags_wexlin.xml"
                                                           << "wexlin";
    QTest::newRow("file name climbing out") << true << "Wexlin" << "../outside.xml" << "";
    QTest::newRow("file name in a sub-folder") << true << "Wexlin" << "sub/inside.xml" << "";
    QTest::newRow("file name with a backslash") << true << "Wexlin" << "sub\\inside.xml" << "";
    QTest::newRow("platform name climbing out") << false << "x/../../outside" << "" << "";
}

void TestPolicyFlagsCatalogue::location()
{
    QFETCH(bool, byFileName);
    QFETCH(QString, platform);
    QFETCH(QString, fileName);
    QFETCH(QString, version);

    qApp->setProperty("APP_SECU_TOKEN_PATH", m_dir.filePath(QStringLiteral("cat")));
    const unsigned char value[16] = {0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80};
    const char* signedValue = reinterpret_cast<const char*>(value);

    // Both value pointer types of each constructor pair behave alike.
    for (int variant = 0; variant < 2; ++variant) {
        MessageCapture capture(QtWarningMsg);
        PolicyFlagsSelectionEditor* dialog = nullptr;
        if (byFileName)
            dialog = variant == 0 ? new PolicyFlagsSelectionEditor(QString(), platform, fileName, value, true, nullptr)
                                  : new PolicyFlagsSelectionEditor(QString(), platform, fileName, signedValue, true,
                                                                   nullptr);
        else
            dialog = variant == 0 ? new PolicyFlagsSelectionEditor(QString(), platform, value, true, nullptr)
                                  : new PolicyFlagsSelectionEditor(QString(), platform, signedValue, true, nullptr);
        QScopedPointer<PolicyFlagsSelectionEditor> owner(dialog);

        QCOMPARE(dialog->version, version);
        QCOMPARE(capture.warnings(), version.isEmpty() ? QStringList{kOpenWarning} : QStringList());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(dialog->policyFlags), 16),
                 QByteArray(reinterpret_cast<const char*>(value), 16));
    }
}

QTEST_MAIN(TestPolicyFlagsCatalogue)
#include "tst_policyflagscatalogue.moc"
