// The TEE policy editor's key rows: the hardware choice from the user's
// permissions, keys fetched from the signing service and keys read from PEM
// files, with the trace lines and messages of each path.

#include "AppSettings.h"
#include "LogHandler.h"
#include "MessageCapture.h"
#include "ModalDriver.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "TestKeys.h"
#include "ZQT_API.h"
#include "ZqtApiStatus.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Drives two slots of a SimplifiedTeePolicyTokenWidget, onDownloadHash and onOpenHash, and checks
// what they leave in the key row, in the traces and in the message boxes. A test builds a Fixture,
// scripts the ZQT_API object, queues dialog answers on a ModalDriver and then runs the slot; the
// queueing has to come first because the slot does not return until its modal dialogs are closed.
// A download passes through the permissions call, the parsing of the answer, the hardware choice
// and the key fetch, and the tests stop it at each of these stages. Traces are compared from two
// places: captured standard output, and the list behind logLines(), which the sink set in
// initTestCase() fills for the whole run.
const QString kPassword = QStringLiteral("pr0d-s3cret");
const QString kStoredHash = QStringLiteral("00112233445566778899aabbccddeeff");
const QString kPlatform = QStringLiteral("PLATFORM_A");

// Four rights: one named after the platform, one with both granting use
// cases, one without a granting use case and one whose first use case has
// no ContentID.
const QByteArray kSampleAnswer = R"({"UserRights": [
    {"SPID": "0102A0", "Name": "Board one", "UseCases": [{"ContentID": "0x2451575A"}]},
    {"SPID": "0A0B0C", "Name": "PLATFORM_A reference", "UseCases": [{"ContentID": "*"}, {"ContentID": "0x2451575A"}]},
    {"SPID": "111111", "Name": "Signing only", "UseCases": [{"ContentID": "0x11111111"}]},
    {"SPID": "0102A", "Name": "Odd SPID", "UseCases": [{"Other": "x"}, {"ContentID": 7}, {"ContentID": "*"}]}
]})";
// Dialog entries expected from kSampleAnswer: the name, then the SPID cut into pairs from the
// left, so the five digits of 0102A give 01:02:A. "Signing only" is missing because 0x11111111 is
// its sole ContentID. "Odd SPID" is offered through its third use case, so an entry without
// ContentID or with a numeric one must be passed over rather than end the search.
const QStringList kSampleEntries{"Board one (01:02:A0)", "PLATFORM_A reference (0A:0B:0C)", "Odd SPID (01:02:A)"};

// The hash text of a DER public key, worked out here rather than by the library.
QString expectedHash(const QByteArray& der)
{
    // SHA-256 gives 32 bytes; the first 16 are kept and written as 32 lower-case hex digits, the
    // same length as kStoredHash.
    return QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha256).left(16).toHex());
}

// Lines written to the log handlers while a test runs, as "level: message".
QStringList& logLines()
{
    // A function-local static is built on first use, so the sink and the fixtures share one list
    // without depending on the order in which globals are initialised.
    static QStringList lines;
    return lines;
}

// Standard output lines with the dated prefix checked and shortened to
// "Info: " or "Error: "; lines without the prefix are kept as they are,
// except the test log's own messages.
QStringList shortened(const QStringList& lines)
{
    // Captures the date, the level and the message. A line such as a dated "[Info] number of user
    // rights = 4" comes out as "Info: number of user rights = 4".
    static const QRegularExpression prefix(QStringLiteral("^\\[(.+)\\] ZQT - \\[(Info|Error)\\] (.*)$"));
    static const QRegularExpression testLog(QStringLiteral("^(QDEBUG|QINFO|QWARN) +: "));
    QStringList result;
    for (const QString& line : lines) {
        // Qt Test writes its own messages to standard output too; left in, they would upset the
        // exact list comparisons.
        if (testLog.match(line).hasMatch())
            continue;
        const QRegularExpressionMatch match = prefix.match(line);
        if (!match.hasMatch()) {
            // Kept whole, since the size line "(answer of N bytes)" is written without a prefix
            // and callLines() expects it in its place.
            result << line;
            continue;
        }
        // A date that Qt::TextDate can't parse marks the line instead of dropping it, so the
        // comparison in the test fails and shows the offending text.
        if (!QDateTime::fromString(match.captured(1), Qt::TextDate).isValid())
            result << QStringLiteral("undated: ") + line;
        else
            result << match.captured(2) + QStringLiteral(": ") + match.captured(3);
    }
    return result;
}

// One key row of the editor, its line edit made here since the form is
// not part of these tests.
struct Fixture {
    // Sets up the case in which a download can succeed; tests then change the one thing they are
    // about. Members are destroyed in reverse order, so host goes last and deletes editor and
    // field as its children, after api and settings are already gone.
    Fixture()
        : settings(QStringLiteral("hsm/client.cfg"))
    {
        editor = new SimplifiedTeePolicyTokenWidget(&host);
        editor->setPlatformName(kPlatform);
        editor->setFileName(QStringLiteral("tokens/tee_policy.tok"));
        settings.setProdCertificateFilePath(QStringLiteral("certs/prod.p12"));
        settings.setProdPassword(kPassword);
        // Location 2 is the one for which the row asks the service; downloadDoesNothing() shows 0,
        // 1 and 3 leaving it idle.
        settings.setKeyLocation(2);
        editor->setSettings(&settings);
        editor->setAPI(&api);
        // Must equal the password in settings, or the call is refused; failedCalls() replaces it
        // to get that refusal.
        api.setExpectedPassword(kPassword.toStdString());
        field = new QLineEdit(&host);
        // The key number travels as a dynamic property of the row's widget and ends up as keyId in
        // the fetch and as "#16" in the messages.
        field->setProperty("KeyId", 16);
        field->setText(kStoredHash);
    }

    // Runs a slot on the key row (or on @p widget), collecting both trace sinks.
    void run(const char* slot, QWidget* widget = nullptr)
    {
        // Drops lines left by the fixture's setup or an earlier run, so that log holds this run
        // alone.
        logLines().clear();
        StdoutCapture capture;
        // Invoked by name, so the slot needn't be public. The direct connection makes the call
        // synchronous: when it returns, all dialogs have been answered and both sinks can be read.
        // A name or argument type that doesn't match runs nothing and gives just a Qt warning, so
        // the text must follow the slot's declaration.
        QMetaObject::invokeMethod(editor, slot, Qt::DirectConnection,
                                  Q_ARG(QWidget*, widget != nullptr ? widget : field));
        out = shortened(capture.lines());
        log = logLines();
    }

    // Passing a widget replaces the key row as the slot's argument; untouched() still looks at
    // field.
    void download(QWidget* widget = nullptr) { run("onDownloadHash", widget); }

    // The key row kept its hash and the editor its normal cursor.
    bool untouched() const { return field->text() == kStoredHash && !editor->testAttribute(Qt::WA_SetCursor); }

    // Parent of editor and field. Because field belongs to host and not to editor, it can still be
    // read after a test has deleted the editor.
    QWidget host;
    // Owned by host; a test that deletes it early must also reset this pointer.
    SimplifiedTeePolicyTokenWidget* editor = nullptr;
    AppSettings settings;
    ZQT_API api;
    QLineEdit* field = nullptr;
    // Both lists are replaced by each run(), so compare them before running a slot again.
    QStringList out;
    QStringList log;
};

// What the hardware dialog showed when it was answered.
struct HardwareDialog {
    bool shown = false;
    QStringList entries;
    QStringList spids;
    // A combo box reports -1 for no selection, so -2 means that no combo box was ever looked at.
    int current = -2;
    QString title;
    QString label;
    // Taken while the dialog is still open: the busy cursor has to be gone by the time the user is
    // asked, not just at the end of the download.
    bool cursorRestored = false;
};

// Queues an answer to the hardware dialog: records it, picks @p pick
// (unless negative) and presses OK, or Cancel when @p accept is false.
void answerHardwareDialog(ModalDriver& driver, HardwareDialog& seen, QWidget* editor, int pick = -1,
                          bool accept = true)
{
    // Runs later, from inside the dialog's event loop during the download. The seen object is
    // captured by reference and must live until then; the other values are copied.
    driver.expect([&seen, editor, pick, accept](QWidget* modal) {
        seen.shown = true;
        seen.title = modal->windowTitle();
        if (auto* label = modal->findChild<QLabel*>())
            seen.label = label->text();
        seen.cursorRestored = !editor->testAttribute(Qt::WA_SetCursor);
        if (auto* combo = modal->findChild<QComboBox*>()) {
            for (int i = 0; i < combo->count(); ++i) {
                seen.entries << combo->itemText(i);
                // The item data holds the SPID as the service sent it, without colons;
                // offeredHardware() compares it with what the fetch passes on.
                seen.spids << combo->itemData(i, Qt::UserRole).toString();
            }
            // Read before any pick is applied, so current tells what the editor itself had
            // preselected.
            seen.current = combo->currentIndex();
            // A negative pick leaves the preselection alone, which lets a test see what plain OK
            // does with it.
            if (pick >= 0)
                combo->setCurrentIndex(pick);
        }
        if (accept) {
            // Without an OK button the dialog is dismissed, so a changed dialog ends in a failed
            // comparison rather than a test that hangs.
            auto* box = modal->findChild<QDialogButtonBox*>();
            if (box != nullptr && box->button(QDialogButtonBox::Ok) != nullptr)
                box->button(QDialogButtonBox::Ok)->click();
            else
                ModalDriver::dismiss(modal);
        } else {
            ModalDriver::dismiss(modal);
        }
    });
}

// The standard output lines of a call that went through, up to the count
// of user rights; of the answer only its size is written.
QStringList callLines(const QByteArray& answer, int rights)
{
    // The count is that of all rights in the answer, offered or not: the sample gives 4 although
    // just 3 entries reach the dialog. An empty list still gets its "= 0" line.
    return {QStringLiteral("Info: calling API to fetch permissions..."),
            QStringLiteral("Info: Done! Error code returned = ") + QString::fromUtf8(VLTX_STR_OK),
            QStringLiteral("Info: User permissions have been retrieved successfully:"),
            QStringLiteral("(answer of %1 bytes)").arg(answer.size()),
            QStringLiteral("Info: number of user rights = %1").arg(rights)};
}

} // namespace

// Qt Test runs the private slots in the order declared here: initTestCase() once at the start,
// init() before each test and each data row, and a slot ending in _data to supply the rows of the
// test it is named after. A _data slot whose name doesn't match its test leaves that test without
// rows.
class TestTeePolicyKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void failedCalls_data();
    void failedCalls();
    void offeredHardware_data();
    void offeredHardware();
    void lastChoiceIsPreselected();
    void editorDeletedDuringHardwareChoice();
    void serviceObjectsGoneDuringHardwareChoice_data();
    void serviceObjectsGoneDuringHardwareChoice();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void fetchPaths_data();
    void fetchPaths();
    void downloadDoesNothing_data();
    void downloadDoesNothing();
    void keyFiles_data();
    void keyFiles();

private:
    // Holds the redirected settings store and the PEM files of keyFiles(); it is removed with the
    // test object.
    QTemporaryDir m_dir;
    // One key for all tests; the hash a successful path must show is worked out from its DER form.
    TestKey m_key;
};

// Prepares what all tests share. A QVERIFY that fails here makes Qt Test skip the test functions,
// so no test runs without a directory or a key.
void TestTeePolicyKeys::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_key.isValid());
    qputenv("TAVRIN_PASSWORD_KEY", "jqzkwmvbxtrplfhgdncsa");
    // The user's own settings are never read or touched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("store")));
    // The path is kept per format, so each needs its own call, and it must be set before a
    // QSettings object exists, as existing ones keep their old path.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("store")));
    // Gives lines like "3 LibTavrin: message". Source and message go into one arg() call, so a
    // percent sign with a digit inside either is not taken for a placeholder.
    LogHandler::setSink([](Logger::LogLevel level, const QString& source, const QString& message) {
        logLines() << QStringLiteral("%1 %2: %3").arg(int(level)).arg(source, message);
    });
}

// Not every test goes through Fixture::run(), which clears the list as well, so it is emptied here
// for those that don't.
void TestTeePolicyKeys::init()
{
    logLines().clear();
}

// Every status code the service can give, and a refused call without one.
void TestTeePolicyKeys::failedCalls_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<QString>("text");

    // Unsigned, as codes from 0xFFFF0000 up don't fit a signed 32-bit value. The last row,
    // 0x12345, expects the same general text as 0x1000A and 0xFFFF0000: a code with no text of its
    // own must still give the user a message.
    const QList<QPair<quint32, const char*>> codes{
        {0x10001, VLTX_STR_SIGNING_FAIL},
        {0x10002, VLTX_STR_SIGNING_INVALID_INPUT},
        {0x10003, VLTX_STR_SIGNING_OUTPUT_BUFFER_INVALID},
        {0x10004, VLTX_STR_VLTX_SIGNING_SPID_KEY_ID_COMBINATION},
        {0x10005, VLTX_STR_SIGNING_INVALID_SPID},
        {0x10006, VLTX_STR_SIGNING_CAN_NOT_READ_CLIENT_INI_FILE},
        {0x10007, VLTX_STR_SIGNING_INVALID_CLIENT_INI_FILE},
        {0x10008, VLTX_STR_SIGNING_INVALID_COMPONENT_COUNT},
        {0x10009, VLTX_STR_SIGNING_ACL_MISMATCH},
        {0x1000A, VLTX_STR_GENERAL},
        {0x10010, VLTX_STR_SIGNING_INVALID_COMPONENT_LENGTH},
        {0x20001, VLTX_STR_AUTHORIZATION_DENY},
        {0x20002, VLTX_STR_AUTHORIZATION_INVALID_WWID},
        {0x20003, VLTX_STR_AUTHORIZATION_USER_CERTIFICATE_NOT_VALID},
        {0x40001, VLTX_STR_SCREENING_DENY},
        {0x50001, VLTX_STR_PUBKEY_INVALID_INPUT},
        {0x50002, VLTX_STR_PUBKEY_SPID_KEY_ID_COMBINATION},
        {0x50003, VLTX_STR_PUBKEY_HSM_KEY_NOT_FOUND},
        {0xFFFF0000, VLTX_STR_GENERAL},
        {0xFFFF0001, VLTX_STR_GENERAL_SS_NOT_INITIALIZED},
        {0xFFFF0002, VLTX_STR_GENERAL_NOT_IMPLEMENTED},
        {0xFFFF0003, VLTX_STR_GENERAL_INTERNAL_ERROR},
        {0xFFFF0010, VLTX_STR_GENERAL_LOCAL_SIGNING_FAIL},
        {0x12345, VLTX_STR_GENERAL},
    };
    // Rows are named by the code in hex, such as "status 0x10001". The cast to int turns the
    // highest codes negative, 0xFFFF0000 into -65536, with the bits unchanged.
    for (const auto& code : codes)
        QTest::newRow(qPrintable(QStringLiteral("status 0x%1").arg(code.first, 0, 16)))
            << 0 << int(code.first) << false << QString::fromUtf8(code.second);
    // Here the result alone marks the failure. The text still comes from the status, so the error
    // message ends with the text for OK.
    QTest::newRow("non-zero result, status 0") << 1 << 0 << false << QString::fromUtf8(VLTX_STR_OK);
    // Result and status are scripted as success; the refusal comes from the password mismatch that
    // the test sets up.
    QTest::newRow("wrong password") << 0 << 0 << true
                                    << QString::fromUtf8(VLTX_STR_AUTHORIZATION_USER_CERTIFICATE_NOT_VALID);
}

// A permissions call that fails must end the download with one message box and an error trace,
// before any hardware choice or fetch. No hardware dialog is queued, so one that appeared would
// not go unnoticed.
void TestTeePolicyKeys::failedCalls()
{
    QFETCH(int, result);
    QFETCH(int, status);
    QFETCH(bool, wrongPassword);
    QFETCH(QString, text);

    Fixture f;
    // The answer is a readable one on purpose: if the codes were ignored, the download would carry
    // on with it and the test would fail.
    f.api.setUserPermissionsAnswer(result, status, kSampleAnswer);
    if (wrongPassword)
        f.api.setExpectedPassword("another one");
    ModalDriver driver;
    driver.expectMessageBox(QMessageBox::Ok);
    f.download();
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());

    QCOMPARE(driver.messageTitles(), QStringList{"Get User Permissions"});
    QCOMPARE(driver.messageTexts(), QStringList{"Error getting user permissions: " + text});
    // The status text is traced before the call is judged, hence the middle line even on failure.
    QCOMPARE(f.out, (QStringList{"Info: calling API to fetch permissions...",
                                 "Info: Done! Error code returned = " + text, "Error: Can't get user permissions!"}));
    // The log handler gets the same three messages, but at level 3 throughout, whereas standard
    // output tells Info from Error.
    QCOMPARE(f.log, (QStringList{"3 LibTavrin: calling API to fetch permissions...",
                                 "3 LibTavrin: Done! Error code returned = " + text,
                                 "3 LibTavrin: Can't get user permissions!"}));
    QCOMPARE(f.api.fetchPublicKeyCallCount(), 0);
    QVERIFY(f.untouched());

    // What reached the service, the password only as given and matched.
    QCOMPARE(f.api.userPermissionsCallCount(), 1);
    const ZQT_API::Call call = f.api.lastUserPermissionsCall();
    QCOMPARE(call.hsmConfigFilePath, std::string("hsm/client.cfg"));
    QCOMPARE(call.certificateFilePath, std::string("certs/prod.p12"));
    QVERIFY(call.passwordGiven);
    // The call object reports whether the password matched, so the test can check it without the
    // text being recorded.
    QCOMPARE(call.passwordMatched, !wrongPassword);
}

// The preselected column is an index into entries, not into the rights of the answer; -1 stands
// for no selection.
void TestTeePolicyKeys::offeredHardware_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("preselected");
    QTest::addColumn<QStringList>("rightLines");

    const QStringList sampleLines{"Info: SPID = 0102A0 ; Name = Board one",
                                  "Info: SPID = 0A0B0C ; Name = PLATFORM_A reference",
                                  "Info: SPID = 111111 ; Name = Signing only", "Info: SPID = 0102A ; Name = Odd SPID"};
    QTest::newRow("sample answer") << kSampleAnswer << kPlatform << kSampleEntries << 1 << sampleLines;
    // With every double quote turned into a single one the answer is no longer strict JSON, yet it
    // must give the same entries as the original.
    QByteArray singleQuoted = kSampleAnswer;
    singleQuoted.replace('"', '\'');
    QTest::newRow("single quotes") << singleQuoted << kPlatform << kSampleEntries << 1 << sampleLines;
    // With no platform name to look for, the first entry is taken instead of none.
    QTest::newRow("empty platform name: first entry") << kSampleAnswer << QString() << kSampleEntries << 0
                                                      << sampleLines;
    // The name is matched with regard to case: "platform_a" is not found in "PLATFORM_A
    // reference", so nothing is preselected.
    QTest::newRow("no name matches: none") << kSampleAnswer << QStringLiteral("platform_a") << kSampleEntries << -1
                                           << sampleLines;
    // Valid JSON with an apostrophe inside a string. Turning single quotes into double ones
    // without a look at the answer first would break it, so this row guards the single-quote row's
    // handling.
    QTest::newRow("apostrophe in a name")
        << QByteArray(R"({"UserRights": [{"SPID": "0C0D", "Name": "Kai's PLATFORM_A", "UseCases": [{"ContentID": "*"}]}]})")
        << kPlatform << QStringList{"Kai's PLATFORM_A (0C:0D)"} << 0
        << QStringList{"Info: SPID = 0C0D ; Name = Kai's PLATFORM_A"};
    // A right without a granting use case is traced but leaves nothing to choose from, so no
    // dialog opens.
    QTest::newRow("no hardware offered")
        << QByteArray(R"({"UserRights": [{"SPID": "01", "Name": "x", "UseCases": [{"ContentID": "0x1"}]}]})")
        << kPlatform << QStringList() << -1 << QStringList{"Info: SPID = 01 ; Name = x"};
    QTest::newRow("no user rights") << QByteArray(R"({"UserRights": []})") << kPlatform << QStringList() << -1
                                    << QStringList();
}

// Follows the answer from parsing to the dialog and, where an entry is preselected, on to the
// fetch and the hash. The dialog is accepted unchanged, so the preselection decides which hardware
// is asked for.
void TestTeePolicyKeys::offeredHardware()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, platform);
    QFETCH(QStringList, entries);
    QFETCH(int, preselected);
    QFETCH(QStringList, rightLines);

    Fixture f;
    f.editor->setPlatformName(platform);
    f.api.setUserPermissionsAnswer(0, 0, answer);
    f.api.setPublicKey(16, m_key.publicDer());
    ModalDriver driver;
    HardwareDialog seen;
    // Queued just when a dialog is due, as waitUntilAnswered() below requires every queued answer
    // to have been used.
    if (!entries.isEmpty())
        answerHardwareDialog(driver, seen, f.editor);
    f.download();
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());

    QCOMPARE(seen.shown, !entries.isEmpty());
    QCOMPARE(seen.entries, entries);
    // Every right gets its line, including those not offered, and nothing follows them: a
    // successful fetch adds no trace here.
    QCOMPARE(f.out, callLines(answer, rightLines.size()) + rightLines);
    QVERIFY(!f.editor->testAttribute(Qt::WA_SetCursor));
    // The raw answer must not leak into the trace; its size line stands in for it.
    QVERIFY(!f.out.join(QLatin1Char('\n')).contains(QLatin1String("UserRights")));
    // An empty choice ends quietly: the driver saw no message box and the row keeps its hash.
    if (entries.isEmpty()) {
        QCOMPARE(f.api.fetchPublicKeyCallCount(), 0);
        QCOMPARE(f.field->text(), kStoredHash);
        return;
    }
    QCOMPARE(seen.title, QString());
    QCOMPARE(seen.label, QStringLiteral("Select hardware:"));
    QVERIFY(seen.cursorRestored);
    QCOMPARE(seen.current, preselected);
    if (preselected < 0) {
        // OK without a choice is no choice.
        QCOMPARE(f.api.fetchPublicKeyCallCount(), 0);
        QCOMPARE(f.field->text(), kStoredHash);
        return;
    }
    QCOMPARE(f.api.fetchPublicKeyCallCount(), 1);
    // The fetch must use the raw SPID of the chosen entry, not the text with colons shown to the
    // user.
    QCOMPARE(QString::fromStdString(f.api.lastFetchPublicKeyCall().spid), seen.spids.at(preselected));
    QCOMPARE(f.field->text(), expectedHash(m_key.publicDer()));
}

// A hardware chosen once is preselected next time, also when its fetch
// failed, and over a name that matches the platform; with two entries of
// that SPID the later one is.
void TestTeePolicyKeys::lastChoiceIsPreselected()
{
    Fixture f;
    // Entries 0 to 3 carry the SPIDs AA, BB, CC and BB. Entry 0 matches the platform, and the
    // double BB shows which of two equals wins.
    const QByteArray answer = R"({"UserRights": [
        {"SPID": "AA", "Name": "PLATFORM_A one", "UseCases": [{"ContentID": "*"}]},
        {"SPID": "BB", "Name": "Other", "UseCases": [{"ContentID": "*"}]},
        {"SPID": "CC", "Name": "Third", "UseCases": [{"ContentID": "*"}]},
        {"SPID": "BB", "Name": "Other again", "UseCases": [{"ContentID": "*"}]}]})";
    f.api.setUserPermissionsAnswer(0, 0, answer);

    ModalDriver driver;
    HardwareDialog first;
    HardwareDialog second;
    HardwareDialog third;
    // Three answers for two downloads, used in the order queued: the first download takes the pick
    // of entry 1 and the box about the failed fetch, the second takes the cancel.
    answerHardwareDialog(driver, first, f.editor, 1);
    driver.expectMessageBox(QMessageBox::Ok); // no key 16 is scripted: the fetch fails
    answerHardwareDialog(driver, second, f.editor, -1, false);
    f.download();
    QCOMPARE(QString::fromStdString(f.api.lastFetchPublicKeyCall().spid), QStringLiteral("BB"));
    f.download();
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());
    // Nothing has been chosen yet, so the platform name decides.
    QCOMPARE(first.current, 0);
    // BB was remembered in spite of the failed fetch. It beats the platform match at 0, and of its
    // entries 1 and 3 the later is selected.
    QCOMPARE(second.current, 3);
    QCOMPARE(f.api.fetchPublicKeyCallCount(), 1); // cancelled the second time

    // A SPID differing only in case is another hardware.
    f.api.setUserPermissionsAnswer(0, 0, R"({"UserRights": [
        {"SPID": "cc", "Name": "Third", "UseCases": [{"ContentID": "*"}]},
        {"SPID": "bb", "Name": "Other", "UseCases": [{"ContentID": "*"}]}]})");
    answerHardwareDialog(driver, third, f.editor, -1, false);
    f.download();
    QVERIFY(driver.waitUntilAnswered());
    // The remembered BB doesn't equal bb and no name contains PLATFORM_A, so neither rule finds an
    // entry.
    QCOMPARE(third.current, -1);
}

// The host deletes the editor while the hardware dialog is open: the
// dialog goes with it and the download stops without a fetch.
void TestTeePolicyKeys::editorDeletedDuringHardwareChoice()
{
    Fixture f;
    f.api.setUserPermissionsAnswer(0, 0, kSampleAnswer);
    f.api.setPublicKey(16, m_key.publicDer());
    ModalDriver driver;
    QPointer<QWidget> dialog;
    // The deletion happens inside the dialog's own event loop, with the slot still on the stack;
    // after the dialog returns, the slot must not touch its object again. The pointer in the
    // fixture is reset so that nothing uses the deleted editor.
    driver.expect([&f, &dialog](QWidget* modal) {
        dialog = modal;
        delete f.editor;
        f.editor = nullptr;
    });
    StdoutCapture capture;
    QMetaObject::invokeMethod(f.editor, "onDownloadHash", Qt::DirectConnection, Q_ARG(QWidget*, f.field));
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());
    // The QPointer clears itself when the dialog is destroyed, which shows that it went with the
    // editor instead of staying behind.
    QVERIFY(dialog.isNull());
    QCOMPARE(f.api.fetchPublicKeyCallCount(), 0);
    QCOMPARE(f.field->text(), kStoredHash);
}

void TestTeePolicyKeys::serviceObjectsGoneDuringHardwareChoice_data()
{
    QTest::addColumn<bool>("settings");
    QTest::addColumn<QString>("trace");
    QTest::newRow("settings") << true << "Error: Missing settings in Tee policy";
    QTest::newRow("API") << false << "Error: Missing API in Tee policy";
}

// The host takes the settings or the API object away while the hardware
// dialog is open: the download stops there, traced, without a fetch.
void TestTeePolicyKeys::serviceObjectsGoneDuringHardwareChoice()
{
    QFETCH(bool, settings);
    QFETCH(QString, trace);

    Fixture f;
    f.api.setUserPermissionsAnswer(0, 0, kSampleAnswer);
    f.api.setPublicKey(16, m_key.publicDer());
    ModalDriver driver;
    bool shown = false;
    // Entry 1 is chosen and OK pressed, a choice that would otherwise lead to a fetch; so just the
    // missing object can be what stops the download. Settings and API must therefore be checked
    // again after the dialog, not merely at the start.
    driver.expect([&f, &shown, settings](QWidget* modal) {
        shown = true;
        if (settings)
            f.editor->setSettings(nullptr);
        else
            f.editor->setAPI(nullptr);
        modal->findChild<QComboBox*>()->setCurrentIndex(1);
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    f.download();
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());
    QVERIFY(shown);
    QCOMPARE(f.out.last(), trace);
    QCOMPARE(f.api.fetchPublicKeyCallCount(), 0);
    // The early exit must also leave the cursor normal.
    QVERIFY(f.untouched());
}

// One row for each way an answer can be unreadable: no JSON at all, then each expected key missing
// or of the wrong type. The fault text tells these apart.
void TestTeePolicyKeys::unreadableAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("fault");

    const QByteArray good = R"({"SPID": "01", "Name": "a", "UseCases": [{"ContentID": "*"}]})";
    QTest::newRow("not JSON") << QByteArray("{'UserRights': [") << "User permissions can't be parsed! - Operation aborted";
    QTest::newRow("empty answer") << QByteArray() << "User permissions can't be parsed! - Operation aborted";
    QTest::newRow("no UserRights") << QByteArray(R"({"Rights": []})")
                                   << "User permissions invalid format (no UserRights key) - Operation aborted";
    QTest::newRow("bad UserRights") << QByteArray(R"({"UserRights": "all"})")
                                    << "User permissions invalid format (bad UserRights key format) - Operation aborted";
    QTest::newRow("no SPID") << QByteArray(R"({"UserRights": [{"Name": "a", "UseCases": []}]})")
                             << "User permissions invalid format (no SPID key) - Operation aborted";
    QTest::newRow("bad SPID") << QByteArray(R"({"UserRights": [{"SPID": 1, "Name": "a", "UseCases": []}]})")
                              << "User permissions invalid format (bad SPID key format) - Operation aborted";
    // Two good rights come first, so entries exist by the time the third fails. The whole answer
    // has to be rejected, not cut down to its readable part.
    QTest::newRow("bad Name in the third right after two entries")
        << QByteArray("{\"UserRights\": [" + good + ',' + good + R"(, {"SPID": "03", "Name": [], "UseCases": []}]})")
        << "User permissions invalid format (bad Name key format) - Operation aborted";
    QTest::newRow("no Name") << QByteArray(R"({"UserRights": [{"SPID": "01", "UseCases": []}]})")
                             << "User permissions invalid format (no Name key) - Operation aborted";
    QTest::newRow("no UseCases") << QByteArray(R"({"UserRights": [{"SPID": "01", "Name": "a"}]})")
                                 << "User permissions invalid format (no UseCases key) - Operation aborted";
    QTest::newRow("bad UseCases") << QByteArray(R"({"UserRights": [{"SPID": "01", "Name": "a", "UseCases": {}}]})")
                                  << "User permissions invalid format (bad UseCases key format) - Operation aborted";
}

// An unreadable answer aborts the choice, traced and told to the user; no
// hardware dialog shows, also when entries were already built.
void TestTeePolicyKeys::unreadableAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, fault);

    Fixture f;
    f.api.setUserPermissionsAnswer(0, 0, answer);
    ModalDriver driver;
    driver.expectMessageBox(QMessageBox::Ok);
    f.download();
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());

    QCOMPARE(driver.messageTitles(), QStringList{"Get User Permissions"});
    // The box text need just contain the fault, while the standard output line below must equal
    // it.
    QVERIFY2(driver.messageTexts().value(0).contains(fault), qPrintable(driver.messageTexts().value(0)));
    QCOMPARE(f.out.last(), QStringLiteral("Error: ") + fault);
    // The log handler's last line is the same for every fault; the precise reason is on standard
    // output.
    QCOMPARE(f.log.last(), QStringLiteral("3 LibTavrin: User permissions can't be parsed!"));
    QCOMPARE(f.api.fetchPublicKeyCallCount(), 0);
    QVERIFY(f.untouched());
}

// An empty message marks the rows that must succeed. The fault is kept as an int and cast back to
// the enum in the test.
void TestTeePolicyKeys::fetchPaths_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("trace");

    const QByteArray der = m_key.publicDer();
    const int none = int(ZQT_API::FetchFault::None);
    QTest::newRow("DER key") << none << der << QString() << QString();
    // The expected hash is that of the DER form here too, so a PEM key has to be decoded before
    // hashing.
    QTest::newRow("PEM key") << none << m_key.publicPem() << QString() << QString();
    QTest::newRow("no key for this id") << none << QByteArray() << "Unable to fetch public key #16 from the signing service."
                                        << "Can't fetch public key #16!";
    // The call fails but hands over a usable key; the result must be believed over the buffer, and
    // the row must not change.
    QTest::newRow("failure with a buffer") << int(ZQT_API::FetchFault::FailureWithBuffer) << der
                                           << "Unable to fetch public key #16 from the signing service."
                                           << "Can't fetch public key #16!";
    // The reverse case: success is reported with nothing to hash, which gets its own message,
    // distinct from a failed fetch.
    QTest::newRow("success without key") << int(ZQT_API::FetchFault::SuccessWithoutKey) << der
                                         << "The signing service sent no public key #16." << "No public key #16 received!";
    QTest::newRow("success with an empty key") << int(ZQT_API::FetchFault::SuccessWithEmptyKey) << der
                                               << "The signing service sent no public key #16."
                                               << "No public key #16 received!";
    // Bytes do arrive, so the fetch counts as done and the fault shows when they are hashed.
    QTest::newRow("not a key") << none << QByteArray("not a key at all")
                               << "The public key #16 sent by the signing service is not an RSA public key."
                               << "Public key #16 received can't be hashed!";
}

// Runs a download past the hardware choice and checks the fetch's arguments, then either the new
// hash or the message and trace of the failure. The arguments are checked for failing rows as
// well.
void TestTeePolicyKeys::fetchPaths()
{
    QFETCH(int, fault);
    QFETCH(QByteArray, key);
    QFETCH(QString, message);
    QFETCH(QString, trace);

    Fixture f;
    f.api.setUserPermissionsAnswer(0, 0, kSampleAnswer);
    f.api.setPublicKey(16, key);
    // Another key under a neighbouring number, so that asking for the wrong id would show up as a
    // different hash.
    f.api.setPublicKey(15, TestKey().publicDer());
    f.api.setFetchPublicKeyFault(ZQT_API::FetchFault(fault));
    ModalDriver driver;
    HardwareDialog seen;
    // Entry 2 is "Odd SPID", whose five-digit SPID must reach the service as 0102A, neither padded
    // nor split.
    answerHardwareDialog(driver, seen, f.editor, 2);
    if (!message.isEmpty())
        driver.expectMessageBox(QMessageBox::Ok);
    f.download();
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());

    const ZQT_API::Call call = f.api.lastFetchPublicKeyCall();
    // One fetch exactly: a failure is not tried again.
    QCOMPARE(f.api.fetchPublicKeyCallCount(), 1);
    QCOMPARE(call.spid, std::string("0102A"));
    QCOMPARE(call.keyId, 16u);
    QCOMPARE(call.keyLocation, 2u);
    QCOMPARE(call.hsmConfigFilePath, std::string("hsm/client.cfg"));
    QCOMPARE(call.certificateFilePath, std::string("certs/prod.p12"));
    QVERIFY(call.passwordGiven);
    QVERIFY(call.passwordMatched);
    QVERIFY(!f.editor->testAttribute(Qt::WA_SetCursor));
    // The password goes nowhere but to the service.
    QVERIFY(!(f.out + f.log + driver.messageTexts()).join(QLatin1Char('\n')).contains(kPassword));

    if (message.isEmpty()) {
        QCOMPARE(driver.messageTexts(), QStringList());
        QCOMPARE(f.field->text(), expectedHash(m_key.publicDer()));
        QVERIFY(!f.out.last().startsWith(QLatin1String("Error")));
        return;
    }
    QCOMPARE(driver.messageTitles(), QStringList{"Download public key"});
    QCOMPARE(driver.messageTexts(), QStringList{message});
    QCOMPARE(f.out.last(), "Error: " + trace);
    QCOMPARE(f.log.last(), "3 LibTavrin: " + trace);
    // Whatever went wrong with the fetch, the old hash stays in the row.
    QCOMPARE(f.field->text(), kStoredHash);
}

// Without settings or API object only a line on the standard output tells;
// a key row the service is not asked for does nothing at all.
void TestTeePolicyKeys::downloadDoesNothing_data()
{
    QTest::addColumn<bool>("settings");
    QTest::addColumn<bool>("api");
    QTest::addColumn<int>("keyLocation");
    QTest::addColumn<QVariant>("keyId");
    QTest::addColumn<bool>("lineEdit");
    QTest::addColumn<QStringList>("out");

    const QVariant id(16);
    QTest::newRow("no settings") << false << true << 2 << id << true
                                 << QStringList{"Error: Missing settings in Tee policy"};
    QTest::newRow("no API") << true << false << 2 << id << true << QStringList{"Error: Missing API in Tee policy"};
    // With both gone a single line is expected, the one about settings: that check comes first and
    // ends the slot.
    QTest::newRow("neither") << false << false << 2 << id << true
                             << QStringList{"Error: Missing settings in Tee policy"};
    QTest::newRow("key location 1") << true << true << 1 << id << true << QStringList();
    QTest::newRow("key location 0") << true << true << 0 << id << true << QStringList();
    QTest::newRow("key location 3") << true << true << 3 << id << true << QStringList();
    // Setting an invalid QVariant removes the dynamic property, so this row really has no KeyId.
    QTest::newRow("no KeyId") << true << true << 2 << QVariant() << true << QStringList();
    QTest::newRow("KeyId not a number") << true << true << 2 << QVariant(QStringLiteral("sixteen")) << true
                                        << QStringList();
    QTest::newRow("not a line edit") << true << true << 2 << id << false << QStringList();
}

// No permissions call may be made in any of these cases, and none opens a dialog. The scripted
// answer is a good one, so a call made by mistake would get as far as the hardware dialog.
void TestTeePolicyKeys::downloadDoesNothing()
{
    QFETCH(bool, settings);
    QFETCH(bool, api);
    QFETCH(int, keyLocation);
    QFETCH(QVariant, keyId);
    QFETCH(bool, lineEdit);
    QFETCH(QStringList, out);

    Fixture f;
    f.api.setUserPermissionsAnswer(0, 0, kSampleAnswer);
    f.settings.setKeyLocation(keyLocation);
    if (!settings)
        f.editor->setSettings(nullptr);
    if (!api)
        f.editor->setAPI(nullptr);
    f.field->setProperty("KeyId", keyId);
    // Carries the same KeyId as the row, so its type is the sole reason to turn it away.
    QLabel notAnEdit;
    notAnEdit.setProperty("KeyId", keyId);
    ModalDriver driver;
    f.download(lineEdit ? nullptr : &notAnEdit);
    QVERIFY(driver.waitUntilAnswered(50));
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(f.out, out);
    // The line about missing settings or API goes to standard output alone; the log handler hears
    // nothing.
    QCOMPARE(f.log, QStringList());
    QCOMPARE(f.api.userPermissionsCallCount(), 0);
    QVERIFY(f.untouched());
}

void TestTeePolicyKeys::keyFiles_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("hashed");

    QTest::newRow("PEM key") << "key" << true;
    QTest::newRow("file without a key") << "text" << false;
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("cancelled") << "cancel" << false;
}

// Reads a key through the file dialog. Success replaces the hash, an unreadable or missing file
// gives a warning, and cancelling changes nothing and says nothing.
void TestTeePolicyKeys::keyFiles()
{
    QFETCH(QString, choice);
    QFETCH(bool, hashed);

    const QString keyFile = m_dir.filePath(QStringLiteral("key.pem"));
    const QString textFile = m_dir.filePath(QStringLiteral("text.pem"));
    QVERIFY(TestKey::writeFile(keyFile, m_key.publicPem()));
    // Has the PEM frame but no key inside, so a check of the header line alone would not be enough
    // to refuse it.
    QVERIFY(TestKey::writeFile(textFile, "-----BEGIN PUBLIC KEY-----\nnothing\n-----END PUBLIC KEY-----\n"));
    // Both "missing" and "cancel" end up at gone.pem, which is never written; the cancel row
    // doesn't use the path.
    const QString path = choice == QLatin1String("key")    ? keyFile
                         : choice == QLatin1String("text") ? textFile
                                                           : m_dir.filePath(QStringLiteral("gone.pem"));

    Fixture f;
    // The dialog is to start from the location of the editor's file name; this puts it in the test
    // directory, which is compared below.
    f.editor->setFileName(m_dir.path());
    ModalDriver driver;
    QString caption;
    QStringList filters;
    QString directory;
    // Reads the dialog's properties while it is open, since they are gone once the slot returns.
    // The cast needs Qt's own QFileDialog object.
    const auto inspect = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        caption = dialog->windowTitle();
        filters = dialog->nameFilters();
        directory = dialog->directory().absolutePath();
    };
    if (choice == QLatin1String("cancel"))
        driver.expectFileCancel(inspect);
    else
        driver.expectFile(path, inspect);
    const bool warned = !hashed && choice != QLatin1String("cancel");
    if (warned)
        driver.expectMessageBox(QMessageBox::Ok);
    f.run("onOpenHash");
    QVERIFY(driver.waitUntilAnswered());
    QCOMPARE(driver.unexpected(), QStringList());

    QCOMPARE(caption, QStringLiteral("Open key file"));
    QCOMPARE(filters, (QStringList{"PEM Files (*.pem)", "All files (*)"}));
    QCOMPARE(directory, QDir(m_dir.path()).absolutePath());
    QCOMPARE(f.field->text(), hashed ? expectedHash(m_key.publicDer()) : kStoredHash);
    QCOMPARE(driver.messageTitles(), warned ? QStringList{"Public key error"} : QStringList());
    // The path is shown with the platform's separators, so the expected text is converted the same
    // way.
    if (warned)
        QCOMPARE(driver.messageTexts(),
                 QStringList{QStringLiteral("Unable to read an RSA public key from file \"%1\"")
                                 .arg(QDir::toNativeSeparators(path))});
    // Reading a key from a file must not involve the signing service.
    QCOMPARE(f.api.userPermissionsCallCount(), 0);
}

// Supplies main() with the application object that the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestTeePolicyKeys)
#include "tst_teepolicykeys.moc"
