#include "DatagroupFlagsEditor.h"
#include "ui_DatagroupFlagsEditor.h"

#include "BitFlagsDialog.h"

DatagroupFlagsEditor::DatagroupFlagsEditor(QWidget* p_pkParent, int p_nValue)
    : FlagWordDialog(p_pkParent, p_nValue)
    , ui(new Ui_DatagroupFlagsEditor)
{
    ui->setupUi(this);
    setUpFlags(ui->lineEdit_FlagsValue,
               {
                   {ui->checkBox_MinimumVersionUpdate, DATAGROUP_FLAG_MINIMUM_VERSION_UPDATE},
               });
}

DatagroupFlagsEditor::~DatagroupFlagsEditor()
{
    delete ui;
}

void DatagroupFlagsEditor::on_checkBox_MinimumVersionUpdate_toggled(bool p_bChecked)
{
    updateFlagsValueFromUserSelection(p_bChecked, DATAGROUP_FLAG_MINIMUM_VERSION_UPDATE);
}

void DatagroupFlagsEditor::on_buttonBox_accepted()
{
    acceptShownValue();
}
