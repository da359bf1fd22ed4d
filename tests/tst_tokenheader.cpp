#include "ModalDriver.h"
#include "ModelSnapshot.h"
#include "TokenFlagsEditor.h"
#include "TokenHeaderWidget.h"
#include "TokenModel.h"
#include "TokenModelBuilder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

namespace {

QWidget* child(QWidget* parent, const char* name)
{
    return parent->findChild<QWidget*>(QLatin1String(name));
}

bool shown(QWidget* header, const char* name)
{
    return child(header, name)->isVisibleTo(header);
}

} // namespace

class TestTokenHeader : public QObject
{
    Q_OBJECT

private slots:
    void newEditorShowsGenericInfoOnly();
    void bindingFieldsByFlags_data();
    void bindingFieldsByFlags();
    void findsFieldsByName();
    void nullNodeEmptiesFields();
    void missingDatagroup();
    void flagsDialogChangesTextOnly();
};

void TestTokenHeader::newEditorShowsGenericInfoOnly()
{
    TokenHeaderWidget header;
    QCOMPARE(header.objectName(), QStringLiteral("TokenHeaderWidget"));
    QVERIFY(!shown(&header, "groupBox_DeviceBindings"));
    QVERIFY(shown(&header, "groupBox_TokenGenericInfo"));
    QCOMPARE(static_cast<QPushButton*>(child(&header, "pushButton_TokenFlags"))->text(), QStringLiteral("Edit..."));
}

void TestTokenHeader::bindingFieldsByFlags_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("device");
    QTest::addColumn<bool>("lifetime");

    QTest::newRow("0: all bindings") << "0" << true << true;
    QTest::newRow("1: device binding off") << "1" << false << true;
    QTest::newRow("2: lifetime binding off") << "2" << true << false;
    QTest::newRow("3: both off") << "3" << false << false;
    QTest::newRow("7: access control bit ignored") << "7" << false << false;
    QTest::newRow("(d)3 is no plain number") << "(d)3" << true << true;
    QTest::newRow("letters") << "3a" << true << true;
    QTest::newRow("beyond 16 bits") << "65539" << true << true;
    QTest::newRow("negative") << "-1" << true << true;
    QTest::newRow("empty") << "" << true << true;
}

void TestTokenHeader::bindingFieldsByFlags()
{
    QFETCH(QString, flags);
    QFETCH(bool, device);
    QFETCH(bool, lifetime);

    auto model = TokenModelBuilder()
                     .header(QStringLiteral("flags"), flags)
                     .header(QStringLiteral("part_specific_id"), QStringLiteral("00 11 22"))
                     .header(QStringLiteral("lifetime"), QStringLiteral("7 2"))
                     .build();
    QStandardItem* token = TokenModel::tokenNode(model.get());
    TokenHeaderWidget header;
    header.loadFromModel(token);
    QCOMPARE(header.getTokenFlags(), flags); // shown as stored
    QCOMPARE(shown(&header, "groupBox_DeviceBindings"), device || lifetime);
    QCOMPARE(shown(&header, "lineEdit_HwId"), device);
    QCOMPARE(shown(&header, "label_HwId"), device);
    for (const char* name : {"lineEdit_TsMac", "lineEdit_LifetimeNonce", "lineEdit_LifetimeTs", "lineEdit_Lifetime",
                             "line_LifetimeSeparator", "label_Lifetime"})
        QCOMPARE(shown(&header, name), lifetime);

    // Save writes flags, lifetime and the datagroup rows, and the binding rows only when shown.
    const ModelSnapshot before(model.get());
    header.setTokenFlags(QStringLiteral("9"));
    header.setLifetime(QStringLiteral("48"));
    header.setCurrentVersion(QStringLiteral("5"));
    header.setDatagroupFlags(QStringLiteral("1"));
    header.saveToModel(token);
    QStringList expected = {QStringLiteral("0,0/0,0/6,1"), QStringLiteral("0,0/0,0/8,1"),
                            QStringLiteral("0,0/0,0/9,0/2,1"), QStringLiteral("0,0/0,0/9,0/5,1")};
    if (device)
        expected << QStringLiteral("0,0/0,0/2,1"); // spaces dropped
    QStringList changed = before.changedCells(ModelSnapshot(model.get()));
    changed.sort();
    expected.sort();
    QCOMPARE(changed, expected);
    if (device)
        QCOMPARE(header.getPartSpecificId(), QStringLiteral("001122"));
    // Only the display role is ever written.
    for (const QString& line : before.diff(ModelSnapshot(model.get())))
        QVERIFY2(line.contains(QLatin1String(" role 0:")), qPrintable(line));
}

void TestTokenHeader::findsFieldsByName()
{
    auto model = TokenModelBuilder().header(QStringLiteral("flags"), QStringLiteral("0")).build();
    QStandardItem* token = TokenModel::tokenNode(model.get());
    // A first "lifetime" row without a value cell is passed over; rows may stand anywhere.
    token->insertRow(0, QList<QStandardItem*>{new QStandardItem(QStringLiteral("lifetime"))});
    token->insertRow(0, QList<QStandardItem*>{new QStandardItem(QStringLiteral("unknown")),
                                              new QStandardItem(QStringLiteral("x"))});
    TokenHeaderWidget header;
    header.loadFromModel(token);
    QCOMPARE(header.getLifetime(), QStringLiteral("24"));
    QCOMPARE(header.getCurrentVersion(), QStringLiteral("2"));
    header.setLifetime(QStringLiteral("99"));
    header.saveToModel(token);
    QCOMPARE(TokenModel::text(TokenModel::findValueCell(token, QStringLiteral("lifetime"))), QStringLiteral("99"));
    QCOMPARE(token->child(1, 1), nullptr);
    QCOMPARE(TokenModel::text(token->child(0, 1)), QStringLiteral("x"));
}

void TestTokenHeader::nullNodeEmptiesFields()
{
    auto model = TokenModelBuilder().header(QStringLiteral("flags"), QStringLiteral("1")).build();
    TokenHeaderWidget header;
    header.loadFromModel(TokenModel::tokenNode(model.get()));
    QVERIFY(!header.getLifetime().isEmpty());
    header.loadFromModel(nullptr);
    for (const QString& text : {header.getPartSpecificId(), header.getTimestampMac(), header.getLifetimeNonce(),
                                header.getLifetimeTimestamp(), header.getLifetime(), header.getTokenFlags(),
                                header.getCurrentVersion(), header.getDatagroupFlags()})
        QVERIFY(text.isEmpty());
    // The shown rows stay as loaded.
    QVERIFY(!shown(&header, "lineEdit_HwId"));
    QVERIFY(shown(&header, "lineEdit_TsMac"));
    header.saveToModel(nullptr);
}

void TestTokenHeader::missingDatagroup()
{
    auto model = TokenModelBuilder().build();
    QStandardItem* token = TokenModel::tokenNode(model.get());
    TokenModelBuilder::drop(model.get(), {{TokenModel::TokenDatagroupRow}, false});
    TokenHeaderWidget header;
    header.setCurrentVersion(QStringLiteral("kept"));
    header.loadFromModel(token);
    QCOMPARE(header.getCurrentVersion(), QStringLiteral("kept"));
    const ModelSnapshot before(model.get());
    header.saveToModel(token);
    QCOMPARE(before.diff(ModelSnapshot(model.get())), QStringList());
}

void TestTokenHeader::flagsDialogChangesTextOnly()
{
    auto model = TokenModelBuilder().header(QStringLiteral("flags"), QStringLiteral("3")).build();
    QStandardItem* token = TokenModel::tokenNode(model.get());
    TokenHeaderWidget header;
    header.loadFromModel(token);

    ModalDriver driver;
    driver.expectAccept([](QWidget* dialog) {
        QVERIFY(qobject_cast<TokenFlagsEditor*>(dialog) != nullptr);
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            box->setChecked(false);
    });
    static_cast<QPushButton*>(child(&header, "pushButton_TokenFlags"))->click();
    QVERIFY(driver.unexpected().isEmpty());
    QCOMPARE(header.getTokenFlags(), QStringLiteral("0"));
    // The binding rows stay hidden and unwritten until the next load.
    QVERIFY(!shown(&header, "groupBox_DeviceBindings"));
    const ModelSnapshot before(model.get());
    header.saveToModel(token);
    QCOMPARE(before.changedCells(ModelSnapshot(model.get())), QStringList{QStringLiteral("0,0/0,0/8,1")});
    header.loadFromModel(token);
    QVERIFY(shown(&header, "groupBox_DeviceBindings"));

    driver.expectReject();
    static_cast<QPushButton*>(child(&header, "pushButton_DatagroupFlags"))->click();
    QCOMPARE(header.getDatagroupFlags(), QStringLiteral("0"));
    QVERIFY(driver.unexpected().isEmpty());
}

QTEST_MAIN(TestTokenHeader)
#include "tst_tokenheader.moc"
