#ifndef FLAGBOXES_H
#define FLAGBOXES_H

#include <QVector>

class QCheckBox;

/**
 * Check boxes of a profile page that each stand for bits of a stored flags
 * word. A box shows checked either while its bits are set or, for a bit
 * that turns its option off, while they are clear.
 */
namespace FlagBoxes {

struct Box {
    QCheckBox* box;
    unsigned int mask;
    bool checkedWhenSet; ///< false: the box is checked while its bits are clear
};

/** Checks each box of @p p_kBoxes as @p p_nValue says. */
void show(const QVector<Box>& p_kBoxes, unsigned int p_nValue);

/** The bits the boxes give as they are checked now. */
unsigned int value(const QVector<Box>& p_kBoxes);

/** Every bit some box stands for. */
unsigned int covered(const QVector<Box>& p_kBoxes);

/** @p p_nStored with the bits the boxes cover replaced by what the boxes give. */
unsigned int merged(const QVector<Box>& p_kBoxes, unsigned int p_nStored);

} // namespace FlagBoxes

#endif // FLAGBOXES_H
