#ifndef CUSTOMOEMHELPERS_H
#define CUSTOMOEMHELPERS_H

#include <QStandardItem>
#include <QString>

namespace CustomOem {

/**
 * Style sheet appended to the push buttons of the custom OEM data editor and
 * of its subgroup tabs (blue buttons, grey when disabled).
 */
inline QString buttonStyleSheet()
{
    return QStringLiteral(
        "QPushButton { color: white; background-color: rgb(0, 113, 197); padding:4px ; border-width: 1pt; "
        "border-style: outset; border-color: rgb(0, 174, 239); }"
        "QPushButton:hover { color: white; background-color: rgba(0, 113, 197,200); padding:4px ; "
        "border-width: 1pt; border-color: rgb(0, 174, 239); }"
        "QPushButton:focus:pressed { color: white; background-color: rgb(0, 174, 239); padding:4px ; "
        "border-width: 1pt; border-color: rgb(0, 174, 239); }"
        "QPushButton:disabled { color: white; background-color: rgb(147, 149, 152); padding:4px ; "
        "border-width: 1pt; border-style: outset; border-color: rgb(147, 149, 152); } ");
}

/** @p name as a tab text: shown as typed, an "&" never becomes a shortcut. */
inline QString tabTitle(const QString& name)
{
    QString title = name;
    return title.replace(QLatin1Char('&'), QLatin1String("&&"));
}

/** The name a tab text stands for (the inverse of tabTitle). */
inline QString nameOfTabTitle(const QString& title)
{
    QString name = title;
    return name.replace(QLatin1String("&&"), QLatin1String("&"));
}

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

} // namespace CustomOem

#endif // CUSTOMOEMHELPERS_H
