#include "SimplifiedFruTokenWidget.h"
#include "TokenModelBuilder.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest>

namespace {

const QString kTwentyDigits = QStringLiteral("11121131110000000000");

QStandardItemModel* fruToken(const QString& value)
{
    return TokenModelBuilder().subgroup(QStringLiteral("fru"), {value}).buildRaw();
}

QLineEdit* fruEdit(QWidget* editor)
{
    return editor->findChild<QLineEdit*>(QStringLiteral("lineEdit_FRU"));
}

QColor background(const QLineEdit* edit)
{
    return edit->palette().color(QPalette::Active, QPalette::Base);
}

const QColor kRed(255, 0, 0, 255);
const QColor kWhite(Qt::white);

} // namespace

class TestFruToken : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void loadThenSave();
    void colourAndCursorRules();
};

void TestFruToken::values_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");

    QTest::newRow("(h) and 20 digits") << "(h)" + kTwentyDigits << kTwentyDigits << "(h)" + kTwentyDigits;
    QTest::newRow("case kept") << "(h)AbCdEf0123456789aBcD" << "AbCdEf0123456789aBcD" << "(h)AbCdEf0123456789aBcD";
    QTest::newRow("no prefix, mask keeps hex digits") << "12zz34" << "1234" << "(h)1234";
    QTest::newRow("more than 20 digits keeps 20") << "(h)" + kTwentyDigits + "ff" << kTwentyDigits
                                                  << "(h)" + kTwentyDigits;
    QTest::newRow("12 digits written as they are") << "(h)0123456789ab" << "0123456789ab" << "(h)0123456789ab";
    QTest::newRow("empty") << "(h)" << "" << "(h)";
    QTest::newRow("prefix is case-sensitive") << "(H)12" << "12" << "(h)12";
}

void TestFruToken::values()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, saved);

    SimplifiedFruTokenWidget editor;
    editor.setFruValue(stored);
    QCOMPARE(fruEdit(&editor)->text(), shown);
    QCOMPARE(editor.getFruValue(), saved);
}

void TestFruToken::loadThenSave()
{
    SimplifiedFruTokenWidget editor;
    const QColor defaultBackground = background(fruEdit(&editor));
    QStandardItemModel* model = fruToken("(h)" + kTwentyDigits);
    editor.setFileName(QStringLiteral("fru.tok"));
    editor.setPlatformName(QStringLiteral("PLATFORM_A"));
    editor.setAntiCloning(true);
    editor.setModel(model);
    QCOMPARE(fruEdit(&editor)->text(), kTwentyDigits);
    QCOMPARE(background(fruEdit(&editor)), defaultBackground);
    QCOMPARE(editor.getLifetime(), QStringLiteral("24"));

    // What an edit saves is in the robustness table; here a load after the
    // save shows the saved value again.
    fruEdit(&editor)->setText(QStringLiteral("0123456789ab"));
    QCOMPARE(editor.getModel(false), model);
    QCOMPARE(editor.getModel(true), model);
    editor.setFruValue(QStringLiteral("(h)ff"));
    editor.updateData(false);
    QCOMPARE(fruEdit(&editor)->text(), QStringLiteral("0123456789ab"));
}

void TestFruToken::colourAndCursorRules()
{
    SimplifiedFruTokenWidget editor;
    QLineEdit* edit = fruEdit(&editor);
    QCOMPARE(edit->inputMask(), QStringLiteral("HHHHHHHHHHHHHHHHHHHH;_"));
    const QColor defaultBackground = background(edit);

    // Clicking into the middle of the empty field keeps the cursor at the start.
    edit->setCursorPosition(7);
    QCOMPARE(edit->cursorPosition(), 0);

    QTest::keyClick(edit, Qt::Key_1);
    QCOMPARE(background(edit), kRed);
    QTest::keyClicks(edit, QStringLiteral("112113111000000000"));
    QCOMPARE(background(edit), kRed);
    QCOMPARE(edit->cursorPosition(), 19);
    QTest::keyClick(edit, Qt::Key_0);
    QCOMPARE(edit->text(), kTwentyDigits);
    QCOMPARE(background(edit), kWhite);
    QCOMPARE(edit->cursorPosition(), 0); // back to the start after the twentieth digit

    edit->setCursorPosition(20);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text().size(), 19);
    QCOMPARE(background(edit), kRed);

    // Loading does not recolour.
    editor.setFruValue("(h)" + kTwentyDigits);
    QCOMPARE(background(edit), kRed);

    // An edit that leaves no digit, with the cursor beyond the start: the
    // cursor goes back, the colour stays.
    edit->setText(QStringLiteral("1"));
    edit->setCursorPosition(1);
    QMetaObject::invokeMethod(edit, "textEdited", Q_ARG(QString, QString(20, QLatin1Char('_'))));
    QCOMPARE(edit->cursorPosition(), 0);
    QCOMPARE(background(edit), kRed);
    edit->setText(kTwentyDigits);
    edit->setCursorPosition(5);
    QMetaObject::invokeMethod(edit, "textEdited", Q_ARG(QString, QString()));
    QCOMPARE(edit->cursorPosition(), 0);
    QCOMPARE(background(edit), kRed);

    // With the cursor at the start it counts as an incomplete entry.
    edit->setText(QStringLiteral("1"));
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(edit->cursorPosition(), 0);
    QCOMPARE(background(edit), kRed);
    QVERIFY(defaultBackground != kRed);
}

QTEST_MAIN(TestFruToken)
#include "tst_frutoken.moc"
