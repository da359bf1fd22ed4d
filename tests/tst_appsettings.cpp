/*
 * Checks how AppSettings loads, saves and reloads values through QSettings, how it stores
 * passwords, when it emits settingsChanged(), and how BuildSettings picks its key and host. The
 * test functions share one store on disk, redirected into a temporary folder by initTestCase() and
 * emptied by init() before each row. Data rows name getters and setters as text: getters() turns a
 * getter's name into a call, and the meta-object does the same for setters. Stored passwords are
 * compared with protect(), so a mistake in the library's own encoding cannot cancel itself out.
 */
#include "AppSettings.h"
#include "BuildSettings.h"
#include "MessageCapture.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The tests' own key and update host, set before the library first reads them.
const QByteArray kTestKey = QByteArrayLiteral("jqzkwmvbxtrplfhgdncsa");
const QString kTestHost = QStringLiteral("updates.test.example");
const QString kTestUrl =
    QStringLiteral("https://updates.test.example/artifactory/wlx-tools/zqt-suite/update/update-v2.0.json");
const QString kHsmPath = QStringLiteral("hsm/config.cfg");

// The protected form worked out independently of the library.
QString protect(const QString& p_sPlain)
{
    QByteArray bytes = p_sPlain.toLatin1();
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes.at(i) ^ kTestKey.at(i % 21));
    return QString::fromLatin1(bytes.toHex());
}

using Getter = std::function<QVariant(const AppSettings&)>;

// Maps a getter's name to a call that returns its result as a QVariant, so that getters of
// different types can share one data table. A new getter has to be added here to get an
// empty-store row, to be compared after a save, and to let settingsChangedSignal() find the value
// for its setter.
const QMap<QString, Getter>& getters()
{
    static const QMap<QString, Getter> all{
        {"getStatsVisitCount", [](const AppSettings& s) { return QVariant(s.getStatsVisitCount()); }},
        {"getHSMConfigFilePath", [](const AppSettings& s) { return QVariant(s.getHSMConfigFilePath()); }},
        {"getOpenFilePath", [](const AppSettings& s) { return QVariant(s.getOpenFilePath()); }},
        {"getCurrentSettingsTab", [](const AppSettings& s) { return QVariant(s.getCurrentSettingsTab()); }},
        {"getSpidKeyId", [](const AppSettings& s) { return QVariant(s.getSpidKeyId()); }},
        {"getProdCertificateFilePath", [](const AppSettings& s) { return QVariant(s.getProdCertificateFilePath()); }},
        {"getProdPassword", [](const AppSettings& s) { return QVariant(s.getProdPassword()); }},
        {"getKeyLocation", [](const AppSettings& s) { return QVariant(s.getKeyLocation()); }},
        {"getLocalKeyFilePath", [](const AppSettings& s) { return QVariant(s.getLocalKeyFilePath()); }},
        {"getLocalKeyPassword", [](const AppSettings& s) { return QVariant(s.getLocalKeyPassword()); }},
        {"getLocalHsmEngineType", [](const AppSettings& s) { return QVariant(s.getLocalHsmEngineType()); }},
        {"getLocalHsmKeyId", [](const AppSettings& s) { return QVariant(s.getLocalHsmKeyId()); }},
        {"getRsaPublicKeyFilePath", [](const AppSettings& s) { return QVariant(s.getRsaPublicKeyFilePath()); }},
        {"getRsaPrivateKeyFilePath", [](const AppSettings& s) { return QVariant(s.getRsaPrivateKeyFilePath()); }},
        {"getOfflineRsaPublicKeyFilePath",
         [](const AppSettings& s) { return QVariant(s.getOfflineRsaPublicKeyFilePath()); }},
        {"getOfflineRsaPrivateKeyFilePath",
         [](const AppSettings& s) { return QVariant(s.getOfflineRsaPrivateKeyFilePath()); }},
        {"getPublicOemId", [](const AppSettings& s) { return QVariant(s.getPublicOemId()); }},
        {"getVariantId", [](const AppSettings& s) { return QVariant(s.getVariantId()); }},
        {"getDeviceConnectionType", [](const AppSettings& s) { return QVariant(s.getDeviceConnectionType()); }},
        {"getFwKpxModuleFilePath", [](const AppSettings& s) { return QVariant(s.getFwKpxModuleFilePath()); }},
        {"getKpxModeForced", [](const AppSettings& s) { return QVariant(s.getKpxModeForced()); }},
        {"getAutomaticGetDeviceData", [](const AppSettings& s) { return QVariant(s.getAutomaticGetDeviceData()); }},
        {"getAutomaticUpdateURL", [](const AppSettings& s) { return QVariant(s.getAutomaticUpdateURL()); }},
    };
    return all;
}

// The exact set of keys that save() must leave in an empty store. It has one entry fewer than
// getters(), because the HSM configuration path has no key. A key added to save() has to be added
// here too, or saveWritesEveryKey() fails.
const QStringList kKeys = {
    "generic/stats_visitcount",
    "generic/currenttab",
    "generic/browsefilepath",
    "generic/spidkeyid",
    "signing/prod_certificate_file_path",
    "signing/prod_password",
    "signing/keylocation",
    "signing/localkey_keyfilepath",
    "signing/localkey_password",
    "signing/localhsm_enginetype",
    "signing/localhsm_keyid",
    "signing/secureprovisioning_rsapublickeyfilepath",
    "signing/secureprovisioning_rsaprivatekeyfilepath",
    "signing/secureprovisioning_offlinersapublickeyfilepath",
    "signing/secureprovisioning_offlinersaprivatekeyfilepath",
    "signing/anticloning_publicoemid",
    "signing/anticloning_variantid",
    "devicedataretrieval/connectiontype",
    "devicedataretrieval/fwkpxmodule",
    "devicedataretrieval/kpxmodeforced",
    "devicedataretrieval/automaticgetdevicedata",
    "update/source",
};


} // namespace

// Qt Test calls initTestCase() once, then init() before each test function and again before each
// of its data rows. A slot ending in _data fills the table for the slot of the same name. Rows can
// therefore write to the store without affecting the next one.
class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readsStoredValues_data();
    void readsStoredValues();
    void saveWritesEveryKey();
    void passwordRoundTrip_data();
    void passwordRoundTrip();
    void settingsChangedSignal_data();
    void settingsChangedSignal();
    void failedSaveWarnsWithoutSecrets();
    void buildSettingOverrides_data();
    void buildSettingOverrides();

private:
    // Holds the redirected store and deletes the folder when the test object is destroyed.
    QTemporaryDir m_store;
    // Full path of the native store's file. It shows whether the redirection worked, and
    // failedSaveWarnsWithoutSecrets() blocks this very path.
    QString m_storeFile;
};

// Sets up the environment and the store's location; the order matters. The variables must be in
// place before the first AppSettings is created, and setPath() affects just the QSettings objects
// created after it, so the file name is asked for last.
void TestAppSettings::initTestCase()
{
    qputenv("TAVRIN_PASSWORD_KEY", kTestKey);
    qputenv("TAVRIN_UPDATE_HOST", kTestHost.toLatin1());
    QVERIFY(m_store.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_store.path());
    m_storeFile = QSettings(QStringLiteral("Orvex"), QStringLiteral("ZQT")).fileName();
    // Where the native store is not a file (a registry), it cannot be moved
    // aside: the user's real settings are never touched.
    if (!m_storeFile.startsWith(m_store.path()))
        QSKIP("the native settings store cannot be isolated on this platform");
}

// Empties the store so that a row sees nothing but what it writes itself. sync() forces the write
// at once, which makes status() report a store that cannot be written here rather than in the
// middle of a test.
void TestAppSettings::init()
{
    QSettings store(QStringLiteral("Orvex"), QStringLiteral("ZQT"));
    store.clear();
    store.sync();
    QCOMPARE(store.status(), QSettings::NoError);
}

// A row with an empty key stores nothing and so tests a default. The other rows put one raw value
// under its key and give what the named getter must make of it.
void TestAppSettings::readsStoredValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QVariant>("expected");

    // An empty store gives the defaults.
    const QMap<QString, QVariant> defaults{
        {"getStatsVisitCount", 0},
        {"getHSMConfigFilePath", kHsmPath},
        {"getCurrentSettingsTab", 0},
        {"getKeyLocation", 2},
        {"getDeviceConnectionType", QStringLiteral("kpx")},
        {"getKpxModeForced", false},
        {"getAutomaticGetDeviceData", true},
        {"getAutomaticUpdateURL", kTestUrl},
    };
    // Getters not listed in the defaults are expected to return an empty string. This holds for 15
    // of the 23, the two passwords among them.
    for (auto it = getters().cbegin(); it != getters().cend(); ++it)
        QTest::addRow("empty store: %s", qPrintable(it.key()))
            << QString() << QVariant() << it.key() << defaults.value(it.key(), QString());

    const auto row = [](const char* name, const char* key, const QVariant& stored, const char* getter,
                        const QVariant& expected) {
        QTest::newRow(name) << QString::fromLatin1(key) << stored << QString::fromLatin1(getter) << expected;
    };
    row("integer", "generic/stats_visitcount", 7, "getStatsVisitCount", 7);
    row("integer from text", "generic/currenttab", "3", "getCurrentSettingsTab", 3);
    // A value that is present but not a number reads as 0. Here that equals the default; the key
    // location row below tells the two apart, since it expects 0 although a missing key gives 2.
    row("integer, not a number", "generic/stats_visitcount", "seven", "getStatsVisitCount", 0);
    row("key location", "signing/keylocation", 1, "getKeyLocation", 1);
    row("key location, not a number", "signing/keylocation", "remote", "getKeyLocation", 0);
    row("text", "generic/spidkeyid", "key-7", "getSpidKeyId", "key-7");
    row("text from number", "generic/browsefilepath", 42, "getOpenFilePath", "42");
    row("connection type", "devicedataretrieval/connectiontype", "usb", "getDeviceConnectionType", "usb");
    // An empty value counts as stored: the result stays empty and does not fall back to "kpx".
    row("connection type, empty", "devicedataretrieval/connectiontype", "", "getDeviceConnectionType", "");
    row("update source", "update/source", "https://mirror.example/u.json", "getAutomaticUpdateURL",
        "https://mirror.example/u.json");
    // Booleans are kept as numbers: 1 and 2 read as true and 0 as false. The text "true" reads as
    // false, even for the setting whose default is true, so a store holding "true" turns that
    // setting off.
    row("boolean 1", "devicedataretrieval/kpxmodeforced", 1, "getKpxModeForced", true);
    row("boolean 2", "devicedataretrieval/kpxmodeforced", 2, "getKpxModeForced", true);
    row("boolean text true", "devicedataretrieval/kpxmodeforced", "true", "getKpxModeForced", false);
    row("boolean 0", "devicedataretrieval/automaticgetdevicedata", 0, "getAutomaticGetDeviceData", false);
    row("boolean text true, default true", "devicedataretrieval/automaticgetdevicedata", "true",
        "getAutomaticGetDeviceData", false);

    // Protected passwords as other writers may have stored them.
    const QString hex = protect(QStringLiteral("Open Sesame"));
    // Puts a blank after each pair of digits, the last one included, so "25011f" becomes "25 01 1f
    // ". Reading has to accept blanks as well as either letter case.
    QString spaced;
    for (int i = 0; i < hex.size(); i += 2)
        spaced += hex.mid(i, 2) + QLatin1Char(' ');
    row("password, lower-case hex", "signing/prod_password", hex, "getProdPassword", "Open Sesame");
    row("password, upper-case hex", "signing/prod_password", hex.toUpper(), "getProdPassword", "Open Sesame");
    row("password, spaced hex", "signing/localkey_password", spaced, "getLocalKeyPassword", "Open Sesame");
    row("password, spaced upper-case hex", "signing/localkey_password", spaced.toUpper(), "getLocalKeyPassword",
        "Open Sesame");
}

// Reads one value through a new object, then changes several settings in memory and checks that
// reload() brings the stored or default value back.
void TestAppSettings::readsStoredValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, getter);
    QFETCH(QVariant, expected);

    // The inner scope destroys the QSettings object, which writes its pending change before
    // AppSettings is constructed.
    if (!key.isEmpty()) {
        QSettings store(QStringLiteral("Orvex"), QStringLiteral("ZQT"));
        store.setValue(key, stored);
    }
    AppSettings settings(kHsmPath);
    QCOMPARE(getters().value(getter)(settings), expected);

    // reload() reads the same, and forgets what was set since.
    QVERIFY(getters().contains(getter));
    // 99 and "unsaved" occur in no row as a stored or expected value, so a change that survived
    // reload() could not pass for the right result.
    settings.setStatsVisitCount(99);
    settings.setKeyLocation(99);
    settings.setProdPassword(QStringLiteral("unsaved"));
    settings.setLocalKeyPassword(QStringLiteral("unsaved"));
    settings.setDeviceConnectionType(QStringLiteral("unsaved"));
    // The booleans are inverted rather than set to a fixed value, because a fixed one could equal
    // what is stored and hide a reload() that does nothing.
    settings.setKpxModeForced(!settings.getKpxModeForced());
    settings.setAutomaticGetDeviceData(!settings.getAutomaticGetDeviceData());
    settings.setAutomaticUpdateURL(QStringLiteral("unsaved"));
    settings.reload();
    QCOMPARE(getters().value(getter)(settings), expected);
}

// Each setting gets a value other than its default. If save() dropped a key or wrote it under a
// wrong name, the second object would read the default and the comparison at the end would fail.
void TestAppSettings::saveWritesEveryKey()
{
    AppSettings settings(kHsmPath);
    settings.setStatsVisitCount(12);
    settings.setHSMConfigFilePath(QStringLiteral("other/hsm.cfg"));
    settings.setOpenFilePath(QStringLiteral("/tokens"));
    settings.setCurrentSettingsTab(3);
    settings.setSpidKeyId(QStringLiteral("spid-1"));
    settings.setProdCertificateFilePath(QStringLiteral("prod.pfx"));
    settings.setProdPassword(QStringLiteral("prod secret"));
    settings.setKeyLocation(1);
    settings.setLocalKeyFilePath(QStringLiteral("local.pem"));
    settings.setLocalKeyPassword(QStringLiteral("local secret"));
    settings.setLocalHsmEngineType(QStringLiteral("engine"));
    settings.setLocalHsmKeyId(QStringLiteral("hsm-key"));
    settings.setRsaPublicKeyFilePath(QStringLiteral("rsa.pub"));
    settings.setRsaPrivateKeyFilePath(QStringLiteral("rsa.key"));
    settings.setOfflineRsaPublicKeyFilePath(QStringLiteral("offline.pub"));
    settings.setOfflineRsaPrivateKeyFilePath(QStringLiteral("offline.key"));
    settings.setPublicOemId(QStringLiteral("oem-9"));
    settings.setVariantId(QStringLiteral("variant-4"));
    settings.setDeviceConnectionType(QStringLiteral("usb"));
    settings.setFwKpxModuleFilePath(QStringLiteral("kpx.bin"));
    settings.setKpxModeForced(true);
    settings.setAutomaticGetDeviceData(false);
    settings.setAutomaticUpdateURL(QStringLiteral("https://mirror.example/u.json"));
    settings.save();

    {
        QSettings store(QStringLiteral("Orvex"), QStringLiteral("ZQT"));
        QStringList keys = store.allKeys();
        // kKeys is grouped by section while allKeys() promises no useful order, so both lists are
        // sorted before they are compared.
        QStringList expectedKeys = kKeys;
        keys.sort();
        expectedKeys.sort();
        // Every key, and nothing else: the HSM configuration path stays in memory.
        QCOMPARE(keys, expectedKeys);
        // The raw form matters here: a boolean written as "true" would be read back as false.
        QCOMPARE(store.value("devicedataretrieval/kpxmodeforced").toString(), QStringLiteral("1"));
        QCOMPARE(store.value("devicedataretrieval/automaticgetdevicedata").toString(), QStringLiteral("0"));
        QCOMPARE(store.value("signing/prod_password").toString(), protect(QStringLiteral("prod secret")));
        QCOMPARE(store.value("signing/localkey_password").toString(), protect(QStringLiteral("local secret")));
        QCOMPARE(store.value("signing/keylocation").toInt(), 1);
    }

    // A second object has nothing but the store to go by, which shows that the values really went
    // through it.
    AppSettings loaded(kHsmPath);
    for (auto it = getters().cbegin(); it != getters().cend(); ++it) {
        // The HSM path is left out because the two objects rightly differ: one was given
        // "other/hsm.cfg", the other keeps its constructor argument.
        if (it.key() != QLatin1String("getHSMConfigFilePath"))
            QCOMPARE(it.value()(loaded), it.value()(settings));
    }
    QCOMPARE(loaded.getHSMConfigFilePath(), kHsmPath);
    // Comparing two objects would miss a fault that spoils the password in both, so one password
    // is checked against the literal text as well.
    QCOMPARE(loaded.getProdPassword(), QStringLiteral("prod secret"));
}

// The second column is what the getters return, which differs from the password where a character
// has no Latin-1 code.
void TestAppSettings::passwordRoundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ascii") << QStringLiteral("s3cr3t!") << QStringLiteral("s3cr3t!");
    // Covers codes above 7F up to FF, the highest in Latin-1, and a no-break space, which must not
    // be trimmed or turned into a plain blank.
    const QString latin1 = QString::fromUtf8("Grüße, ÿ ©") + QChar(0xa0) + QStringLiteral("end");
    QTest::newRow("latin-1") << latin1 << latin1;
    // Longer than the key: the key starts again at character 22.
    const QString longer = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ");
    QTest::newRow("longer than the key") << longer << longer;
    // The euro sign is not in Latin-1 and becomes '?'. The loss is permanent: what is stored is
    // the protected form of "pa?ss".
    QTest::newRow("outside latin-1") << QString::fromUtf8("pa€ss") << QStringLiteral("pa?ss");
}

// Follows one password through the setter, the store and a second object. Both password settings
// take the same text, so they must also end up with the same stored form.
void TestAppSettings::passwordRoundTrip()
{
    QFETCH(QString, password);
    QFETCH(QString, readBack);

    AppSettings settings(kHsmPath);
    settings.setProdPassword(password);
    settings.setLocalKeyPassword(password);
    // Checked before save(): the replacement of characters outside Latin-1 shows at once, not just
    // after loading.
    QCOMPARE(settings.getProdPassword(), readBack);
    QCOMPARE(settings.getLocalKeyPassword(), readBack);
    settings.save();

    QSettings store(QStringLiteral("Orvex"), QStringLiteral("ZQT"));
    const QString stored = store.value("signing/prod_password").toString();
    QCOMPARE(stored, protect(readBack));
    // Two hex digits for each character and no separators: the 7 characters of "s3cr3t!" are
    // stored as 14 digits.
    QCOMPARE(stored.size(), 2 * readBack.size());
    QCOMPARE(store.value("signing/localkey_password").toString(), stored);
    // The empty password is left out because contains() is true for an empty string.
    if (!password.isEmpty())
        QVERIFY(!stored.contains(password));

    AppSettings loaded(kHsmPath);
    QCOMPARE(loaded.getProdPassword(), readBack);
    QCOMPARE(loaded.getLocalKeyPassword(), readBack);
}

// The number is the total over the two calls that the test makes, so 2 means one signal per call.
void TestAppSettings::settingsChangedSignal_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("emitted");

    const QStringList emitting = {
        "setStatsVisitCount", "setHSMConfigFilePath", "setOpenFilePath", "setCurrentSettingsTab",
        "setSpidKeyId", "setProdCertificateFilePath", "setProdPassword", "setKeyLocation",
        "setLocalKeyFilePath", "setLocalKeyPassword", "setLocalHsmEngineType", "setLocalHsmKeyId",
        "setRsaPublicKeyFilePath", "setRsaPrivateKeyFilePath", "setOfflineRsaPublicKeyFilePath",
        "setOfflineRsaPrivateKeyFilePath", "setPublicOemId", "setVariantId", "setDeviceConnectionType",
        "setFwKpxModuleFilePath", "setKpxModeForced", "setAutomaticGetDeviceData"};
    for (const QString& setter : emitting)
        QTest::newRow(qPrintable(setter)) << setter << 2;
    // This setter is the one that does not emit. Code that waits for settingsChanged() is not told
    // of a new update URL.
    QTest::newRow("setAutomaticUpdateURL") << "setAutomaticUpdateURL" << 0;
    QTest::newRow("reload") << "reload" << 0;
    QTest::newRow("save") << "save" << 0;
}

void TestAppSettings::settingsChangedSignal()
{
    QFETCH(QString, call);
    QFETCH(int, emitted);

    AppSettings settings(kHsmPath);
    QSignalSpy spy(&settings, SIGNAL(settingsChanged()));
    // Each call twice with the value the object already holds: a setter
    // emits every time, changed or not. The setters are slots, so they can
    // be called by name with their stored value.
    const QMetaObject* meta = settings.metaObject();
    int index = -1;
    // Starting at methodOffset() leaves out the methods inherited from QObject. The search stops
    // at the first method with the name; if there is none, index stays -1 and the check below
    // names the call.
    for (int i = meta->methodOffset(); i < meta->methodCount() && index < 0; ++i) {
        if (QString::fromLatin1(meta->method(i).name()) == call)
            index = i;
    }
    QVERIFY2(index >= 0, qPrintable(call));
    const QMetaMethod method = meta->method(index);
    // Calling by name needs a public slot, so turning a setter into a plain method fails here with
    // a clear reason.
    QCOMPARE(method.methodType(), QMetaMethod::Slot);
    QCOMPARE(method.access(), QMetaMethod::Public);
    for (int round = 0; round < 2; ++round) {
        bool invoked = false;
        if (method.parameterCount() == 0) {
            invoked = method.invoke(&settings, Qt::DirectConnection);
        } else {
            // "setKeyLocation" loses its first three letters and becomes "getKeyLocation". The
            // setter and getter names must keep this pairing.
            const QString getter = QStringLiteral("get") + call.mid(3);
            // The name is looked up first because calling the empty std::function of a missing
            // entry would throw. An invalid QVariant makes the next check fail with the getter's
            // name instead.
            const QVariant current = getters().contains(getter) ? getters().value(getter)(settings) : QVariant();
            QVERIFY2(current.isValid(), qPrintable(getter));
            QVariant argument = current;
            // invoke() receives a type name and a raw pointer, so the QVariant must hold exactly
            // the slot's parameter type before constData() is handed over. The argument also has
            // to live until the call returns.
            QVERIFY(argument.convert(method.parameterType(0)));
            QGenericArgument generic(QMetaType::typeName(method.parameterType(0)), argument.constData());
            // A direct connection runs the slot before invoke() returns, so the value can be
            // compared and the signals counted without an event loop.
            invoked = method.invoke(&settings, Qt::DirectConnection, generic);
            QCOMPARE(getters().value(getter)(settings), current);
        }
        QVERIFY(invoked);
    }
    QCOMPARE(spy.count(), emitted);
}

// Makes save() fail and checks that it logs one warning which holds the passwords neither in plain
// nor in protected form.
void TestAppSettings::failedSaveWarnsWithoutSecrets()
{
    // A folder where the store's file should be makes the write fail.
    QVERIFY(!QFile::exists(m_storeFile) || QFile::remove(m_storeFile));
    QVERIFY(QDir().mkpath(m_storeFile));

    QStringList messages;
    {
        MessageCapture capture;
        {
            AppSettings settings(kHsmPath);
            settings.setProdPassword(QStringLiteral("topsecret"));
            settings.setLocalKeyPassword(QStringLiteral("topsecret"));
            settings.save();
        }
        messages = capture.messages();
    }
    // Cleaned up before the messages are checked. A failing check returns from the function at
    // once, and a folder left behind would block the store for the tests that follow.
    QVERIFY(QDir(m_storeFile).removeRecursively());

    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QStringLiteral("could not be written")), qPrintable(messages.first()));
    // The protected form is just an XOR with the key, so logging it would reveal the password to
    // whoever knows the key. Hex can appear in either letter case, hence the comparison without
    // case.
    const QString protectedForm = protect(QStringLiteral("topsecret"));
    for (const QString& message : messages) {
        QVERIFY(!message.contains(QStringLiteral("topsecret")));
        QVERIFY(!message.contains(protectedForm, Qt::CaseInsensitive));
    }
}

// A candidate is used or the built-in value stays; nothing is trimmed or corrected on the way.
void TestAppSettings::buildSettingOverrides_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("key: 21 lower-case letters") << "key" << "abcdefghijklmnopqrstu" << true;
    QTest::newRow("key: empty keeps the built-in") << "key" << "" << false;
    QTest::newRow("key: 20 letters") << "key" << "abcdefghijklmnopqrst" << false;
    QTest::newRow("key: 22 letters") << "key" << "abcdefghijklmnopqrstuv" << false;
    // This row and the digit and blank rows below are 21 characters long, so their length is no
    // reason to refuse them: the check of the characters has to do it.
    QTest::newRow("key: upper case") << "key" << "Abcdefghijklmnopqrstu" << false;
    QTest::newRow("key: digit") << "key" << "abcdefghijklmnopqrst1" << false;
    QTest::newRow("key: blank") << "key" << "abcdefghij lmnopqrstu" << false;
    // 21 characters but 22 bytes in UTF-8, the form in which the key is passed.
    QTest::newRow("key: non-ASCII letter") << "key" << QString::fromUtf8("abcdefghijklmnopqrsté") << false;
    QTest::newRow("host: name") << "host" << "mirror.example.org" << true;
    QTest::newRow("host: empty keeps the built-in") << "host" << "" << false;
    // Just a bare host name is accepted. A path, user, port or scheme would change more of the
    // update address than its host.
    QTest::newRow("host: with path") << "host" << "evil.example/other" << false;
    QTest::newRow("host: with user") << "host" << "user@evil.example" << false;
    QTest::newRow("host: with port") << "host" << "evil.example:8443" << false;
    QTest::newRow("host: with scheme") << "host" << "https://evil.example" << false;
}

void TestAppSettings::buildSettingOverrides()
{
    QFETCH(QString, setting);
    QFETCH(QString, candidate);
    QFETCH(bool, accepted);

    // An empty candidate means that nothing was set, so no warning is expected although the
    // built-in value is used. For a refused one, ignoreMessage() also fails the test if the
    // announced warning does not come.
    const bool refused = !accepted && !candidate.isEmpty();
    if (setting == QLatin1String("key")) {
        const QByteArray builtIn("zzzzzzzzzzzzzzzzzzzzz");
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, "TAVRIN_PASSWORD_KEY ignored: the key must be 21 lower-case ASCII "
                                               "letters; the built-in key is used");
        // Both choose functions take the built-in value as an argument, so the rows can be tried
        // without changing the environment this run depends on.
        const QByteArray chosen = BuildSettings::choosePasswordKey(candidate.toUtf8(), builtIn);
        QCOMPARE(chosen, accepted ? candidate.toUtf8() : builtIn);
    } else {
        const QString builtIn = QStringLiteral("updates.built-in.example");
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^TAVRIN_UPDATE_HOST ignored")));
        QCOMPARE(BuildSettings::chooseUpdateHost(candidate, builtIn), accepted ? candidate : builtIn);
    }
    // The overrides of this test run are in use.
    QCOMPARE(BuildSettings::passwordKey(), kTestKey);
    QCOMPARE(BuildSettings::updateHost(), kTestHost);
}

// The class with Q_OBJECT is declared in this source file, so its moc code is included below,
// after the class it refers to.
QTEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
