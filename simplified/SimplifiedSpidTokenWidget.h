#ifndef SIMPLIFIEDSPIDTOKENWIDGET_H
#define SIMPLIFIEDSPIDTOKENWIDGET_H

#include "SimplifiedTokenEditor.h"
#include "tavrin_export.h"

#include <QString>
#include <QWidget>

class QStandardItem;
class Ui_SimplifiedSpidTokenWidget;

/**
 * Editor of the SPID token: the token header above one SPID composer, which
 * reads the six SPID identifiers from the token tree and writes them back.
 */
class TAVRIN_EXPORT SimplifiedSpidTokenWidget : public QWidget, public SimplifiedTokenEditor
{
    Q_OBJECT

public:
    explicit SimplifiedSpidTokenWidget(QWidget* parent = nullptr);
    ~SimplifiedSpidTokenWidget() override;

    /** Leaves every combo box without a chosen entry; the fields keep the loaded SPID. */
    void resetComboBoxSelection();

    // "(h)" and the identifier's digits, or an empty text for an empty field.
    QString getVendorID() const;
    QString getCustomerID() const;
    QString getDeviceManufacturerID() const;
    QString getPlatformFamilyID() const;
    QString getProductLineID() const;
    QString getHardwareModelID() const;

    void setVendorID(QString value);
    void setCustomerID(QString value);
    void setDeviceManufacturerID(QString value);
    void setPlatformFamilyID(QString value);
    void setProductLineID(QString value);
    void setHardwareModelID(QString value);

    QString fileName;
    QString platformName;
    bool antiCloning;

private:
    Ui_SimplifiedSpidTokenWidget* ui;
};

#endif // SIMPLIFIEDSPIDTOKENWIDGET_H
