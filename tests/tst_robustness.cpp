// Every OEM token editor against hostile models (each node and each value
// cell of its fixture removed in turn) and the untouched round trip; the
// debug token editors of both families against spoilt token objects, and
// their untouched round trip.

#include "DebugTokenCases.h"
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
Q_DECLARE_METATYPE(DebugTokenCases::Spoil)

namespace {

// Opens, saves and closes the spoilt debug token; the save changes exactly
// @p p_kChanged, and the editor's own deletion changes nothing of the host's.
void checkDebugToken(const QString& p_sFamily, DebugTokenCases::Spoil p_eSpoil, const QStringList& p_kChanged,
                     int p_nPartIdTabs, int p_nKnobTabs, quint32 p_nKnobCount)
{
    const DebugTokenCases::Outcome outcome = DebugTokenCases::openAndSave(p_sFamily, p_eSpoil);
    QVERIFY(outcome.tokenReturned);
    QVERIFY2(outcome.unexpectedModals.isEmpty(), qPrintable(outcome.unexpectedModals.join(QLatin1Char(','))));
    QVERIFY2(outcome.changed == p_kChanged,
             qPrintable(outcome.changes.isEmpty() ? QStringLiteral("nothing changed") : outcome.changes.join(QLatin1Char('\n'))));
    QVERIFY2(outcome.changedByDelete.isEmpty(), qPrintable(outcome.changedByDelete.join(QLatin1Char(','))));
    QCOMPARE(outcome.partIdTabs, p_nPartIdTabs);
    QCOMPARE(outcome.knobTabs, p_nKnobTabs);
    QVERIFY(outcome.knobsHandedOnce);
    QCOMPARE(outcome.knobCount, p_nKnobCount);
}

} // namespace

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
    void debugTokens_data();
    void debugTokens();
    void debugTokenRoundTrip_data();
    void debugTokenRoundTrip();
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
    const bool owned = owns(editor, model);

    ModalDriver driver;
    QWidget* widget = editor.open(model);
    QVERIFY(widget != nullptr);
    editor.save(widget);
    const QStringList changed = before.changedCells(ModelSnapshot(model));
    for (const QString& cell : changed)
        QVERIFY2(mayWrite(editor, cell), qPrintable(QStringLiteral("wrote ") + cell));
    QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join(QLatin1Char(','))));
    delete widget;
    QCOMPARE(model.isNull(), owned);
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
    const bool owned = owns(editor, model);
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
    if (!owned)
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

void TestRobustness::debugTokens_data()
{
    using Spoil = DebugTokenCases::Spoil;
    QTest::addColumn<QString>("family");
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<int>("partIdTabs");
    QTest::addColumn<int>("knobTabs");
    QTest::addColumn<quint32>("knobCount"); // after the save
    const QStringList nothing;
    const QStringList partIds = {QStringLiteral("manifestExtension.partIds")};
    const QStringList knobCount = {QStringLiteral("payload.knobCount")};
    // The full token holds three part IDs and four knobs.
    for (const char* family : {"Svk", "Tmz"}) {
        const QString name = QString::fromLatin1(family);
        QTest::addRow("%s, no manifest extension", family) << name << Spoil::NullManifestExtension << nothing << 0 << 4 << 4u;
        QTest::addRow("%s, no payload", family) << name << Spoil::NullPayload << nothing << 3 << 0 << 0u;
        // The save lists the part IDs of the tabs: the hole goes.
        QTest::addRow("%s, null part ID", family) << name << Spoil::NullPartId << partIds << 3 << 4 << 4u;
        // One tab per object, so that no tab's stale form overwrites another's edit.
        QTest::addRow("%s, duplicate part ID", family) << name << Spoil::DuplicatePartId << partIds << 3 << 4 << 4u;
        QTest::addRow("%s, no part IDs", family) << name << Spoil::NoPartIds << nothing << 0 << 4 << 4u;
        QTest::addRow("%s, null knob", family) << name << Spoil::NullKnob << knobCount << 3 << 4 << 4u;
        QTest::addRow("%s, duplicate knob", family) << name << Spoil::DuplicateKnob << knobCount << 3 << 4 << 4u;
        QTest::addRow("%s, no knobs", family) << name << Spoil::NoKnobs << nothing << 3 << 0 << 0u;
        QTest::addRow("%s, knob count below the list", family) << name << Spoil::KnobCountBelow << knobCount << 3 << 4 << 4u;
    }
}

void TestRobustness::debugTokens()
{
    QFETCH(QString, family);
    QFETCH(DebugTokenCases::Spoil, spoil);
    QFETCH(QStringList, changed);
    QFETCH(int, partIdTabs);
    QFETCH(int, knobTabs);
    QFETCH(quint32, knobCount);
    checkDebugToken(family, spoil, changed, partIdTabs, knobTabs, knobCount);
}

void TestRobustness::debugTokenRoundTrip_data()
{
    using Spoil = DebugTokenCases::Spoil;
    QTest::addColumn<QString>("family");
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<QStringList>("changed");
    for (const char* family : {"Svk", "Tmz"}) {
        const QString name = QString::fromLatin1(family);
        QTest::addRow("%s", family) << name << Spoil::None << QStringList();
        // The one rewrite: the knob count becomes the list's length.
        QTest::addRow("%s, knob count above the list", family)
            << name << Spoil::KnobCountAbove << QStringList{QStringLiteral("payload.knobCount")};
    }
}

void TestRobustness::debugTokenRoundTrip()
{
    QFETCH(QString, family);
    QFETCH(DebugTokenCases::Spoil, spoil);
    QFETCH(QStringList, changed);
    checkDebugToken(family, spoil, changed, 3, 4, 4u);
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
