// The bulk loads of the tab editors (custom OEM data, TEE policy, both debug
// families) add and clear their tabs as one batch. Each case runs twice, once
// with every batch going tab by tab as the loads went before batches, and
// compares what a user and a host see afterwards: the tabs with their titles,
// order, current tab, close buttons, icons and the tab scrolled into view,
// the pixels of the whole editor, the keyboard focus, the last value of the
// signals a host can connect to, and the token saved.

#include "CustomOemDataTokenWidget.h"
#include "DebugFamilies.h"
#include "DebugTokenSnapshot.h"
#include "ModelSnapshot.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "TabBatch.h"
#include "TeeTokenBuilder.h"
#include "TokenModelBuilder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Where the keyboard focus is when the host reloads the editor: nowhere in
// particular, on a named field outside the tabs, in the current page of a
// named tab widget, or on its tab bar.
enum class Focus { None, Field, Page, TabBar };

struct Scenario
{
    bool shownFirst;   // shown before the first load, or loaded first as the factory does
    bool reload;       // loaded again while shown
    Focus focus;       // where the focus is before the reload
    QString focusName; // the field or tab widget that Focus names
};

// One editor under test: how it is built, loaded, reloaded and saved.
struct EditorCase
{
    std::function<QWidget*()> create;
    std::function<void(QWidget*)> load;
    std::function<void(QWidget*)> reload;
    std::function<QStringList(QWidget*)> save;
    QStringList tabWidgets; // object names of the top tab widgets
    // The tab that the editor's load leaves current in a tab widget of n tabs
    // (by its object name), as the editor's behaviour names it.
    std::function<int(const QString&, int)> current;
};

QString hashOf(const QImage& p_kImage)
{
    const QImage image = p_kImage.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(reinterpret_cast<const char*>(image.constBits()), static_cast<int>(image.sizeInBytes()));
    return QString::fromLatin1(hash.result().toHex().left(12));
}

QString rectText(const QRect& p_kRect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(p_kRect.x()).arg(p_kRect.y()).arg(p_kRect.width()).arg(p_kRect.height());
}

// Where @p p_pkWidget sits below @p p_pkRoot: object names, and the tab index
// of every page on the way.
QString pathOf(const QWidget* p_pkWidget, const QWidget* p_pkRoot)
{
    if (p_pkWidget == nullptr)
        return QStringLiteral("<none>");
    QStringList parts;
    for (const QWidget* w = p_pkWidget; w != nullptr && w != p_pkRoot; w = w->parentWidget()) {
        const auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget());
        const auto* tabs = stack != nullptr ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs != nullptr)
            parts.prepend(QStringLiteral("%1[%2]").arg(tabs->objectName()).arg(tabs->indexOf(const_cast<QWidget*>(w))));
        else if (!w->objectName().isEmpty())
            parts.prepend(w->objectName());
        else
            parts.prepend(QString::fromLatin1(w->metaObject()->className()));
    }
    return parts.join(QLatin1Char('/'));
}

// Every tab widget below @p p_pkEditor whose current tab is not the one @p p_kCurrent names.
QStringList wrongCurrentTabs(const QWidget* p_pkEditor, const std::function<int(const QString&, int)>& p_kCurrent)
{
    QStringList wrong;
    for (const QTabWidget* tabs : p_pkEditor->findChildren<QTabWidget*>()) {
        const int expected = p_kCurrent(tabs->objectName(), tabs->count());
        if (tabs->currentIndex() != expected)
            wrong << QStringLiteral("%1 (%2 tabs): current %3, not %4")
                         .arg(pathOf(tabs, p_pkEditor))
                         .arg(tabs->count())
                         .arg(tabs->currentIndex())
                         .arg(expected);
    }
    return wrong;
}

// What a user sees of @p p_pkTabs and of every tab widget inside its pages.
void describe(const QTabWidget* p_pkTabs, const QString& p_sName, QStringList& p_kLines)
{
    const QTabBar* bar = p_pkTabs->tabBar();
    p_kLines << QStringLiteral("%1: count %2 current %3 visible %4 hidden %5 closable %6 movable %7 bar %8")
                    .arg(p_sName)
                    .arg(p_pkTabs->count())
                    .arg(p_pkTabs->currentIndex())
                    .arg(p_pkTabs->isVisible())
                    .arg(p_pkTabs->isHidden())
                    .arg(p_pkTabs->tabsClosable())
                    .arg(p_pkTabs->isMovable())
                    .arg(bar->isVisible() ? rectText(bar->geometry()) : QStringLiteral("-"));
    int scrollButton = 0;
    for (const QToolButton* button : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        // A hidden scroll arrow keeps whatever enabled state it last had; Qt sets it anew as it shows it.
        p_kLines << QStringLiteral("%1: scroll button %2 %3")
                        .arg(p_sName)
                        .arg(scrollButton++)
                        .arg(button->isVisible() ? QStringLiteral("enabled %1").arg(button->isEnabled())
                                                 : QStringLiteral("hidden"));
    for (int i = 0; i < p_pkTabs->count(); ++i) {
        const QWidget* close = bar->tabButton(i, QTabBar::RightSide);
        if (close == nullptr)
            close = bar->tabButton(i, QTabBar::LeftSide);
        const QIcon icon = p_pkTabs->tabIcon(i);
        p_kLines << QStringLiteral("%1[%2] \"%3\" icon %4 close %5 rect %6 page %7")
                        .arg(p_sName)
                        .arg(i)
                        .arg(p_pkTabs->tabText(i))
                        .arg(icon.isNull() ? QStringLiteral("-") : hashOf(icon.pixmap(QSize(10, 10)).toImage()))
                        .arg(close == nullptr ? QStringLiteral("-")
                                              : QStringLiteral("%1 %2").arg(close->isVisibleTo(bar)).arg(
                                                    bar->isVisible() ? rectText(close->geometry()) : QString()))
                        .arg(bar->isVisible() ? rectText(bar->tabRect(i)) : QStringLiteral("-"))
                        .arg(p_pkTabs->widget(i)->isVisible());
        const QList<QTabWidget*> inner = p_pkTabs->widget(i)->findChildren<QTabWidget*>();
        for (const QTabWidget* tabs : inner)
            describe(tabs, QStringLiteral("%1[%2]/%3").arg(p_sName).arg(i).arg(tabs->objectName()), p_kLines);
    }
}

QLineEdit* firstField(QWidget* p_pkPage)
{
    const QList<QLineEdit*> fields = p_pkPage->findChildren<QLineEdit*>();
    for (QLineEdit* field : fields)
        if (field->isVisible() && field->isEnabled())
            return field;
    return nullptr;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Everything the comparison looks at, after running @p p_kScenario on a new
// editor of @p p_kCase, with the batches on or going tab by tab.
struct Outcome
{
    QStringList lines;
    QImage pixels;
    QStringList wrongCurrent;
};

Outcome run(const EditorCase& p_kCase, const Scenario& p_kScenario, bool p_bOneByOne)
{
    TabBatch::setOneByOne(p_bOneByOne);
    Outcome outcome;
    std::unique_ptr<QWidget> editor(p_kCase.create());
    editor->resize(760, 560);
    const auto showEditor = [&] {
        editor->show();
        QApplication::setActiveWindow(editor.get());
        if (!QTest::qWaitForWindowActive(editor.get()))
            qWarning("the editor's window did not become active");
        settle();
    };
    if (p_kScenario.shownFirst)
        showEditor();
    p_kCase.load(editor.get());
    if (!p_kScenario.shownFirst)
        showEditor();
    settle();

    // The last value of every currentChanged and of the application's focus change.
    QList<std::shared_ptr<QSignalSpy>> spies;
    QList<QTabWidget*> allTabs = editor->findChildren<QTabWidget*>();
    for (QTabWidget* tabs : allTabs)
        spies << std::make_shared<QSignalSpy>(tabs, &QTabWidget::currentChanged);
    QSignalSpy focusSpy(qApp, &QApplication::focusChanged);

    if (p_kScenario.reload) {
        auto* tabs = editor->findChild<QTabWidget*>(p_kScenario.focusName);
        switch (p_kScenario.focus) {
        case Focus::None:
            break;
        case Focus::Field:
            if (auto* field = editor->findChild<QLineEdit*>(p_kScenario.focusName))
                field->setFocus(Qt::OtherFocusReason);
            break;
        case Focus::Page:
            if (tabs != nullptr && tabs->currentWidget() != nullptr)
                if (QLineEdit* field = firstField(tabs->currentWidget()))
                    field->setFocus(Qt::OtherFocusReason);
            break;
        case Focus::TabBar:
            if (tabs != nullptr)
                tabs->tabBar()->setFocus(Qt::OtherFocusReason);
            break;
        }
        settle();
        outcome.lines << QStringLiteral("focus before %1").arg(pathOf(QApplication::focusWidget(), editor.get()));
        for (auto& spy : spies)
            spy->clear();
        focusSpy.clear();
        p_kCase.reload(editor.get());
        settle();
    }

    for (const QString& name : p_kCase.tabWidgets)
        describe(editor->findChild<QTabWidget*>(name), name, outcome.lines);
    outcome.lines << QStringLiteral("focus %1").arg(pathOf(QApplication::focusWidget(), editor.get()));
    if (!focusSpy.isEmpty())
        outcome.lines << QStringLiteral("focus changed last to %1")
                             .arg(pathOf(focusSpy.last().at(1).value<QWidget*>(), editor.get()));
    for (int i = 0; i < allTabs.size(); ++i) {
        // Tab widgets inside pages that a reload deleted have no last value to compare.
        if (!spies.at(i)->isEmpty() && p_kCase.tabWidgets.contains(allTabs.at(i)->objectName()))
            outcome.lines << QStringLiteral("%1 currentChanged last %2")
                                 .arg(allTabs.at(i)->objectName())
                                 .arg(spies.at(i)->last().at(0).toInt());
    }
    for (const QScrollArea* area : editor->findChildren<QScrollArea*>())
        outcome.lines << QStringLiteral("scroll area %1").arg(area->verticalScrollBar()->value());
    outcome.pixels = editor->grab().toImage();
    outcome.wrongCurrent = wrongCurrentTabs(editor.get(), p_kCase.current);
    outcome.lines << p_kCase.save(editor.get());
    editor.reset();
    settle();
    TabBatch::setOneByOne(false);
    return outcome;
}

void compareRuns(const EditorCase& p_kCase, const Scenario& p_kScenario)
{
    const Outcome oneByOne = run(p_kCase, p_kScenario, true);
    const Outcome batch = run(p_kCase, p_kScenario, false);
    // TAVRIN_DUMP=1 prints both outcomes side by side, to see where they part.
    if (qEnvironmentVariableIsSet("TAVRIN_DUMP"))
        for (int i = 0; i < qMax(batch.lines.size(), oneByOne.lines.size()); ++i)
            qDebug().noquote() << oneByOne.lines.value(i) << " | " << batch.lines.value(i);
    if (qEnvironmentVariableIsSet("TAVRIN_DUMP"))
        qDebug().noquote() << "pixels" << hashOf(oneByOne.pixels) << " | " << hashOf(batch.pixels);
    QCOMPARE(batch.lines, oneByOne.lines);
    QVERIFY2(batch.pixels == oneByOne.pixels, "the editor's pixels differ");
    QCOMPARE(batch.wrongCurrent, QStringList());
    QCOMPARE(oneByOne.wrongCurrent, QStringList());
}

// The scenarios of every editor, for a token of @p p_kSize: a load before
// the editor is shown (as the factory does), a load while shown, and a
// reload while shown with the focus nowhere, on a field outside the tabs, in
// a page of the tab widget @p p_sTabs and on its tab bar.
void addScenarios(const QList<int>& p_kSize, const QString& p_sField, const QString& p_sTabs)
{
    QStringList numbers;
    for (int n : p_kSize)
        numbers << QString::number(n);
    const QByteArray size = numbers.join(QLatin1String(" x ")).toLatin1();
    QTest::addRow("%s, loaded then shown", size.constData()) << p_kSize << Scenario{false, false, Focus::None, QString()};
    QTest::addRow("%s, loaded while shown", size.constData()) << p_kSize << Scenario{true, false, Focus::None, QString()};
    QTest::addRow("%s, reloaded", size.constData()) << p_kSize << Scenario{true, true, Focus::None, QString()};
    QTest::addRow("%s, reloaded, focus on a field", size.constData())
        << p_kSize << Scenario{true, true, Focus::Field, p_sField};
    QTest::addRow("%s, reloaded, focus in a page", size.constData())
        << p_kSize << Scenario{true, true, Focus::Page, p_sTabs};
    QTest::addRow("%s, reloaded, focus on the tab bar", size.constData())
        << p_kSize << Scenario{true, true, Focus::TabBar, p_sTabs};
}

// Custom OEM data: @p p_nSubgroups subgroups of @p p_nItems items, the last
// one with @p p_nLastItems.
std::unique_ptr<QStandardItemModel> customOemToken(int p_nSubgroups, int p_nItems, int p_nLastItems)
{
    TokenModelBuilder builder;
    builder.header(QStringLiteral("flags"), QStringLiteral("0"));
    for (int s = 0; s < p_nSubgroups; ++s) {
        QList<TokenModelBuilder::Item> items;
        const int count = s == p_nSubgroups - 1 ? p_nLastItems : p_nItems;
        for (int i = 0; i < count; ++i)
            items.append({QStringLiteral("item %1.%2").arg(s).arg(i), QStringLiteral("(h)%1").arg(i, 2, 16, QLatin1Char('0')),
                          QString::number(1 + i % 8)});
        builder.subgroup({QStringLiteral("Subgroup & %1").arg(s), items, QString::number(s % 3)});
    }
    return builder.build();
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

class tst_BulkLoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void customOem_data();
    void customOem();
    void teePolicy_data();
    void teePolicy();
    void debugToken_data();
    void debugToken();
};

void tst_BulkLoads::initTestCase()
{
    // A blinking text cursor would make two grabs of the same editor differ.
    QApplication::setCursorFlashTime(0);
}

void tst_BulkLoads::customOem_data()
{
    QTest::addColumn<QList<int>>("size"); // subgroups, items, items of the last subgroup
    QTest::addColumn<Scenario>("scenario");
    for (const QList<int>& size : QList<QList<int>>{{0, 0, 0}, {1, 1, 1}, {3, 2, 0}, {40, 3, 30}})
        addScenarios(size, QStringLiteral("lineEdit_CurrentVersion"), QStringLiteral("tabWidget_Subgroups"));
}

void tst_BulkLoads::customOem()
{
    QFETCH(QList<int>, size);
    QFETCH(Scenario, scenario);
    // Each run has its own token; the reload reads the same model again.
    std::unique_ptr<QStandardItemModel> model;
    EditorCase editor;
    editor.create = [&] {
        model = customOemToken(size.at(0), size.at(1), size.at(2));
        return new CustomOemDataTokenWidget;
    };
    editor.load = [&](QWidget* p_pkEditor) {
        auto* oem = static_cast<CustomOemDataTokenWidget*>(p_pkEditor);
        oem->setModel(model.get());
        oem->initWidget();
    };
    editor.reload = [](QWidget* p_pkEditor) { static_cast<CustomOemDataTokenWidget*>(p_pkEditor)->updateData(false); };
    editor.save = [&](QWidget* p_pkEditor) {
        const ModelSnapshot before(model.get());
        static_cast<CustomOemDataTokenWidget*>(p_pkEditor)->getModel(true);
        return QStringList() << before.diff(ModelSnapshot(model.get()));
    };
    editor.tabWidgets = QStringList{QStringLiteral("tabWidget_Subgroups")};
    // The last subgroup, and the last item of every subgroup.
    editor.current = [](const QString&, int p_nCount) { return p_nCount - 1; };
    compareRuns(editor, scenario);
}

void tst_BulkLoads::teePolicy_data()
{
    QTest::addColumn<QList<int>>("size"); // token profiles and boot-target profiles each
    QTest::addColumn<Scenario>("scenario");
    for (int profiles : {0, 1, 3, 40}) {
        addScenarios({profiles}, QStringLiteral("lineEdit_DefaultUserConfigFlags"),
                     QStringLiteral("tabWidget_TokenProfiles"));
        // The focus in a boot-target page, which the token profiles' reload passes.
        if (profiles > 0)
            QTest::addRow("%d, reloaded, focus in a boot-target page", profiles)
                << QList<int>{profiles} << Scenario{true, true, Focus::Page, QStringLiteral("tabWidget_BootTargetProfiles")};
    }
}

void tst_BulkLoads::teePolicy()
{
    QFETCH(QList<int>, size);
    QFETCH(Scenario, scenario);
    EditorCase editor;
    editor.create = [] { return new SimplifiedTeePolicyTokenWidget; };
    // The editor owns each token it accepts; the reload hands it a second one.
    QStandardItemModel* first = nullptr;
    editor.load = [&](QWidget* p_pkEditor) {
        first = TeeTokenBuilder::withProfiles(size.at(0));
        static_cast<SimplifiedTeePolicyTokenWidget*>(p_pkEditor)->setModel(first);
    };
    editor.reload = [&](QWidget* p_pkEditor) {
        static_cast<SimplifiedTeePolicyTokenWidget*>(p_pkEditor)->setModel(TeeTokenBuilder::withProfiles(size.at(0)));
        delete first;
        first = nullptr;
    };
    editor.save = [](QWidget* p_pkEditor) {
        QStandardItemModel* model = static_cast<SimplifiedTeePolicyTokenWidget*>(p_pkEditor)->getModel(false);
        const ModelSnapshot before(model);
        static_cast<SimplifiedTeePolicyTokenWidget*>(p_pkEditor)->getModel(true);
        return QStringList() << before.diff(ModelSnapshot(model));
    };
    editor.tabWidgets = QStringList{QStringLiteral("tabWidget_TokenProfiles"), QStringLiteral("tabWidget_BootTargetProfiles")};
    // The first profile of each kind; profile pages hold no tab widget.
    editor.current = [](const QString&, int p_nCount) { return p_nCount > 0 ? 0 : -1; };
    compareRuns(editor, scenario);
}

void tst_BulkLoads::debugToken_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QList<int>>("size"); // part IDs, knobs
    QTest::addColumn<Scenario>("scenario");
    for (const QString& family : {QStringLiteral("Svk"), QStringLiteral("Tmz")}) {
        for (const QList<int>& size : QList<QList<int>>{{0, 0}, {1, 1}, {3, 2}, {40, 30}}) {
            const QByteArray name = QStringLiteral("%1, %2 + %3").arg(family).arg(size.at(0)).arg(size.at(1)).toLatin1();
            const QList<QPair<QByteArray, Scenario>> scenarios = {
                {"loaded then shown", Scenario{false, false, Focus::None, QString()}},
                {"reloaded", Scenario{true, true, Focus::None, QString()}},
                {"reloaded, focus on a field", Scenario{true, true, Focus::Field, QStringLiteral("lineEdit_Flags")}},
                {"reloaded, focus in a part-ID page",
                 Scenario{true, true, Focus::Page, QStringLiteral("tabWidget_PartIds")}},
                {"reloaded, focus on the part-ID tab bar",
                 Scenario{true, true, Focus::TabBar, QStringLiteral("tabWidget_PartIds")}},
                {"reloaded, focus in a knob page", Scenario{true, true, Focus::Page, QStringLiteral("tabWidget_Knobs")}},
            };
            for (const auto& scenario : scenarios)
                QTest::addRow("%s, %s", name.constData(), scenario.first.constData())
                    << family << size << scenario.second;
        }
    }
}

void tst_BulkLoads::debugToken()
{
    QFETCH(QString, family);
    QFETCH(QList<int>, size);
    QFETCH(Scenario, scenario);
    DebugFamilies::withFamily(family, [&](auto p_kFamily) {
        using Family = decltype(p_kFamily);
        using Token = typename Family::Token;
        using TokenEditor = typename Family::TokenEditor;
        // One token for both runs: the snapshots name its objects by address.
        const auto token = DebugFamilies::numberedToken<Family>(size.at(0), size.at(1));
        EditorCase editor;
        editor.create = [&]() -> QWidget* { return Family::open(token.get()); };
        editor.load = [](QWidget*) {};
        editor.reload = [](QWidget* p_pkEditor) { static_cast<TokenEditor*>(p_pkEditor)->loadUiFromToken(); };
        editor.save = [&](QWidget* p_pkEditor) {
            static_cast<TokenEditor*>(p_pkEditor)->getToken(true);
            return DebugTokenSnapshot(static_cast<const Token*>(token.get())).diff(DebugTokenSnapshot());
        };
        editor.tabWidgets = QStringList{QStringLiteral("tabWidget_PartIds"), QStringLiteral("tabWidget_Knobs")};
        // The last part ID, the first knob.
        editor.current = [](const QString& p_sName, int p_nCount) {
            if (p_sName == QLatin1String("tabWidget_PartIds"))
                return p_nCount - 1;
            return p_nCount > 0 ? 0 : -1;
        };
        compareRuns(editor, scenario);
    });
}

QTEST_MAIN(tst_BulkLoads)

#include "tst_bulkloads.moc"
