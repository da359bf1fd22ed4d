#ifndef TOKENHEADERWIDGET_H
#define TOKENHEADERWIDGET_H

#include "tavrin_export.h"

#include <QString>
#include <QWidget>

class QStandardItem;
class Ui_TokenHeaderWidget;

/**
 * Editor of a token's header: the device binding data and the token's
 * generic information, read from and written to the token node by field
 * name. Which binding fields are shown and written back follows from the
 * token consumption flags of the last load.
 */
class TAVRIN_AUTOTEST_EXPORT TokenHeaderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TokenHeaderWidget(QWidget* parent = nullptr);
    ~TokenHeaderWidget() override;

    /** Fills the fields from @p token; with no node, empties them. */
    void loadFromModel(QStandardItem* token);
    /** Writes the fields into @p token; does nothing with no node. */
    void saveToModel(QStandardItem* token);

    // The four binding texts drop every space, also when read back.
    void setPartSpecificId(QString value);
    QString getPartSpecificId() const;
    void setTimestampMac(QString value);
    QString getTimestampMac() const;
    void setLifetimeNonce(QString value);
    QString getLifetimeNonce() const;
    void setLifetimeTimestamp(QString value);
    QString getLifetimeTimestamp() const;

    void setLifetime(QString value);
    QString getLifetime() const;
    void setCurrentVersion(QString value);
    QString getCurrentVersion() const;
    void setTokenFlags(QString value);
    QString getTokenFlags() const;
    void setDatagroupFlags(QString value);
    QString getDatagroupFlags() const;

    /** Shows the binding fields that the binding bits select. */
    void showHideWidgets();
    void showDeviceBindingFields(bool show);
    void showLifetimeBindingFields(bool show);

private slots:
    void on_pushButton_TokenFlags_clicked();
    void on_pushButton_DatagroupFlags_clicked();

private:
    enum BindingBit : quint8 { DeviceBinding = 1, LifetimeBinding = 2 };

    Ui_TokenHeaderWidget* ui;
    quint8 m_bindingBits;
};

#endif // TOKENHEADERWIDGET_H
