#include "BitFlagsDialog.h"

#include <QCheckBox>
#include <QLineEdit>

namespace BitFlagsDialog {

int parseValue(const QString& p_sText)
{
    bool ok = false;
    const int value = p_sText.toInt(&ok, 10);
    return ok ? value : 0;
}

QString formatValue(int p_nValue)
{
    return QString::number(p_nValue, 10);
}

int readValue(const QLineEdit* p_pkField)
{
    return parseValue(p_pkField->text());
}

void showValue(QLineEdit* p_pkField, const std::vector<Box>& p_kBoxes, int p_nValue)
{
    for (const Box& box : p_kBoxes)
        box.checkBox->setChecked((p_nValue & box.mask) != 0);
    p_pkField->setText(formatValue(p_nValue));
}

void applyMask(QLineEdit* p_pkField, bool p_bSet, int p_nMask)
{
    int value = readValue(p_pkField);
    if (p_bSet)
        value |= p_nMask;
    else
        value &= ~p_nMask;
    p_pkField->setText(formatValue(value));
}

} // namespace BitFlagsDialog
