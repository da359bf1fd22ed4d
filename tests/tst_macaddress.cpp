#include "ModelSnapshot.h"
#include "SimplifiedMacAddressTokensWidget.h"
#include "TokenModel.h"
#include "TokenModelBuilder.h"
#include "WidgetProbes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest>

namespace {

const QString kMacCell = QStringLiteral("0,0/0,0/9,0/8,0/0,0/7,0/0,0/6,1");

QStandardItemModel* macToken(const QString& value)
{
    return TokenModelBuilder().subgroup(QStringLiteral("mac"), {value}).buildRaw();
}

QLineEdit* byteField(const QWidget* editor, int n)
{
    return WidgetProbes::field(editor, QStringLiteral("lineEdit_MacAddressByte%1").arg(n));
}

QStringList fieldTexts(const QWidget* editor)
{
    return WidgetProbes::fieldTexts(editor, {"lineEdit_MacAddressByte1", "lineEdit_MacAddressByte2",
                                             "lineEdit_MacAddressByte3", "lineEdit_MacAddressByte4",
                                             "lineEdit_MacAddressByte5", "lineEdit_MacAddressByte6"});
}

} // namespace

class TestMacAddress : public QObject
{
    Q_OBJECT

private slots:
    void label_data();
    void label();
    void digitCounts_data();
    void digitCounts();
    void loadThenSave();
    void typingMovesOn();
};

void TestMacAddress::label_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("kind 11 WiFi") << 11 << "WiFi &MAC address:";
    QTest::newRow("kind 12 Bluetooth") << 12 << "Bluetooth &MAC address:";
    QTest::newRow("kind 5 neither") << 5 << "&MAC address:";
    QTest::newRow("kind 0 neither") << 0 << "&MAC address:";
}

void TestMacAddress::label()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    SimplifiedMacAddressTokensWidget editor;
    auto* label = editor.findChild<QLabel*>(QStringLiteral("label_MacAddress"));
    QCOMPARE(label->text(), QStringLiteral("&MAC address:"));
    editor.setModel(macToken(QStringLiteral("(h)001122aabbcc")));
    QCOMPARE(label->text(), QStringLiteral("&MAC address:")); // loading leaves the label alone
    editor.setMacAddressType(static_cast<SimplifiedMacAddressTokensWidget::TOKEN_ID_LIST>(kind));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->buddy(), byteField(&editor, 1));

    // The mnemonic gives the first byte the focus.
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    byteField(&editor, 4)->setFocus();
    QTest::keyClick(&editor, Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), byteField(&editor, 1));
}

void TestMacAddress::digitCounts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("saved");

    QTest::newRow("(h) and twelve digits") << "(h)001122aabbcc"
                                           << QStringList{"00", "11", "22", "aa", "bb", "cc"} << "(h)001122aabbcc";
    QTest::newRow("no prefix") << "001122AABBCC" << QStringList{"00", "11", "22", "AA", "BB", "CC"}
                               << "(h)001122AABBCC";
    QTest::newRow("eight digits") << "(h)001122aa" << QStringList{"00", "11", "22", "aa", "", ""} << "(h)001122aa";
    QTest::newRow("fourteen digits") << "(h)001122aabbccdd" << QStringList{"00", "11", "22", "aa", "bb", "cc"}
                                     << "(h)001122aabbcc";
    QTest::newRow("empty") << "(h)" << QStringList{"", "", "", "", "", ""} << "(h)";
    // A lone digit is a whole byte: it keeps the later bytes in their places.
    QTest::newRow("odd count, last byte one digit") << "(h)0011223" << QStringList{"00", "11", "22", "3", "", ""}
                                                    << "(h)00112203";
    QTest::newRow("non-hex characters dropped by the mask") << "(h)0z112233445566"
                                                            << QStringList{"0", "11", "22", "33", "44", "55"}
                                                            << "(h)001122334455";
}

void TestMacAddress::digitCounts()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, fields);
    QFETCH(QString, saved);

    SimplifiedMacAddressTokensWidget editor;
    editor.setMacAddress(stored);
    QCOMPARE(fieldTexts(&editor), fields);
    QCOMPARE(editor.getMacAddress(), saved);
}

void TestMacAddress::loadThenSave()
{
    SimplifiedMacAddressTokensWidget editor;
    QStandardItemModel* model = macToken(QStringLiteral("(h)001a2b3c4d5e"));
    editor.setModel(model);
    QCOMPARE(fieldTexts(&editor), (QStringList{"00", "1a", "2b", "3c", "4d", "5e"}));

    // updateData(true) is a save as getModel(true) is (what a save writes is
    // in the robustness table).
    byteField(&editor, 2)->setText(QStringLiteral("B"));
    const ModelSnapshot before(model);
    editor.updateData(true);
    QCOMPARE(before.changedCells(ModelSnapshot(model)), QStringList{kMacCell});
}

void TestMacAddress::typingMovesOn()
{
    SimplifiedMacAddressTokensWidget editor;
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QLineEdit* first = byteField(&editor, 1);
    QCOMPARE(first->inputMask(), QStringLiteral("HH;_"));

    // Clicking into the middle of an empty field puts the cursor at its start.
    first->setFocus();
    first->setCursorPosition(1);
    QCOMPARE(first->cursorPosition(), 0);

    const QString digits = QStringLiteral("a1b2c3d4e5f6");
    for (int i = 0; i < digits.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused, byteField(&editor, i / 2 + 1));
        QTest::keyClicks(focused, digits.mid(i, 1));
    }
    QCOMPARE(fieldTexts(&editor), (QStringList{"a1", "b2", "c3", "d4", "e5", "f6"}));
    QCOMPARE(QApplication::focusWidget(), first); // round from the sixth to the first
    QCOMPARE(first->cursorPosition(), 0);
    QCOMPARE(editor.getMacAddress(), QStringLiteral("(h)a1b2c3d4e5f6"));
}

QTEST_MAIN(TestMacAddress)
#include "tst_macaddress.moc"
