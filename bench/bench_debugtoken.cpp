// The debug token editors' load and save, for both families, on n part IDs
// and n knobs against 2n, and their reload while shown: the cost must grow
// linearly with the token.

#include "BenchTimer.h"
#include "DebugFamilies.h"

#include <QApplication>
#include <memory>

namespace {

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
    const auto warmUp = DebugFamilies::numberedToken<Family>(8, 8);
    const auto half = DebugFamilies::numberedToken<Family>(32, 32);
    const auto full = DebugFamilies::numberedToken<Family>(64, 64);
    const auto wide128 = DebugFamilies::numberedToken<Family>(128, 128);
    const auto wide256 = DebugFamilies::numberedToken<Family>(256, 256);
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
