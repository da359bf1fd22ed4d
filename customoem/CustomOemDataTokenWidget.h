#ifndef CUSTOMOEMDATATOKENWIDGET_H
#define CUSTOMOEMDATATOKENWIDGET_H

#include "tavrin_export.h"

#include <QString>
#include <QWidget>

#include <memory>

class CustomTokenSubgroup;
class QStandardItemModel;
class TabBatch;
class Ui_CustomOemDataTokenWidget;

/**
 * Editor of the custom OEM data token: the token's binding fields and
 * lifetime, the datagroup header, and one tab per subgroup with one tab per
 * item.
 *
 * Adding or removing a subgroup or an item changes the token model at once;
 * every other value is written only when the host asks (getModel(true),
 * updateModelFromUi(), updateData(true)), with subgroups and items numbered
 * afresh in tab order. The model given to setModel stays the caller's and
 * must outlive its use here; the editor deletes only the empty model it
 * starts with.
 */
class TAVRIN_EXPORT CustomOemDataTokenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CustomOemDataTokenWidget(QWidget* parent = nullptr);
    ~CustomOemDataTokenWidget() override;

    /** Keeps @p p_pkModel (not owned) and fills the form from it. */
    void setModel(QStandardItemModel* p_pkModel);
    /** Shows or hides the binding fields by the token flags field. */
    void initWidget();
    /** With @p p_bUpdate true writes the form into the model first; returns the model. */
    QStandardItemModel* getModel(bool p_bUpdate);
    /** true: writes the form into the model; false: fills the form from the model. */
    void updateData(bool p_bSave);
    void updateUiFromModel();
    void updateModelFromUi();

    // Held for the host; nothing in the editor reads them.
    QString fileName;
    QString platformName;
    QString policyFlagsFileName;
    bool antiCloning;

public slots:
    /** Asks for confirmation and removes the subgroup tab at @p index with its node. */
    void closeTab(int index);

private slots:
    void on_pushButton_AddSubgroup_clicked();
    void on_pushButton_RemoveSubgroup_clicked();
    void on_pushButton_EditTokenFlags_clicked();
    void on_pushButton_EditDatagroupFlags_clicked();
    void on_lineEdit_TokenFlags_editingFinished();
    void updateTabName(const QString& p_sName);

private:
    void showHideBindingControls();
    void initAppStyle();
    /** Adds one subgroup tab and makes it current; with @p p_pkBatch, as a tab of that batch of a load. */
    CustomTokenSubgroup* addSubgroupToUi(QString p_sName, int p_nId, QString p_sFlags, TabBatch* p_pkBatch = nullptr);
    void addSubgroupToModel(CustomTokenSubgroup* p_pkSubgroup);
    void removeSubgroupFromModel(CustomTokenSubgroup* p_pkSubgroup);
    void loadFromModel();
    void saveToModel();

    Ui_CustomOemDataTokenWidget* ui;
    std::unique_ptr<QStandardItemModel> m_placeholder;
    QStandardItemModel* m_model;
};

#endif // CUSTOMOEMDATATOKENWIDGET_H
