#include "HostileModels.h"
#include "ModelSnapshot.h"
#include "SimplifiedSerialNumberTokenWidget.h"
#include "TokenModel.h"
#include "TokenModelBuilder.h"
#include "WidgetProbes.h"

#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QtTest>

namespace {

QStandardItemModel* serialToken(const QString& imei, const QString& serial)
{
    return TokenModelBuilder()
        .subgroup(QStringLiteral("imei"), {imei})
        .subgroup(QStringLiteral("serial"), {serial})
        .buildRaw();
}

using WidgetProbes::field;

const QString kImeiCell = QStringLiteral("0,0/0,0/9,0/8,0/0,0/7,0/0,0/6,1");
const QString kSerialCell = QStringLiteral("0,0/0,0/9,0/8,0/1,0/7,0/0,0/6,1");

} // namespace

class TestSerialNumber : public QObject
{
    Q_OBJECT

private slots:
    void decoding_data();
    void decoding();
    void loadThenSave();
    void missingNodes_data();
    void missingNodes();
    void cursorStaysAtStartOfEmptyField();
    void ownership();
};

void TestSerialNumber::decoding_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");

    QTest::newRow("(s) and fifteen digits") << "(s)356938035643809" << "356938035643809" << "(s)356938035643809";
    QTest::newRow("(h) ASCII codes, zero bytes dropped")
        << "(h)3335363933380000" << "356938" << "(s)356938";
    QTest::newRow("(h) odd digit count") << "(h)131" << "1" << "(s)1";
    QTest::newRow("(h) 00 in the middle joins") << "(h)410042" << "AB" << "(s)AB";
    QTest::newRow("(h) non-hex pair dropped by the mask") << "(h)41zz42" << "AB" << "(s)AB";
    QTest::newRow("no prefix shown as stored") << "12ab" << "12ab" << "(s)12ab";
    QTest::newRow("mask drops other characters") << "(s)12-34 56" << "123456" << "(s)123456";
    QTest::newRow("cut to 16") << "(s)12345678901234567890" << "1234567890123456" << "(s)1234567890123456";
    QTest::newRow("empty") << "(s)" << "" << "(s)";
    QTest::newRow("prefix is case-sensitive") << "(H)41" << "H41" << "(s)H41";
}

void TestSerialNumber::decoding()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, saved);

    SimplifiedSerialNumberTokenWidget editor;
    editor.setImeiValue(stored);
    QCOMPARE(field(&editor, "lineEdit_Imei")->text(), shown);
    QCOMPARE(editor.getImeiValue(), saved);
}

void TestSerialNumber::loadThenSave()
{
    SimplifiedSerialNumberTokenWidget editor;
    QStandardItemModel* model = serialToken(QStringLiteral("(h)3335"), QStringLiteral("(s)SN1234567890123456789"));
    editor.setModel(model);
    QCOMPARE(field(&editor, "lineEdit_Imei")->text(), QStringLiteral("35"));
    QCOMPARE(field(&editor, "lineEdit_Serial")->text(), QStringLiteral("SN123456789012345678"));
    QCOMPARE(editor.getLifetime(), QStringLiteral("24"));

    // An untouched serial number too long for its field is written back
    // as stored (the robustness table's rows); once the user edits it, the
    // field's text is what is saved.
    const ModelSnapshot before(model);
    field(&editor, "lineEdit_Serial")->setText(QStringLiteral("SN1"));
    QCOMPARE(editor.getModel(true), model);
    // The IMEI, stored as character codes, is written in its text form.
    QCOMPARE(before.changedCells(ModelSnapshot(model)), (QStringList{kImeiCell, kSerialCell}));
    QCOMPARE(TokenModel::text(TokenModel::dataValueCell(TokenModel::item(TokenModel::tokenNode(model), 0, 0))),
             QStringLiteral("(s)35"));
    QCOMPARE(TokenModel::text(TokenModel::dataValueCell(TokenModel::item(TokenModel::tokenNode(model), 1, 0))),
             QStringLiteral("(s)SN1"));
}

QStandardItemModel* smallSerialToken()
{
    return serialToken(QStringLiteral("(s)1"), QStringLiteral("(s)2"));
}

void TestSerialNumber::missingNodes_data()
{
    QTest::addColumn<HostileModel>("hostile");
    for (const HostileModel& hostile : HostileModel::variants(smallSerialToken, {}))
        QTest::newRow(qPrintable(hostile.name)) << hostile;
}

void TestSerialNumber::missingNodes()
{
    QFETCH(HostileModel, hostile);
    QStandardItemModel* model = hostile.make(smallSerialToken);

    SimplifiedSerialNumberTokenWidget editor;
    editor.setModel(model);
    const ModelSnapshot before(model);
    editor.getModel(true);
    // An untouched editor writes back what it read: nothing changes.
    const QStringList diff = before.diff(ModelSnapshot(model));
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));

    // The serial number still loads when only the IMEI's value cell is gone.
    if (hostile.name == QLatin1String("without T/9/8/0/7/0/6:value"))
        QCOMPARE(field(&editor, "lineEdit_Serial")->text(), QStringLiteral("2"));
}

void TestSerialNumber::cursorStaysAtStartOfEmptyField()
{
    SimplifiedSerialNumberTokenWidget editor;
    QLineEdit* serial = field(&editor, "lineEdit_Serial");
    QCOMPARE(serial->inputMask(), QStringLiteral("nnnnnnnnnnnnnnnnnnnn;_"));
    QCOMPARE(field(&editor, "lineEdit_Imei")->inputMask(), QStringLiteral("nnnnnnnnnnnnnnnn;_"));
    serial->setCursorPosition(7);
    QCOMPARE(serial->cursorPosition(), 0);
    serial->setText(QStringLiteral("AB12"));
    serial->setCursorPosition(3);
    QCOMPARE(serial->cursorPosition(), 3);
}

void TestSerialNumber::ownership()
{
    QPointer<QStandardItemModel> first = serialToken(QString(), QString());
    QPointer<QStandardItemModel> second = serialToken(QString(), QString());
    {
        SimplifiedSerialNumberTokenWidget editor;
        QVERIFY(editor.getModel(false) != nullptr); // the placeholder
        editor.setModel(first);
        editor.setModel(first);
        QVERIFY(!first.isNull());
        editor.setModel(second);
        QVERIFY(first.isNull());
        editor.setModel(nullptr);
        QVERIFY(second.isNull());
        QCOMPARE(editor.getModel(true), nullptr);
        editor.setModel(serialToken(QString(), QString()));
    }
}

QTEST_MAIN(TestSerialNumber)
#include "tst_serialnumber.moc"
