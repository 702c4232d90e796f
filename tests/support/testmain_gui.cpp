// The test main for window-free code that needs a QGuiApplication (the system palette,
// fonts, laid-out text), still without the widget library.
#include <QGuiApplication>
#define QS_TEST_APPLICATION QGuiApplication
#include "tests/support/testmain.cpp"
