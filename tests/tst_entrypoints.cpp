#include "SimplifiedTeePolicyTokenWidget.h"
#include "SvkDebugTokenManifestExtensionWidget.h"
#include "SvkDebugTokenWidget.h"
#include "SvkSecureToken.h"
#include "TmzDebugTokenWidget.h"
#include "TmzSecureToken.h"
#include "TokenModelBuilder.h"

#include <QPointer>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

QStandardItemModel* treeNamed(const QString& top, const QString& child)
{
    auto* model = new QStandardItemModel;
    if (top.isNull())
        return model;
    auto* topItem = new QStandardItem(top);
    model->appendRow(topItem);
    if (!child.isNull())
        topItem->appendRow(new QStandardItem(child));
    return model;
}

} // namespace

class TestEntryPoints : public QObject
{
    Q_OBJECT

private slots:
    void teeSetModelCheck_data();
    void teeSetModelCheck();
    void teeOwnership();
    void teeMembers();
    void debugTokenPartsHandedOn();
};

void TestEntryPoints::teeSetModelCheck_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("child");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("tokens/token") << "tokens" << "token" << true;
    QTest::newRow("child missing") << "tokens" << QString() << false;
    QTest::newRow("child misnamed") << "tokens" << "tok" << false;
    QTest::newRow("top misnamed") << "token" << "token" << false;
    QTest::newRow("case matters") << "Tokens" << "token" << false;
    QTest::newRow("empty model") << QString() << QString() << false;
}

void TestEntryPoints::teeSetModelCheck()
{
    QFETCH(QString, top);
    QFETCH(QString, child);
    QFETCH(bool, accepted);

    QPointer<QStandardItemModel> model = treeNamed(top, child);
    {
        SimplifiedTeePolicyTokenWidget editor;
        editor.setModel(model);
        QCOMPARE(editor.getModel(false), accepted ? model.data() : nullptr);
        QCOMPARE(editor.getModel(true), accepted ? model.data() : nullptr);
    }
    // An accepted model went with the editor; a rejected one is still ours.
    QCOMPARE(model.isNull(), accepted);
    delete model.data();
}

void TestEntryPoints::teeOwnership()
{
    SimplifiedTeePolicyTokenWidget editor;
    editor.setModel(nullptr);
    QCOMPARE(editor.getModel(true), nullptr);

    QPointer<QStandardItemModel> first = treeNamed(QStringLiteral("tokens"), QStringLiteral("token"));
    editor.setModel(first);
    editor.setModel(first); // the same model again is kept, not deleted
    QVERIFY(!first.isNull());
    QCOMPARE(editor.getModel(false), first.data());

    // A model replaced by a later one is not deleted: the host may still hold it.
    QPointer<QStandardItemModel> second = treeNamed(QStringLiteral("tokens"), QStringLiteral("token"));
    editor.setModel(second);
    QVERIFY(!first.isNull());
    QCOMPARE(editor.getModel(false), second.data());
    delete first.data();

    // A rejected model leaves the editor without one and stays the caller's.
    std::unique_ptr<QStandardItemModel> rejected(treeNamed(QStringLiteral("other"), QString()));
    editor.setModel(rejected.get());
    QVERIFY(!second.isNull());
    QCOMPARE(editor.getModel(false), nullptr);
    delete second.data();
}

void TestEntryPoints::teeMembers()
{
    SimplifiedTeePolicyTokenWidget editor;
    QVERIFY(editor.getFileName().isEmpty());
    QVERIFY(!editor.getAntiCloning());
    editor.setFileName(QStringLiteral("tee.xml"));
    editor.setPlatformName(QStringLiteral("P1"));
    editor.setAntiCloning(true);
    editor.setSettings(nullptr);
    editor.setAPI(nullptr);
    QCOMPARE(editor.getFileName(), QStringLiteral("tee.xml"));
    QCOMPARE(editor.getPlatformName(), QStringLiteral("P1"));
    QVERIFY(editor.getAntiCloning());
    QVERIFY(editor.getPolicyVersion().isEmpty());
}

void TestEntryPoints::debugTokenPartsHandedOn()
{
    SvkSecureToken token;
    SvkSecureTokenManifestExtension* extension = token.manifestExtension;
    SvkSecureTokenPayload* payload = token.payload;

    SvkDebugTokenWidget editor;
    editor.setToken(&token);
    QCOMPARE(editor.getSvkDebugTokenManifestExtensionWidget()->getManifestExtension(), extension);
    QCOMPARE(editor.getToken(true), &token);
    // Saving hands the same parts back; the host keeps owning them.
    QCOMPARE(token.manifestExtension, extension);
    QCOMPARE(token.payload, payload);

    editor.setToken(nullptr);
    QCOMPARE(editor.getSvkDebugTokenManifestExtensionWidget()->getManifestExtension(), nullptr);
    editor.saveToToken();
    editor.loadUiFromToken();

    TmzSecureToken tmz;
    TmzDebugTokenWidget tmzEditor;
    tmzEditor.setToken(&tmz);
    QCOMPARE(tmzEditor.getToken(true), &tmz);
    QCOMPARE(tmz.manifestExtension != nullptr, true);
}

QTEST_MAIN(TestEntryPoints)
#include "tst_entrypoints.moc"
