#include "SimplifiedSpidTokenWidget.h"

#include "SPIDWidget.h"
#include "ui_SimplifiedSpidTokenWidget.h"

SimplifiedSpidTokenWidget::SimplifiedSpidTokenWidget(QWidget* parent)
    : QWidget(parent)
    , SimplifiedTokenEditor([this](QStandardItem* token) { ui->widget_SPIDValue->loadTokenFromModel(token); },
                            [this](QStandardItem* token) { ui->widget_SPIDValue->saveTokenToModel(token); })
    , antiCloning(false)
    , ui(new Ui_SimplifiedSpidTokenWidget)
{
    // Building the form builds the composer, which reads the SPID map.
    ui->setupUi(this);
    installTokenHeader(ui->widget_TokenHeader);
}

SimplifiedSpidTokenWidget::~SimplifiedSpidTokenWidget()
{
    releaseTokenHeaderAndModel();
    delete ui;
}

void SimplifiedSpidTokenWidget::resetComboBoxSelection()
{
    ui->widget_SPIDValue->resetComboBoxSelection();
}

QString SimplifiedSpidTokenWidget::getVendorID() const
{
    return ui->widget_SPIDValue->getVendorID(false);
}

QString SimplifiedSpidTokenWidget::getCustomerID() const
{
    return ui->widget_SPIDValue->getCustomerID(false);
}

QString SimplifiedSpidTokenWidget::getDeviceManufacturerID() const
{
    return ui->widget_SPIDValue->getDeviceManufacturerID(false);
}

QString SimplifiedSpidTokenWidget::getPlatformFamilyID() const
{
    return ui->widget_SPIDValue->getPlatformFamilyID(false);
}

QString SimplifiedSpidTokenWidget::getProductLineID() const
{
    return ui->widget_SPIDValue->getProductLineID(false);
}

QString SimplifiedSpidTokenWidget::getHardwareModelID() const
{
    return ui->widget_SPIDValue->getHardwareModelID(false);
}

void SimplifiedSpidTokenWidget::setVendorID(QString value)
{
    ui->widget_SPIDValue->setVendorID(value);
}

void SimplifiedSpidTokenWidget::setCustomerID(QString value)
{
    ui->widget_SPIDValue->setCustomerID(value);
}

void SimplifiedSpidTokenWidget::setDeviceManufacturerID(QString value)
{
    ui->widget_SPIDValue->setDeviceManufacturerID(value);
}

void SimplifiedSpidTokenWidget::setPlatformFamilyID(QString value)
{
    ui->widget_SPIDValue->setPlatformFamilyID(value);
}

void SimplifiedSpidTokenWidget::setProductLineID(QString value)
{
    ui->widget_SPIDValue->setProductLineID(value);
}

void SimplifiedSpidTokenWidget::setHardwareModelID(QString value)
{
    ui->widget_SPIDValue->setHardwareModelID(value);
}
