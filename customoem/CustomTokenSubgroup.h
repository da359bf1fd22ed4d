#ifndef CUSTOMTOKENSUBGROUP_H
#define CUSTOMTOKENSUBGROUP_H

#include "tavrin_export.h"

#include <QString>
#include <QWidget>

class CustomTokenItem;
class QStandardItem;
class QTabWidget;
class TabBatch;
class Ui_CustomTokenSubgroup;

/**
 * One subgroup of a custom OEM data token: its name, its flags and its
 * items, one CustomTokenItem tab each.
 *
 * The page keeps the subgroup node of the token model it stands for (not
 * owned). Adding or removing an item adds or removes the item node under that
 * node at once; the texts of existing items are written by the editor's save.
 * Without a subgroup node there is nothing to add an item into, and "Add Item"
 * stays disabled.
 */
class TAVRIN_AUTOTEST_EXPORT CustomTokenSubgroup : public QWidget
{
    Q_OBJECT

public:
    explicit CustomTokenSubgroup(QWidget* parent = nullptr);
    ~CustomTokenSubgroup() override;

    int getSubgroupId() const;
    void setSubgroupId(int p_nId);
    QString getSubgroupName() const;
    void setSubgroupName(QString p_sName);
    QString getSubgroupFlags() const;
    void setSubgroupFlags(QString p_sFlags);

    /** The number of item tabs. */
    int getItemCount() const;
    /** The item tab at @p p_nIndex, or null. */
    CustomTokenItem* getItemWidget(int p_nIndex) const;

    /** The subgroup node this page stands for, or null. */
    QStandardItem* getStandardItem() const;
    void setStandardItem(QStandardItem* p_pkItem);

    /**
     * Adds and shows a new item tab, made current; an empty name becomes
     * "Item #<id>". With @p p_pkBatch, as a tab of that batch of a load on itemTabs().
     */
    CustomTokenItem* addItemToUi(QString p_sName, int p_nId, QString p_sSize, QString p_sType,
                                 TabBatch* p_pkBatch = nullptr);
    /** The tab widget of the item tabs, for the batch of a load. */
    QTabWidget* itemTabs() const;
    /** Appends the item node of @p p_pkItem under the subgroup node and links the tab to it. */
    void addItemToModel(CustomTokenItem* p_pkItem);
    /** Removes the item node that @p p_pkItem stands for. */
    void removeItemFromModel(CustomTokenItem* p_pkItem);

signals:
    /** The text of the name field changed, by the user or by setSubgroupName. */
    void nameChanged(const QString& p_sName);

public slots:
    /** Asks for confirmation and removes the item tab at @p index with its node. */
    void closeTab(int index);

private slots:
    void updateTabName(const QString& p_sName);
    void on_pushButton_EditSubgroupFlags_clicked();
    void on_pushButton_AddItem_clicked();
    void on_pushButton_RemoveItem_clicked();

private:
    QStandardItem* itemList() const;
    bool canHoldItems() const;

    Ui_CustomTokenSubgroup* ui;
    QStandardItem* m_subgroupNode;
    int m_subgroupId;
};

#endif // CUSTOMTOKENSUBGROUP_H
