#ifndef SIMPLIFIEDMACADDRESSTOKENSWIDGET_H
#define SIMPLIFIEDMACADDRESSTOKENSWIDGET_H

#include "SimplifiedTokenEditor.h"
#include "tavrin_export.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QStandardItem;
class Ui_SimplifiedMacAddressTokensWidget;

/**
 * Editor of the WiFi and Bluetooth MAC address tokens: the token header and
 * a six-byte address entered in six fields of two hexadecimal digits, stored
 * as "(h)" and the digits, first byte first. Typing moves on to the next
 * field once a field is full.
 */
class TAVRIN_EXPORT SimplifiedMacAddressTokensWidget : public QWidget, public SimplifiedTokenEditor
{
    Q_OBJECT

public:
    /** Token kinds, the same values as the factory's. */
    enum TOKEN_ID_LIST : int {
        TOKEN_ID_SPID = 1,
        TOKEN_ID_TEE_POLICY = 2,
        TOKEN_ID_CUSTOM_OEM_DATA = 3,
        TOKEN_ID_SERIAL_NUMBER_IMEI = 5,
        TOKEN_ID_FRU = 6,
        TOKEN_ID_SERVICE_8 = 8,
        TOKEN_ID_SERVICE_9 = 9,
        TOKEN_ID_WIFI_MAC_ADDRESS = 11,
        TOKEN_ID_BT_MAC_ADDRESS = 12,
        TOKEN_ID_SERVICE_15 = 15,
        TOKEN_ID_SERVICE_16 = 16,
        TOKEN_ID_SERVICE_17 = 17,
        TOKEN_ID_SERVICE_18 = 18,
        TOKEN_ID_SERVICE_19 = 19,
        TOKEN_ID_SERVICE_20 = 20,
        TOKEN_ID_SERVICE_21 = 21,
        TOKEN_ID_SERVICE_22 = 22,
        TOKEN_ID_SERVICE_23 = 23,
        TOKEN_ID_SERVICE_24 = 24,
    };

    explicit SimplifiedMacAddressTokensWidget(QWidget* parent = nullptr);
    ~SimplifiedMacAddressTokensWidget() override;

    /** Names the address after the token kind: WiFi (11), Bluetooth (12) or neither. */
    void setMacAddressType(SimplifiedMacAddressTokensWidget::TOKEN_ID_LIST kind);

    /**
     * The address as stored: "(h)" and the six fields in order. A field
     * holding one digit is written as its byte with a leading "0", so that
     * the later bytes keep their places.
     */
    QString getMacAddress() const;
    /** Shows a stored address: a leading "(h)" is removed, then two characters per field. */
    void setMacAddress(QString value);

    // Held for the host; the editor does not read them.
    QString fileName;
    QString platformName;
    bool antiCloning;

private slots:
    void on_lineEdit_MacAddressByte1_textEdited(const QString& p_sText);
    void on_lineEdit_MacAddressByte2_textEdited(const QString& p_sText);
    void on_lineEdit_MacAddressByte3_textEdited(const QString& p_sText);
    void on_lineEdit_MacAddressByte4_textEdited(const QString& p_sText);
    void on_lineEdit_MacAddressByte5_textEdited(const QString& p_sText);
    void on_lineEdit_MacAddressByte6_textEdited(const QString& p_sText);
    void on_lineEdit_MacAddressByte1_cursorPositionChanged(int p_nOld, int p_nNew);
    void on_lineEdit_MacAddressByte2_cursorPositionChanged(int p_nOld, int p_nNew);
    void on_lineEdit_MacAddressByte3_cursorPositionChanged(int p_nOld, int p_nNew);
    void on_lineEdit_MacAddressByte4_cursorPositionChanged(int p_nOld, int p_nNew);
    void on_lineEdit_MacAddressByte5_cursorPositionChanged(int p_nOld, int p_nNew);
    void on_lineEdit_MacAddressByte6_cursorPositionChanged(int p_nOld, int p_nNew);

private:
    static const int ByteCount = 6;

    QLineEdit* byteField(int index) const;
    QString shownDigits() const;
    void byteEdited(int index, const QString& editedText);
    void loadValues(QStandardItem* token);
    void saveValues(QStandardItem* token);

    Ui_SimplifiedMacAddressTokensWidget* ui;
};

#endif // SIMPLIFIEDMACADDRESSTOKENSWIDGET_H
