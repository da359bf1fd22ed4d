#ifndef SPIDMAPS_H
#define SPIDMAPS_H

#include <QByteArray>

/** Variants of the sample SPID map that the tests build into their binaries. */
namespace SpidMaps {

/**
 * The sample map with one more platform family, "Zoltan Wide" with the Id
 * 0x10000, whose identifier needs more than two bytes: 0x10000 for Phone,
 * 0x10001 for Tablet. Empty when the sample map is not built in.
 */
QByteArray withWideFamily();

} // namespace SpidMaps

#endif // SPIDMAPS_H
