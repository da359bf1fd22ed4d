#include "FlagWordDialog.h"

#include "BitFlagsDialog.h"

#include <QLineEdit>

#include <utility>

FlagWordDialog::FlagWordDialog(QWidget* p_pkParent, int p_nValue)
    : QDialog(p_pkParent)
    , m_flagsValue(p_nValue)
{
}

FlagWordDialog::~FlagWordDialog() = default;

int FlagWordDialog::getFlagsValue() const
{
    return m_flagsValue;
}

void FlagWordDialog::Init(int p_nValue)
{
    if (m_field != nullptr)
        BitFlagsDialog::showValue(m_field, m_boxes, p_nValue);
}

void FlagWordDialog::updateDisplay(int p_nValue)
{
    Init(p_nValue);
}

void FlagWordDialog::updateFlagsValueFromUserSelection(bool p_bSet, int p_nMask)
{
    if (m_field != nullptr)
        BitFlagsDialog::applyMask(m_field, p_bSet, p_nMask);
}

void FlagWordDialog::setUpFlags(QLineEdit* p_pkField, std::vector<BitFlagsDialog::Box> p_kBoxes)
{
    m_field = p_pkField;
    m_boxes = std::move(p_kBoxes);
    Init(m_flagsValue);
}

void FlagWordDialog::acceptShownValue()
{
    if (m_field != nullptr)
        m_flagsValue = BitFlagsDialog::readValue(m_field);
}
