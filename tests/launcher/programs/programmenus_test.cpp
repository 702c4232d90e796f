// Filling and refilling the program menus from a list of installed programs.
#include "launcher/common/menutable.h"
#include "launcher/programs/core/maincategory.h"
#include "launcher/programs/core/programlayout.h"
#include "launcher/programs/core/programmenus.h"
#include "platform/core/linereader.h"
#include "tests/launcher/menus/menufixture.h"
#include "tests/support/scratchfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// The file defaults to "/apps/" plus the lower-cased name plus ".desktop". For example, "Chess"
// gives "/apps/chess.desktop", which the page expectations rely on.
DesktopProgram program(const QString &name, const QString &category, const QString &file = {})
{
    DesktopProgram p;
    p.name = name;
    p.file = file.isEmpty() ? QStringLiteral("/apps/%1.desktop").arg(name.toLower()) : file;
    p.categories = QStringList{category};
    return p;
}

// Splits the bytes into exactly MenuTable::kLines raw lines, the fixed length of every menu file.
MenuTable readTable(const QByteArray &bytes)
{
    MenuTable t;
    t.setRawLines(readFixedLines(bytes, MenuTable::kLines));
    return t;
}

// Reads one field of gadget n, using lineOf to map the gadget number and field to a line of the
// table.
QString field(const MenuTable &t, int n, MenuTable::Field f)
{
    return t.line(MenuTable::lineOf(n, f));
}

class ProgramMenus : public ::testing::Test {
protected:
    ProgramMenus()
    {
        // A start menu with one gadget of the user's, a free "Gadget N" and a free
        // empty one; the rest are captioned and so the user's.
        MenuFixture start;
        start.set(1, MenuTable::StartMode, "Run").set(1, MenuTable::FilesPath, "/bin/true");
        start.set(2, MenuTable::GadgetName, "Gadget 2");
        start.set(3, MenuTable::GadgetName, "");
        // The start menu's bytes are kept so that a test can compare the gadgets fill must not
        // touch, field by field.
        startBytes = start.bytes();
        dir.write(QStringLiteral("ConFigs/Main.ini"), startBytes);
    }
    MenuTable menu(const QString &name) const
    {
        return readTable(dir.read(QStringLiteral("ConFigs/") + name));
    }
    // The icon callback always gives an empty string, so no program gets an icon. That is why a
    // page gadget's GraphicPosition comes out as "2".
    programmenus::Outcome fill(const QList<DesktopProgram> &programs)
    {
        return programmenus::fill(dir.path(), programs,
                                  [](const DesktopProgram &, int) { return QString(); });
    }
    ScratchFolder dir;
    QByteArray startBytes;
};
}  // namespace

// Columns hold 14 slots, and program[] maps a 0-based slot to a program index, or -1 when the slot
// is empty. Trace: slot 0 takes program 0 and slot 1 is kept. Slots 2 to 16 then take programs 1
// to 15, running on past slot 13 into the second column. Office skips the rest of that column and
// starts at slot 28, the third column. categories[] holds one title per column, and the run-on
// column also carries Game.
TEST(ProgramLayout, CategoriesStartColumnsAndRunOnAroundKeptGadgets)
{
    QList<ProgramGadget> programs;
    for (int i = 0; i < 16; ++i)
        programs << ProgramGadget{QString::number(i), QString::number(i), QStringLiteral("Game")};
    programs << ProgramGadget{QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("Office")};
    PageFrame frame;
    frame.kept[1] = true;  // gadget 2 is the user's
    const QList<PagePlan> pages = layOutPrograms(programs, {frame});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].program[0], 0);
    EXPECT_EQ(pages[0].program[1], -1) << "a kept gadget keeps its place";
    EXPECT_EQ(pages[0].program[2], 1);
    EXPECT_EQ(pages[0].program[14], 13) << "a long category runs on into the next column";
    EXPECT_EQ(pages[0].program[15], 14);
    EXPECT_EQ(pages[0].program[16], 15);
    EXPECT_EQ(pages[0].categories[1], QStringLiteral("Game"));
    EXPECT_EQ(pages[0].program[28], 16) << "the next category starts a fresh column";
    EXPECT_EQ(pages[0].categories[2], QStringLiteral("Office"));
}

TEST(ProgramLayout, TheLastGadgetOfEveryPageIsLeftForTheWayOn)
{
    QList<ProgramGadget> programs;
    for (int i = 0; i < 120; ++i)
        programs << ProgramGadget{QString::number(i), QString::number(i), QStringLiteral("Game")};
    // With no frames given, pages are planned with no kept gadgets.
    const QList<PagePlan> pages = layOutPrograms(programs, {});
    ASSERT_EQ(pages.size(), 3);  // 55 to a page
    for (const PagePlan &page : pages)
        EXPECT_EQ(page.program[kWayOnGadget - 1], -1);
    // 120 programs at 55 to a page give 55, 55 and 10. The third page holds programs 110 to 119 in
    // slots 0 to 9.
    EXPECT_EQ(pages[2].program[9], 119);
}

TEST(ProgramMenusText, CaptionsAreOneLineOfAtMostTwelveCharacters)
{
    // Line breaks become spaces and a trailing CR is dropped. A 200-character name is cut to 11
    // characters plus an ellipsis, 12 in all, while exactly 12 characters stay whole. A leading
    // control character is removed.
    const struct {
        QString name, caption;
    } cases[] = {
        {QStringLiteral("Editor"), QStringLiteral("Editor")},
        {QStringLiteral("Two\nLines\r"), QStringLiteral("Two Lines")},
        {QString(200, QLatin1Char('x')), QString(11, QLatin1Char('x')) + QChar(0x2026)},
        {QStringLiteral("Twelve chars"), QStringLiteral("Twelve chars")},
        {QStringLiteral("\x1a" "eof"), QStringLiteral("eof")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(programmenus::caption(c.name), c.caption) << qPrintable(c.name);
}

TEST_F(ProgramMenus, FirstFillGroupsByCategoryAndReachesEachFromTheStartMenu)
{
    // Chess comes before Solitaire in its column although it is listed later. The "Nothing"
    // category ends up under the Other title.
    const auto outcome = fill({program(QStringLiteral("Solitaire"), QStringLiteral("Game")),
                               program(QStringLiteral("Writer"), QStringLiteral("Office")),
                               program(QStringLiteral("Chess"), QStringLiteral("Game")),
                               program(QString(200, QLatin1Char('N')), QStringLiteral("Nothing"))});
    EXPECT_EQ(outcome.programs, 4);
    EXPECT_EQ(outcome.pages, 1);

    const QByteArray pageBytes = dir.read(QStringLiteral("ConFigs/Programs.ini"));
    // Every line, the last included, ends in CRLF, and there are exactly kLines of them.
    EXPECT_EQ(pageBytes.count("\r\n"), MenuTable::kLines);
    const MenuTable page = readTable(pageBytes);
    EXPECT_EQ(page.line(450), maincategory::title(QStringLiteral("Game")));
    EXPECT_EQ(field(page, 1, MenuTable::GadgetName), QStringLiteral("Chess"));
    EXPECT_EQ(field(page, 1, MenuTable::StartMode), QStringLiteral("Run"));
    EXPECT_EQ(field(page, 1, MenuTable::FilesPath), QStringLiteral("/apps/chess.desktop"));
    EXPECT_EQ(field(page, 1, MenuTable::GraphicPosition), QStringLiteral("2"))
        << "no picture where no icon could be had";
    EXPECT_EQ(field(page, 2, MenuTable::GadgetName), QStringLiteral("Solitaire"));
    EXPECT_EQ(page.line(451), maincategory::title(QStringLiteral("Office")));
    EXPECT_EQ(field(page, 15, MenuTable::GadgetName), QStringLiteral("Writer"));
    EXPECT_EQ(page.line(452), maincategory::title(QStringLiteral("Other")));
    EXPECT_EQ(field(page, 29, MenuTable::GadgetName).size(), programmenus::kMaxCaption);
    // Gadget 56 is the way on. With only one page it leads back to the start menu, written with
    // the platform's native separators.
    EXPECT_EQ(field(page, 56, MenuTable::StartMode), QStringLiteral("Menu"));
    EXPECT_EQ(field(page, 56, MenuTable::FilesPath),
              QDir::toNativeSeparators(dir.file(QStringLiteral("ConFigs/Main.ini"))));

    // The start menu: its own gadget untouched, the two free ones and no more used.
    const MenuTable start = menu(QStringLiteral("Main.ini"));
    const MenuTable before = readTable(startBytes);
    // Gadget 1 is the user's. Gadgets 4, 5 and 56 carry captions, so they count as the user's too,
    // and all eight raw fields of each must come through byte for byte. There are three categories
    // but only two free gadgets, so Other gets no start menu gadget.
    for (int n : {1, 4, 5, 56})
        for (int f = 0; f < 8; ++f)
            EXPECT_EQ(start.rawLine(MenuTable::lineOf(n, MenuTable::Field(f))),
                      before.rawLine(MenuTable::lineOf(n, MenuTable::Field(f))))
                << "gadget " << n;
    EXPECT_EQ(field(start, 2, MenuTable::StartMode), QStringLiteral("Menu"));
    EXPECT_EQ(field(start, 2, MenuTable::GadgetName),
              programmenus::caption(maincategory::title(QStringLiteral("Game"))));
    // A category gadget opens the page its column is on, which is Programs.ini when everything
    // fits one page.
    EXPECT_EQ(field(start, 2, MenuTable::FilesPath),
              QDir::toNativeSeparators(dir.file(QStringLiteral("ConFigs/Programs.ini"))));
    EXPECT_EQ(field(start, 3, MenuTable::GadgetName),
              programmenus::caption(maincategory::title(QStringLiteral("Office"))));
    // Rewriting the start menu keeps it at exactly kLines CRLF lines.
    EXPECT_EQ(dir.read(QStringLiteral("ConFigs/Main.ini")).count("\r\n"), MenuTable::kLines);
}

TEST_F(ProgramMenus, AThousandProgramsFillChainedPagesEachOnce)
{
    QList<DesktopProgram> programs;
    const char *const categories[] = {"Game", "Office", "Utility", "Network", "Development"};
    // 200 programs for each of five categories. The number is zero-padded to four digits, so 7
    // becomes "P0007" and names sort in number order.
    for (int i = 0; i < 1000; ++i)
        programs << program(QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')),
                            QLatin1String(categories[i % 5]));
    const auto outcome = fill(programs);
    EXPECT_EQ(outcome.programs, 1000);
    // Each page holds 55 programs, and 1000 / 55 is a little over 18, so no fewer than 19 pages
    // can hold them all.
    ASSERT_GE(outcome.pages, 19);

    QSet<QString> seen;
    QString name = QStringLiteral("Programs.ini");
    for (int p = 0; p < outcome.pages; ++p) {
        const MenuTable page = menu(name);
        // Stops before gadget 56, the way on, which opens the next page rather than running a
        // program.
        for (int n = 1; n < 56; ++n)
            if (field(page, n, MenuTable::StartMode) == QLatin1String("Run"))
                seen << field(page, n, MenuTable::FilesPath);
        const QString next = QFileInfo(field(page, 56, MenuTable::FilesPath)).fileName();
        // The pages form a chain: Programs.ini, then Programs2.ini, Programs3.ini and so on. The
        // last one leads back to Main.ini.
        if (p + 1 < outcome.pages)
            EXPECT_EQ(next, QStringLiteral("Programs%1.ini").arg(p + 2));
        else
            EXPECT_EQ(next, QStringLiteral("Main.ini"));
        name = next;
    }
    // Distinct entry paths across the whole chain: every one of the 1000 programs is reachable.
    EXPECT_EQ(seen.size(), 1000);
}

TEST_F(ProgramMenus, RefillKeepsEditsAddsNewProgramsAndWritesNoForeignMenu)
{
    fill({program(QStringLiteral("Chess"), QStringLiteral("Game")),
          program(QStringLiteral("Writer"), QStringLiteral("Office"))});
    // The user renames Chess and its column, and saves a menu of their own under the
    // name a second page would take.
    MenuTable page = menu(QStringLiteral("Programs.ini"));
    page.setLine(MenuTable::lineOf(1, MenuTable::GadgetName), QStringLiteral("My chess"));
    page.setLine(450, QStringLiteral("Play"));
    dir.write(QStringLiteral("ConFigs/Programs.ini"), page.toFileBytes());
    // An empty fixture menu saved as Programs2.ini belongs to the user. The refill must leave it
    // byte for byte and give its second page another name.
    const QByteArray own = MenuFixture().bytes();
    dir.write(QStringLiteral("ConFigs/Programs2.ini"), own);

    QList<DesktopProgram> now{program(QStringLiteral("Chess"), QStringLiteral("Game")),
                              program(QStringLiteral("Draughts"), QStringLiteral("Game"))};
    for (int i = 0; i < 60; ++i)
        now << program(QStringLiteral("Tool%1").arg(i), QStringLiteral("Utility"));
    const auto outcome = fill(now);

    const MenuTable again = menu(QStringLiteral("Programs.ini"));
    EXPECT_EQ(field(again, 1, MenuTable::GadgetName), QStringLiteral("My chess"));
    EXPECT_EQ(again.line(450), QStringLiteral("Play"));
    EXPECT_EQ(field(again, 2, MenuTable::GadgetName), QStringLiteral("Draughts"));
    // 61 is Draughts plus the 60 tools. Chess stays in its edited gadget and is not counted among
    // the programs placed.
    EXPECT_EQ(outcome.programs, 61) << "the kept Chess is not placed a second time";
    for (int n = 1; n <= 56; ++n)
        EXPECT_NE(field(again, n, MenuTable::GadgetName), QStringLiteral("Writer"))
            << "a program no longer installed is gone";
    EXPECT_EQ(dir.read(QStringLiteral("ConFigs/Programs2.ini")), own);
    // The second page skips the occupied Programs2.ini and becomes Programs3.ini.
    EXPECT_EQ(QFileInfo(field(again, 56, MenuTable::FilesPath)).fileName(),
              QStringLiteral("Programs3.ini"));

    // A second refill still knows the edits as the user's.
    fill(now);
    const MenuTable third = menu(QStringLiteral("Programs.ini"));
    EXPECT_EQ(field(third, 1, MenuTable::GadgetName), QStringLiteral("My chess"));
    EXPECT_EQ(third.line(450), QStringLiteral("Play"));

    // Office went away: its start menu gadget is free again; Games and Accessories are there.
    const MenuTable start = menu(QStringLiteral("Main.ini"));
    QStringList captions;
    for (int n = 1; n <= 56; ++n)
        if (field(start, n, MenuTable::StartMode) == QLatin1String("Menu"))
            captions << field(start, n, MenuTable::GadgetName);
    // Only gadgets in Menu mode are gathered. Office's gadget was freed, and Utility took the free
    // place, after Game.
    EXPECT_EQ(captions, (QStringList{
                            programmenus::caption(maincategory::title(QStringLiteral("Game"))),
                            programmenus::caption(maincategory::title(QStringLiteral("Utility")))}));
}

TEST_F(ProgramMenus, AnEntryPathThatCannotBeOneMenuLineIsLeftOut)
{
    // A path holding a newline would spill into a second line of the menu file, so Odd is dropped
    // and only Even is placed. The file keeps exactly kLines lines.
    const auto outcome = fill({program(QStringLiteral("Odd"), QStringLiteral("Game"),
                                       QStringLiteral("/apps/odd\nname.desktop")),
                               program(QStringLiteral("Even"), QStringLiteral("Game"))});
    EXPECT_EQ(outcome.programs, 1);
    EXPECT_EQ(dir.read(QStringLiteral("ConFigs/Programs.ini")).count("\r\n"), MenuTable::kLines);
}
