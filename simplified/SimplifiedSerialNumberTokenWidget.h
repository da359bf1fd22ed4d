#ifndef SIMPLIFIEDSERIALNUMBERTOKENWIDGET_H
#define SIMPLIFIEDSERIALNUMBERTOKENWIDGET_H

#include "SimplifiedTokenEditor.h"
#include "tavrin_export.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QStandardItem;
class Ui_SimplifiedSerialNumberTokenWidget;

/**
 * Editor of the serial number and IMEI token: the token header, the IMEI
 * (up to 16 letters and digits) and the system serial number (up to 20),
 * both stored as "(s)" and the text.
 */
class TAVRIN_EXPORT SimplifiedSerialNumberTokenWidget : public QWidget, public SimplifiedTokenEditor
{
    Q_OBJECT

public:
    explicit SimplifiedSerialNumberTokenWidget(QWidget* parent = nullptr);
    ~SimplifiedSerialNumberTokenWidget() override;

    /** Given by the factory as to every editor; this one needs none of the three. */
    void setFileName(QString fileName);
    void setPlatformName(QString platformName);
    void setAntiCloning(bool antiCloning);

    /** The IMEI as stored: "(s)" and the field's text. */
    QString getImeiValue() const;
    /** The serial number as stored: "(s)" and the field's text. */
    QString getSerialValue() const;
    /** Shows a stored IMEI: "(h)" bytes become characters, "(s)" is removed. */
    void setImeiValue(QString value);
    /** Shows a stored serial number, decoded as setImeiValue() does. */
    void setSerialValue(QString value);

private slots:
    void on_lineEdit_Imei_cursorPositionChanged(int p_nOld, int p_nNew);
    void on_lineEdit_Serial_cursorPositionChanged(int p_nOld, int p_nNew);

private:
    void loadCharacterValue(QLineEdit* field, const QString& stored);
    void loadValues(QStandardItem* token);
    void saveValues(QStandardItem* token);

    Ui_SimplifiedSerialNumberTokenWidget* ui;
};

#endif // SIMPLIFIEDSERIALNUMBERTOKENWIDGET_H
