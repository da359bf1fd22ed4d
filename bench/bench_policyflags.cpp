// The policy-flag selection dialog on a full 128-flag catalogue, against one
// QDomDocument parse of the same file.

#include "BenchTimer.h"
#include "PolicyFlagsSelectionEditor.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

QByteArray generatedCatalogue()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<policy_flags version=\"9.1\">\n";
    for (int group = 0; group < 8; ++group) {
        xml += "  <group name=\"Group " + QByteArray::number(group) + "\">\n";
        for (int n = 0; n < 16; ++n) {
            const QByteArray bit = QByteArray::number(group * 16 + n);
            xml += "    <flag name=\"FLAG_" + bit + "\" bit=\"" + bit + "\">\n"
                   "      <description>Flag number " + bit + " of the benchmark catalogue.</description>\n"
                   "      <consumer>Boot ROM</consumer>\n"
                   "      <dependencies>none</dependencies>\n"
                   "      <excludes>none</excludes>\n"
                   "      <limitations>none</limitations>\n"
                   "      <notes>none</notes>\n"
                   "      <message type=\"info\" text=\"Flag " + bit + " changes the device's policy.\"/>\n"
                   "    </flag>\n";
        }
        xml += "  </group>\n";
    }
    return xml + "</policy_flags>\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("policy_flags_bench.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(generatedCatalogue()) < 0)
        return 1;
    file.close();
    app.setProperty("APP_SECU_TOKEN_PATH", QDir::toNativeSeparators(folder.path()));

    const double baseline = BenchTimer::medianMs(21, [&] {
        QFile input(path);
        input.open(QIODevice::ReadOnly);
        QDomDocument document;
        document.setContent(&input);
    });
    unsigned char flags[16];
    memset(flags, 0x5a, sizeof flags);
    const double ours = BenchTimer::medianMs(21, [&] {
        PolicyFlagsSelectionEditor editor(QStringLiteral("Policy flags"), QStringLiteral("bench"), flags, true,
                                          nullptr);
    });
    BenchTimer::report(QStringLiteral("policy-flag dialog, 128 flags, vs one QDomDocument parse"), ours, baseline,
                       2.0);
    return 0;
}
