#ifndef FUZZAPPLICATION_H
#define FUZZAPPLICATION_H

#include <QApplication>
#include <QDialog>
#include <QTimer>

/**
 * The one offscreen application object of a fuzz target, made on first use.
 * A message box that the code under test opens with exec() would wait for
 * a user forever: a timer closes every modal widget as soon as it shows.
 */
inline QApplication* fuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* application = new QApplication(argc, argv);
        auto* closer = new QTimer(application);
        QObject::connect(closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        closer->start(1);
        return application;
    }();
    return app;
}

#endif // FUZZAPPLICATION_H
