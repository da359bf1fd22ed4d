// The Sorvik debug token editor's load and save, on 64 part IDs and 64 knobs
// against 32 and 32: the cost must grow linearly with the token.

#include "BenchTimer.h"
#include "SvkDebugTokenWidget.h"
#include "SvkSecureToken.h"
#include "Tavrin.h"

#include <QApplication>
#include <memory>

namespace {

std::unique_ptr<SvkSecureToken> generatedToken(int partIds, int knobs)
{
    auto token = std::make_unique<SvkSecureToken>();
    token->manifestExtension->tokenType = 3;
    token->manifestExtension->extensionFlags = 0x81;
    token->manifestExtension->manufacturingLot = 77;
    for (int n = 0; n < partIds; ++n) {
        auto* partId = new SvkSecureTokenManifestExtensionPartId;
        for (int i = 0; i < SecureTokenPartIdData::PartIdSize; ++i)
            partId->partId[i] = static_cast<unsigned char>(n + i);
        SecureTokenBytes::fromNumber(static_cast<quint32>(n) * 0x1001u, partId->nonce);
        SecureTokenBytes::fromNumber(static_cast<quint32>(n) * 0x2002u, partId->timeBase);
        token->manifestExtension->addPartId(partId);
    }
    for (int n = 0; n < knobs; ++n) {
        auto* knob = new SvkSecureTokenPayloadKnob;
        knob->knobName = QStringLiteral("Knob %1").arg(n);
        SecureTokenBytes::fromNumber(0x6E2D0000u + static_cast<quint32>(n), knob->knobId);
        SecureTokenBytes::fromNumber(static_cast<quint32>(n) * 0x01010101u, knob->knobData);
        knob->activated = n % 2 == 0;
        token->payload->addKnob(knob);
    }
    return token;
}

// Load and save as a host does them: the factory builds the editor on the
// token, the event loop shows it, later the host asks for the token back.
// The destruction is not timed.
double loadAndSave(int partIds, int knobs)
{
    auto token = generatedToken(partIds, knobs);
    std::unique_ptr<SvkDebugTokenWidget> editor;
    return BenchTimer::medianMs(
        7, [] { QCoreApplication::processEvents(); },
        [&] {
            editor.reset(
                Tavrin::createSorvikTokenWidget(token.get(), QStringLiteral("svk.bin"), QStringLiteral("SVK_1")));
            QCoreApplication::processEvents();
            editor->getToken(true);
        },
        BenchTimer::deleteAndSettle(editor));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadAndSave(8, 8); // warms up the styles and the first widget of each kind
    const double half = loadAndSave(32, 32);
    const double full = loadAndSave(64, 64);
    BenchTimer::report(QStringLiteral("debug token load and save, 64 + 64 vs 32 + 32 part IDs + knobs"), full, half, 2.2);
    return 0;
}
