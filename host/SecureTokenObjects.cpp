#include "SecureTokenObjects.h"

#include <algorithm>
#include <cstring>

namespace {

void copyBytes(unsigned char* target, int size, const unsigned char* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return;
    std::memcpy(target, bytes, static_cast<size_t>(std::min(size, count)));
}

} // namespace

SecureTokenPartIdData::SecureTokenPartIdData()
{
    std::memset(partId, 0, sizeof(partId));
    std::memset(nonce, 0, sizeof(nonce));
    std::memset(timeBase, 0, sizeof(timeBase));
}

SecureTokenPartIdData::~SecureTokenPartIdData() = default;

void SecureTokenPartIdData::setPartId(unsigned char* bytes, int count)
{
    copyBytes(partId, PartIdSize, bytes, count);
}

void SecureTokenPartIdData::setNonce(unsigned char* bytes, int count)
{
    copyBytes(nonce, NumberSize, bytes, count);
}

void SecureTokenPartIdData::setTimeBase(unsigned char* bytes, int count)
{
    copyBytes(timeBase, NumberSize, bytes, count);
}

SecureTokenKnobData::SecureTokenKnobData()
{
    std::memset(knobId, 0, sizeof(knobId));
    std::memset(knobData, 0, sizeof(knobData));
}

SecureTokenKnobData::~SecureTokenKnobData() = default;

void SecureTokenKnobData::setData(unsigned char* bytes, int count)
{
    copyBytes(knobData, NumberSize, bytes, count);
}

quint32 SecureTokenBytes::toNumber(const unsigned char* bytes)
{
    return static_cast<quint32>(bytes[0]) | (static_cast<quint32>(bytes[1]) << 8)
           | (static_cast<quint32>(bytes[2]) << 16) | (static_cast<quint32>(bytes[3]) << 24);
}

void SecureTokenBytes::fromNumber(quint32 value, unsigned char* bytes)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xff);
}
