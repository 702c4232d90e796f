// One QApplication for every test program, on the offscreen platform unless the
// environment chose another, with QS_SOURCE_DIR naming the source tree.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QS_SOURCE_DIR"))
        qputenv("QS_SOURCE_DIR", QS_DEFAULT_SOURCE_DIR);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
