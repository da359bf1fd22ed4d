#ifndef SPIDWIDGET_H
#define SPIDWIDGET_H

#include "tavrin_export.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QXmlQuery>

#include <array>

class QComboBox;
class QLineEdit;
class QStandardItem;
class Ui_SPIDWidget;

/**
 * The SPID composer: six cascading combo boxes, fed by the host's SPID map,
 * that compose the twelve SPID bytes out of six 16-bit identifiers
 * (customer, vendor, device manufacturer, platform family, product line,
 * hardware model, each stored low byte first).
 *
 * The six identifier fields are the values: the getters, the setters and
 * the model access read and write them; the total value only shows them.
 * The map is read once, when the composer is built; without it the composer
 * only displays what its setters are given.
 */
class TAVRIN_AUTOTEST_EXPORT SPIDWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SPIDWidget(QWidget* parent = nullptr);
    ~SPIDWidget() override;

    /** "(h)" and the field's digits; with @p p_bSwap the two bytes low byte first (empty unless four digits). */
    QString getVendorID(bool p_bSwap) const;
    QString getCustomerID(bool p_bSwap) const;
    QString getDeviceManufacturerID(bool p_bSwap) const;
    QString getPlatformFamilyID(bool p_bSwap) const;
    QString getProductLineID(bool p_bSwap) const;
    QString getHardwareModelID(bool p_bSwap) const;

    /** @p p_sPrefix, then the last two and the first two characters of a four-character value; else empty. */
    QString swapSpidField(const QString& p_sValue, const QString& p_sPrefix) const;

    /**
     * Select the map entry holding the identifier, or show it as a custom
     * value. "(h)" is dropped and "0x" added when missing. False when the
     * combo box has no entry to choose.
     */
    bool setVendorID(QString p_sVendorID);
    bool setCustomerID(QString p_sCustomerID);
    bool setDeviceManufacturerID(QString p_sDeviceManufacturerID);
    bool setPlatformFamilyID(QString p_sPlatformFamilyID);
    bool setProductLineID(QString p_sProductLineID);
    bool setHardwareModelID(QString p_sHardwareModelID);

    /** Sets all six identifiers in cascade order; true when every setter succeeded. */
    bool setIDs(const QString& p_sVendorID, const QString& p_sCustomerID, const QString& p_sDeviceManufacturerID,
                const QString& p_sPlatformFamilyID, const QString& p_sProductLineID,
                const QString& p_sHardwareModelID);

    /** Leaves every combo box without a current entry; fields and total keep their texts. */
    void resetComboBoxSelection();

    /** Writes a four-digit identifier ("0x" optional) into the total at digit position @p p_nPosition. */
    void updateTotalValue(QString p_sId, int p_nPosition);
    /** Refills the platform family list for "Phone" or "Tablet". */
    void populatePlatformFamilyIDCombo(QString p_sPlatformType);
    /** Appends the map's vendors again and empties the dependent lists. */
    bool updateUiFromSpidXml();

    /**
     * The six identifiers in the SPID token's own tree, under its token node.
     * An identifier the field still shows as loaded stays as stored; one of
     * more than four digits is not written, the cell keeps its value and a
     * message names it.
     */
    void saveTokenToModel(QStandardItem* token);
    void loadTokenFromModel(QStandardItem* token);
    /**
     * The six identifiers as item rows 0 to 5 under @p items, each behind its
     * item header. A row whose field still shows what it holds stays as
     * stored; a field without exactly four digits leaves its row as stored
     * and a message names it.
     */
    void saveItemsToModel(QStandardItem* items);
    void loadItemsFromModel(QStandardItem* items);

    /** Reads the SPID map into the query object; false (after a warning) when it cannot be opened. */
    bool loadSpidXml();
    /** Takes @p p_aContent as the map's text, as loadSpidXml() does with the file's content. */
    void setSpidXmlText(const QByteArray& p_aContent);
    void fillVendorIdCombo();
    void fillCustomerIdCombo(QString p_sVendorID, bool p_bClear);
    void fillManufacturerIdCombo(QString p_sVendorID, bool p_bClear);
    void fillPlatformFamilyIdCombo(QString p_sPlatformType, bool p_bClear);
    void fillProductLineIdCombo(QString p_sVendorID, QString p_sPlatformFamily, bool p_bClear);
    void fillHardwareModelIdCombo(QString p_sVendorID, QString p_sPlatformFamily, QString p_sProductLineID,
                                  bool p_bClear);

private slots:
    void on_comboBox_VendorID_currentIndexChanged(const QString& p_sVendor);
    void on_comboBox_DeviceManufacturerID_currentIndexChanged(int index);
    void on_comboBox_CustomerID_currentIndexChanged(int index);
    void on_comboBox_PlatformFamilyID_currentIndexChanged(const QString& p_sPlatformFamily);
    void on_comboBox_ProductLineID_currentIndexChanged(const QString& p_sProductLine);
    void on_comboBox_HardwareModelID_currentIndexChanged(int index);
    void on_radioButton_Phone_toggled(bool);
    void on_radioButton_Tablet_toggled(bool);
    void on_lineEdit_VendorID_textEdited(const QString& p_sVendorID);
    void on_lineEdit_CustomerID_textEdited(const QString& p_sCustomerID);
    void on_lineEdit_DeviceManufacturerID_textEdited(const QString& p_sDeviceManufacturerID);
    void on_lineEdit_PlatformFamilyID_textEdited(const QString& p_sPlatformFamilyID);
    void on_lineEdit_ProductLineID_textEdited(const QString& p_sProductLineID);
    void on_lineEdit_HardwareModelID_textEdited(const QString& p_sHardwareModelID);

private:
    QString fieldID(const QLineEdit* p_pkField, bool p_bSwap) const;
    /** The six identifier fields in the order of the item rows: family, product line, model, customer, vendor, manufacturer. */
    std::array<const QLineEdit*, 6> identifierFields() const;
    /** The identifier an item row's value cell holds ("(h)" and four digits), or empty. */
    QString itemRowID(const QStandardItem* p_pkCell) const;
    QString keptLine(const char* p_pkName, const QString& p_sShown) const;
    /** Says which identifiers were not written, as @p p_kLines; @p p_sForm is the form they need. */
    void reportKept(const QString& p_sForm, const QStringList& p_kLines);
    bool setComboID(QComboBox* p_pkCombo, QLineEdit* p_pkField, int p_nPosition, QString p_sId);
    void selectSimpleEntry(QComboBox* p_pkCombo, QLineEdit* p_pkField, int p_nPosition, int p_nIndex);
    void fillCombo(QComboBox* p_pkCombo, const QString& p_sQuery, const QString& p_sWrapper,
                   const QString& p_sElement, bool p_bSkipReserved, bool p_bClear);
    bool platformTypeSelected();
    QString platformType() const;
    void bindText(const QString& p_sName, const QString& p_sValue);

    Ui_SPIDWidget* ui;
    bool m_bSpidXmlLoaded;
    QXmlQuery m_kQuery;
};

#endif // SPIDWIDGET_H
