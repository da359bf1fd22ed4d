// The demo host: lists sample tokens of every kind, opens each through the
// library's factory and takes the edited token back.
//
//   tavrin-demo [--samples DIR] [--screenshots OUTDIR]
//
// With --screenshots every editor is rendered to OUTDIR/<name>.png and the
// program exits; it needs no display.

#include "DemoSession.h"
#include "DemoWindow.h"
#include "Tavrin.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <QWidget>

namespace {

// The offscreen platform says at every shown window that it cannot pass
// size hints on; that is no news for a screenshot run.
QtMessageHandler standardHandler = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (standardHandler != nullptr)
        standardHandler(type, context, message);
}

int renderScreenshots(const QList<DemoSession::Entry>& entries, const QString& outDir)
{
    QTextStream out(stdout);
    if (!QDir().mkpath(outDir)) {
        QTextStream(stderr) << "cannot create " << outDir << '\n';
        return 1;
    }
    int failures = 0;
    for (const DemoSession::Entry& entry : entries) {
        DemoSession session;
        QWidget* editor = session.open(entry);
        editor->resize(editor->sizeHint().expandedTo(QSize(640, 480)));
        editor->show();
        QApplication::processEvents();
        const QString file = QDir(outDir).filePath(entry.name + QStringLiteral(".png"));
        const bool saved = editor->grab().save(file);
        const bool tookBack = session.takeBack() != nullptr;
        out << entry.name << ": " << editor->metaObject()->className() << (saved ? ", " : ", NOT ")
            << "rendered to " << file << (tookBack ? ", token taken back" : ", no token") << '\n';
        out.flush();
        if (!saved || !tookBack)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Screenshots, or no display at all: render offscreen.
    bool offscreen = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    for (int i = 1; i < argc; ++i)
        offscreen = offscreen || qstrcmp(argv[i], "--screenshots") == 0;
    if (offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (offscreen)
        standardHandler = qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavrin-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Host program that opens sample tokens in the Tavrin editors."));
    parser.addHelpOption();
    QCommandLineOption samplesOption(QStringLiteral("samples"), QStringLiteral("Folder of the sample tokens."),
                                     QStringLiteral("dir"), QStringLiteral(TAVRIN_DEMO_SAMPLES_DIR));
    QCommandLineOption screenshotsOption(QStringLiteral("screenshots"),
                                         QStringLiteral("Render every editor to <dir>/<name>.png and exit."),
                                         QStringLiteral("dir"));
    parser.addOption(samplesOption);
    parser.addOption(screenshotsOption);
    parser.process(app);

    const QString samplesDir = QDir(parser.value(samplesOption)).absolutePath();
    // The host tells the library where its catalogues are.
    app.setProperty("APP_SECU_TOKEN_PATH", QDir::toNativeSeparators(samplesDir));

    QStringList errors;
    const QList<DemoSession::Entry> entries = DemoSession::entries(samplesDir, &errors);
    for (const QString& error : errors)
        QTextStream(stderr) << error << '\n';
    QTextStream(stdout) << "Tavrin " << TavrinLib_getVersion() << ", built " << TavrinLib_getBuildDate() << '\n';

    if (parser.isSet(screenshotsOption))
        return renderScreenshots(entries, parser.value(screenshotsOption)) == 0 && errors.isEmpty() ? 0 : 1;

    DemoWindow window(entries);
    window.show();
    return QApplication::exec();
}
