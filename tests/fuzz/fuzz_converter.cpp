// Feeds arbitrary text to every Converter function.

#include "Converter.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the flags and the buffer length; the rest is the text.
    const uint8_t control = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    const bool reverse = (control & 1) != 0;

    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    if (Converter::convertStringToByteArray(bytes, text, length, reverse)) {
        std::unique_ptr<unsigned char[]> owned(bytes);
        const QString back = Converter::convertByteArrayToHexString(bytes, length, (control & 2) != 0,
                                                                    (control & 4) != 0, reverse);
        (void)back;
    }

    const unsigned int bufferSize = control >> 3;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[bufferSize + 1]);
    unsigned char* target = buffer.get();
    Converter::convertStringToByteArray2(target, text, bufferSize, reverse);

    bool ok = false;
    Converter::convertStringToUInt32(text, control % 37, &ok);
    return 0;
}
