// The test main for window-free code: a QCoreApplication, so that neither the widget
// library nor a window system is needed.
#include <QCoreApplication>
#define QS_TEST_APPLICATION QCoreApplication
#include "tests/support/testmain.cpp"
