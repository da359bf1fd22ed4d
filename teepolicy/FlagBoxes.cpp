#include "FlagBoxes.h"

#include <QCheckBox>

namespace FlagBoxes {

void show(const QVector<Box>& p_kBoxes, unsigned int p_nValue)
{
    for (const Box& entry : p_kBoxes)
        entry.box->setChecked(((p_nValue & entry.mask) != 0) == entry.checkedWhenSet);
}

unsigned int value(const QVector<Box>& p_kBoxes)
{
    unsigned int bits = 0;
    for (const Box& entry : p_kBoxes) {
        if (entry.box->isChecked() == entry.checkedWhenSet)
            bits |= entry.mask;
    }
    return bits;
}

unsigned int covered(const QVector<Box>& p_kBoxes)
{
    unsigned int mask = 0;
    for (const Box& entry : p_kBoxes)
        mask |= entry.mask;
    return mask;
}

unsigned int merged(const QVector<Box>& p_kBoxes, unsigned int p_nStored)
{
    return (p_nStored & ~covered(p_kBoxes)) | value(p_kBoxes);
}

} // namespace FlagBoxes
