#ifndef FUZZAPPLICATION_H
#define FUZZAPPLICATION_H

#include <QApplication>

/** The one offscreen application object of a fuzz target, made on first use. */
inline QApplication* fuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

#endif // FUZZAPPLICATION_H
