#include "DatagroupFlagsEditor.h"
#include "ui_DatagroupFlagsEditor.h"

#include "BitFlagsDialog.h"

DatagroupFlagsEditor::DatagroupFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : QDialog(p_pkParent)
    , ui(new Ui_DatagroupFlagsEditor)
    , m_flagsValue(p_nValue)
{
    // The form connects the button box to accept() and reject() before the
    // slots by name, so on_buttonBox_accepted() stores the value before
    // exec() returns.
    ui->setupUi(this);
    Init(p_nValue);
}

DatagroupFlagsEditor::~DatagroupFlagsEditor()
{
    delete ui;
}

int DatagroupFlagsEditor::getFlagsValue() const
{
    return m_flagsValue;
}

void DatagroupFlagsEditor::Init(int p_nValue)
{
    BitFlagsDialog::showValue(ui->lineEdit_FlagsValue,
                              {
                                {ui->checkBox_MinimumVersionUpdate, DATAGROUP_FLAG_MINIMUM_VERSION_UPDATE}
                              },
                              p_nValue);
}

void DatagroupFlagsEditor::updateDisplay(int p_nValue)
{
    Init(p_nValue);
}

void DatagroupFlagsEditor::updateFlagsValueFromUserSelection(bool p_bSet, DATAGROUP_FLAG_BITS_VALUE p_eMask)
{
    BitFlagsDialog::applyMask(ui->lineEdit_FlagsValue, p_bSet, p_eMask);
}

void DatagroupFlagsEditor::on_checkBox_MinimumVersionUpdate_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, DATAGROUP_FLAG_MINIMUM_VERSION_UPDATE);
}

void DatagroupFlagsEditor::on_buttonBox_accepted()
{
    m_flagsValue = BitFlagsDialog::readValue(ui->lineEdit_FlagsValue);
}
