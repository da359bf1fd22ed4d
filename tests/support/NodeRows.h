#ifndef NODEROWS_H
#define NODEROWS_H

#include <QString>
#include <QVariant>

class QStandardItem;

/** Appending named rows to nodes of a hand-made token tree. */
namespace NodeRows {

// A non-empty @p visibility goes into VisibilityRole of every item appended.

/** Appends a child node named @p name (column 0 only) and returns it. */
QStandardItem* node(QStandardItem* parent, const QString& name, const QString& visibility = QString());
/** Appends a field row @p name with a value cell holding @p value in the display role; returns the value cell. */
QStandardItem* field(QStandardItem* parent, const QString& name, const QVariant& value,
                     const QString& visibility = QString());

} // namespace NodeRows

#endif // NODEROWS_H
