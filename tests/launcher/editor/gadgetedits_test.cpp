// Writing the menu table back: only what the editor changed differs from the file
// read, byte for byte, and a failed write leaves the old file whole.
#include "launcher/common/programstate.h"
#include "launcher/editor/core/gadgetedits.h"
#include "launcher/menus/core/menufile.h"
#include "platform/core/apperror.h"
#include "platform/core/colornumber.h"
#include "tests/support/scratchfolder.h"
#include "tests/launcher/programstatescope.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {
// A menu whose line k reads "line k"; line 1 is in Windows-1252 and one extra line
// follows line 453.
QByteArray menuBytes()
{
    QByteArray bytes = "caf\xe9 header\r\n";
    for (int k = 2; k <= 454; ++k)
        bytes += "line " + QByteArray::number(k) + "\r\n";
    return bytes;
}

QList<QByteArray> fileLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    EXPECT_TRUE(lines.takeLast().isEmpty());
    for (QByteArray &l : lines) {
        EXPECT_TRUE(l.endsWith('\r'));
        l.chop(1);
    }
    return lines;
}

class SaveMenu : public ::testing::Test {
protected:
    void SetUp() override { LoadMenuFile(scratch.write(QStringLiteral("menu.ini"), menuBytes())); }
    ProgramStateScope state;
    ScratchFolder scratch;
};

TEST_F(SaveMenu, WritesTheEditedGadgetsTextsAndEveryOtherLineAsRead)
{
    for (const int gadget : {1, 56}) {
        SCOPED_TRACE(gadget);
        SetUp();
        SaveMenuFile(scratch.file(QStringLiteral("out.ini")), gadget,
                     {QStringLiteral("Name"), QStringLiteral("/bin/prog"),
                      QStringLiteral("pic.bmp")});
        const QList<QByteArray> lines = fileLines(scratch.read(QStringLiteral("out.ini")));
        ASSERT_EQ(lines.size(), 453);
        const int first = 8 * gadget - 6;
        for (int k = 1; k <= 453; ++k) {
            QByteArray expected = k == 1 ? QByteArray("caf\xe9 header")
                                         : "line " + QByteArray::number(k);
            if (k == first + 1)
                expected = "/bin/prog";
            else if (k == first + 2)
                expected = "Name";
            else if (k == first + 6)
                expected = "pic.bmp";
            EXPECT_EQ(lines[k - 1], expected) << "line " << k;
        }
    }
}

TEST_F(SaveMenu, AFailedWriteRaisesTheErrorAndLeavesTheOldFileWhole)
{
    const QString target = scratch.file(QStringLiteral("menu.ini"));
    for (const QString &bad : {scratch.path(), scratch.file(QStringLiteral("gone/menu.ini"))}) {
        try {
            SaveMenuFile(bad, 1, {});
            ADD_FAILURE() << "no error for " << bad.toStdString();
        } catch (const AppError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Cannot create file %1").arg(bad));
        }
    }
    EXPECT_EQ(scratch.read(QStringLiteral("menu.ini")), menuBytes());
    // The table already holds the texts, as the next save writes them.
    EXPECT_EQ(menuTable().line(4), QString());
}

TEST(GadgetLook, WritesColourNumbersFontNameTitlesAndOnlyTheChosenModes)
{
    MenuTable table;
    for (int k = 1; k <= 453; ++k)
        table.setLine(k, QStringLiteral("old"));
    GadgetLook look;
    look.graphicPosition = QStringLiteral("1");
    look.backColour = QColor(0, 0, 255);
    look.fontColour = colorFromNumber(-2147483633);  // a system colour: button face
    look.fontName = QStringLiteral("Courier New");
    look.titles = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                   QStringLiteral("D")};
    applyGadgetLook(table, 2, look);

    EXPECT_EQ(table.line(10), QStringLiteral("old"));  // no start mode chosen
    EXPECT_EQ(table.line(13), QStringLiteral("16711680"));
    EXPECT_EQ(table.line(14), QStringLiteral("Courier New"));
    // The system colour is written as the button face's own red, green and blue.
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    EXPECT_EQ(table.line(15).toInt(), face.red() | face.green() << 8 | face.blue() << 16);
    EXPECT_GE(table.line(15).toInt(), 0);
    EXPECT_EQ(table.line(17), QStringLiteral("1"));
    EXPECT_EQ(table.line(9), QStringLiteral("old"));
    EXPECT_EQ(table.line(18), QStringLiteral("old"));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(table.line(450 + c), look.titles[c]);
}
}  // namespace
