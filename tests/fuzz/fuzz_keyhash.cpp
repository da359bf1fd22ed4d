// Feeds arbitrary bytes to the PEM/DER public-key hash path.

#include "KeyHashHelper.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString hash = KeyHashHelper::getKeyHashFromBinaryKey(data, static_cast<unsigned int>(size));
    // A hash is "(h)" and 32 digits, or nothing at all.
    if (!hash.isEmpty() && hash.size() != 35)
        __builtin_trap();
    return 0;
}
