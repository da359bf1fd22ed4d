// Feeds arbitrary user-permissions answers of the signing service to the TEE
// policy editor's hardware choice: the answer is parsed through JsonObject,
// the user rights are walked and the hardware dialog is built (and closed at
// once by the fuzz application). The key is then fetched for whatever was
// chosen, which the scripted service refuses.

#include "AppSettings.h"
#include "FuzzApplication.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "ZQT_API.h"

#include <QLineEdit>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzApplication();
    static AppSettings* settings = [] {
        // The editor traces every step on the standard output; libFuzzer reports on the error output.
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            std::abort();
        auto* s = new AppSettings(QStringLiteral("hsm.cfg"));
        s->setKeyLocation(2);
        return s;
    }();
    static ZQT_API* api = new ZQT_API;
    static SimplifiedTeePolicyTokenWidget* editor = [] {
        auto* e = new SimplifiedTeePolicyTokenWidget(nullptr);
        e->setPlatformName(QStringLiteral("Wexlin"));
        e->setSettings(settings);
        e->setAPI(api);
        return e;
    }();
    static QLineEdit* field = [] {
        auto* f = new QLineEdit;
        f->setProperty("KeyId", 14);
        return f;
    }();

    api->setUserPermissionsAnswer(0, 0, QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    QMetaObject::invokeMethod(editor, "onDownloadHash", Qt::DirectConnection, Q_ARG(QWidget*, field));
    return 0;
}
