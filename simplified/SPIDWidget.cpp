#include "SPIDWidget.h"
#include "ui_SPIDWidget.h"

#include "Converter.h"
#include "HexBytes.h"
#include "HexNumber.h"
#include "StoredText.h"
#include "TokenModel.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardItem>
#include <QVariant>
#include <QXmlItem>
#include <QtDebug>


namespace {

// The map belongs to the host application, which keeps it in its resources.
const char* const kSpidMapPath = ":/config/zqt_res/config/SPID_XML_Map_and_Values.xml";

const char* const kCustomEntry = "Custom...";
const char* const kCustomId = "0x";
const char* const kIdPrefix = "0x";
const char* const kEmptyTotal = "00:00:00:00:00:00:00:00:00:00:00:00";

// Hexadecimal-digit positions of the identifiers in the total (two bytes each).
const int kCustomerPosition = 0;
const int kVendorPosition = 4;
const int kDeviceManufacturerPosition = 8;
const int kPlatformFamilyPosition = 12;
const int kProductLinePosition = 16;
const int kHardwareModelPosition = 20;

// Bytes of one item row of the item-row layout: twelve header bytes, then
// the identifier.
const unsigned int kItemRowBytes = 14;

// Item headers of the item-row layout, rows 0 to 5: three 32-bit numbers
// stored low byte first (1, then the subgroup 10 to 12, then the item 1 to 3).
const char* const kItemHeaders[6] = {
    "010000000a00000001000000", // platform family
    "010000000a00000002000000", // product line
    "010000000a00000003000000", // hardware model
    "010000000b00000001000000", // customer
    "010000000c00000001000000", // vendor
    "010000000c00000002000000", // device manufacturer
};

// Names of the identifiers of item rows 0 to 5, as the form's labels show them.
const char* const kItemNames[6] = {
    QT_TRANSLATE_NOOP("SPIDWidget", "Platform Family ID"),
    QT_TRANSLATE_NOOP("SPIDWidget", "Product Line ID"),
    QT_TRANSLATE_NOOP("SPIDWidget", "Hardware Model ID"),
    QT_TRANSLATE_NOOP("SPIDWidget", "Customer ID"),
    QT_TRANSLATE_NOOP("SPIDWidget", "Vendor ID"),
    QT_TRANSLATE_NOOP("SPIDWidget", "Device Manufacturer ID"),
};

using MapEntry = QPair<QString, QString>; // Name, Id

// Wraps the serialized result of a selection in @p wrapper and collects the
// elements named @p element, in document order. A text that does not parse
// yields nothing.
QList<MapEntry> collectEntries(const QString& result, const QString& wrapper, const QString& element)
{
    QList<MapEntry> entries;
    QDomDocument document;
    const QString text = QLatin1Char('<') + wrapper + QLatin1Char('>') + result + QStringLiteral("</") + wrapper
                         + QLatin1Char('>');
    if (!document.setContent(text))
        return entries;
    const QDomNodeList nodes = document.elementsByTagName(element);
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement node = nodes.at(i).toElement();
        entries.append(MapEntry(node.attribute(QStringLiteral("Name")), node.attribute(QStringLiteral("Id"))));
    }
    return entries;
}

// A map Id read as a hexadecimal number, with or without "0x"; 0 when it
// does not read as one.
quint32 hexValue(const QString& text)
{
    return HexNumber::read(text).value_or(0);
}

QString comboId(const QComboBox* combo, int index)
{
    return combo->itemData(index, Qt::ToolTipRole).toString();
}

void appendEntry(QComboBox* combo, const QString& name, const QString& id)
{
    // Adding the first entry of an empty list makes it current at once, so
    // its handler runs before the identifier is attached; take the index
    // first so the identifier lands on this entry whatever the handler did.
    const int index = combo->count();
    combo->addItem(name);
    combo->setItemData(index, id, Qt::ToolTipRole);
}

void setCustomMode(QLineEdit* field)
{
    field->setReadOnly(false);
    field->setFocus();
}

} // namespace

SPIDWidget::SPIDWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_SPIDWidget)
    , m_bSpidXmlLoaded(false)
{
    ui->setupUi(this);

    // A custom identifier is what the token stores: "0x" and at most four
    // hexadecimal digits, so nothing longer can be typed.
    const QRegularExpression idPattern(QStringLiteral("0x[0-9A-Fa-f]{0,4}"));
    for (QLineEdit* field : {ui->lineEdit_VendorID, ui->lineEdit_CustomerID, ui->lineEdit_DeviceManufacturerID,
                             ui->lineEdit_PlatformFamilyID, ui->lineEdit_ProductLineID, ui->lineEdit_HardwareModelID})
        field->setValidator(new QRegularExpressionValidator(idPattern, field));

    ui->lineEdit_TotalValue->setText(QLatin1String(kEmptyTotal));

    ui->comboBox_DeviceManufacturerID->setEnabled(false);
    ui->comboBox_CustomerID->setEnabled(false);
    ui->comboBox_PlatformFamilyID->setEnabled(false);
    ui->comboBox_ProductLineID->setEnabled(false);
    ui->comboBox_HardwareModelID->setEnabled(false);
    ui->radioButton_Phone->setEnabled(false);
    ui->radioButton_Tablet->setEnabled(false);

    setCursor(Qt::WaitCursor);
    if (loadSpidXml()) {
        fillVendorIdCombo();
        ui->comboBox_VendorID->setCurrentIndex(-1);
        ui->comboBox_PlatformFamilyID->clear();
        ui->comboBox_CustomerID->clear();
        ui->comboBox_DeviceManufacturerID->clear();
        ui->comboBox_ProductLineID->clear();
        m_bSpidXmlLoaded = true;
    }
    unsetCursor();
}

SPIDWidget::~SPIDWidget()
{
    delete ui;
}

// ---------------------------------------------------------------------------
// Getters and setters

QString SPIDWidget::fieldID(const QLineEdit* p_pkField, bool p_bSwap) const
{
    const QString sText = p_pkField->text();
    if (sText.isEmpty())
        return QString();
    const QString sDigits = TokenModel::stripPrefix(sText, QLatin1String(kIdPrefix));
    if (!p_bSwap)
        return TokenValue::hexadecimal(sDigits);
    return swapSpidField(sDigits, TokenValue::prefix(TokenValue::Hexadecimal));
}

QString SPIDWidget::getVendorID(bool p_bSwap) const
{
    return fieldID(ui->lineEdit_VendorID, p_bSwap);
}

QString SPIDWidget::getCustomerID(bool p_bSwap) const
{
    return fieldID(ui->lineEdit_CustomerID, p_bSwap);
}

QString SPIDWidget::getDeviceManufacturerID(bool p_bSwap) const
{
    return fieldID(ui->lineEdit_DeviceManufacturerID, p_bSwap);
}

QString SPIDWidget::getPlatformFamilyID(bool p_bSwap) const
{
    return fieldID(ui->lineEdit_PlatformFamilyID, p_bSwap);
}

QString SPIDWidget::getProductLineID(bool p_bSwap) const
{
    return fieldID(ui->lineEdit_ProductLineID, p_bSwap);
}

QString SPIDWidget::getHardwareModelID(bool p_bSwap) const
{
    return fieldID(ui->lineEdit_HardwareModelID, p_bSwap);
}

QString SPIDWidget::swapSpidField(const QString& p_sValue, const QString& p_sPrefix) const
{
    if (p_sValue.size() != 4)
        return QString();
    return p_sPrefix + p_sValue.right(2) + p_sValue.left(2);
}

namespace {

// A stored identifier in the fields' form: without "(h)", with "0x".
QString normalizedId(const QString& value)
{
    QString sId = TokenValue::hexadecimalDigits(value);
    if (!sId.isEmpty() && !sId.startsWith(QLatin1String(kIdPrefix)))
        sId.prepend(QLatin1String(kIdPrefix));
    return sId;
}

} // namespace

bool SPIDWidget::setComboID(QComboBox* p_pkCombo, QLineEdit* p_pkField, int p_nPosition, QString p_sId)
{
    for (int i = 0; i < p_pkCombo->count(); ++i) {
        if (comboId(p_pkCombo, i) == p_sId) {
            p_pkCombo->setCurrentIndex(i);
            return true;
        }
    }
    // Not in the map: choose "Custom..." (the last entry) and show the value,
    // whole even when it is longer than a custom identifier may be typed.
    p_pkCombo->setCurrentIndex(p_pkCombo->count() - 1);
    StoredText::show(p_pkField, p_sId);
    updateTotalValue(p_sId, p_nPosition);
    return p_pkCombo->count() > 0;
}

bool SPIDWidget::setVendorID(QString p_sVendorID)
{
    return setComboID(ui->comboBox_VendorID, ui->lineEdit_VendorID, kVendorPosition, normalizedId(p_sVendorID));
}

bool SPIDWidget::setCustomerID(QString p_sCustomerID)
{
    return setComboID(ui->comboBox_CustomerID, ui->lineEdit_CustomerID, kCustomerPosition,
                      normalizedId(p_sCustomerID));
}

bool SPIDWidget::setDeviceManufacturerID(QString p_sDeviceManufacturerID)
{
    return setComboID(ui->comboBox_DeviceManufacturerID, ui->lineEdit_DeviceManufacturerID,
                      kDeviceManufacturerPosition, normalizedId(p_sDeviceManufacturerID));
}

bool SPIDWidget::setPlatformFamilyID(QString p_sPlatformFamilyID)
{
    const QString sId = normalizedId(p_sPlatformFamilyID);
    // The family identifier is the family value plus the platform type
    // value, whose lowest bit tells Tablet (set) from Phone (clear).
    if (hexValue(sId) & 1U)
        ui->radioButton_Tablet->setChecked(true);
    else
        ui->radioButton_Phone->setChecked(true);
    QCoreApplication::processEvents();
    return setComboID(ui->comboBox_PlatformFamilyID, ui->lineEdit_PlatformFamilyID, kPlatformFamilyPosition, sId);
}

bool SPIDWidget::setProductLineID(QString p_sProductLineID)
{
    return setComboID(ui->comboBox_ProductLineID, ui->lineEdit_ProductLineID, kProductLinePosition,
                      normalizedId(p_sProductLineID));
}

bool SPIDWidget::setHardwareModelID(QString p_sHardwareModelID)
{
    return setComboID(ui->comboBox_HardwareModelID, ui->lineEdit_HardwareModelID, kHardwareModelPosition,
                      normalizedId(p_sHardwareModelID));
}

bool SPIDWidget::setIDs(const QString& p_sVendorID, const QString& p_sCustomerID,
                        const QString& p_sDeviceManufacturerID, const QString& p_sPlatformFamilyID,
                        const QString& p_sProductLineID, const QString& p_sHardwareModelID)
{
    // Every identifier is set even when an earlier one has no entry to
    // choose, so that each field shows what it was given and a later save
    // cannot write stale or empty values over the token's.
    bool bAllSet = setVendorID(p_sVendorID);
    bAllSet = setCustomerID(p_sCustomerID) && bAllSet;
    bAllSet = setDeviceManufacturerID(p_sDeviceManufacturerID) && bAllSet;
    bAllSet = setPlatformFamilyID(p_sPlatformFamilyID) && bAllSet;
    bAllSet = setProductLineID(p_sProductLineID) && bAllSet;
    bAllSet = setHardwareModelID(p_sHardwareModelID) && bAllSet;
    return bAllSet;
}

void SPIDWidget::resetComboBoxSelection()
{
    ui->comboBox_VendorID->setCurrentIndex(-1);
    ui->comboBox_CustomerID->setCurrentIndex(-1);
    ui->comboBox_DeviceManufacturerID->setCurrentIndex(-1);
    ui->comboBox_PlatformFamilyID->setCurrentIndex(-1);
    ui->comboBox_ProductLineID->setCurrentIndex(-1);
    ui->comboBox_HardwareModelID->setCurrentIndex(-1);
}

void SPIDWidget::updateTotalValue(QString p_sId, int p_nPosition)
{
    if (p_sId.startsWith(QLatin1String(kIdPrefix)))
        p_sId.remove(0, 2);
    if (p_sId.size() != 4)
        return;

    QString sTotal = ui->lineEdit_TotalValue->text().remove(QLatin1Char(':'));
    // Low byte first.
    sTotal.replace(p_nPosition, 2, p_sId.right(2));
    sTotal.replace(p_nPosition + 2, 2, p_sId.left(2));

    QString sShown;
    for (int i = 0; i < sTotal.size(); i += 2) {
        if (i > 0)
            sShown.append(QLatin1Char(':'));
        sShown.append(sTotal.mid(i, 2));
    }
    ui->lineEdit_TotalValue->setText(sShown);
}

void SPIDWidget::populatePlatformFamilyIDCombo(QString p_sPlatformType)
{
    ui->comboBox_PlatformFamilyID->clear();
    ui->comboBox_ProductLineID->clear();
    ui->comboBox_HardwareModelID->clear();
    fillPlatformFamilyIdCombo(p_sPlatformType, false);
    ui->comboBox_PlatformFamilyID->setCurrentIndex(-1);
    ui->comboBox_ProductLineID->clear();
    ui->comboBox_HardwareModelID->clear();
    ui->comboBox_HardwareModelID->setCurrentIndex(-1);
}

bool SPIDWidget::updateUiFromSpidXml()
{
    fillVendorIdCombo();
    ui->comboBox_VendorID->setCurrentIndex(-1);
    ui->comboBox_PlatformFamilyID->clear();
    ui->comboBox_CustomerID->clear();
    ui->comboBox_DeviceManufacturerID->clear();
    ui->comboBox_ProductLineID->clear();
    return true;
}

// ---------------------------------------------------------------------------
// The SPID map

bool SPIDWidget::loadSpidXml()
{
    QFile kFile(QString::fromLatin1(kSpidMapPath));
    if (!kFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        kFile.close();
        const QString sText = tr("Couldn't open the SPID XML file. Loading aborted.");
        QMessageBox::warning(this, tr("Open file error"), sText, QMessageBox::Ok);
        qWarning().noquote() << sText;
        return false;
    }
    setSpidXmlText(kFile.readAll());
    kFile.close();
    return true;
}

void SPIDWidget::setSpidXmlText(const QByteArray& p_aContent)
{
    // A map that does not parse leaves an empty document behind, so that
    // every lookup selects nothing instead of failing to run.
    if (!m_kQuery.setFocus(QString::fromLatin1(p_aContent.constData())))
        m_kQuery.setFocus(QStringLiteral("<SPID_XML_Map_and_Values/>"));
}

void SPIDWidget::bindText(const QString& p_sName, const QString& p_sValue)
{
    // A null text would erase the binding rather than bind "", and the
    // query would then no longer compile.
    const QString sValue = p_sValue.isNull() ? QStringLiteral("") : p_sValue;
    m_kQuery.bindVariable(p_sName, QXmlItem(QVariant(sValue)));
}

void SPIDWidget::fillCombo(QComboBox* p_pkCombo, const QString& p_sQuery, const QString& p_sWrapper,
                           const QString& p_sElement, bool p_bSkipReserved, bool p_bClear)
{
    m_kQuery.setQuery(p_sQuery);
    if (!m_kQuery.isValid())
        return;
    QString sResult;
    if (!m_kQuery.evaluateTo(&sResult))
        sResult.clear();
    const QList<MapEntry> entries = collectEntries(sResult, p_sWrapper, p_sElement);

    if (p_bClear && entries.isEmpty())
        return;
    if (p_bClear)
        p_pkCombo->clear();
    for (const MapEntry& entry : entries) {
        if (p_bSkipReserved && entry.first.contains(QLatin1String("Rsvd")))
            continue;
        appendEntry(p_pkCombo, entry.first, entry.second);
    }
    appendEntry(p_pkCombo, QLatin1String(kCustomEntry), QLatin1String(kCustomId));
}

void SPIDWidget::fillVendorIdCombo()
{
    fillCombo(ui->comboBox_VendorID, QStringLiteral("//Vendors/Vendor_ID"), QStringLiteral("vendorids"),
              QStringLiteral("Vendor_ID"), true, false);
}

// The compared values are bound as variables and never written into the
// query text, so every character in them is compared literally.
void SPIDWidget::fillCustomerIdCombo(QString p_sVendorID, bool p_bClear)
{
    bindText(QStringLiteral("vendorId"), p_sVendorID);
    fillCombo(ui->comboBox_CustomerID,
              QStringLiteral("//Vendors/Vendor_ID[@Id = $vendorId]/Customers/Customer_ID"),
              QStringLiteral("customerids"), QStringLiteral("Customer_ID"), true, p_bClear);
}

void SPIDWidget::fillManufacturerIdCombo(QString p_sVendorID, bool p_bClear)
{
    bindText(QStringLiteral("vendorId"), p_sVendorID);
    fillCombo(ui->comboBox_DeviceManufacturerID,
              QStringLiteral("//Vendors/Vendor_ID[@Id = $vendorId]/Manufacturers/Manufacturer_ID"),
              QStringLiteral("manufacturerids"), QStringLiteral("Manufacturer_ID"), true, p_bClear);
}

void SPIDWidget::fillProductLineIdCombo(QString p_sVendorID, QString p_sPlatformFamily, bool p_bClear)
{
    bindText(QStringLiteral("vendorId"), p_sVendorID);
    bindText(QStringLiteral("platformFamily"), p_sPlatformFamily);
    bindText(QStringLiteral("platformType"), platformType());
    fillCombo(ui->comboBox_ProductLineID,
              QStringLiteral("//Vendors/Vendor_ID[@Id = $vendorId]/Products/Platform_Family_ID[@Name = "
                             "$platformFamily]/Platform_Type_ID[@Name = $platformType]/Product_Line_ID"),
              QStringLiteral("productlineids"), QStringLiteral("Product_Line_ID"), false, p_bClear);
}

void SPIDWidget::fillHardwareModelIdCombo(QString p_sVendorID, QString p_sPlatformFamily, QString p_sProductLineID,
                                          bool p_bClear)
{
    bindText(QStringLiteral("vendorId"), p_sVendorID);
    bindText(QStringLiteral("platformFamily"), p_sPlatformFamily);
    bindText(QStringLiteral("platformType"), platformType());
    bindText(QStringLiteral("productLineId"), p_sProductLineID);
    fillCombo(ui->comboBox_HardwareModelID,
              QStringLiteral("//Vendors/Vendor_ID[@Id = $vendorId]/Products/Platform_Family_ID[@Name = "
                             "$platformFamily]/Platform_Type_ID[@Name = $platformType]/Product_Line_ID[@Id = "
                             "$productLineId]/HW_ID"),
              QStringLiteral("hardwaremodelids"), QStringLiteral("HW_ID"), false, p_bClear);
}

void SPIDWidget::fillPlatformFamilyIdCombo(QString p_sPlatformType, bool p_bClear)
{
    QComboBox* pkCombo = ui->comboBox_PlatformFamilyID;
    m_kQuery.setQuery(QStringLiteral("//PlatformTypes/Platform_Type_ID"));
    if (!m_kQuery.isValid())
        return;
    QString sResult;
    if (!m_kQuery.evaluateTo(&sResult))
        sResult.clear();
    const QList<MapEntry> types =
        collectEntries(sResult, QStringLiteral("platformtypeids"), QStringLiteral("Platform_Type_ID"));

    for (const MapEntry& type : types) {
        if (type.first.compare(p_sPlatformType, Qt::CaseInsensitive) != 0)
            continue;
        const quint32 nTypeValue = hexValue(type.second);

        m_kQuery.setQuery(QStringLiteral("//Platform_Families/Platform_Family_ID"));
        if (!m_kQuery.isValid())
            return;
        QString sFamilies;
        if (!m_kQuery.evaluateTo(&sFamilies))
            sFamilies.clear();
        const QList<MapEntry> families =
            collectEntries(sFamilies, QStringLiteral("platformfamilyids"), QStringLiteral("Platform_Family_ID"));

        if (p_bClear && families.isEmpty())
            continue;
        if (p_bClear)
            pkCombo->clear();
        for (const MapEntry& family : families) {
            const quint32 nSum = hexValue(family.second) + nTypeValue;
            const QString sId = QLatin1String(kIdPrefix)
                                + QString::number(nSum, 16).rightJustified(4, QLatin1Char('0'));
            appendEntry(pkCombo, family.first, sId);
        }
        appendEntry(pkCombo, QLatin1String(kCustomEntry), QLatin1String(kCustomId));
    }
}

QString SPIDWidget::platformType() const
{
    return ui->radioButton_Phone->isChecked() ? QStringLiteral("Phone") : QStringLiteral("Tablet");
}

// ---------------------------------------------------------------------------
// The cascade

bool SPIDWidget::platformTypeSelected()
{
    if (ui->radioButton_Phone->isChecked() || ui->radioButton_Tablet->isChecked())
        return true;
    const QString sText = tr("Please select a platform type to get \"Product Line ID\" populated");
    QMessageBox::warning(this, tr("Platform Type Selection Error"), sText, QMessageBox::Ok);
    qWarning().noquote() << sText;
    return false;
}

void SPIDWidget::on_comboBox_VendorID_currentIndexChanged(const QString& p_sVendor)
{
    if (p_sVendor.isEmpty())
        return;
    QString sId = comboId(ui->comboBox_VendorID, ui->comboBox_VendorID->currentIndex());
    if (p_sVendor != QLatin1String(kCustomEntry)) {
        ui->lineEdit_VendorID->setReadOnly(true);
        ui->lineEdit_VendorID->setText(sId);
    } else {
        if (ui->lineEdit_VendorID->text().isEmpty()) {
            ui->lineEdit_VendorID->setText(QLatin1String(kCustomId));
            sId.append(QLatin1String("0000"));
        }
        setCustomMode(ui->lineEdit_VendorID);
    }

    if (m_bSpidXmlLoaded) {
        ui->comboBox_DeviceManufacturerID->setEnabled(true);
        ui->comboBox_CustomerID->setEnabled(true);
        ui->comboBox_PlatformFamilyID->setEnabled(true);
        ui->comboBox_ProductLineID->setEnabled(true);
        ui->comboBox_HardwareModelID->setEnabled(true);
        ui->radioButton_Phone->setEnabled(true);
        ui->radioButton_Tablet->setEnabled(true);
    }

    ui->comboBox_CustomerID->clear();
    ui->comboBox_DeviceManufacturerID->clear();
    fillCustomerIdCombo(sId, false);
    ui->comboBox_CustomerID->setCurrentIndex(-1);
    fillManufacturerIdCombo(sId, false);
    ui->comboBox_DeviceManufacturerID->setCurrentIndex(-1);

    if (!sId.isEmpty())
        updateTotalValue(sId, kVendorPosition);
}

void SPIDWidget::selectSimpleEntry(QComboBox* p_pkCombo, QLineEdit* p_pkField, int p_nPosition, int p_nIndex)
{
    if (!m_bSpidXmlLoaded || p_nIndex == -1)
        return;
    if (p_pkCombo->currentText() == QLatin1String(kCustomEntry)) {
        p_pkField->setText(QLatin1String(kCustomId));
        setCustomMode(p_pkField);
    } else {
        p_pkField->setReadOnly(true);
    }
    p_pkField->setText(comboId(p_pkCombo, p_nIndex));
    const QString sId = comboId(p_pkCombo, p_pkCombo->currentIndex());
    if (!sId.isEmpty())
        updateTotalValue(sId, p_nPosition);
}

void SPIDWidget::on_comboBox_CustomerID_currentIndexChanged(int index)
{
    if (m_bSpidXmlLoaded && index != -1)
        qDebug().noquote() << QStringLiteral("sCurText = ") + ui->comboBox_CustomerID->currentText();
    selectSimpleEntry(ui->comboBox_CustomerID, ui->lineEdit_CustomerID, kCustomerPosition, index);
}

void SPIDWidget::on_comboBox_DeviceManufacturerID_currentIndexChanged(int index)
{
    selectSimpleEntry(ui->comboBox_DeviceManufacturerID, ui->lineEdit_DeviceManufacturerID,
                      kDeviceManufacturerPosition, index);
}

void SPIDWidget::on_comboBox_HardwareModelID_currentIndexChanged(int index)
{
    selectSimpleEntry(ui->comboBox_HardwareModelID, ui->lineEdit_HardwareModelID, kHardwareModelPosition, index);
}

void SPIDWidget::on_comboBox_PlatformFamilyID_currentIndexChanged(const QString& p_sPlatformFamily)
{
    if (!m_bSpidXmlLoaded || p_sPlatformFamily.isEmpty())
        return;
    if (!platformTypeSelected())
        return;
    const QString sId = comboId(ui->comboBox_PlatformFamilyID, ui->comboBox_PlatformFamilyID->currentIndex());
    if (p_sPlatformFamily == QLatin1String(kCustomEntry)) {
        ui->lineEdit_PlatformFamilyID->setText(QLatin1String(kCustomId));
        setCustomMode(ui->lineEdit_PlatformFamilyID);
    } else {
        ui->lineEdit_PlatformFamilyID->setReadOnly(true);
    }
    ui->lineEdit_PlatformFamilyID->setText(sId);

    ui->comboBox_ProductLineID->clear();
    ui->comboBox_HardwareModelID->clear();
    fillProductLineIdCombo(ui->lineEdit_VendorID->text(), p_sPlatformFamily, false);
    ui->comboBox_ProductLineID->setCurrentIndex(-1);
    ui->comboBox_HardwareModelID->clear();

    if (!sId.isEmpty())
        updateTotalValue(sId, kPlatformFamilyPosition);
}

void SPIDWidget::on_comboBox_ProductLineID_currentIndexChanged(const QString& p_sProductLine)
{
    if (!m_bSpidXmlLoaded || p_sProductLine.isEmpty())
        return;
    if (!platformTypeSelected())
        return;
    const QString sId = comboId(ui->comboBox_ProductLineID, ui->comboBox_ProductLineID->currentIndex());
    if (p_sProductLine == QLatin1String(kCustomEntry)) {
        ui->lineEdit_ProductLineID->setText(QLatin1String(kCustomId));
        setCustomMode(ui->lineEdit_ProductLineID);
    } else {
        ui->lineEdit_ProductLineID->setReadOnly(true);
    }
    {
        const QSignalBlocker blocker(ui->lineEdit_ProductLineID);
        ui->lineEdit_ProductLineID->setText(sId);
    }

    ui->comboBox_HardwareModelID->clear();
    fillHardwareModelIdCombo(ui->lineEdit_VendorID->text(), ui->comboBox_PlatformFamilyID->currentText(), sId, false);
    ui->comboBox_HardwareModelID->setCurrentIndex(-1);

    if (!sId.isEmpty())
        updateTotalValue(sId, kProductLinePosition);
}

void SPIDWidget::on_radioButton_Phone_toggled(bool p_bChecked)
{
    if (p_bChecked)
        populatePlatformFamilyIDCombo(QStringLiteral("Phone"));
}

void SPIDWidget::on_radioButton_Tablet_toggled(bool p_bChecked)
{
    if (p_bChecked)
        populatePlatformFamilyIDCombo(QStringLiteral("Tablet"));
}

void SPIDWidget::on_lineEdit_VendorID_textEdited(const QString& p_sVendorID)
{
    fillCustomerIdCombo(p_sVendorID, true);
    ui->comboBox_CustomerID->setCurrentIndex(-1);
    fillManufacturerIdCombo(p_sVendorID, true);
    ui->comboBox_DeviceManufacturerID->setCurrentIndex(-1);
    updateTotalValue(p_sVendorID, kVendorPosition);
}

void SPIDWidget::on_lineEdit_CustomerID_textEdited(const QString& p_sCustomerID)
{
    updateTotalValue(p_sCustomerID, kCustomerPosition);
}

void SPIDWidget::on_lineEdit_DeviceManufacturerID_textEdited(const QString& p_sDeviceManufacturerID)
{
    updateTotalValue(p_sDeviceManufacturerID, kDeviceManufacturerPosition);
}

void SPIDWidget::on_lineEdit_PlatformFamilyID_textEdited(const QString& p_sPlatformFamilyID)
{
    fillProductLineIdCombo(ui->lineEdit_VendorID->text(), ui->comboBox_PlatformFamilyID->currentText(), true);
    ui->comboBox_ProductLineID->setCurrentIndex(-1);
    updateTotalValue(p_sPlatformFamilyID, kPlatformFamilyPosition);
}

void SPIDWidget::on_lineEdit_ProductLineID_textEdited(const QString& p_sProductLineID)
{
    fillHardwareModelIdCombo(ui->lineEdit_VendorID->text(), ui->comboBox_PlatformFamilyID->currentText(),
                             p_sProductLineID, true);
    ui->comboBox_HardwareModelID->setCurrentIndex(-1);
    updateTotalValue(p_sProductLineID, kProductLinePosition);
}

void SPIDWidget::on_lineEdit_HardwareModelID_textEdited(const QString& p_sHardwareModelID)
{
    updateTotalValue(p_sHardwareModelID, kHardwareModelPosition);
}

// ---------------------------------------------------------------------------
// Model access

namespace {

// Position of an identifier's item in the SPID token's own tree.
struct TreePosition {
    int subgroup;
    int item;
};

// Platform family, product line, hardware model, customer, vendor, device
// manufacturer: the order of the item rows and of identifierFields().
const TreePosition kTreePositions[6] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {2, 1}};

} // namespace

std::array<const QLineEdit*, 6> SPIDWidget::identifierFields() const
{
    return {ui->lineEdit_PlatformFamilyID, ui->lineEdit_ProductLineID, ui->lineEdit_HardwareModelID,
            ui->lineEdit_CustomerID,       ui->lineEdit_VendorID,      ui->lineEdit_DeviceManufacturerID};
}

void SPIDWidget::saveTokenToModel(QStandardItem* token)
{
    // Without the platform family's item nothing is written; a later
    // missing item ends the writing.
    const std::array<const QLineEdit*, 6> aFields = identifierFields();
    QStringList aKept;
    for (int i = 0; i < 6; ++i) {
        QStandardItem* pkItem = TokenModel::item(token, kTreePositions[i].subgroup, kTreePositions[i].item);
        if (pkItem == nullptr)
            break;
        QStandardItem* pkCell = TokenModel::dataValueCell(pkItem);
        if (pkCell == nullptr)
            continue;
        const QString sShown = aFields[i]->text();
        // Untouched, the identifier goes back exactly as stored.
        if (sShown == normalizedId(TokenModel::text(pkCell)))
            continue;
        // An identifier is two bytes: at most four digits. A longer one is
        // not written in part; the cell keeps what it holds.
        const QString sDigits = TokenModel::stripPrefix(sShown, QLatin1String(kIdPrefix));
        if (sDigits.size() > 4 || !HexBytes::isHexDigits(sDigits)) {
            aKept << keptLine(kItemNames[i], sShown);
            continue;
        }
        TokenModel::setText(pkCell, fieldID(aFields[i], false));
    }
    if (!aKept.isEmpty())
        reportKept(tr("\"0x\" and at most four hexadecimal digits"), aKept);
}

void SPIDWidget::loadTokenFromModel(QStandardItem* token)
{
    QString aIds[6];
    for (int i = 0; i < 6; ++i) {
        QStandardItem* pkItem = TokenModel::item(token, kTreePositions[i].subgroup, kTreePositions[i].item);
        if (pkItem == nullptr)
            return;
        aIds[i] = TokenModel::text(TokenModel::dataValueCell(pkItem));
    }
    setIDs(aIds[4], aIds[3], aIds[5], aIds[0], aIds[1], aIds[2]);
}

QString SPIDWidget::itemRowID(const QStandardItem* p_pkCell) const
{
    const TokenValue kValue = TokenValue::parse(TokenModel::text(p_pkCell));
    if (!kValue.is(TokenValue::Hexadecimal))
        return QString();
    // One item row: twelve header bytes and the identifier.
    unsigned char aItemBuffer[kItemRowBytes] = {};
    unsigned char* pkBuffer = aItemBuffer;
    if (Converter::convertStringToByteArray2(pkBuffer, kValue.body(), kItemRowBytes, true) != kItemRowBytes)
        return QString();
    // Reversed, buffer bytes 0 and 1 hold the text's last byte and the one
    // before it: read as a number they give the stored digits (low byte
    // first), and swapping the pairs gives the identifier.
    const unsigned int nValue = static_cast<unsigned int>(aItemBuffer[0])
                                | (static_cast<unsigned int>(aItemBuffer[1]) << 8);
    const QString sDigits = QStringLiteral("%1").arg(nValue, 4, 16, QLatin1Char('0'));
    return swapSpidField(sDigits, TokenValue::prefix(TokenValue::Hexadecimal));
}

QString SPIDWidget::keptLine(const char* p_pkName, const QString& p_sShown) const
{
    return tr(p_pkName) + QStringLiteral(": ") + (p_sShown.isEmpty() ? tr("(empty)") : p_sShown);
}

void SPIDWidget::reportKept(const QString& p_sForm, const QStringList& p_kLines)
{
    QMessageBox::warning(this, tr("SPID identifiers not saved"),
                         tr("These identifiers do not fit in their two bytes of the SPID (%1), so the token keeps "
                            "the values it holds for them:")
                                 .arg(p_sForm)
                             + QStringLiteral("\n\n") + p_kLines.join(QLatin1Char('\n')),
                         QMessageBox::Ok);
}

void SPIDWidget::saveItemsToModel(QStandardItem* items)
{
    if (TokenModel::child(items, 0) == nullptr)
        return;
    const std::array<const QLineEdit*, 6> aFields = identifierFields();
    QStringList aKept;
    for (int r = 0; r < 6; ++r) {
        QStandardItem* pkItem = TokenModel::child(items, r);
        if (pkItem == nullptr)
            break;
        QStandardItem* pkCell = TokenModel::dataValueCell(pkItem);
        if (pkCell == nullptr)
            continue;
        const QString sShown = aFields[r]->text();
        // Untouched, the row goes back exactly as stored, header included.
        if (sShown == normalizedId(itemRowID(pkCell)))
            continue;
        // A row holds its header and exactly two identifier bytes. Without
        // four digits to fill them the row is not written at all: it would
        // lose its identifier and its length.
        const QString sDigits = TokenModel::stripPrefix(sShown, QLatin1String(kIdPrefix));
        if (sDigits.size() != 4 || !HexBytes::isHexDigits(sDigits)) {
            aKept << keptLine(kItemNames[r], sShown);
            continue;
        }
        const QString sSwapped = TokenValue::hexadecimalDigits(fieldID(aFields[r], true));
        TokenModel::setText(pkCell, TokenValue::hexadecimal(QLatin1String(kItemHeaders[r]) + sSwapped));
    }
    if (!aKept.isEmpty())
        reportKept(tr("\"0x\" and four hexadecimal digits"), aKept);
}

void SPIDWidget::loadItemsFromModel(QStandardItem* items)
{
    if (items == nullptr)
        return;
    QString aIds[6];
    for (int r = 0; r < 6; ++r) {
        QStandardItem* pkItem = TokenModel::child(items, r);
        if (pkItem == nullptr)
            return;
        aIds[r] = itemRowID(TokenModel::dataValueCell(pkItem));
    }
    setIDs(aIds[4], aIds[3], aIds[5], aIds[0], aIds[1], aIds[2]);
}
