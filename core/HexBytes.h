#ifndef HEXBYTES_H
#define HEXBYTES_H

#include <QString>

/** Hexadecimal text into fixed-size byte buffers, through the host's converter. */
namespace HexBytes {

/**
 * Converts @p digits and copies the bytes, at most @p size, to the start of
 * @p buffer (byte 0 from the last digits when @p reverse is true); bytes the
 * text does not supply stay as they are. Only bytes the converter vouches
 * for are taken: a text it cannot read copies nothing. Returns whether the
 * converter could read the text.
 */
bool copyInto(const QString& digits, bool reverse, unsigned char* buffer, int size);

/**
 * How many bytes copyInto() needs to take the whole value of @p digits: the
 * converter's byte count, less the high zero bytes of a number (@p reverse
 * true, byte 0 from the last digits), which a smaller buffer loses nothing
 * of. -1 when the converter cannot read the text.
 */
int neededSize(const QString& digits, bool reverse);

/** Whether every character of @p text is a hexadecimal digit (of either case); true for an empty text. */
bool isHexDigits(const QString& text);

} // namespace HexBytes

#endif // HEXBYTES_H
