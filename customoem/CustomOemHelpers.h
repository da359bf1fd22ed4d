#ifndef CUSTOMOEMHELPERS_H
#define CUSTOMOEMHELPERS_H

#include <QList>
#include <QStandardItem>
#include <QString>

#include <functional>

class QTabWidget;
class TabBatch;
class QWidget;

namespace CustomOem {

/**
 * Padding after an item's data: 4 minus the size's remainder by 4, the
 * remainder taking the sign of the size; a size that is not a decimal
 * number counts as 0. A multiple of 4 gets 4, not 0.
 */
inline int paddingSize(const QString& size)
{
    const int bytes = size.toInt(nullptr, 10);
    return 4 - bytes % 4;
}

/**
 * The row of @p parent whose column-0 item is @p node, or -1. Only the
 * pointers are compared: a node that is gone from the model is never read.
 */
inline int rowOf(const QStandardItem* parent, const QStandardItem* node)
{
    if (parent == nullptr || node == nullptr)
        return -1;
    for (int row = 0; row < parent->rowCount(); ++row)
        if (parent->child(row, 0) == node)
            return row;
    return -1;
}

/** The number of rows of @p list that hold a node in column 0. */
inline int nodeCount(const QStandardItem* list)
{
    int count = 0;
    if (list != nullptr)
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->child(row, 0) != nullptr)
                ++count;
    return count;
}

/** Padding and border width of the push buttons of the custom OEM forms. */
constexpr int kButtonPadding = 4;
constexpr int kButtonBorderWidth = 1;

/** A new node of the token model named @p text: shown in the simple view, not editable in place. */
QStandardItem* newNode(const QString& text);

/**
 * A new field row: the field's name in column 0 with the visibility tag
 * @p visibility, and its value cell, editable in place only when @p editable.
 */
QList<QStandardItem*> fieldRow(const QString& name, const QString& visibility, const QString& value,
                               bool editable = false);

/** Removes the row of @p list whose column-0 item is @p node, when there is one. */
void removeNode(QStandardItem* list, const QStandardItem* node);


/**
 * Adds @p page as the current tab of @p tabs, titled TabTitle::fromName(@p name),
 * and shows the tabs; with @p batch, as a tab of that batch of a load on @p tabs.
 */
void addTab(QTabWidget* tabs, QWidget* page, const QString& name, TabBatch* batch = nullptr);

/** Retitles the tab of @p page (tabTitle(@p name)); nothing when @p page is not a tab of @p tabs. */
void renameTab(QTabWidget* tabs, QObject* page, const QString& name);

/**
 * Asks with a Yes/No box titled @p title whether the tab at @p index goes;
 * @p question holds "%1" for the tab's name. On Yes the tab is removed,
 * @p removeFromModel is called with its page, the page is deleted, and the
 * tabs are hidden when none is left. The box runs a nested event loop: the
 * page is looked for again afterwards, since it may have moved or gone.
 * Returns true when the tab was removed.
 */
bool confirmAndCloseTab(QTabWidget* tabs, int index, const QString& title, const QString& question,
                        const std::function<void(QWidget*)>& removeFromModel);

} // namespace CustomOem

#endif // CUSTOMOEMHELPERS_H
