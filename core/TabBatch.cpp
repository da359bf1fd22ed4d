#include "TabBatch.h"

#include <QApplication>
#include <QLayout>
#include <QTabBar>
#include <QTabWidget>

namespace {

bool oneByOne = false;
int loadScopes = 0;

// True when the keyboard focus, or the focus that the window of @p p_pkTabs
// gives back when it is active again, is on the tab widget or inside it.
// Hiding the tab widget would move that focus.
bool holdsFocus(const QWidget* p_pkTabs)
{
    for (const QWidget* focus : {static_cast<const QWidget*>(QApplication::focusWidget()),
                                 static_cast<const QWidget*>(p_pkTabs->window()->focusWidget())})
        if (focus != nullptr && (focus == p_pkTabs || p_pkTabs->isAncestorOf(focus)))
            return true;
    return false;
}

// True when @p p_pkTabs stays shown through a batch or a removal: when it
// holds the focus, or when a load scope found the focus in a page of one of
// the tab widgets that its load goes through.
bool keepsShown(const QWidget* p_pkTabs)
{
    return loadScopes > 0 || holdsFocus(p_pkTabs);
}

// Shows @p p_pkTabs again without laying out the forms around it at once.
// Showing a widget lays out every shown ancestor up to the first without a
// layout, asking each page of the tab widget for its size; the tabs just
// added have made those layouts pending anyway, and the event loop lays them
// out once, as it did when each tab came in while the tab widget was shown.
void showLaidOutLater(QWidget* p_pkTabs)
{
    QList<QLayout*> held;
    for (QWidget* w = p_pkTabs->parentWidget(); w != nullptr && w->isVisible() && w->layout() != nullptr;
         w = w->parentWidget()) {
        if (w->layout()->isEnabled()) {
            w->layout()->setEnabled(false);
            held.append(w->layout());
        }
        if (w->isWindow())
            break;
    }
    p_pkTabs->show();
    for (QLayout* layout : held)
        layout->setEnabled(true);
}

} // namespace

TabBatch::LoadScope::LoadScope(const QWidget* p_pkRoot)
{
    for (const QWidget* focus : {static_cast<const QWidget*>(QApplication::focusWidget()),
                                 static_cast<const QWidget*>(p_pkRoot->window()->focusWidget())}) {
        if (focus == nullptr || !p_pkRoot->isAncestorOf(focus))
            continue;
        for (const QWidget* w = focus->parentWidget(); w != nullptr && w != p_pkRoot; w = w->parentWidget())
            m_engaged = m_engaged || qobject_cast<const QTabWidget*>(w) != nullptr;
    }
    if (m_engaged)
        ++loadScopes;
}

TabBatch::LoadScope::~LoadScope()
{
    if (m_engaged)
        --loadScopes;
}

TabBatch::TabBatch(QTabWidget* p_pkTabs, Options p_kOptions)
    : m_tabs(p_pkTabs)
    , m_options(p_kOptions)
    , m_first(p_pkTabs->count())
{
    if (oneByOne)
        return;
    if (p_pkTabs->isVisible()) {
        if (!keepsShown(p_pkTabs)) {
            p_pkTabs->hide();
            m_hidden = true;
        } else if (p_pkTabs->updatesEnabled()) {
            p_pkTabs->setUpdatesEnabled(false);
            m_updatesHeld = true;
        }
    }
    // A tab bar out of sight still lays out every tab when a close button is
    // attached, shaping every title: the titles wait until the last tab is in.
    m_titlesDeferred = !p_pkTabs->isVisible();
}

TabBatch::~TabBatch()
{
    finish();
}

int TabBatch::add(QWidget* p_pkPage, const QString& p_sTitle)
{
    if (oneByOne) {
        if (m_options.testFlag(ShowWhenAdded) && m_tabs->isHidden())
            m_tabs->show();
        m_last = m_tabs->addTab(p_pkPage, p_sTitle);
        if (m_options.testFlag(LastCurrent))
            m_tabs->setCurrentIndex(m_last);
        return m_last;
    }
    if (!m_titlesDeferred) {
        m_last = m_tabs->addTab(p_pkPage, p_sTitle);
        return m_last;
    }
    m_titles.append(p_sTitle);
    m_last = m_tabs->addTab(p_pkPage, QString());
    // Attaching a close button lays out every visible tab: until the batch
    // ends, only the current tab is visible in the tab bar.
    QTabBar* const bar = m_tabs->tabBar();
    if (bar->tabsClosable() && m_last != bar->currentIndex()) {
        bar->setTabVisible(m_last, false);
        m_tabsOutOfBar = true;
    }
    return m_last;
}

void TabBatch::finish()
{
    if (m_finished || m_tabs.isNull())
        return;
    m_finished = true;
    if (oneByOne)
        return;
    QTabWidget* const tabs = m_tabs.data();
    if (m_tabsOutOfBar)
        for (int index = m_first; index < tabs->count(); ++index)
            if (!tabs->tabBar()->isTabVisible(index))
                tabs->tabBar()->setTabVisible(index, true);
    for (int i = 0; i < m_titles.size(); ++i) {
        const int index = m_first + i;
        // A tab renamed meanwhile keeps its new title.
        if (index < tabs->count() && tabs->tabText(index).isEmpty())
            tabs->setTabText(index, m_titles.at(i));
    }
    if (m_hidden || (m_options.testFlag(ShowWhenAdded) && m_last >= 0 && tabs->isHidden()))
        showLaidOutLater(tabs);
    if (m_options.testFlag(LastCurrent) && m_last >= 0 && m_last < tabs->count())
        tabs->setCurrentIndex(m_last);
    if (m_updatesHeld)
        tabs->setUpdatesEnabled(true);
}

void TabBatch::setOneByOne(bool p_bOneByOne)
{
    oneByOne = p_bOneByOne;
}

void TabBatch::removeAll(QTabWidget* p_pkTabs)
{
    clear(p_pkTabs, false);
}

void TabBatch::deleteAll(QTabWidget* p_pkTabs)
{
    clear(p_pkTabs, true);
}

void TabBatch::clear(QTabWidget* p_pkTabs, bool p_bDelete)
{
    if (p_pkTabs->count() == 0)
        return;
    const auto removeAt = [p_pkTabs, p_bDelete](int p_nIndex) {
        QWidget* page = p_pkTabs->widget(p_nIndex);
        p_pkTabs->removeTab(p_nIndex);
        if (p_bDelete)
            delete page;
    };
    const bool shown = p_pkTabs->isVisible();
    if (oneByOne || (shown && keepsShown(p_pkTabs))) {
        // The tabs go from the first, as they always went: the focus moves
        // from page to page and out as it did. Only the screen updates that
        // each change of page switches off and on again for every page left
        // are held back.
        const bool holdUpdates = !oneByOne && p_pkTabs->updatesEnabled();
        if (holdUpdates)
            p_pkTabs->setUpdatesEnabled(false);
        while (p_pkTabs->count() > 0)
            removeAt(0);
        if (holdUpdates)
            p_pkTabs->setUpdatesEnabled(true);
        return;
    }
    // Out of sight, with the first tab current, the tabs go from the last:
    // no other page is made current on the way.
    if (shown)
        p_pkTabs->hide();
    p_pkTabs->setCurrentIndex(0);
    for (int index = p_pkTabs->count() - 1; index >= 0; --index)
        removeAt(index);
    if (shown)
        p_pkTabs->show();
}
