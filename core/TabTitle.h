#ifndef TABTITLE_H
#define TABTITLE_H

#include <QString>

/**
 * Tab texts of the editors' tab widgets: names shown exactly as they are
 * typed (an "&" in a name never becomes a keyboard shortcut of the tab).
 * TabBatch adds and removes the tabs of a load.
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

} // namespace TabTitle

#endif // TABTITLE_H
