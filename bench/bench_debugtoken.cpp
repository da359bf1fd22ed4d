// The debug token editors' load and save, for both families, on n part IDs
// and n knobs against 2n, and their reload while shown: the cost must grow
// linearly with the token.

#include "BenchTimer.h"
#include "DebugFamilies.h"

#include <QApplication>
#include <memory>

namespace {

template <typename Family>
std::unique_ptr<typename Family::Token> generatedToken(int partIds, int knobs)
{
    auto token = std::make_unique<typename Family::Token>();
    token->manifestExtension->tokenType = 3;
    token->manifestExtension->extensionFlags = 0x81;
    token->manifestExtension->manufacturingLot = 77;
    for (int n = 0; n < partIds; ++n) {
        auto* partId = new typename Family::PartId;
        for (int i = 0; i < SecureTokenPartIdData::PartIdSize; ++i)
            partId->partId[i] = static_cast<unsigned char>(n + i);
        SecureTokenBytes::fromNumber(static_cast<quint32>(n) * 0x1001u, partId->nonce);
        SecureTokenBytes::fromNumber(static_cast<quint32>(n) * 0x2002u, partId->timeBase);
        token->manifestExtension->addPartId(partId);
    }
    for (int n = 0; n < knobs; ++n) {
        auto* knob = new typename Family::Knob;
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
template <typename Family>
double loadAndSave(typename Family::Token* p_pkToken)
{
    std::unique_ptr<typename Family::TokenEditor> editor;
    return BenchTimer::onceMs(
        [] { QCoreApplication::processEvents(); },
        [&] {
            editor.reset(Family::open(p_pkToken));
            QCoreApplication::processEvents();
            editor->getToken(true);
        },
        BenchTimer::deleteAndSettle(editor));
}

// A reload while shown: the editor shows the token and the host asks it to
// read the token again (loadUiFromToken), then for the token back.
template <typename Family>
double reloadShown(typename Family::Token* p_pkToken)
{
    std::unique_ptr<typename Family::TokenEditor> editor;
    return BenchTimer::onceMs(
        [&] {
            editor.reset(Family::open(p_pkToken));
            editor->resize(900, 700);
            editor->show();
            QCoreApplication::processEvents();
        },
        [&] {
            editor->loadUiFromToken();
            QCoreApplication::processEvents();
            editor->getToken(true);
        },
        BenchTimer::deleteAndSettle(editor));
}

template <typename Family>
void measure(const BenchTimer::Cases& p_kCases, const QString& family)
{
    const auto warmUp = generatedToken<Family>(8, 8);
    const auto half = generatedToken<Family>(32, 32);
    const auto full = generatedToken<Family>(64, 64);
    const auto wide128 = generatedToken<Family>(128, 128);
    const auto wide256 = generatedToken<Family>(256, 256);
    loadAndSave<Family>(warmUp.get()); // warms up the styles and the first widget of each kind

    const QString prefix = family.toLower() + QLatin1Char('-');
    p_kCases.row(QStringLiteral("%1 debug token load and save, 64 + 64 vs 32 + 32 part IDs + knobs").arg(family), 2.2,
                 prefix + QStringLiteral("load-32"), [&] { return loadAndSave<Family>(half.get()); },
                 prefix + QStringLiteral("load-64"), [&] { return loadAndSave<Family>(full.get()); });
    p_kCases.row(QStringLiteral("%1 debug token load and save, 256 + 256 vs 128 + 128").arg(family), 2.2,
                 prefix + QStringLiteral("load-128"), [&] { return loadAndSave<Family>(wide128.get()); },
                 prefix + QStringLiteral("load-256"), [&] { return loadAndSave<Family>(wide256.get()); });
    p_kCases.row(QStringLiteral("%1 debug token reload while shown, 256 + 256 vs 128 + 128").arg(family), 2.2,
                 prefix + QStringLiteral("reload-128"), [&] { return reloadShown<Family>(wide128.get()); },
                 prefix + QStringLiteral("reload-256"), [&] { return reloadShown<Family>(wide256.get()); });
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchTimer::Cases cases(argc, argv, 7);
    measure<DebugFamilies::Svk>(cases, QStringLiteral("Sorvik"));
    measure<DebugFamilies::Tmz>(cases, QStringLiteral("Tamzel"));
    return 0;
}
