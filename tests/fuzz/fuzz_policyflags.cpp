// Feeds arbitrary catalogue files to the policy-flag selection dialog.

#include "FuzzApplication.h"
#include "PolicyFlagsSelectionEditor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QApplication* app = fuzzApplication();
    static QTemporaryDir folder;
    app->setProperty("APP_SECU_TOKEN_PATH", QDir::toNativeSeparators(folder.path()));
    QFile file(folder.filePath(QStringLiteral("policy_flags_fuzz.xml")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    // Every bit set, so that each flag of the catalogue is looked at.
    unsigned char flags[16];
    memset(flags, 0xff, sizeof flags);
    PolicyFlagsSelectionEditor editor(QStringLiteral("Fuzz"), QStringLiteral("fuzz"), flags, true, nullptr);
    unsigned char out[16];
    editor.getPolicyFlags(out, sizeof out);
    return 0;
}
