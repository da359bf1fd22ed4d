#ifndef TABBATCH_H
#define TABBATCH_H

#include "tavrin_export.h"

#include <QFlags>
#include <QList>
#include <QPointer>
#include <QString>

class QTabWidget;
class QWidget;

/**
 * The tabs of a bulk load: pages added to a tab widget as one batch, and all
 * tabs removed at once, in time linear in the tabs and with the end state of
 * adding or removing them one by one (titles, order, current tab, close
 * buttons, icons, the tab scrolled into view, the keyboard focus).
 *
 * One by one, each tab added to a shown tab bar lays out and shapes every
 * tab, each close button attached does it again, and each change of the
 * current page hides one page and shows the next while walking every page
 * built so far. A batch instead inserts each page at once, so that the pages
 * keep their place in the keyboard focus chain, with an empty title and
 * without making it current; a shown tab widget is out of sight meanwhile,
 * and the tabs after the current one stay out of the tab bar's layouts
 * while their close buttons are attached. finish() then sets the titles in
 * one pass, shows the tab widget again, so that it is laid out once with the
 * real titles (the forms around it are laid out by the event loop, as
 * before), and only then makes the tab that the load names current, which
 * scrolls it into view as adding it last would have.
 *
 * Hiding a tab widget that holds the keyboard focus would move the focus
 * elsewhere: then the tab widget stays shown, the titles go in with their
 * tabs, and only screen updates are held back while the tabs go in or out
 * (removed from the first, as one by one, so that the focus moves on as it
 * did).
 *
 * The one-tab paths of the editors (their Add buttons) do not use this.
 */
class TAVRIN_AUTOTEST_EXPORT TabBatch
{
public:
    enum Option {
        /** The tab current at the end is the one Qt makes current: the first one added to an empty tab widget. */
        NoOption = 0x0,
        /** The last tab added is current at the end, as when each tab was made current as it was added. */
        LastCurrent = 0x1,
        /** The tab widget is shown at the end when a tab was added, as an Add button shows it for its first tab. */
        ShowWhenAdded = 0x2,
    };
    Q_DECLARE_FLAGS(Options, Option)

    /**
     * The load of the tab widgets below @p p_pkRoot, for a load that goes
     * through several of them. When the keyboard focus is in a page of one,
     * the removal of that page moves the focus on through the pages and tab
     * widgets after it, and a scroll area around them scrolls to each widget
     * the focus lands on: then, while the scope lasts, every batch and
     * removal keeps its tab widget shown, so that the focus moves through
     * the same geometry as when the tabs went one by one.
     */
    class TAVRIN_AUTOTEST_EXPORT LoadScope
    {
    public:
        explicit LoadScope(const QWidget* p_pkRoot);
        ~LoadScope();
        LoadScope(const LoadScope&) = delete;
        LoadScope& operator=(const LoadScope&) = delete;

    private:
        bool m_engaged = false;
    };

    explicit TabBatch(QTabWidget* p_pkTabs, Options p_kOptions = NoOption);
    /** Finishes the batch when it was not finished. */
    ~TabBatch();

    TabBatch(const TabBatch&) = delete;
    TabBatch& operator=(const TabBatch&) = delete;

    /** Appends @p p_pkPage as the last tab, titled @p p_sTitle; returns its index. */
    int add(QWidget* p_pkPage, const QString& p_sTitle);

    /**
     * Ends the batch (once): every title, the tab widget shown again (or
     * shown, with ShowWhenAdded), then the current tab that the options name.
     */
    void finish();

    /**
     * For tests: with @p p_bOneByOne every batch and every removal goes tab by
     * tab, as the editors' loads went before batches (each tab added with its
     * title, made current as it comes with LastCurrent, the tab widget shown
     * at the first tab with ShowWhenAdded; tabs removed from the first), so
     * that a test can compare the end states of both.
     */
    static void setOneByOne(bool p_bOneByOne);

    /** Removes every tab of @p p_pkTabs; the pages stay hidden children of the tab widget. */
    static void removeAll(QTabWidget* p_pkTabs);
    /** Removes every tab of @p p_pkTabs and deletes its page (the pages' data stays untouched). */
    static void deleteAll(QTabWidget* p_pkTabs);

private:
    static void clear(QTabWidget* p_pkTabs, bool p_bDelete);

    QPointer<QTabWidget> m_tabs;
    Options m_options;
    bool m_hidden = false;
    bool m_updatesHeld = false;
    bool m_titlesDeferred = false;
    bool m_tabsOutOfBar = false;
    bool m_finished = false;
    int m_first = 0;
    int m_last = -1;
    QList<QString> m_titles;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TabBatch::Options)

#endif // TABBATCH_H
