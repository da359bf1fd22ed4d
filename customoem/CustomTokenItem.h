#ifndef CUSTOMTOKENITEM_H
#define CUSTOMTOKENITEM_H

#include "tavrin_export.h"

#include <QString>
#include <QWidget>

class QStandardItem;
class Ui_CustomTokenItem;

/**
 * One item of a custom OEM data subgroup: its name, its data size in bytes
 * and its value, entered in decimal, hexadecimal or as an ASCII string.
 *
 * The value text of the token model is the unit's prefix ("(h)", "(s)" or
 * none) followed by the entered text. The page writes nothing into the model
 * itself; it only keeps the item node it stands for, so that the subgroup tab
 * and the editor find that node without looking it up by id.
 */
class TAVRIN_AUTOTEST_EXPORT CustomTokenItem : public QWidget
{
    Q_OBJECT

public:
    /** The unit in which the value field is written. */
    enum ValueUnit { Decimal = 0, Hexadecimal = 1, AsciiString = 2 };

    explicit CustomTokenItem(QWidget* parent = nullptr);
    ~CustomTokenItem() override;

    QString getItemName() const;
    void setItemName(QString p_sName);
    QString getItemSize() const;
    void setItemSize(QString p_sSize);

    /** The value text: the unit's prefix followed by the value field. */
    QString getItemValue() const;
    /** Chooses the unit by the prefix of @p p_sValue and shows the rest; converts nothing. */
    void setItemValue(QString p_sValue);

    int getItemId() const;
    void setItemId(int p_nId);
    QString getDataType() const;
    void setDataType(QString p_sDataType);
    ValueUnit getValueUnit() const;

    /** The item node of the token model that this page stands for (not owned). */
    QStandardItem* getStandardItem() const;
    void setStandardItem(QStandardItem* p_pkItem);

signals:
    /** The text of the name field changed, by the user or by setItemName. */
    void nameChanged(const QString& p_sName);

private slots:
    void on_radioButton_Decimal_clicked();
    void on_radioButton_Hexadecimal_clicked();
    void on_radioButton_AsciiString_clicked();

private:
    bool askToContinue(const QString& p_sText);

    Ui_CustomTokenItem* ui;
    int m_itemId;
    QString m_dataType;
    ValueUnit m_valueUnit;
    QStandardItem* m_itemNode;
};

#endif // CUSTOMTOKENITEM_H
