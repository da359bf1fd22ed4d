#ifndef WIDGETPROBES_H
#define WIDGETPROBES_H

#include <QString>
#include <QStringList>

class QLineEdit;
class QTabWidget;
class QWidget;

/**
 * Finding and using an editor's widgets by their object names, as a host
 * would. A missing widget is never passed over silently: lookups return
 * null for the test to check, and a click on a missing button warns and
 * returns false.
 */
namespace WidgetProbes {

/** The line edit @p name below @p parent, or null. */
QLineEdit* field(const QWidget* parent, const QString& name);
/** The texts of the line edits @p names below @p parent, in order ("<missing>" for one not found). */
QStringList fieldTexts(const QWidget* parent, const QStringList& names);
/** The tab texts of @p tabs, in tab order. */
QStringList tabTexts(const QTabWidget* tabs);
/** Clicks the button (push, tool, check or radio) @p name below @p parent; false when there is none. */
bool click(const QWidget* parent, const QString& name);

} // namespace WidgetProbes

#endif // WIDGETPROBES_H
