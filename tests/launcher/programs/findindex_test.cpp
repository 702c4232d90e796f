// Type to find over the menus reached from the start menu.
#include "launcher/programs/core/findindex.h"
#include "tests/launcher/menus/menufixture.h"
#include "tests/support/scratchfolder.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {
// Stands in for the installed desktop entries as a map from entry file path to program. It counts
// every read() call, found or not, so a test can tell whether a rebuild went back to an entry.
// launch() never succeeds.
class FakeEntries : public DesktopEntries {
public:
    QHash<QString, DesktopProgram> entries;
    int reads = 0;
    QList<DesktopProgram> installed() override { return entries.values(); }
    std::optional<DesktopProgram> read(const QString &file) override
    {
        ++reads;
        // A path with no entry in the map gives no program rather than a default-built one.
        if (!entries.contains(file))
            return std::nullopt;
        return entries.value(file);
    }
    bool launch(const QString &, StartupNotice *) override { return false; }
};

// Returns the captions of at most the 8 best matches, in the order match() ranks them, so an
// expectation checks the ranking as well as which gadgets were found.
QStringList captions(const FindIndex &index, const QString &query)
{
    QStringList out;
    for (const qsizetype i : index.match(query, 8))
        out << index.item(i).caption;
    return out;
}
}  // namespace

TEST(FoldForFind, AccentsAndCaseAreIgnored)
{
    // Each pair is raw UTF-8 text and its expected folded form: É, Å and ö lose their marks, upper
    // case becomes lower, the "ﬁ" ligature splits into two letters, and empty text stays empty.
    const struct {
        const char *text, *folded;
    } cases[] = {{"Éditeur", "editeur"}, {"ÉCOLE", "ecole"}, {"ﬁle", "file"},
                 {"Ångström", "angstrom"}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(foldForFind(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded)) << c.text;
}

TEST(FindIndex, BestMatchesComeFirst)
{
    FindIndex index;
    // Builds a Findable by hand with its caption, a folded caption, one folded name and one folded
    // other word. Queries are folded the same way before matching, so both sides compare in the
    // same form.
    const auto add = [&](const char *caption, const char *name = "", const char *other = "") {
        Findable f;
        f.caption = QString::fromUtf8(caption);
        f.foldedCaption = foldForFind(f.caption);
        f.foldedName = foldForFind(QString::fromUtf8(name));
        f.foldedOthers << foldForFind(QString::fromUtf8(other));
        index.add(f);
    };
    add("Notepad");
    add("Big Note");
    add("Keynotes");
    add("Editor", "Text Editor", "notes");
    add("Terminal");
    add("Note");
    // The expected ranking for "note": the caption equal to the query, then a caption starting
    // with it, then one with a later word starting with it, then Editor, found only through its
    // other word "notes", and last Keynotes, where the query sits inside a word. Terminal is left
    // out.
    EXPECT_EQ(captions(index, QStringLiteral("note")),
              (QStringList{"Note", "Notepad", "Big Note", "Editor", "Keynotes"}));
    // Found only through the name "Text Editor": no caption holds "text", and the upper-case query
    // still matches.
    EXPECT_EQ(captions(index, QStringLiteral("TEXT")), QStringList{"Editor"});
    EXPECT_EQ(captions(index, QString::fromUtf8("térm")), QStringList{"Terminal"});
    EXPECT_TRUE(captions(index, QStringLiteral("zzz")).isEmpty());
    // A query of blanks alone lists nothing rather than everything.
    EXPECT_TRUE(captions(index, QStringLiteral("  ")).isEmpty());
}

TEST(FindIndex, ReadsEveryMenuReachedOnceAndTheEntriesNamed)
{
    ScratchFolder dir;
    const QString tools = dir.file(QStringLiteral("Tools.ini"));
    const QString main = dir.file(QStringLiteral("Main.ini"));
    MenuFixture start;
    start.set(1, MenuTable::StartMode, "Menu").set(1, MenuTable::FilesPath, tools.toUtf8());
    start.set(1, MenuTable::GadgetName, "Tools");
    start.set(2, MenuTable::StartMode, "Run").set(2, MenuTable::FilesPath, "/apps/gimp.desktop");
    start.set(2, MenuTable::GadgetName, "Pictures");
    start.set(3, MenuTable::StartMode, "Menu").set(3, MenuTable::FilesPath, "/no/such.ini");
    start.set(3, MenuTable::GadgetName, "Broken");
    dir.write(QStringLiteral("Main.ini"), start.bytes());
    MenuFixture more;  // leads back to the start menu and to itself
    more.set(1, MenuTable::StartMode, "Menu").set(1, MenuTable::FilesPath, main.toUtf8());
    more.set(1, MenuTable::GadgetName, "Back");
    more.set(2, MenuTable::StartMode, "Menu").set(2, MenuTable::FilesPath, tools.toUtf8());
    more.set(2, MenuTable::GadgetName, "Again");
    more.set(3, MenuTable::StartMode, "Run").set(3, MenuTable::FilesPath, "/bin/hammer");
    more.set(3, MenuTable::GadgetName, QString::fromUtf8("Hämmer").toUtf8());
    dir.write(QStringLiteral("Tools.ini"), more.bytes());

    FakeEntries entries;
    DesktopProgram gimp;
    gimp.file = QStringLiteral("/apps/gimp.desktop");
    gimp.name = QStringLiteral("Image Editor");
    gimp.genericName = QStringLiteral("Raster Graphics");
    gimp.keywords = QStringList{QStringLiteral("photo")};
    entries.entries.insert(gimp.file, gimp);

    const FindIndex index = FindIndex::build(main, entries);
    // The unreadable "/no/such.ini" gadget still counts as a find; only the menu behind it is
    // skipped.
    EXPECT_EQ(index.size(), 5) << "Tools, Pictures, Broken, Again and Hämmer; None and Back are no finds";
    EXPECT_EQ(captions(index, QStringLiteral("hamm")), QStringList{QString::fromUtf8("Hämmer")});
    // With a limit of 1, match() gives the single best index. Its item records the menu file that
    // holds the gadget, which here is Tools.ini rather than the start menu.
    EXPECT_EQ(index.item(index.match(QStringLiteral("hamm"), 1).value(0)).menu, tools);
    // The Pictures caption shares no word with these queries. It is found through the desktop
    // entry it runs: its keyword, its generic name, and a two-word query against its name, space
    // included.
    EXPECT_EQ(captions(index, QStringLiteral("PHOTO")), QStringList{"Pictures"});
    EXPECT_EQ(captions(index, QStringLiteral("raster")), QStringList{"Pictures"});
    EXPECT_EQ(captions(index, QStringLiteral("image ed")), QStringList{"Pictures"});

    // A second search reads no unchanged entry again, but sees a menu edited since.
    const int reads = entries.reads;
    more.set(3, MenuTable::GadgetName, "Mallet");
    dir.write(QStringLiteral("Tools.ini"), more.bytes());
    const FindIndex again = FindIndex::build(main, entries);
    // Same count: no entry was read again, even though the second index is a separate FindIndex
    // object built afresh.
    EXPECT_EQ(entries.reads, reads);
    // The edited Tools.ini is read anew, so the new caption is found and the old one is gone.
    EXPECT_EQ(captions(again, QStringLiteral("mall")), QStringList{"Mallet"});
    EXPECT_TRUE(captions(again, QStringLiteral("hamm")).isEmpty());
}
