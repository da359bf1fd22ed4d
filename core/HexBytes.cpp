#include "HexBytes.h"

#include "Converter.h"

#include <algorithm>
#include <cstring>

namespace HexBytes {

bool copyInto(const QString& digits, bool reverse, unsigned char* buffer, int size)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    const bool converted = Converter::convertStringToByteArray(data, digits, length, reverse);
    if (converted && data != nullptr && buffer != nullptr && size > 0)
        std::memcpy(buffer, data, std::min(length, static_cast<unsigned int>(size)));
    delete[] data;
    return converted;
}

int neededSize(const QString& digits, bool reverse)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    const bool converted = Converter::convertStringToByteArray(data, digits, length, reverse);
    if (converted && data != nullptr && reverse) {
        while (length > 0 && data[length - 1] == 0)
            --length;
    }
    delete[] data;
    return converted ? static_cast<int>(length) : -1;
}

bool isHexDigits(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

} // namespace HexBytes
