// The test main for window-free code: a QGuiApplication, so no widget library is linked.
#include <QGuiApplication>
#define QS_TEST_APPLICATION QGuiApplication
#include "tests/support/testmain.cpp"
