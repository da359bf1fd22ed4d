// How the TEE policy pages show a stored policy-flags text, and which texts
// a page writes back in its own form when the user leaves the field alone.

#include "KeptValues.h"
#include "PolicyFlagsField.h"

#include <QLineEdit>
#include <QtTest>

Q_DECLARE_METATYPE(PolicyFlagsField::Reading)
Q_DECLARE_METATYPE(PolicyFlagsField::Keep)

namespace {

const QString kZeros(32, QLatin1Char('0'));

QString padded(const QString& p_sDigits)
{
    return kZeros.left(32 - p_sDigits.size()) + p_sDigits;
}

} // namespace

class TestPolicyFlagsField : public QObject
{
    Q_OBJECT

private slots:
    void storedTexts_data();
    void storedTexts();
};

void TestPolicyFlagsField::storedTexts_data()
{
    using Reading = PolicyFlagsField::Reading;
    using Keep = PolicyFlagsField::Keep;
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<Keep>("keep");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("untouched"); // what a save writes with the field left alone

    const QString upper = QStringLiteral("00112233445566778899AABBCCDDEEFF");
    const QString longDigits = QString(33, QLatin1Char('1'));
    const struct {
        const char* name;
        Reading reading;
        Keep keep;
    } pages[] = {{"TEE editor", Reading::Digits, Keep::NotShownWhole},
                 {"token profile", Reading::HexadecimalBody, Keep::NotOwnNotation},
                 {"boot target", Reading::HexadecimalBody, Keep::NotShownWhole}};
    const auto row = [](const char* p_sPage, const char* p_sCase) -> QTestData& {
        return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(p_sPage), QLatin1String(p_sCase))));
    };

    for (const auto& page : pages) {
        const bool editor = page.reading == Reading::Digits;
        const bool profile = page.keep == Keep::NotOwnNotation;
        row(page.name, "short digits padded") << "(h)1f" << page.reading << page.keep << padded("1f")
                                              << "(h)" + padded("1f");
        row(page.name, "32 digits") << "(h)" + upper.toLower() << page.reading << page.keep << upper.toLower()
                                    << "(h)" + upper.toLower();
        // Only the TEE editor shows upper-case digits in lower case, so it
        // keeps the stored text; of the pages that show them as stored, the
        // token profile page keeps them too.
        row(page.name, "upper case") << "(h)1F" << page.reading << page.keep << padded(editor ? "1f" : "1F")
                                     << (editor || profile ? "(h)1F" : "(h)" + padded("1F"));
        row(page.name, "upper case, 32 digits")
            << "(h)" + upper << page.reading << page.keep << (editor ? upper.toLower() : upper) << "(h)" + upper;
        row(page.name, "no digit") << "(h)" << page.reading << page.keep << kZeros
                                   << (profile ? "(h)" : "(h)" + kZeros);
        row(page.name, "33 digits") << "(h)" + longDigits << page.reading << page.keep
                                    << (editor ? kZeros : longDigits) << "(h)" + longDigits;
        row(page.name, "not hexadecimal") << "(h)zz" << page.reading << page.keep << (editor ? kZeros : padded("zz"))
                                          << "(h)zz";
        // Only the TEE editor reads digits without the prefix.
        row(page.name, "no prefix") << "1f" << page.reading << page.keep << (editor ? padded("1f") : kZeros)
                                    << (editor ? "(h)" + padded("1f") : "1f");
        row(page.name, "empty") << "" << page.reading << page.keep << kZeros << (editor ? "(h)" + kZeros : "");
        row(page.name, "text") << "(s)abc" << page.reading << page.keep << kZeros << "(s)abc";
    }
}

void TestPolicyFlagsField::storedTexts()
{
    QFETCH(QString, stored);
    QFETCH(PolicyFlagsField::Reading, reading);
    QFETCH(PolicyFlagsField::Keep, keep);
    QFETCH(QString, shown);
    QFETCH(QString, untouched);

    QLineEdit field;
    KeptValues kept;
    PolicyFlagsField::load(&field, QVariant(stored), kept, reading, keep);
    QCOMPARE(field.text(), shown);
    QCOMPARE(PolicyFlagsField::toSave(&field, kept).toString(), untouched);

    // Once edited, the field's own text goes back, whatever was stored.
    field.setText(QStringLiteral("0f"));
    QCOMPARE(PolicyFlagsField::toSave(&field, kept).toString(), QStringLiteral("(h)0f"));
    field.clear();
    QCOMPARE(PolicyFlagsField::toSave(&field, kept).toString(), QStringLiteral("(h)"));
}

QTEST_MAIN(TestPolicyFlagsField)
#include "tst_policyflagsfield.moc"
