/*
 * Makes one offscreen QGuiApplication per process; later calls return at once because an
 * application already exists.
 */
#include "fuzz/fuzzapp.h"

#include <QGuiApplication>

#include <cstdlib>

void startFuzzApplication()
{
    if (QGuiApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static, since QGuiApplication requires argc and argv to stay valid while it lives.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    (void)app;
}
