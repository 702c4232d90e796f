// One application object for every test program, on the offscreen platform unless the
// environment chose another, with QS_SOURCE_DIR naming the source tree. Widget tests get
// a QApplication; tests of window-free code build this through testmain_core.cpp (or
// testmain_gui.cpp where the palette or fonts are needed).
#ifndef QS_TEST_APPLICATION
#include <QApplication>
#define QS_TEST_APPLICATION QApplication
#endif
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QS_SOURCE_DIR"))
        qputenv("QS_SOURCE_DIR", QS_DEFAULT_SOURCE_DIR);
    QS_TEST_APPLICATION app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
