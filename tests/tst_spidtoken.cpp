#include "ModelSnapshot.h"
#include "SimplifiedSpidTokenWidget.h"
#include "Tavrin.h"
#include "TokenModel.h"
#include "TokenModelBuilder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// The SPID of the sample map: Orvex / Halden Mobile / Kestrel Devices, Wexlin phone, Wexlin Core, WX-100.
QStandardItemModel* spidToken()
{
    return TokenModelBuilder()
        .subgroup(QStringLiteral("platform"), {QStringLiteral("(h)0020"), QStringLiteral("(h)0301"),
                                               QStringLiteral("(h)0401")})
        .subgroup(QStringLiteral("customer"), {QStringLiteral("(h)0101")})
        .subgroup(QStringLiteral("vendor"), {QStringLiteral("(h)1a2b"), QStringLiteral("(h)0201")})
        .buildRaw();
}

SimplifiedSpidTokenWidget* openThroughFactory(QStandardItemModel* model, bool keepSelection)
{
    return qobject_cast<SimplifiedSpidTokenWidget*>(Tavrin::createWexlinYarvenTokenWidget(
        Tavrin::TOKEN_ID_SPID, QString(), QString(), false, model, QString(), QString(), keepSelection,
        QString(), nullptr, nullptr, nullptr));
}

} // namespace

class TestSpidToken : public QObject
{
    Q_OBJECT

private slots:
    void keepSelection_data();
    void keepSelection();
    void noSaveWithoutAsking();
    void missingDatagroup();
    void identifierAccessors();
};

void TestSpidToken::keepSelection_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("kept") << true;
    QTest::newRow("reset") << false;
}

void TestSpidToken::keepSelection()
{
    QFETCH(bool, keep);
    std::unique_ptr<SimplifiedSpidTokenWidget> editor(openThroughFactory(spidToken(), keep));
    QVERIFY(editor);
    // The fields hold the token's SPID either way.
    QCOMPARE(editor->getVendorID(), QStringLiteral("(h)1a2b"));
    QCOMPARE(editor->getHardwareModelID(), QStringLiteral("(h)0401"));
    for (QComboBox* combo : editor->findChildren<QComboBox*>())
        QCOMPARE(combo->currentIndex() >= 0, keep);
    QCOMPARE(editor->findChild<QComboBox*>(QStringLiteral("comboBox_VendorID"))->currentIndex() >= 0, keep);
}

void TestSpidToken::noSaveWithoutAsking()
{
    QStandardItemModel* model = spidToken();
    std::unique_ptr<SimplifiedSpidTokenWidget> editor(openThroughFactory(model, true));
    const ModelSnapshot before(model);

    // What a save writes is in the robustness table; getModel(false) writes nothing.
    editor->setCustomerID(QStringLiteral("0x0102"));
    editor->setLifetime(QStringLiteral("96"));
    QCOMPARE(editor->getModel(false), model);
    QCOMPARE(before.diff(ModelSnapshot(model)), QStringList());
}

void TestSpidToken::missingDatagroup()
{
    QStandardItemModel* model = spidToken();
    TokenModelBuilder::drop(model, {{TokenModel::TokenDatagroupRow}, false});
    SimplifiedSpidTokenWidget editor;
    const QString startVendor = editor.getVendorID();
    editor.setModel(model);
    QCOMPARE(editor.getLifetime(), QStringLiteral("24")); // the header still loads
    QCOMPARE(editor.getVendorID(), startVendor);
    const ModelSnapshot before(model);
    editor.getModel(true);
    QCOMPARE(before.diff(ModelSnapshot(model)), QStringList());
}

void TestSpidToken::identifierAccessors()
{
    SimplifiedSpidTokenWidget editor;
    QLineEdit* vendor = editor.findChild<QLineEdit*>(QStringLiteral("lineEdit_VendorID"));
    QVERIFY(vendor != nullptr);
    vendor->clear();
    QCOMPARE(editor.getVendorID(), QString());
    editor.setVendorID(QStringLiteral("(h)1a2b"));
    QCOMPARE(editor.getVendorID(), QStringLiteral("(h)1a2b"));
    editor.setVendorID(QStringLiteral("(h)7777")); // not in the map: the composer's own handling
    QCOMPARE(editor.getVendorID(), QStringLiteral("(h)7777"));
}

QTEST_MAIN(TestSpidToken)
#include "tst_spidtoken.moc"
