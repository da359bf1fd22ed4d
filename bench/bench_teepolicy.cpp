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

// Load and save as a host does them: the editor is built and shown by the
// event loop, given the token, later asked for it back. The editor owns what
// it accepts, so each run gets a token of its own; only the load (with the
// events it posts) and the save are timed.
double loadAndSave(int profiles)
{
    std::unique_ptr<SimplifiedTeePolicyTokenWidget> editor;
    QStandardItemModel* model = nullptr;
    return BenchTimer::onceMs(
        [&] {
            editor = std::make_unique<SimplifiedTeePolicyTokenWidget>();
            editor->show();
            QCoreApplication::processEvents();
            model = TeeTokenBuilder::withProfiles(profiles);
        },
        [&] {
            editor->setModel(model);
            QCoreApplication::processEvents();
            editor->getModel(true);
        },
        BenchTimer::deleteAndSettle(editor));
}

// A reload while shown: the editor shows a token, the host gives it the
// next one (and deletes the first, which the editor lets go), then saves.
double reloadShown(int profiles)
{
    std::unique_ptr<SimplifiedTeePolicyTokenWidget> editor;
    std::unique_ptr<QStandardItemModel> first;
    QStandardItemModel* second = nullptr;
    return BenchTimer::onceMs(
        [&] {
            editor = std::make_unique<SimplifiedTeePolicyTokenWidget>();
            editor->show();
            first.reset(TeeTokenBuilder::withProfiles(profiles));
            editor->setModel(first.get());
            QCoreApplication::processEvents();
            second = TeeTokenBuilder::withProfiles(profiles);
        },
        [&] {
            editor->setModel(second);
            QCoreApplication::processEvents();
            editor->getModel(true);
        },
        [&] {
            editor.reset();
            first.reset();
            QCoreApplication::processEvents();
        });
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchTimer::Cases cases(argc, argv, 5);
    loadAndSave(4); // warms up the styles and the first widget of each kind

    cases.row(QStringLiteral("TEE policy load and save, 2 x 64 vs 2 x 32 profiles"), 2.2, QStringLiteral("load-32"),
              [] { return loadAndSave(32); }, QStringLiteral("load-64"), [] { return loadAndSave(64); });
    cases.row(QStringLiteral("TEE policy load and save, 2 x 256 vs 2 x 128 profiles"), 2.2, QStringLiteral("load-128"),
              [] { return loadAndSave(128); }, QStringLiteral("load-256"), [] { return loadAndSave(256); });
    cases.row(QStringLiteral("TEE policy reload while shown, 2 x 256 vs 2 x 128 profiles"), 2.2,
              QStringLiteral("reload-128"), [] { return reloadShown(128); }, QStringLiteral("reload-256"),
              [] { return reloadShown(256); });
    return 0;
}
