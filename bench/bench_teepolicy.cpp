// The TEE policy editor's load and save of a token with 2n token profiles and
// 2n boot-target profiles, against the same with n: the cost must grow
// linearly with the number of profiles.

#include "BenchTimer.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "TeeTokenBuilder.h"

#include <QApplication>
#include <QStandardItemModel>

#include <memory>

namespace {

std::unique_ptr<QStandardItemModel> tokenWithProfiles(int count)
{
    QList<TeeTokenBuilder::Profile> tokenProfiles;
    QList<TeeTokenBuilder::Profile> bootTargets;
    for (int n = 0; n < count; ++n) {
        tokenProfiles << TeeTokenBuilder::tokenProfile(n);
        bootTargets << TeeTokenBuilder::bootTargetProfile(n);
    }
    return std::unique_ptr<QStandardItemModel>(
        TeeTokenBuilder().tokenProfiles(tokenProfiles).bootTargetProfiles(bootTargets).build());
}

// Load and save as a host does them: the editor is built and shown by the
// event loop, given the token, later asked for it back. The editor owns what
// it accepts, so each run gets a token of its own; only the load (with the
// events it posts) and the save are timed.
double loadAndSave(int profiles)
{
    std::unique_ptr<SimplifiedTeePolicyTokenWidget> editor;
    QStandardItemModel* model = nullptr;
    return BenchTimer::medianMs(
        5,
        [&] {
            editor = std::make_unique<SimplifiedTeePolicyTokenWidget>();
            editor->show();
            QCoreApplication::processEvents();
            model = tokenWithProfiles(profiles).release();
        },
        [&] {
            editor->setModel(model);
            QCoreApplication::processEvents();
            editor->getModel(true);
        },
        BenchTimer::deleteAndSettle(editor));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadAndSave(4); // warms up the styles and the first widget of each kind
    const double half = loadAndSave(25);
    const double full = loadAndSave(50);
    BenchTimer::report(QStringLiteral("TEE policy load and save, 2 x 50 vs 2 x 25 profiles"), full, half, 2.2);
    return 0;
}
