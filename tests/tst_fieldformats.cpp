// Every field whose validator follows a format choice: the part-ID numbers
// of both debug families, the image VRL magic of a TEE boot target, and the
// value of the field editor dialog. Whatever the stored value, however the
// format is switched and whatever is typed afterwards, the field never ends
// up with a text that its current validator refuses.
//
// "Refuses" means Invalid. Acceptable and Intermediate both count as held:
// QLineEdit itself lets an Intermediate text stand while it is typed (the
// empty text, fewer digits or characters than a full value). A stored text
// that its form refuses may still show as loaded; then every key must give
// a text the validator allows, or leave the loaded text as it was.

#include "DebugFamilies.h"
#include "FieldEditor.h"
#include "ModalDriver.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "TeeTokenBuilder.h"
#include "TokenValue.h"
#include "WidgetProbes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QToolTip>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// One field opened on a stored value, with its format combo and what owns them.
struct Subject {
    std::unique_ptr<QWidget> owner;
    QLineEdit* field = nullptr;
    QComboBox* format = nullptr;
    QLabel* hint = nullptr;        // the field editor's hint below the field
    std::function<void()> save;   // the page's own save, where it has one
};

// The bytes of a part-ID field from the hexadecimal digits the page shows:
// the part ID first byte first, the numbers least significant byte first.
void storeShown(unsigned char* p_pBytes, int p_nSize, const QString& p_sShown, bool p_bNumber)
{
    QByteArray bytes = QByteArray::fromHex(p_sShown.toLatin1());
    if (p_bNumber)
        std::reverse(bytes.begin(), bytes.end());
    std::memset(p_pBytes, 0, static_cast<size_t>(p_nSize));
    std::memcpy(p_pBytes, bytes.constData(), static_cast<size_t>(qMin(p_nSize, static_cast<int>(bytes.size()))));
}

// "Svk" or "Tmz": the part-ID page, its placeholder part ID holding @p p_sStored
// in @p p_sField ("PartId", "Nonce" or "TimeBase"), shown as the host loads it.
void openPartIdPage(Subject& p_kSubject, const QString& p_sFamily, const QString& p_sField, const QString& p_sStored)
{
    DebugFamilies::withFamily(p_sFamily, [&](auto p_kFamily) {
        auto* page = new typename decltype(p_kFamily)::Page;
        p_kSubject.owner.reset(page);
        auto* partId = page->getPartId();
        if (p_sField == QLatin1String("PartId"))
            storeShown(partId->partId, 12, p_sStored, false);
        else if (p_sField == QLatin1String("Nonce"))
            storeShown(partId->nonce, 4, p_sStored, true);
        else
            storeShown(partId->timeBase, 4, p_sStored, true);
        page->updatePartIdUi();
        p_kSubject.save = [page] { page->saveToPartId(); };
    });
    const QString combo = p_sField == QLatin1String("PartId") ? QStringLiteral("PartID") : p_sField;
    p_kSubject.field = DebugFamilies::lineEdit(p_kSubject.owner.get(), p_sField);
    p_kSubject.format = p_kSubject.owner->findChild<QComboBox*>(QStringLiteral("comboBox_%1Format").arg(combo));
}

// The TEE policy editor on a token whose boot-target profile holds the magic @p p_sStored.
void openBootTarget(Subject& p_kSubject, const QString& p_sStored)
{
    TeeTokenBuilder::Profile profile = TeeTokenBuilder::bootTargetProfile(0);
    profile.fields[1] = p_sStored;
    auto* editor = new SimplifiedTeePolicyTokenWidget;
    p_kSubject.owner.reset(editor);
    // The editor takes the token and deletes it with itself.
    editor->setModel(TeeTokenBuilder().bootTargetProfiles({profile}).build());
    p_kSubject.field = WidgetProbes::field(editor, QStringLiteral("lineEdit_ImageVrlMagic"));
    if (p_kSubject.field != nullptr)
        p_kSubject.format =
            p_kSubject.field->parentWidget()->findChild<QComboBox*>(QStringLiteral("comboBox_ImageVrlMagic"));
}

// The field editor of a 4-byte field, opened as the tree editor opens it:
// the format from the prefix, the text without it.
void openFieldEditor(Subject& p_kSubject, const QString& p_sStored)
{
    const TokenValue stored = TokenValue::parse(p_sStored);
    int format = FieldEditor::Decimal;
    if (stored.is(TokenValue::Hexadecimal))
        format = FieldEditor::Hexadecimal;
    else if (stored.is(TokenValue::Text))
        format = FieldEditor::Text;
    const QString text = format == FieldEditor::Decimal ? p_sStored : stored.body();
    p_kSubject.owner.reset(new FieldEditor(4, format, text));
    p_kSubject.field = WidgetProbes::field(p_kSubject.owner.get(), QStringLiteral("lineEdit_Value"));
    p_kSubject.format = p_kSubject.owner->findChild<QComboBox*>(QStringLiteral("comboBox_EntryFormat"));
    p_kSubject.hint = p_kSubject.owner->findChild<QLabel*>(QStringLiteral("label_Hint"));
}

void open(Subject& p_kSubject, const QString& p_sEditor, const QString& p_sField, const QString& p_sStored)
{
    if (p_sEditor == QLatin1String("TEE"))
        openBootTarget(p_kSubject, p_sStored);
    else if (p_sEditor == QLatin1String("FieldEditor"))
        openFieldEditor(p_kSubject, p_sStored);
    else
        openPartIdPage(p_kSubject, p_sEditor, p_sField, p_sStored);
}

// Whether the field's current validator lets its text stand.
bool held(const QLineEdit* p_pkField)
{
    const QValidator* validator = p_pkField->validator();
    if (validator == nullptr)
        return false; // every field here has one
    QString text = p_pkField->text();
    int position = p_pkField->cursorPosition();
    return validator->validate(text, position) != QValidator::Invalid;
}

// One key as a user types it: a Latin-1 character through keyClicks, any
// other character (a whole surrogate pair at once) as the key's text.
void typeKey(QLineEdit* p_pkField, const QString& p_sKey)
{
    if (p_sKey.size() == 1 && p_sKey.at(0).unicode() < 0x100)
        QTest::keyClicks(p_pkField, p_sKey);
    else
        QTest::sendKeyEvent(QTest::Click, p_pkField, Qt::Key_unknown, p_sKey, Qt::NoModifier);
}

// The keys of @p p_sText, a surrogate pair being one key.
QStringList keysOf(const QString& p_sText)
{
    QStringList keys;
    for (int i = 0; i < p_sText.size(); ++i) {
        const int length = p_sText.at(i).isHighSurrogate() && i + 1 < p_sText.size() ? 2 : 1;
        keys << p_sText.mid(i, length);
        i += length - 1;
    }
    return keys;
}

const QString kGrinning = QString::fromUcs4(U"\U0001F600");

} // namespace

class TestFieldFormats : public QObject
{
    Q_OBJECT

private slots:
    void switchThenType_data();
    void switchThenType();
};

void TestFieldFormats::switchThenType_data()
{
    QTest::addColumn<QString>("editor"); // "Svk", "Tmz", "TEE" or "FieldEditor"
    QTest::addColumn<QString>("field");  // the part-ID field; unused elsewhere
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("steps"); // combo items chosen in turn
    QTest::addColumn<QStringList>("answers"); // to the message boxes the steps open
    QTest::addColumn<QString>("shown");     // the text after the steps
    QTest::addColumn<QString>("format");    // the combo's item after the steps
    QTest::addColumn<QString>("told");      // boxes, tool tip or hint after the steps

    const QString failed = QStringLiteral("Conversion from hexadecimal to decimal failed!");
    for (const QString& family : {QStringLiteral("Svk"), QStringLiteral("Tmz")}) {
        const auto row = [&family](const char* name) {
            return &QTest::newRow(qPrintable(family + QLatin1Char(' ') + QLatin1String(name)));
        };
        // The converted texts that the former validator refused: ten digits,
        // letters in the decimal field.
        *row("nonce to decimal") << family << "Nonce" << "DEADBEEF" << QStringList{"Decimal"} << QStringList()
                                 << "3735928559" << "Decimal" << "";
        *row("nonce there and back") << family << "Nonce" << "DEADBEEF" << QStringList{"Decimal", "Hexa"}
                                     << QStringList() << "deadbeef" << "Hexa" << "";
        *row("time base to decimal") << family << "TimeBase" << "6553F100" << QStringList{"Decimal"}
                                     << QStringList() << "1700000000" << "Decimal" << "";
        *row("time base there and back") << family << "TimeBase" << "6553F100" << QStringList{"Decimal", "Hexa"}
                                         << QStringList() << "6553f100" << "Hexa" << "";
        *row("small nonce there and back") << family << "Nonce" << "0000002A" << QStringList{"Decimal", "Hexa"}
                                           << QStringList() << "0000002a" << "Hexa" << "";
        *row("zero time base to decimal") << family << "TimeBase" << "00000000" << QStringList{"Decimal"}
                                          << QStringList() << "0" << "Decimal" << "";
        *row("nonce as loaded") << family << "Nonce" << "DEADBEEF" << QStringList() << QStringList() << "DEADBEEF"
                                << "Hexa" << "";
        // The part ID's combo is hidden; the host may still switch it.
        *row("part ID there and back") << family << "PartId" << "000000000000000000000001"
                                       << QStringList{"Decimal", "Hexa"} << QStringList()
                                       << "000000000000000000000001" << "Hexa" << "";
        *row("part ID too large, No") << family << "PartId" << "ab0000000000000000000000" << QStringList{"Decimal"}
                                      << QStringList{"No"} << "ab0000000000000000000000" << "Hexa" << failed;
        *row("part ID too large, Yes") << family << "PartId" << "ab0000000000000000000000" << QStringList{"Decimal"}
                                       << QStringList{"Yes"} << "0" << "Decimal" << failed;
    }

    const QString notPrintable =
        QStringLiteral("This magic cannot be shown as a string: only printable characters (codes 21 to 7E) can be.");
    const QString noNumber = QStringLiteral("This magic cannot be shown as a string: it is no hexadecimal number.");
    const QString tee = QStringLiteral("TEE");
    QTest::newRow("magic with a line feed stays hexadecimal")
        << tee << "" << "(h)4142430A" << QStringList{"String"} << QStringList() << "4142430A" << "Hexa"
        << notPrintable;
    QTest::newRow("magic with a blank inside stays hexadecimal")
        << tee << "" << "(h)41202020" << QStringList{"String"} << QStringList() << "41202020" << "Hexa"
        << notPrintable;
    QTest::newRow("magic beyond 7E stays hexadecimal")
        << tee << "" << "(h)414243C4" << QStringList{"String"} << QStringList() << "414243C4" << "Hexa"
        << notPrintable;
    QTest::newRow("stored magic of no digits stays hexadecimal")
        << tee << "" << "(h)zz" << QStringList{"String"} << QStringList() << "zz" << "Hexa" << noNumber;
    QTest::newRow("magic to string") << tee << "" << "(h)41424344" << QStringList{"String"} << QStringList()
                                     << "ABCD" << "String" << "";
    QTest::newRow("magic to string and back") << tee << "" << "(h)41424344" << QStringList{"String", "Hexa"}
                                              << QStringList() << "41424344" << "Hexa" << "";
    QTest::newRow("magic of blanks to string") << tee << "" << "(h)20202020" << QStringList{"String"}
                                               << QStringList() << "    " << "String" << "";
    QTest::newRow("leading zero byte dropped") << tee << "" << "(h)00414243" << QStringList{"String"}
                                               << QStringList() << "ABC" << "String" << "";
    QTest::newRow("string magic to hexadecimal and back")
        << tee << "" << "(s)AB" << QStringList{"Hexa", "String"} << QStringList() << "AB" << "String" << "";
    QTest::newRow("stored control character") << tee << "" << "(s)A\tB" << QStringList() << QStringList()
                                              << "A\tB" << "String" << "";
    QTest::newRow("stored control character to hexadecimal")
        << tee << "" << "(s)AB\tC" << QStringList{"Hexa"} << QStringList() << "41420943" << "Hexa" << "";
    QTest::newRow("stored character beyond the BMP not cut in half")
        << tee << "" << "(s)ABC" + kGrinning << QStringList() << QStringList() << "ABC" << "String" << "";
    QTest::newRow("stored character beyond the BMP") << tee << "" << "(s)A" + kGrinning << QStringList()
                                                     << QStringList() << "A" + kGrinning << "String" << "";
    if (QTextCodec::codecForLocale()->mibEnum() == 106) { // UTF-8: the character takes four bytes
        QTest::newRow("six bytes stay a string")
            << tee << "" << "(s)AB" + kGrinning << QStringList{"Hexa"} << QStringList() << "AB" + kGrinning
            << "String" << "This magic cannot be shown as hexadecimal digits: it has more than 4 bytes.";
    }
    QTest::newRow("empty magic both ways") << tee << "" << "" << QStringList{"Hexa", "String"} << QStringList()
                                           << "" << "String" << "";

    const QString editor = QStringLiteral("FieldEditor");
    const QString cleared = QStringLiteral(" The former value \"%1\" does not fit this format and was cleared.");
    const QString refused = QStringLiteral(" The value does not fit this format: replace it, or choose another format.");
    QTest::newRow("hexadecimal entry to decimal")
        << editor << "" << "(h)0a0b" << QStringList{"Decimal"} << QStringList() << "" << "Decimal"
        << "Decimal number." + cleared.arg("0a0b");
    QTest::newRow("hexadecimal entry to text") << editor << "" << "(h)0a0b" << QStringList{"Text"} << QStringList()
                                               << "0a0b" << "Text" << "Plain text.";
    QTest::newRow("text entry to hexadecimal")
        << editor << "" << "(s)xyz" << QStringList{"Hexadecimal"} << QStringList() << ""
        << "Hexadecimal" << "Hexadecimal digits, most significant first." + cleared.arg("xyz");
    QTest::newRow("negative entry to hexadecimal and back")
        << editor << "" << "-12" << QStringList{"Hexadecimal", "Decimal"} << QStringList() << "" << "Decimal"
        << "Decimal number.";
    QTest::newRow("decimal digits to hexadecimal") << editor << "" << "12" << QStringList{"Hexadecimal"}
                                                   << QStringList() << "12" << "Hexadecimal"
                                                   << "Hexadecimal digits, most significant first.";
    QTest::newRow("unknown prefix as decimal") << editor << "" << "(x)1" << QStringList() << QStringList() << "(x)1"
                                               << "Decimal" << "Decimal number." + refused;
    QTest::newRow("too many digits handed over")
        << editor << "" << "(h)0a0b0c0d0e" << QStringList() << QStringList() << "0a0b0c0d0e" << "Hexadecimal"
        << "Hexadecimal digits, most significant first." + refused;
    QTest::newRow("too long a text handed over, to hexadecimal")
        << editor << "" << "(s)uvwxyz" << QStringList{"Hexadecimal"} << QStringList() << "" << "Hexadecimal"
        << "Hexadecimal digits, most significant first." + cleared.arg("uvwxyz");
}

void TestFieldFormats::switchThenType()
{
    QFETCH(QString, editor);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, answers);
    QFETCH(QString, shown);
    QFETCH(QString, format);
    QFETCH(QString, told);

    // A tool tip of an earlier row is gone before this one starts.
    QToolTip::hideText();
    QTRY_VERIFY(QToolTip::text().isEmpty());

    ModalDriver driver;
    Subject subject;
    open(subject, editor, field, stored);
    QVERIFY(subject.field != nullptr);
    QVERIFY(subject.format != nullptr);
    const QString loaded = subject.field->text();

    for (const QString& answer : answers)
        driver.expectMessageBox(answer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No);
    for (const QString& step : steps) {
        const int index = subject.format->findText(step);
        QVERIFY2(index >= 0, qPrintable(step));
        subject.format->setCurrentIndex(index);
    }
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(subject.field->text(), shown);
    QCOMPARE(subject.format->currentText(), format);
    if (subject.hint != nullptr)
        QCOMPARE(subject.hint->text(), told);
    else if (editor == QLatin1String("TEE"))
        QCOMPARE(QToolTip::text(), told);
    else
        QCOMPARE(driver.messageTexts().join(QLatin1Char('\n')), told);
    QVERIFY2(held(subject.field) || subject.field->text() == loaded, qPrintable(subject.field->text()));

    // A sign, letters, blanks, too many digits, text beyond Latin-1; at the
    // end of the text, then at its start.
    const QStringList hostile = {QStringLiteral("-5"), QStringLiteral("+1"), QStringLiteral("zz"),
                                 QStringLiteral(" "), QStringLiteral("1 2"), QStringLiteral("12345678901234567890"),
                                 QStringLiteral("\u00C4"), QStringLiteral("\u20AC"), kGrinning,
                                 QStringLiteral("A") + kGrinning};
    for (const bool atStart : {false, true}) {
        for (const QString& text : hostile) {
            for (const QString& key : keysOf(text)) {
                if (atStart)
                    subject.field->home(false);
                else
                    subject.field->end(false);
                typeKey(subject.field, key);
                QVERIFY2(held(subject.field) || subject.field->text() == loaded,
                         qPrintable(QStringLiteral("\"%1\" after typing \"%2\"").arg(subject.field->text(), key)));
            }
        }
    }

    // What the field holds can be saved without a complaint.
    if (subject.save) {
        subject.save();
        QCOMPARE(driver.unexpected(), QStringList());
    }
}

QTEST_MAIN(TestFieldFormats)
#include "tst_fieldformats.moc"
