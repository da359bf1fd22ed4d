// The TEE policy editor's load and save of a token with 2n token profiles and
// 2n boot-target profiles, against the same with n: the cost must grow
// linearly with the number of profiles.

#include "BenchTimer.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "TeeTokenBuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>

#include <algorithm>
#include <memory>
#include <vector>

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

// Load and save as a host does them: the editor is built, given the token
// and shown by the event loop, later asked for the token back. The editor
// owns what it accepts, so each run gets a copy of its own; only the load
// (with the events it posts) and the save are timed.
double loadAndSave(int profiles)
{
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        auto editor = std::make_unique<SimplifiedTeePolicyTokenWidget>();
        editor->show();
        QCoreApplication::processEvents();
        QStandardItemModel* model = tokenWithProfiles(profiles).release();
        QElapsedTimer timer;
        timer.start();
        editor->setModel(model);
        QCoreApplication::processEvents();
        editor->getModel(true);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1.0e6);
        editor.reset();
        QCoreApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double half = loadAndSave(25);
    const double full = loadAndSave(50);
    BenchTimer::report(QStringLiteral("TEE policy load and save, 2 x 50 vs 2 x 25 profiles"), full, half, 2.2);
    return 0;
}
