#include "DebugFamilies.h"
#include "ModalDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using DebugFamilies::lineEdit;
using DebugFamilies::withFamily;

QComboBox* combo(QWidget* p_pkPage, const QString& p_sName)
{
    const QString name = p_sName == QLatin1String("PartId") ? QStringLiteral("PartID") : p_sName;
    return p_pkPage->findChild<QComboBox*>(QStringLiteral("comboBox_%1Format").arg(name));
}

// The three byte fields of @p p_pkPartId as hexadecimal text, memory order.
QString bytesOf(const SecureTokenPartIdData* p_pkPartId)
{
    auto hex = [](const unsigned char* p_pBytes, int p_nSize) {
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(p_pBytes), p_nSize).toHex());
    };
    return hex(p_pkPartId->partId, 12) + QLatin1Char('/') + hex(p_pkPartId->nonce, 4) + QLatin1Char('/')
           + hex(p_pkPartId->timeBase, 4);
}

void fill(SecureTokenPartIdData* p_pkPartId, unsigned char p_nByte)
{
    std::memset(p_pkPartId->partId, p_nByte, 12);
    std::memset(p_pkPartId->nonce, p_nByte, 4);
    std::memset(p_pkPartId->timeBase, p_nByte, 4);
}

// Applies steps to the page: "Hexa"/"Decimal" choose that item in the
// field's combo as the user does, "=text" writes the field's text.
void run(QWidget* p_pkPage, const QString& p_sField, const QStringList& p_kSteps)
{
    for (const QString& step : p_kSteps) {
        if (step.startsWith(QLatin1Char('=')))
            lineEdit(p_pkPage, p_sField)->setText(step.mid(1));
        else
            combo(p_pkPage, p_sField)->setCurrentIndex(step == QLatin1String("Decimal") ? 1 : 0);
    }
}

} // namespace

class TestDebugPartId : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void convertValue_data();
    void convertValue();
    void switchFormat_data();
    void switchFormat();
    void fieldsRefuse_data();
    void fieldsRefuse();
    void save_data();
    void save();
    void loadShowsHexadecimal();
    void pageGoesDuringConversionQuestion();
};

void TestDebugPartId::construction_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
    QTest::newRow("Sorvik") << "Svk" << 90;
    QTest::newRow("Tamzel") << "Tmz" << 102;
}

void TestDebugPartId::construction()
{
    QFETCH(QString, family);
    QFETCH(int, height);
    withFamily(family, [&](auto p_kFamily) {
        using F = decltype(p_kFamily);
        ModalDriver driver;
        typename F::Page page;
        QCOMPARE(page.objectName(), QString::fromLatin1(F::Page::staticMetaObject.className()));
        QCOMPARE(page.height(), height);
        for (const QString& name : QStringList{"PartId", "Nonce", "TimeBase"}) {
            QVERIFY(lineEdit(&page, name)->text().isEmpty());
            QCOMPARE(combo(&page, name)->currentText(), QStringLiteral("Hexa"));
            QCOMPARE(combo(&page, name)->count(), 2);
        }
        QVERIFY(combo(&page, "PartId")->isHidden());
        QVERIFY(!combo(&page, "Nonce")->isHidden());
        // The page works on its placeholder until it gets the host's part ID.
        QVERIFY(page.getPartId() != nullptr);
        page.setPartId(nullptr);
        QCOMPARE(page.getPartId(), static_cast<typename F::PartId*>(nullptr));
        QVERIFY(driver.unexpected().isEmpty());
    });
}

void TestDebugPartId::convertValue_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("answer"); // to the failure box; 0: no box expected
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("expected");

    QTest::newRow("decimal 1 to 4 bytes") << 0 << 4 << "1" << 0 << true << "00000001";
    QTest::newRow("decimal 1 to 12 bytes") << 0 << 12 << "1" << 0 << true << "000000000000000000000001";
    QTest::newRow("largest decimal") << 0 << 4 << "4294967295" << 0 << true << "ffffffff";
    QTest::newRow("decimal above 32 bits") << 0 << 4 << "4294967296" << 0 << false << "4294967296";
    QTest::newRow("decimal of letters") << 0 << 4 << "abc" << 0 << false << "abc";
    QTest::newRow("negative decimal") << 0 << 4 << "-1" << 0 << false << "-1";
    QTest::newRow("hexadecimal to decimal") << 1 << 4 << "0000a1b2" << 0 << true << "41394";
    QTest::newRow("leading zeros beyond 8 digits") << 1 << 4 << "000000001" << 0 << true << "1";
    QTest::newRow("largest hexadecimal") << 1 << 4 << "FFFFFFFF" << 0 << true << "4294967295";
    QTest::newRow("hexadecimal above 32 bits, Yes")
        << 1 << 4 << "1ffffffff" << int(QMessageBox::Yes) << true << "0";
    QTest::newRow("hexadecimal above 32 bits, No")
        << 1 << 4 << "1ffffffff" << int(QMessageBox::No) << false << "1ffffffff";
    QTest::newRow("no hexadecimal, No") << 1 << 4 << "xyz" << int(QMessageBox::No) << false << "xyz";
    QTest::newRow("empty to hexadecimal") << 0 << 4 << "" << 0 << false << "";
    QTest::newRow("empty to decimal") << 1 << 4 << "" << 0 << false << "";
    QTest::newRow("unknown format") << 2 << 4 << "12" << 0 << true << "12";
}

void TestDebugPartId::convertValue()
{
    QFETCH(int, format);
    QFETCH(int, size);
    QFETCH(QString, text);
    QFETCH(int, answer);
    QFETCH(bool, converted);
    QFETCH(QString, expected);

    SvkDebugTokenPartIdWidget page;
    ModalDriver driver;
    if (answer != 0)
        driver.expectMessageBox(static_cast<QMessageBox::StandardButton>(answer));
    QCOMPARE(page.convertValue(format, size, text), converted);
    QCOMPARE(text, expected);
    QCOMPARE(driver.pending(), 0);
    QVERIFY(driver.unexpected().isEmpty());
    if (answer != 0)
        QCOMPARE(driver.messageTexts(), QStringList{"Conversion from hexadecimal to decimal failed!"});
}

void TestDebugPartId::switchFormat_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");

    QTest::newRow("nonce there and back") << "Svk" << "Nonce" << QStringList{"=0000a1b2", "Decimal"} << 0 << "41394"
                                          << "Decimal";
    QTest::newRow("nonce back to hexadecimal")
        << "Tmz" << "Nonce" << QStringList{"=0000a1b2", "Decimal", "Hexa"} << 0 << "0000a1b2" << "Hexa";
    QTest::newRow("decimal 1 to hexadecimal")
        << "Svk" << "TimeBase" << QStringList{"Decimal", "=1", "Hexa"} << 0 << "00000001" << "Hexa";
    QTest::newRow("empty field both ways") << "Tmz" << "TimeBase" << QStringList{"Decimal", "Hexa"} << 0 << "" << "Hexa";
    QTest::newRow("too large, Yes") << "Svk" << "Nonce" << QStringList{"=1ffffffff", "Decimal"}
                                    << int(QMessageBox::Yes) << "0" << "Decimal";
    // The combo goes back with the text, so a save reads it as hexadecimal.
    QTest::newRow("too large, No") << "Tmz" << "Nonce" << QStringList{"=1ffffffff", "Decimal"}
                                   << int(QMessageBox::No) << "1ffffffff" << "Hexa";
    QTest::newRow("decimal letters stay decimal")
        << "Svk" << "TimeBase" << QStringList{"Decimal", "=abc", "Hexa"} << 0 << "abc" << "Decimal";
}

void TestDebugPartId::switchFormat()
{
    QFETCH(QString, family);
    QFETCH(QString, field);
    QFETCH(QStringList, steps);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(QString, format);

    withFamily(family, [&](auto p_kFamily) {
        typename decltype(p_kFamily)::Page page;
        ModalDriver driver;
        if (answer != 0)
            driver.expectMessageBox(static_cast<QMessageBox::StandardButton>(answer));
        run(&page, field, steps);
        QCOMPARE(lineEdit(&page, field)->text(), text);
        QCOMPARE(combo(&page, field)->currentText(), format);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected().isEmpty());
    });
}

void TestDebugPartId::fieldsRefuse_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    QTest::newRow("nonce, 9 digits") << "Nonce" << "Hexa" << "123456789" << "12345678";
    QTest::newRow("nonce, no digit") << "Nonce" << "Hexa" << "xyz" << "";
    QTest::newRow("part ID, 25 digits") << "PartId" << "Hexa" << "0123456789abcdef012345678" << "0123456789abcdef01234567";
    QTest::newRow("time base, above 32 bits") << "TimeBase" << "Decimal" << "42949672950" << "4294967295";
    QTest::newRow("time base, hexadecimal digits") << "TimeBase" << "Decimal" << "12ab" << "12";
}

void TestDebugPartId::fieldsRefuse()
{
    QFETCH(QString, field);
    QFETCH(QString, format);
    QFETCH(QString, typed);
    QFETCH(QString, text);

    TmzDebugTokenPartIdWidget page;
    run(&page, field, {format});
    QTest::keyClicks(lineEdit(&page, field), typed);
    QCOMPARE(lineEdit(&page, field)->text(), text);
}

void TestDebugPartId::save_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("nonceSteps");
    QTest::addColumn<QStringList>("timeBaseSteps");
    QTest::addColumn<QString>("partIdText");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("bytes");

    const QString stored = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaa/aaaaaaaa/aaaaaaaa");
    QTest::newRow("untouched") << "Svk" << QStringList() << QStringList() << QString() << QStringList() << stored;
    // No byte of the longer former value survives a short text.
    QTest::newRow("short texts") << "Tmz" << QStringList{"=a1b2"} << QStringList{"=1"} << "1" << QStringList()
                                 << "000000000000000000000001/b2a10000/01000000";
    QTest::newRow("decimal nonce") << "Svk" << QStringList{"Decimal", "=1"} << QStringList{"=00000001"} << QString()
                                   << QStringList() << "aaaaaaaaaaaaaaaaaaaaaaaa/01000000/01000000";
    QTest::newRow("largest decimal") << "Tmz" << QStringList{"Decimal", "=4294967295"} << QStringList() << QString()
                                     << QStringList() << "aaaaaaaaaaaaaaaaaaaaaaaa/ffffffff/aaaaaaaa";
    QTest::newRow("empty decimal time base")
        << "Svk" << QStringList() << QStringList{"=", "Decimal"} << QString() << QStringList{"Time base conversion"}
        << stored;
    QTest::newRow("both empty, nonce first")
        << "Tmz" << QStringList{"=", "Decimal"} << QStringList{"=", "Decimal"} << QString()
        << QStringList{"Nonce conversion", "Time base conversion"} << stored;
    QTest::newRow("decimal letters keep the bytes")
        << "Svk" << QStringList{"Decimal", "=abc"} << QStringList() << QString() << QStringList{"Nonce conversion"}
        << stored;
    QTest::newRow("texts too long keep the bytes")
        << "Tmz" << QStringList{"=123456789"} << QStringList{"=xyz"} << "0123456789abcdef0123456789" << QStringList()
        << stored;
    QTest::newRow("empty part ID keeps its bytes")
        << "Svk" << QStringList() << QStringList() << "=" << QStringList() << stored;
}

void TestDebugPartId::save()
{
    QFETCH(QString, family);
    QFETCH(QStringList, nonceSteps);
    QFETCH(QStringList, timeBaseSteps);
    QFETCH(QString, partIdText);
    QFETCH(QStringList, warnings);
    QFETCH(QString, bytes);

    withFamily(family, [&](auto p_kFamily) {
        using F = decltype(p_kFamily);
        typename F::PartId partId;
        fill(&partId, 0xaa);
        typename F::Page page;
        page.setPartId(&partId);
        run(&page, QStringLiteral("Nonce"), nonceSteps);
        run(&page, QStringLiteral("TimeBase"), timeBaseSteps);
        if (!partIdText.isNull())
            lineEdit(&page, "PartId")->setText(partIdText == QLatin1String("=") ? QString() : partIdText);
        const QString nonceShown = lineEdit(&page, "Nonce")->text();

        ModalDriver driver;
        for (int i = 0; i < warnings.size(); ++i)
            driver.expectMessageBox(QMessageBox::Ok);
        QCOMPARE(page.getPartId(), &partId);
        QCOMPARE(bytesOf(&partId), bytes);
        QCOMPARE(driver.messageTitles(), warnings);
        QVERIFY(driver.unexpected().isEmpty());
        // A save leaves the fields as they were.
        QCOMPARE(lineEdit(&page, "Nonce")->text(), nonceShown);

        // A second save without changes writes the same bytes again.
        for (int i = 0; i < warnings.size(); ++i)
            driver.expectMessageBox(QMessageBox::Ok);
        page.saveToPartId();
        QCOMPARE(bytesOf(&partId), bytes);
    });
}

void TestDebugPartId::loadShowsHexadecimal()
{
    SvkSecureTokenManifestExtensionPartId partId;
    fill(&partId, 0);
    partId.partId[0] = 0xab;
    partId.nonce[0] = 0xb2;
    partId.nonce[1] = 0xa1;
    SvkDebugTokenPartIdWidget page;
    page.setPartId(&partId);
    QCOMPARE(lineEdit(&page, "PartId")->text(), QStringLiteral("ab0000000000000000000000"));
    QCOMPARE(lineEdit(&page, "Nonce")->text(), QStringLiteral("0000A1B2"));
    combo(&page, "Nonce")->setCurrentIndex(1);
    QCOMPARE(lineEdit(&page, "Nonce")->text(), QStringLiteral("41394"));

    // A reload shows hexadecimal digits again, and the combo says so.
    partId.nonce[0] = 0x01;
    page.updatePartIdUi();
    QCOMPARE(lineEdit(&page, "Nonce")->text(), QStringLiteral("0000A101"));
    QCOMPARE(combo(&page, "Nonce")->currentIndex(), 0);
    QTest::keyClicks(lineEdit(&page, "Nonce"), "9");
    QCOMPARE(lineEdit(&page, "Nonce")->text(), QStringLiteral("0000A101"));
    page.saveToPartId();
    QCOMPARE(bytesOf(&partId), QStringLiteral("ab0000000000000000000000/01a10000/00000000"));
}

void TestDebugPartId::pageGoesDuringConversionQuestion()
{
    // The host asks for a conversion and drops the page while the question is open.
    for (const QString& family : {QStringLiteral("Svk"), QStringLiteral("Tmz")}) {
        withFamily(family, [&](auto p_kFamily) {
            QPointer<QWidget> page = new typename decltype(p_kFamily)::Page;
            lineEdit(page, "Nonce")->setText(QStringLiteral("1ffffffff"));
            ModalDriver driver;
            driver.expect([&page](QWidget* p_pkBox) {
                delete page.data();
                ModalDriver::dismiss(p_pkBox);
            });
            static_cast<typename decltype(p_kFamily)::Page*>(page.data())->convertNonce(1);
            QVERIFY(page.isNull());
            QCOMPARE(driver.pending(), 0);
            QVERIFY(driver.unexpected().isEmpty());
        });
    }
}

QTEST_MAIN(TestDebugPartId)
#include "tst_debugpartid.moc"

