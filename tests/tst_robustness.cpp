// Every OEM token editor against hostile models (each node and each value
// cell of its fixture removed in turn) and the untouched round trip.

#include "EditorCases.h"
#include "ModalDriver.h"
#include "ModelSnapshot.h"
#include "TokenModelBuilder.h"

#include <QPointer>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(EditorCase)

class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    void hostileModels_data();
    void hostileModels();
    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
};

void TestRobustness::hostileModels_data()
{
    QTest::addColumn<EditorCase>("editor");
    QTest::addColumn<int>("drop"); // index into the fixture's paths; -1: no token node at all
    for (const EditorCase& editor : editorCases()) {
        QTest::addRow("%s, no token node", qPrintable(editor.name)) << editor << -1;
        std::unique_ptr<QStandardItemModel> model(editor.fixture());
        const QList<TokenModelBuilder::NodePath> paths = TokenModelBuilder::paths(model.get());
        for (int i = 0; i < paths.size(); ++i)
            QTest::addRow("%s, without %s", qPrintable(editor.name), qPrintable(paths[i].toString())) << editor << i;
    }
}

void TestRobustness::hostileModels()
{
    QFETCH(EditorCase, editor);
    QFETCH(int, drop);

    QPointer<QStandardItemModel> model = editor.fixture();
    if (drop < 0)
        model->item(0, 0)->removeRows(0, model->item(0, 0)->rowCount());
    else
        QVERIFY(TokenModelBuilder::drop(model, TokenModelBuilder::paths(model).at(drop)));
    const ModelSnapshot before(model);

    ModalDriver driver;
    QWidget* widget = editor.open(model);
    QVERIFY(widget != nullptr);
    editor.save(widget);
    const QStringList changed = before.changedCells(ModelSnapshot(model));
    for (const QString& cell : changed)
        QVERIFY2(mayWrite(editor, cell), qPrintable(QStringLiteral("wrote ") + cell));
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1Char(','))));
    delete widget;
    QCOMPARE(model.isNull(), editor.ownsModel);
    delete model.data();
}

void TestRobustness::untouchedRoundTrip_data()
{
    QTest::addColumn<EditorCase>("editor");
    for (const EditorCase& editor : editorCases())
        QTest::newRow(qPrintable(editor.name)) << editor;
}

void TestRobustness::untouchedRoundTrip()
{
    QFETCH(EditorCase, editor);

    QStandardItemModel* model = editor.fixture();
    const ModelSnapshot before(model);
    ModalDriver driver;
    std::unique_ptr<QWidget> widget(editor.open(model));
    editor.save(widget.get());
    QStringList changed = before.changedCells(ModelSnapshot(model));
    QStringList expected = editor.roundTripRewrites;
    changed.sort();
    expected.sort();
    if (changed != expected)
        qWarning().noquote() << before.diff(ModelSnapshot(model)).join(QLatin1Char('\n'));
    QCOMPARE(changed, expected);
    widget.reset();
    if (!editor.ownsModel)
        delete model;
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
