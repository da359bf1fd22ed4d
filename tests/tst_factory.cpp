#include "CustomOemDataTokenWidget.h"
#include "SimplifiedFruTokenWidget.h"
#include "SimplifiedMacAddressTokensWidget.h"
#include "SimplifiedSerialNumberTokenWidget.h"
#include "SimplifiedServiceTokensWidget.h"
#include "SimplifiedSpidTokenWidget.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "SvkDebugTokenWidget.h"
#include "SvkSecureToken.h"
#include "Tavrin.h"
#include "TmzDebugTokenWidget.h"
#include "TmzSecureToken.h"
#include "TokenModelBuilder.h"
#include "TreeWidget.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <cstring>
#include <memory>

// Class the factory builds for each kind, as the kinds' editors land.
static QString expectedClass(int kind)
{
    switch (static_cast<unsigned int>(kind)) {
    case 1:
        return QStringLiteral("SimplifiedSpidTokenWidget");
    case 2:
        return QStringLiteral("SimplifiedTeePolicyTokenWidget");
    case 3:
        return QStringLiteral("CustomOemDataTokenWidget");
    case 5:
        return QStringLiteral("SimplifiedSerialNumberTokenWidget");
    case 6:
        return QStringLiteral("SimplifiedFruTokenWidget");
    case 8:
    case 9:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
        return QStringLiteral("SimplifiedServiceTokensWidget");
    case 11:
    case 12:
        return QStringLiteral("SimplifiedMacAddressTokensWidget");
    default:
        return QStringLiteral("TreeWidget");
    }
}

class TestFactory : public QObject
{
    Q_OBJECT

private slots:
    void oemKinds_data();
    void oemKinds();
    void treeWidgetShowsModelThroughFilter();
    void debugFactories();
    void versionTexts();
};

void TestFactory::oemKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withParent");
    for (int kind = -1; kind <= 25; ++kind) {
        QTest::addRow("kind %d", kind) << kind << false;
        QTest::addRow("kind %d with parent", kind) << kind << true;
    }
}

void TestFactory::oemKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, withParent);

    QWidget parent;
    // Editors that own their model take this one; the tree editor leaves it to us.
    QStandardItemModel* model = TokenModelBuilder().subgroup(QStringLiteral("sg"), {QStringLiteral("(h)00")}).buildRaw();
    QWidget* editor = Tavrin::createWexlinYarvenTokenWidget(
        static_cast<Tavrin::TOKEN_ID_LIST>(kind), QStringLiteral("token.xml"), QStringLiteral("PLATFORM_A"), true,
        model, QStringLiteral("Title"), QStringLiteral("flags.xml"), true, QStringLiteral("true"), nullptr, nullptr,
        withParent ? &parent : nullptr);
    QVERIFY(editor != nullptr);
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), expectedClass(kind));

    if (auto* tree = qobject_cast<TreeWidget*>(editor)) {
        QCOMPARE(tree->parentWidget(), nullptr);
        QCOMPARE(tree->fileName, QStringLiteral("token.xml"));
        QCOMPARE(tree->platformName, QStringLiteral("PLATFORM_A"));
        QCOMPARE(tree->policyFlagsFileName, QStringLiteral("flags.xml"));
        QVERIFY(tree->antiCloning);
        delete tree;
        delete model;
        return;
    }
    QCOMPARE(editor->parentWidget(), withParent ? &parent : nullptr);
    if (auto* custom = qobject_cast<CustomOemDataTokenWidget*>(editor)) {
        QCOMPARE(custom->fileName, QStringLiteral("token.xml"));
        QCOMPARE(custom->platformName, QStringLiteral("PLATFORM_A"));
        QCOMPARE(custom->policyFlagsFileName, QStringLiteral("flags.xml"));
        QVERIFY(custom->antiCloning);
        QCOMPARE(custom->getModel(false), model);
        // This editor leaves the model to its caller.
        delete custom;
        delete model;
        return;
    }
    if (auto* tee = qobject_cast<SimplifiedTeePolicyTokenWidget*>(editor)) {
        QCOMPARE(tee->getFileName(), QStringLiteral("token.xml"));
        QCOMPARE(tee->getPlatformName(), QStringLiteral("PLATFORM_A"));
        QVERIFY(tee->getAntiCloning());
        QCOMPARE(tee->getModel(false), model);
    }
    if (auto* serial = qobject_cast<SimplifiedSerialNumberTokenWidget*>(editor))
        QCOMPARE(serial->getModel(false), model);
    if (auto* fru = qobject_cast<SimplifiedFruTokenWidget*>(editor))
        QCOMPARE(fru->getModel(false), model);
    if (auto* mac = qobject_cast<SimplifiedMacAddressTokensWidget*>(editor)) {
        QCOMPARE(mac->fileName, QStringLiteral("token.xml"));
        QCOMPARE(mac->platformName, QStringLiteral("PLATFORM_A"));
        QVERIFY(mac->antiCloning);
        QCOMPARE(mac->getModel(false), model);
        QCOMPARE(mac->findChild<QLabel*>(QStringLiteral("label_MacAddress"))->text(),
                 kind == 11 ? QStringLiteral("WiFi &MAC address:") : QStringLiteral("Bluetooth &MAC address:"));
    }
    if (auto* service = qobject_cast<SimplifiedServiceTokensWidget*>(editor)) {
        QCOMPARE(service->windowTitle(), QStringLiteral("Title"));
        QCOMPARE(service->fileName, QStringLiteral("token.xml"));
        QCOMPARE(service->platformName, QStringLiteral("PLATFORM_A"));
        QCOMPARE(service->policyFlagsFileName, QStringLiteral("flags.xml"));
        QVERIFY(service->antiCloning);
        QCOMPARE(service->getModel(false), model);
    } else {
        QVERIFY(editor->windowTitle() != QStringLiteral("Title")); // the title is the service editor's alone
    }
    if (auto* spid = qobject_cast<SimplifiedSpidTokenWidget*>(editor)) {
        QCOMPARE(spid->fileName, QStringLiteral("token.xml"));
        QCOMPARE(spid->platformName, QStringLiteral("PLATFORM_A"));
        QVERIFY(spid->antiCloning);
        QCOMPARE(spid->getModel(false), model);
    }
    if (!withParent)
        delete editor; // with a parent, the parent deletes it
}

void TestFactory::treeWidgetShowsModelThroughFilter()
{
    auto model = TokenModelBuilder().visibility(QStringLiteral("simple")).build();
    std::unique_ptr<TreeWidget> tree(Tavrin::createTreeWidget(model.get(), QStringLiteral("simple|advanced")));
    QAbstractItemModel* shown = tree->getTreeView()->model();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->rowCount(), 1);
    const QModelIndex token = shown->index(0, 0, shown->index(0, 0));
    QCOMPARE(token.data().toString(), QStringLiteral("token"));
    QVERIFY(tree->getTreeView()->isExpanded(token));

    std::unique_ptr<TreeWidget> hidden(Tavrin::createTreeWidget(model.get(), QStringLiteral("advanced")));
    QCOMPARE(hidden->getTreeView()->model()->rowCount(), 0);
}

void TestFactory::debugFactories()
{
    SvkSecureToken svk;
    std::unique_ptr<SvkDebugTokenWidget> svkEditor(
        Tavrin::createSorvikTokenWidget(&svk, QStringLiteral("svk.bin"), QStringLiteral("SVK_1")));
    QCOMPARE(svkEditor->parentWidget(), nullptr);
    QCOMPARE(svkEditor->fileName, QStringLiteral("svk.bin"));
    QCOMPARE(svkEditor->platformName, QStringLiteral("SVK_1"));
    QCOMPARE(svkEditor->getToken(false), &svk);

    TmzSecureToken tmz;
    std::unique_ptr<TmzDebugTokenWidget> tmzEditor(
        Tavrin::createTamzelTokenWidget(&tmz, QStringLiteral("tmz.bin"), QStringLiteral("TMZ_1")));
    QCOMPARE(tmzEditor->fileName, QStringLiteral("tmz.bin"));
    QCOMPARE(tmzEditor->platformName, QStringLiteral("TMZ_1"));
    QCOMPARE(tmzEditor->getToken(false), &tmz);

    // A null token is taken without a crash.
    std::unique_ptr<SvkDebugTokenWidget> empty(Tavrin::createSorvikTokenWidget(nullptr, QString(), QString()));
    QCOMPARE(empty->getToken(true), nullptr);
    std::unique_ptr<TmzDebugTokenWidget> emptyTmz(Tavrin::createTamzelTokenWidget(nullptr, QString(), QString()));
    QCOMPARE(emptyTmz->getToken(true), nullptr);
}

void TestFactory::versionTexts()
{
    QCOMPARE(QByteArray(TavrinLib::getVersion()), QByteArray("1.0.0.0"));
    QCOMPARE(TavrinLib_getVersion(), TavrinLib::getVersion());
    QCOMPARE(QByteArray(TavrinLib::getBuildDate()), QByteArray("Thursday August 09th 2018, 11:53:45 UTC"));
    QCOMPARE(TavrinLib_getBuildDate(), TavrinLib::getBuildDate());
}

QTEST_MAIN(TestFactory)
#include "tst_factory.moc"
