#ifndef CONVERTER_H
#define CONVERTER_H

#include "tavrinhost_export.h"

#include <QString>

/**
 * Conversions between hexadecimal text, byte arrays and 32-bit numbers.
 *
 * Reading rule shared by every function that takes hexadecimal text: blanks
 * (any white space) are ignored wherever they stand, a leading "0x" or "0X"
 * is accepted, digits of both cases are accepted, and an odd number of digits
 * is read as if a "0" stood in front (the text is a number or byte string
 * aligned on its last digit). Any other character, or a text without digits,
 * makes the conversion fail; a failed conversion delivers no bytes.
 */
class TAVRINHOST_EXPORT Converter
{
public:
    /**
     * Converts hexadecimal text into a new byte array.
     *
     * On success @p data receives an array allocated with new[] (the caller
     * releases it with delete[]) and @p length its size, two digits per byte.
     * Byte 0 comes from the first two digits, or from the last two when
     * @p reverse is true (the text is then a number, most significant digits
     * first, stored least significant byte first). On failure returns false
     * and leaves @p data and @p length unchanged.
     */
    static bool convertStringToByteArray(unsigned char*& data, const QString& text, unsigned int& length,
                                         bool reverse);

    /**
     * Converts hexadecimal text into the caller's buffer of @p length bytes.
     *
     * Writes at most @p length bytes and never touches the bytes the text
     * does not supply. With @p reverse true buffer byte 0 receives the last
     * byte of the text. Returns the number of bytes that the text holds (which
     * can be more than were written), or 0 when the text cannot be read.
     */
    static unsigned int convertStringToByteArray2(unsigned char*& data, const QString& text, unsigned int length,
                                                  bool reverse);

    /**
     * Writes @p length bytes as hexadecimal text, two digits per byte.
     *
     * @p withPrefix puts "(h)" in front; @p lowerCase chooses lower-case
     * digits (upper case otherwise); @p littleEndian writes the bytes last one
     * first, as the number they hold in little-endian order. A null array or
     * a zero length gives the prefix alone (or an empty text).
     */
    static QString convertByteArrayToHexString(unsigned char* data, unsigned int length, bool withPrefix,
                                               bool lowerCase, bool littleEndian);

    /**
     * Reads a value text as an unsigned 32-bit number.
     *
     * "(h)" and "0x" introduce hexadecimal digits, "(d)" decimal digits; a
     * text without prefix is read in @p base (0 means decimal). Surrounding
     * blanks are ignored. A text that does not read, or a number that does
     * not fit in 32 bits, gives 0 and sets *@p ok to false.
     */
    static unsigned int convertStringToUInt32(const QString& text, unsigned int base, bool* ok);
};

#endif // CONVERTER_H
