// Feeds arbitrary map text to the SPID composer's lookups.

#include "FuzzApplication.h"
#include "SPIDWidget.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzApplication();
    // Built once, on the sample map of the fuzz target's resources.
    static SPIDWidget* composer = new SPIDWidget;
    composer->setSpidXmlText(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    composer->fillVendorIdCombo();
    composer->fillCustomerIdCombo(QStringLiteral("0x1a2b"), true);
    composer->fillManufacturerIdCombo(QStringLiteral("0x1a2b"), false);
    composer->fillPlatformFamilyIdCombo(QStringLiteral("Phone"), true);
    composer->fillProductLineIdCombo(QStringLiteral("0x1a2b"), QStringLiteral("Wexlin"), true);
    composer->fillHardwareModelIdCombo(QStringLiteral("0x1a2b"), QStringLiteral("Wexlin"), QStringLiteral("0x0301"),
                                       true);
    return 0;
}
