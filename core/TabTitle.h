#ifndef TABTITLE_H
#define TABTITLE_H

#include <QString>
#include <QTabWidget>

/**
 * Tabs of the editors' tab widgets: names shown as tab texts exactly as they
 * are typed (an "&" in a name never becomes a keyboard shortcut of the tab),
 * and pages removed with their tabs.
 */
namespace TabTitle {

/** @p p_sName as a tab text. */
inline QString fromName(const QString& p_sName)
{
    QString title = p_sName;
    return title.replace(QLatin1Char('&'), QLatin1String("&&"));
}

/** The name a tab text stands for (the inverse of fromName). */
inline QString toName(const QString& p_sTitle)
{
    QString name = p_sTitle;
    return name.replace(QLatin1String("&&"), QLatin1String("&"));
}

/** Removes every tab of @p p_pkTabs and deletes its page (the pages' data stays untouched). */
inline void deletePages(QTabWidget* p_pkTabs)
{
    while (p_pkTabs->count() > 0) {
        QWidget* page = p_pkTabs->widget(0);
        p_pkTabs->removeTab(0);
        delete page;
    }
}

} // namespace TabTitle

#endif // TABTITLE_H
