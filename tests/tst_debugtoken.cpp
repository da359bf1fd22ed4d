// The debug token editors of both families over the host's token objects,
// and their payload editors.
#include "DebugFamilies.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

struct KnobState
{
    QString name;
    quint32 id;
    bool activated;
    quint32 data;
    bool operator==(const KnobState& other) const
    {
        return name == other.name && id == other.id && activated == other.activated && data == other.data;
    }
};

template <typename F>
std::unique_ptr<typename F::Token> makeToken()
{
    using PartId = typename F::PartId;
    using Knob = typename F::Knob;
    auto token = std::make_unique<typename F::Token>();
    token->manifestExtension->tokenType = 3;
    token->manifestExtension->extensionFlags = 0x81;
    token->manifestExtension->expiration = -5;
    token->manifestExtension->manufacturingLot = 77;
    for (unsigned char n = 1; n <= 2; ++n) {
        auto* partId = new PartId;
        std::memset(partId->partId, n, sizeof partId->partId);
        SecureTokenBytes::fromNumber(n * 0x1000u, partId->nonce);
        SecureTokenBytes::fromNumber(n * 0x2000u, partId->timeBase);
        token->manifestExtension->addPartId(partId);
    }
    const char* names[] = {"Orvex Unlock", "QEL Elements", "Orvex Unlock"};
    for (quint32 n = 0; n < 3; ++n) {
        auto* knob = new Knob;
        knob->knobName = QString::fromLatin1(names[n]);
        SecureTokenBytes::fromNumber(0x6E2D0001u + n, knob->knobId);
        SecureTokenBytes::fromNumber(0x11111111u * (n + 1), knob->knobData);
        knob->activated = n != 1;
        token->payload->addKnob(knob);
    }
    token->payload->knobCount = 9; // what the host read; a save writes the number of tabs
    return token;
}

template <typename Knob>
QList<KnobState> knobStates(const QList<Knob*>& knobs)
{
    QList<KnobState> states;
    for (const Knob* knob : knobs)
        states << KnobState{knob->knobName, SecureTokenBytes::toNumber(knob->knobId), knob->activated,
                            SecureTokenBytes::toNumber(knob->knobData)};
    return states;
}

template <typename PartId>
QByteArray partIdBytes(const QList<PartId*>& partIds)
{
    QByteArray bytes;
    for (const PartId* partId : partIds) {
        bytes.append(reinterpret_cast<const char*>(partId->partId), sizeof partId->partId);
        bytes.append(reinterpret_cast<const char*>(partId->nonce), sizeof partId->nonce);
        bytes.append(reinterpret_cast<const char*>(partId->timeBase), sizeof partId->timeBase);
    }
    return bytes;
}

// Edits the knob tab @p index as a user would.
void editKnob(QWidget* editor, int index, bool activated, const QString& value)
{
    auto* tabs = editor->findChild<QTabWidget*>(QStringLiteral("tabWidget_Knobs"));
    QWidget* page = tabs->widget(index);
    page->findChild<QGroupBox*>(QStringLiteral("groupBox_Activated"))->setChecked(activated);
    page->findChild<QLineEdit*>(QStringLiteral("lineEdit_Value"))->setText(value);
}

template <typename F>
void checkGetToken()
{
    using Knob = typename F::Knob;
    auto token = makeToken<F>();
    auto* extension = token->manifestExtension;
    auto* payload = token->payload;
    const auto partIds = extension->partIds;
    const QByteArray partIdsBefore = partIdBytes(partIds);
    const QList<Knob*> knobs = payload->knobList;
    QList<KnobState> expected = knobStates(knobs);

    auto editor = std::make_unique<typename F::TokenEditor>();
    editor->setToken(token.get());
    auto* tabs = editor->template findChild<QTabWidget*>(QStringLiteral("tabWidget_Knobs"));
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(1), QStringLiteral("QEL Elements"));

    editKnob(editor.get(), 0, false, QStringLiteral("5"));
    editKnob(editor.get(), 1, true, QStringLiteral("0000000A"));

    // Without save nothing reaches the token.
    QCOMPARE(editor->getToken(false), token.get());
    QCOMPARE(knobStates(knobs), expected);
    QCOMPARE(payload->knobCount, 9u);
    QVERIFY(payload->updatedKnobs.isEmpty());

    QCOMPARE(editor->getToken(true), token.get());
    expected[0].activated = false;
    expected[0].data = 5;
    expected[1].activated = true;
    expected[1].data = 0xA;
    QCOMPARE(token->manifestExtension, extension);
    QCOMPARE(token->payload, payload);
    QCOMPARE(extension->tokenType, 3u);
    QCOMPARE(extension->extensionFlags, 0x81u);
    QCOMPARE(extension->expiration, -5);
    QCOMPARE(extension->manufacturingLot, 77u);
    QCOMPARE(extension->partIds, partIds);
    QCOMPARE(partIdBytes(extension->partIds), partIdsBefore);
    QCOMPARE(payload->knobList, knobs);
    QCOMPARE(knobStates(knobs), expected);
    QCOMPARE(payload->updatedKnobs, knobs);
    QCOMPARE(payload->knobCount, 3u);

    // Deleting the editor leaves every host object alive and intact.
    editor.reset();
    QCOMPARE(knobStates(token->payload->knobList), expected);
    QCOMPARE(partIdBytes(token->manifestExtension->partIds), partIdsBefore);
}

template <typename F>
void checkPayloadSave()
{
    using Knob = typename F::Knob;
    auto token = makeToken<F>();
    auto* payload = token->payload;
    const QList<Knob*> knobs = payload->knobList;
    knobs.at(2)->knobName = QStringLiteral("R&D unlock"); // shown as it is, no shortcut made of "&"
    // A hole in the host's list gets no tab and is never handed back.
    payload->knobList.insert(1, nullptr);

    typename F::PayloadEditor editor;
    editor.setPayload(payload);
    editor.loadUiFromToken(); // a reload replaces the tabs, it does not add to them
    auto* tabs = editor.template findChild<QTabWidget*>(QStringLiteral("tabWidget_Knobs"));
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), knobs.at(0)->knobName);
    QCOMPARE(tabs->tabText(2), QStringLiteral("R&&D unlock"));

    QCOMPARE(editor.getPayload(), payload);
    QCOMPARE(payload->updatedKnobs, knobs);
    QCOMPARE(payload->knobCount, 3u);

    // A payload without knobs, and none at all.
    auto empty = std::make_unique<typename F::Payload>();
    empty->knobCount = 4;
    editor.setPayload(empty.get());
    QCOMPARE(tabs->count(), 0);
    QCOMPARE(editor.getPayload(), empty.get());
    QCOMPARE(empty->knobCount, 0u);
    QVERIFY(empty->updatedKnobs.isEmpty());
    editor.setPayload(nullptr);
    QCOMPARE(editor.getPayload(), nullptr);
}

} // namespace

class TestDebugToken : public QObject
{
    Q_OBJECT

private slots:
    void getTokenWritesBack();
    void payloadSaveOrder();
    void withoutToken();
    void forms_data();
    void forms();
};

void TestDebugToken::getTokenWritesBack()
{
    checkGetToken<DebugFamilies::Svk>();
    if (QTest::currentTestFailed())
        return;
    checkGetToken<DebugFamilies::Tmz>();
}

void TestDebugToken::payloadSaveOrder()
{
    checkPayloadSave<DebugFamilies::Svk>();
    if (QTest::currentTestFailed())
        return;
    checkPayloadSave<DebugFamilies::Tmz>();
}

void TestDebugToken::withoutToken()
{
    SvkDebugTokenWidget editor;
    QCOMPARE(editor.getToken(true), nullptr);

    auto first = makeToken<DebugFamilies::Svk>();
    auto second = makeToken<DebugFamilies::Svk>();
    delete second->payload->knobList.takeLast();
    editor.setToken(first.get());
    editor.setToken(second.get());
    auto* tabs = editor.findChild<QTabWidget*>(QStringLiteral("tabWidget_Knobs"));
    QCOMPARE(tabs->count(), 2);
    editor.setToken(nullptr);
    QCOMPARE(tabs->count(), 0);
    QCOMPARE(editor.getToken(true), nullptr);
    QVERIFY(first->payload->updatedKnobs.isEmpty());
    QVERIFY(second->payload->updatedKnobs.isEmpty());
}

void TestDebugToken::forms_data()
{
    QTest::addColumn<bool>("tamzel");
    QTest::addColumn<QSize>("editorSize");
    QTest::addColumn<QSize>("payloadSize");
    QTest::newRow("Sorvik") << false << QSize(500, 92) << QSize(300, 49);
    QTest::newRow("Tamzel") << true << QSize(500, 102) << QSize(300, 58);
}

void TestDebugToken::forms()
{
    QFETCH(bool, tamzel);
    QFETCH(QSize, editorSize);
    QFETCH(QSize, payloadSize);

    std::unique_ptr<QWidget> editor;
    std::unique_ptr<QWidget> payload;
    if (tamzel) {
        editor.reset(new TmzDebugTokenWidget);
        payload.reset(new TmzDebugTokenPayloadWidget);
    } else {
        editor.reset(new SvkDebugTokenWidget);
        payload.reset(new SvkDebugTokenPayloadWidget);
    }
    QCOMPARE(editor->objectName(), QString::fromLatin1(tamzel ? "TmzDebugTokenWidget" : "SvkDebugTokenWidget"));
    QCOMPARE(editor->size(), editorSize);
    QCOMPARE(payload->size(), payloadSize);
    QCOMPARE(editor->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("label_ManifestExtension"))->text(),
             QStringLiteral("Manifest Extension:"));
    QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("label_Payload"))->text(), QStringLiteral("Payload:"));
    QVERIFY(editor->findChild<QWidget*>(QStringLiteral("widget_ManifestExtension")) != nullptr);
    QWidget* inner = editor->findChild<QWidget*>(QStringLiteral("widget_Payload"));
    QVERIFY(inner != nullptr);
    QCOMPARE(inner->metaObject()->className(),
             tamzel ? "TmzDebugTokenPayloadWidget" : "SvkDebugTokenPayloadWidget");
    QCOMPARE(payload->findChild<QLabel*>(QStringLiteral("label_Knobs"))->text(), QStringLiteral("Knobs:"));
}

QTEST_MAIN(TestDebugToken)
#include "tst_debugtoken.moc"
