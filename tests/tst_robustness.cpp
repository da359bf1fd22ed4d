// Every OEM token editor against hostile models (each node and each value
// cell of its fixture removed in turn) and the untouched round trip.

#include "EditorCases.h"
#include "HostileModels.h"
#include "ModalDriver.h"
#include "ModelSnapshot.h"

#include <QPointer>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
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
    void editThenSave_data();
    void editThenSave();
};

void TestRobustness::hostileModels_data()
{
    QTest::addColumn<EditorCase>("editor");
    QTest::addColumn<HostileModel>("hostile");
    for (const EditorCase& editor : editorCases()) {
        for (const HostileModel& hostile : HostileModel::variants(editor.fixture, {HostileModel::NoTokenNode}))
            QTest::addRow("%s, %s", qPrintable(editor.name), qPrintable(hostile.name)) << editor << hostile;
    }
}

void TestRobustness::hostileModels()
{
    QFETCH(EditorCase, editor);
    QFETCH(HostileModel, hostile);

    QPointer<QStandardItemModel> model = hostile.make(editor.fixture);
    QVERIFY(model != nullptr);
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

namespace {

// Opens @p editor on a fresh fixture, lets @p edit work on it, saves, and
// checks that exactly the round trip's rewrites and @p written changed,
// holding the texts @p written gives.
void checkSave(const EditorCase& editor, const std::function<void(QWidget*)>& edit,
               const QMap<QString, QString>& written)
{
    QStandardItemModel* model = editor.fixture();
    const ModelSnapshot before(model);
    ModalDriver driver;
    std::unique_ptr<QWidget> widget(editor.open(model));
    if (edit) {
        edit(widget.get());
        // Nothing is written before the host asks for the token.
        QCOMPARE(before.diff(ModelSnapshot(model)), QStringList());
    }
    editor.save(widget.get());
    const ModelSnapshot after(model);
    QStringList changed = before.changedCells(after);
    QStringList expected = editor.roundTripRewrites + written.keys();
    changed.sort();
    expected.sort();
    if (changed != expected)
        qWarning().noquote() << before.diff(after).join(QLatin1Char('\n'));
    QCOMPARE(changed, expected);
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        QCOMPARE(after.text(it.key()), it.value());
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1Char(','))));
    widget.reset();
    if (!editor.ownsModel)
        delete model;
}

} // namespace

void TestRobustness::untouchedRoundTrip_data()
{
    QTest::addColumn<EditorCase>("editor");
    for (const EditorCase& editor : editorCases())
        QTest::newRow(qPrintable(editor.name)) << editor;
}

void TestRobustness::untouchedRoundTrip()
{
    QFETCH(EditorCase, editor);
    checkSave(editor, nullptr, {});
}

void TestRobustness::editThenSave_data()
{
    QTest::addColumn<EditorCase>("editor");
    for (const EditorCase& editor : editorCases()) {
        if (editor.edit)
            QTest::newRow(qPrintable(editor.name)) << editor;
    }
}

void TestRobustness::editThenSave()
{
    QFETCH(EditorCase, editor);
    checkSave(editor, editor.edit, editor.editedCells);
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
