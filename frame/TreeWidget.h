#ifndef TREEWIDGET_H
#define TREEWIDGET_H

#include "tavrin_export.h"

#include <QList>
#include <QModelIndex>
#include <QStyledItemDelegate>
#include <QWidget>

class QAbstractItemModel;
class QSortFilterProxyModel;
class QTreeView;
class Ui_TreeWidget;

/**
 * The generic token tree editor: shows any token model as a tree, filtered
 * by the rows' visibility tags, and edits single values on double-click.
 * The model stays the caller's and must outlive the editor.
 */
class TAVRIN_EXPORT TreeWidget : public QWidget
{
    Q_OBJECT

public:
    /** Delegate that opens no in-place editor (used for the field names). */
    class NoEditDelegate : public QStyledItemDelegate
    {
    public:
        explicit NoEditDelegate(QObject* parent = nullptr);
        QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    };

    explicit TreeWidget(QWidget* parent = nullptr);
    ~TreeWidget() override;

    /** Shows @p model through the visibility filter, which starts as "true". */
    void setModelToTreeView(QAbstractItemModel* model);
    /** Replaces the visibility filter with the regular expression @p filter. */
    void setFilter(const QString& filter);
    void expandAllTreeViewElements();
    void resizeColumnToContents(int column);
    void resizeColumnToContents(QList<int> columns);
    QTreeView* getTreeView();

    QString fileName;
    QString platformName;
    QString policyFlagsFileName;
    QString policyFlagsVersion;
    bool antiCloning;

private slots:
    void doubleClicked(QModelIndex index);

private:
    Ui_TreeWidget* ui;
    QSortFilterProxyModel* m_proxy;
};

#endif // TREEWIDGET_H
