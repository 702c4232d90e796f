// The installed programs as GIO reads and starts them, and their icons as pictures,
// over a fake desktop: application folders, an icon theme with PNG and SVG icons.
#include "launcher/programs/core/programpicture.h"
#include "platform/core/giodesktopentries.h"
#include "tests/support/scratchfolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// Polls done every 20 ms, processing Qt events between tries, until it holds or ms milliseconds
// (10 s by default) pass, and returns false on timeout. Launched programs run on their own and
// write their output files later, which is why the tests poll.
bool waitFor(const std::function<bool()> &done, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return true;
}

// One fake desktop serves the whole suite: root is static, built in SetUpTestSuite and deleted in
// TearDownTestSuite, so every test sees the same files and environment.
class FakeDesktop : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root = new ScratchFolder;
        const QString apps = QStringLiteral("data/applications/");
        // The recorder's absolute path goes at the start of every Exec line that records.
        const QByteArray recorder = root->file(QStringLiteral("record.sh")).toUtf8();
        // The script writes three lines to the file named by its first argument: its working
        // folder, its other arguments joined by spaces, and DESKTOP_STARTUP_ID, or "none" when
        // that is unset. The tests read those lines as 0, 1 and 2.
        root->write(QStringLiteral("record.sh"),
                    "#!/bin/sh\nout=$1; shift\nprintf '%s\\n%s\\n%s\\n' \"$(pwd)\" \"$*\" "
                    "\"${DESKTOP_STARTUP_ID-none}\" > \"$out\"\n");
        // The owner's execute bit lets Exec run the script.
        QFile::setPermissions(root->file(QStringLiteral("record.sh")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(root->file(QStringLiteral("work")));
        // Writes a desktop file under data/applications, putting the Desktop Entry group and
        // Type=Application before the given body.
        const auto entry = [&](const char *name, const QByteArray &body) {
            root->write(apps + QLatin1String(name),
                        "[Desktop Entry]\nType=Application\n" + body + "\n");
        };
        // plain has a German name that is picked because LANGUAGE is de, keywords and categories
        // as lists, a theme icon, and the %c and %U field codes after the output path.
        entry("plain.desktop",
              "Name=Plain Editor\nName[de]=Einfacher Editor\nGenericName=Text Editor\n"
              "Keywords=write;notes;\nCategories=Office;WordProcessor;\nIcon=qs-test-png\n"
              "Exec=" + recorder + " " + root->file(QStringLiteral("plain.out")).toUtf8() + " %c %U\n");
        // Each of the next five entries is hidden by one rule: NoDisplay, Hidden, OnlyShowIn
        // naming another desktop, NotShowIn naming the current Quorvel desktop, or a TryExec
        // program that does not exist.
        entry("nodisplay.desktop", "Name=No Display\nExec=true\nNoDisplay=true");
        entry("hidden.desktop", "Name=Hidden\nExec=true\nHidden=true");
        entry("onlyother.desktop", "Name=Only Other\nExec=true\nOnlyShowIn=OtherDesk;");
        entry("notshown.desktop", "Name=Not Here\nExec=true\nNotShowIn=Quorvel;");
        entry("tryexec-missing.desktop", "Name=Try Missing\nExec=true\nTryExec=/no/such/program");
        // TryExec=sh is found, so this entry is shown, but its icon name matches no file and gives
        // no picture.
        entry("tryexec-ok.desktop", "Name=Try Ok\nExec=true\nTryExec=sh\nIcon=qs-no-such-icon");
        entry("svgonly.desktop", "Name=Vector\nExec=true\nIcon=qs-test-svg");
        // An absolute icon path ends up in iconFile rather than as a theme name.
        entry("fileicon.desktop", "Name=File Icon\nExec=true\nIcon="
                                      + root->file(QStringLiteral("own.png")).toUtf8());
        // A 200-character name must come through whole, and with no icon it gives no picture.
        entry("long.desktop", "Name=" + QByteArray(200, 'L') + "\nExec=true");
        entry("workdir.desktop", "Name=Work\nPath=" + root->file(QStringLiteral("work")).toUtf8()
                                     + "\nExec=" + recorder + " "
                                     + root->file(QStringLiteral("work.out")).toUtf8());
        entry("same.desktop", "Name=From System\nExec=true");
        const auto recording = [&](const char *out) {
            return "Exec=" + recorder + " " + root->file(QLatin1String(out)).toUtf8();
        };
        entry("notify.desktop", "Name=Announced\nStartupNotify=true\n" + recording("notify.out"));
        // The working folder does not exist, so the start fails after it has been announced and
        // never.out is never written.
        entry("notifyfails.desktop", "Name=Cannot Start\nStartupNotify=true\nPath=/no/such/folder\n"
                                         + recording("never.out"));
        entry("interm.desktop", "Name=In Terminal\nTerminal=true\n" + recording("interm.out"));
        // A terminal of the test's own under the name GIO's terminal lookup tries first:
        // it records how it was called and runs the command after its option.
        root->write(QStringLiteral("bin/gnome-terminal"),
                    "#!/bin/sh\nprintf '%s\\n' \"$*\" > \"" + root->file(QStringLiteral("terminal.out")).toUtf8()
                        + "\"\ncase $1 in -*) shift ;; esac\nexec \"$@\"\n");
        // The terminal script also needs the owner's execute bit.
        QFile::setPermissions(root->file(QStringLiteral("bin/gnome-terminal")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // bin goes first on PATH, so the terminal lookup finds the test's script before any
        // installed terminal.
        qputenv("PATH", root->file(QStringLiteral("bin")).toUtf8() + ":" + qgetenv("PATH"));
        // A user entry with the same file name as the system's same.desktop.
        root->write(QStringLiteral("home/applications/same.desktop"),
                    "[Desktop Entry]\nType=Application\nName=From Home\nExec=true\n");
        // Bytes that form no desktop entry at all, for the case that such a file is no program.
        root->write(apps + QStringLiteral("broken.desktop"), "\x01\x02 not [an entry\n\xff\xfe");
        // The invalid UTF-8 sits only in the name, so whether GIO shows it is left open, but the
        // rest must still load.
        root->write(apps + QStringLiteral("badutf8.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Bad \xff\xfe\nExec=true\n");

        // One red 32x32 image is saved as the themed PNG icon, then refilled blue and saved as
        // own.png, so a pixel shows which icon was drawn.
        QImage png(32, 32, QImage::Format_ARGB32);
        png.fill(Qt::red);
        QDir().mkpath(root->file(QStringLiteral("data/icons/hicolor/32x32/apps")));
        png.save(root->file(QStringLiteral("data/icons/hicolor/32x32/apps/qs-test-png.png")));
        png.fill(Qt::blue);
        png.save(root->file(QStringLiteral("own.png")));
        // A scalable SVG icon, which gives a picture only when Qt can read SVG.
        root->write(QStringLiteral("data/icons/hicolor/scalable/apps/qs-test-svg.svg"),
                    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                    "<rect width='16' height='16' fill='green'/></svg>");
        // The theme lists both icon folders with their sizes and types so that lookups find them.
        root->write(QStringLiteral("data/icons/hicolor/index.theme"),
                    "[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps,scalable/apps\n\n"
                    "[32x32/apps]\nSize=32\nType=Threshold\n\n"
                    "[scalable/apps]\nSize=64\nMinSize=8\nMaxSize=512\nType=Scalable\n");

        // GIO reads these once, at its first use, which is this suite's.
        qputenv("XDG_DATA_DIRS", root->file(QStringLiteral("data")).toUtf8());
        // The home folder's applications take precedence over those in XDG_DATA_DIRS, which is why
        // From Home replaces From System.
        qputenv("XDG_DATA_HOME", root->file(QStringLiteral("home")).toUtf8());
        // Quorvel is the desktop that notshown excludes and that onlyother does not include.
        qputenv("XDG_CURRENT_DESKTOP", "Quorvel");
        qputenv("LANGUAGE", "de");
        // Qt's icon lookup is pointed at the same hicolor theme that GIO sees.
        QIcon::setThemeSearchPaths({root->file(QStringLiteral("data/icons"))});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    static void TearDownTestSuite()
    {
        delete root;
        root = nullptr;
    }

    // Keeps only entries under root, keyed by file name, so the tests ignore programs installed on
    // the real system.
    static QHash<QString, DesktopProgram> installedByFile()
    {
        QHash<QString, DesktopProgram> out;
        for (const DesktopProgram &p : GioDesktopEntries().installed())
            if (p.file.startsWith(root->path()))
                out.insert(QFileInfo(p.file).fileName(), p);
        return out;
    }

    // A missing file gives an empty list, so waitFor can poll before the program has written
    // anything. Three printed lines split into four items, the last one empty.
    static QStringList lines(const QString &name)
    {
        QFile f(root->file(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))
                                           : QStringList();
    }
    // Launches an entry by its path under data/applications; a notice is optional.
    static bool launch(const char *entry, StartupNotice *notice = nullptr)
    {
        return GioDesktopEntries().launch(
            root->file(QStringLiteral("data/applications/") + QLatin1String(entry)), notice);
    }

    // Shared by the whole suite, while gio is made anew for each test.
    static ScratchFolder *root;
    GioDesktopEntries gio;
};

// Records what the desktop was told.
struct RecordedNotice : StartupNotice {
    // Returns qs-test-N, where N is the number of announcements so far, so the first start is
    // qs-test-1.
    QString begin(const DesktopProgram &program) override
    {
        begun << program.name;
        return QStringLiteral("qs-test-%1").arg(begun.size());
    }
    void failed(const QString &id) override { failedIds << id; }
    QStringList begun, failedIds;
};
ScratchFolder *FakeDesktop::root = nullptr;
}  // namespace

TEST_F(FakeDesktop, OnlyWhatTheDesktopWouldShowIsInstalled)
{
    const auto programs = installedByFile();
    QSet<QString> shown(programs.keyBegin(), programs.keyEnd());
    shown.remove(QStringLiteral("badutf8.desktop"));  // GIO's to judge; it must not break the rest
    // Exactly the entries that pass the display rules, with none of the hidden five.
    EXPECT_EQ(shown,
              (QSet<QString>{"plain.desktop", "tryexec-ok.desktop", "svgonly.desktop",
                             "fileicon.desktop", "long.desktop", "workdir.desktop",
                             "same.desktop", "notify.desktop", "notifyfails.desktop",
                             "interm.desktop"}));
    const DesktopProgram plain = programs.value(QStringLiteral("plain.desktop"));
    EXPECT_EQ(plain.name, QStringLiteral("Einfacher Editor")) << "the name in the user's language";
    EXPECT_EQ(plain.genericName, QStringLiteral("Text Editor"));
    EXPECT_EQ(plain.keywords, (QStringList{"write", "notes"}));
    EXPECT_EQ(plain.categories, (QStringList{"Office", "WordProcessor"}));
    EXPECT_EQ(plain.iconNames.value(0), QStringLiteral("qs-test-png"));
    EXPECT_EQ(plain.id, QStringLiteral("plain.desktop"));
    EXPECT_EQ(programs.value(QStringLiteral("same.desktop")).name, QStringLiteral("From Home"))
        << "the user's own entry hides the system's of the same name";
    EXPECT_EQ(programs.value(QStringLiteral("fileicon.desktop")).iconFile,
              root->file(QStringLiteral("own.png")));
    // The 200-character name is not shortened.
    EXPECT_EQ(programs.value(QStringLiteral("long.desktop")).name.size(), 200);
}

TEST_F(FakeDesktop, BrokenEntriesAreNoPrograms)
{
    // missing.desktop was never written, so reading it must fail like the broken and hidden
    // entries.
    for (const char *name : {"broken.desktop", "hidden.desktop", "missing.desktop"})
        EXPECT_FALSE(gio.read(root->file(QStringLiteral("data/applications/") + QLatin1String(name))))
            << name;
    EXPECT_FALSE(launch("broken.desktop"));
    EXPECT_FALSE(launch("hidden.desktop"));
    // record.sh is no desktop entry, so launching it fails.
    EXPECT_FALSE(gio.launch(root->file(QStringLiteral("record.sh")), nullptr));
}

TEST_F(FakeDesktop, AnEntryStartsWithItsFieldCodesAndItsWorkingFolder)
{
    ASSERT_TRUE(launch("plain.desktop"));
    ASSERT_TRUE(launch("workdir.desktop"));
    ASSERT_TRUE(waitFor([&] { return lines("plain.out").size() >= 3 && lines("work.out").size() >= 3; }));
    EXPECT_EQ(lines("plain.out").value(1), QStringLiteral("Einfacher Editor"))
        << "%c is the name, %U with no files nothing";
    EXPECT_EQ(lines("work.out").value(0), root->file(QStringLiteral("work")));
}

// An entry with StartupNotify=true is announced and the program gets the id; others
// are not; a start that fails after its announcement is told as failed.
TEST_F(FakeDesktop, AStartIsAnnouncedWhereTheEntryAsksForIt)
{
    RecordedNotice notice;
    ASSERT_TRUE(launch("notify.desktop", &notice));
    ASSERT_TRUE(launch("interm.desktop", &notice));
    // interm does not ask for StartupNotify, so only the Announced entry was begun.
    EXPECT_EQ(notice.begun, QStringList{QStringLiteral("Announced")});
    ASSERT_TRUE(waitFor([&] { return lines("notify.out").size() >= 3; }));
    EXPECT_EQ(lines("notify.out").value(2), QStringLiteral("qs-test-1"));

    EXPECT_FALSE(launch("notifyfails.desktop", &notice));
    EXPECT_EQ(notice.begun.value(1), QStringLiteral("Cannot Start"));
    // The failed start reports the same id that its announcement got, qs-test-2.
    EXPECT_EQ(notice.failedIds, QStringList{QStringLiteral("qs-test-2")});
    EXPECT_FALSE(QFileInfo::exists(root->file(QStringLiteral("never.out"))));
}

// Terminal=true: the command goes to the desktop's terminal, which runs it.
TEST_F(FakeDesktop, ATerminalEntryStartsInTheTerminal)
{
    ASSERT_TRUE(launch("interm.desktop"));
    ASSERT_TRUE(waitFor([&] { return lines("interm.out").size() >= 3; }));
    const QString called = lines("terminal.out").value(0);
    EXPECT_TRUE(called.contains(root->file(QStringLiteral("record.sh")) + QLatin1Char(' ')
                                + root->file(QStringLiteral("interm.out"))))
        << qPrintable(called);
}

TEST_F(FakeDesktop, IconsBecomePicturesWrittenOnceWhereTheyCanBeHad)
{
    const auto programs = installedByFile();
    const QString pictures = root->file(QStringLiteral("pictures"));
    // A white face colour, 0xFFFFFF, is passed so that the corner can be tested for it.
    const QString png = programpicture::write(programs.value("plain.desktop"), pictures, 0xFFFFFF);
    ASSERT_FALSE(png.isEmpty());
    // Both the file name and the content are BMP, whatever the icon's own format.
    EXPECT_TRUE(png.endsWith(QLatin1String(".bmp")));
    QImageReader reader(png);
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage picture = reader.read();
    // The picture is two pixels larger than kSize in each direction.
    EXPECT_EQ(picture.size(), QSize(programpicture::kSize + 2, programpicture::kSize + 2));
    // Pixel (12, 12) lies in the drawn icon, red from the themed PNG.
    EXPECT_EQ(picture.pixelColor(12, 12), QColor(Qt::red));
    // The corner is the face colour, so a square icon does not vanish on the button.
    EXPECT_EQ(picture.pixelColor(0, picture.height() - 1), QColor(Qt::white));

    const QString own = programpicture::write(programs.value("fileicon.desktop"), pictures, 0);
    ASSERT_FALSE(own.isEmpty());
    EXPECT_EQ(QImage(own).pixelColor(12, 12), QColor(Qt::blue));

    EXPECT_TRUE(programpicture::write(programs.value("tryexec-ok.desktop"), pictures, 0).isEmpty())
        << "a missing icon gives no picture";
    // long has no Icon line, so it gives no picture.
    EXPECT_TRUE(programpicture::write(programs.value("long.desktop"), pictures, 0).isEmpty());
    // The SVG-only entry gives a picture exactly when Qt can read SVG.
    const bool svgReader = QImageReader::supportedImageFormats().contains("svg");
    EXPECT_EQ(programpicture::write(programs.value("svgonly.desktop"), pictures, 0).isEmpty(),
              !svgReader);

    // A fill draws each picture once, and writes nothing before it saves its files.
    programpicture::Pictures fill(root->file(QStringLiteral("fill")));
    const QString green = fill.pictureFor(programs.value("plain.desktop"), 0x00FF00);
    // The same program and colour give back the same path, which is not drawn again.
    EXPECT_EQ(fill.pictureFor(programs.value("plain.desktop"), 0x00FF00), green);
    // A different face colour makes a separate picture.
    EXPECT_NE(fill.pictureFor(programs.value("plain.desktop"), 0x0000FF), green);
    EXPECT_TRUE(fill.pictureFor(programs.value("tryexec-ok.desktop"), 0).isEmpty());
    // Nothing is on disk until takeNewFiles hands the files over to be saved.
    EXPECT_FALSE(QFileInfo::exists(green));
    const QList<WholeFile> drawn = fill.takeNewFiles();
    // Two pictures were drawn: green and blue, for the plain entry; the missing icon adds none.
    ASSERT_EQ(drawn.size(), 2);
    // Pictures come in the order they were first asked for.
    EXPECT_EQ(drawn[0].path, green);
    // Taking the files empties the list, so each is handed over once.
    EXPECT_TRUE(fill.takeNewFiles().isEmpty());

    // Written once: a second ask finds the file and leaves it as it is.
    QFile::remove(root->file(QStringLiteral("own.png")));
    EXPECT_EQ(programpicture::write(programs.value("fileicon.desktop"), pictures, 0), own);
}
