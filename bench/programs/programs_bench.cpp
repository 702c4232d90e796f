// The program menus over 1,000 installed programs: filling them, and type to find over
// them, each beside its floor in the same round. The floor of a fill is GIO alone
// reading the same entries (g_app_info_get_all and g_app_info_should_show, the name
// of each); a keystroke of type to find has no floor but its frame, 16 ms.
#include "launcher/common/menutable.h"
#include "launcher/programs/core/findindex.h"
#include "launcher/programs/core/programmenus.h"
#include "platform/core/giodesktopentries.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <gio/gio.h>

namespace {
constexpr int kPrograms = 1000;
constexpr int kIcons = 100;
const char *const kCategories[] = {"Game",    "Office",  "Utility", "Network", "Development",
                                   "Graphics", "AudioVideo", "System", "Settings", "Science"};
const char *const kWords[] = {"Text", "Image", "Sound", "Word", "Mail", "Chess", "Terminal",
                              "Calc", "Paint", "Music", "Video", "Disk", "Clock", "Map"};

QTemporaryDir &desktop()
{
    static QTemporaryDir dir;
    return dir;
}

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// 1,000 entries over ten categories with a hundred PNG icons in a theme.
void layOutDesktop()
{
    const QString root = desktop().path();
    for (int i = 0; i < kPrograms; ++i) {
        const QByteArray n = QByteArray::number(i);
        write(root + QStringLiteral("/data/applications/bench%1.desktop").arg(i),
              "[Desktop Entry]\nType=Application\nName=" + QByteArray(kWords[i % 14]) + " "
                  + QByteArray(kWords[(i / 14) % 14]) + " " + n + "\nName[de]=Programm " + n
                  + "\nGenericName=Bench Program\nKeywords=bench;number" + n + ";\n"
                  + "Categories=" + kCategories[i % 10] + ";\nIcon=bench-icon"
                  + QByteArray::number(i % kIcons) + "\nExec=true %U\n");
    }
    QImage icon(48, 48, QImage::Format_ARGB32);
    for (int i = 0; i < kIcons; ++i) {
        icon.fill(QColor::fromHsv(i * 3, 200, 200));
        const QString path = root + QStringLiteral("/data/icons/hicolor/48x48/apps/bench-icon%1.png").arg(i);
        QDir().mkpath(QFileInfo(path).absolutePath());
        icon.save(path);
    }
    write(root + QStringLiteral("/data/icons/hicolor/index.theme"),
          "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Threshold\n");
    qputenv("XDG_DATA_DIRS", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/home")).toUtf8());
    QIcon::setThemeSearchPaths({root + QStringLiteral("/data/icons")});
    QIcon::setThemeName(QStringLiteral("hicolor"));
}

// A fresh program folder with a start menu.
QString freshFolder(QTemporaryDir &dir)
{
    MenuTable start;
    for (int n = 1; n <= MenuTable::kGadgets; ++n)
        start.setLine(MenuTable::lineOf(n, MenuTable::StartMode), QStringLiteral("None"));
    write(dir.path() + QStringLiteral("/ConFigs/Main.ini"), start.toFileBytes());
    return dir.path();
}

void GioAloneFloor(benchmark::State &state)
{
    for (auto _ : state) {
        GList *all = g_app_info_get_all();
        int shown = 0;
        for (GList *l = all; l; l = l->next)
            if (g_app_info_should_show(G_APP_INFO(l->data)))
                shown += g_app_info_get_name(G_APP_INFO(l->data)) != nullptr;
        g_list_free_full(all, g_object_unref);
        benchmark::DoNotOptimize(shown);
    }
}

// A first fill into a fresh folder: reading, laying out, writing every menu and, with
// the theme's icons, every picture.
void timeFirstFill(benchmark::State &state, bool pictures)
{
    const programmenus::PictureMaker none = [](const DesktopProgram &, int) { return QString(); };
    // The last round's folder goes while the clock is stopped: removing it is no part of a fill.
    std::unique_ptr<QTemporaryDir> dir;
    for (auto _ : state) {
        state.PauseTiming();
        dir = std::make_unique<QTemporaryDir>();
        const QString folder = freshFolder(*dir);
        state.ResumeTiming();
        const auto outcome = pictures
                                 ? programmenus::fill(folder, GioDesktopEntries().installed())
                                 : programmenus::fill(folder, GioDesktopEntries().installed(), none);
        benchmark::DoNotOptimize(outcome);
        if (outcome.programs != kPrograms)
            state.SkipWithError("not every program was placed");
    }
}

void FillWithPictures(benchmark::State &state)
{
    timeFirstFill(state, true);
}

// What the icons cost is the difference to the fill above.
void FillWithoutPictures(benchmark::State &state)
{
    timeFirstFill(state, false);
}

// A refill, where the pictures are there already.
void Refill(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = freshFolder(dir);
    programmenus::fill(folder, GioDesktopEntries().installed());
    for (auto _ : state)
        benchmark::DoNotOptimize(programmenus::fill(folder, GioDesktopEntries().installed()));
}

struct Filled {
    QTemporaryDir dir;
    QString startMenu;
    Filled()
    {
        programmenus::fill(freshFolder(dir), GioDesktopEntries().installed());
        startMenu = dir.path() + QStringLiteral("/ConFigs/Main.ini");
    }
};

Filled &filled()
{
    static Filled f;
    return f;
}

// The first keystroke reads the menus (the entries' words are kept from an earlier one).
void FindFirstKeystroke(benchmark::State &state)
{
    GioDesktopEntries gio;
    FindIndex::build(filled().startMenu, gio);
    for (auto _ : state) {
        const FindIndex index = FindIndex::build(filled().startMenu, gio);
        benchmark::DoNotOptimize(index.match(QStringLiteral("t"), 8));
    }
}

// The very first search after start: every entry is read once.
void FindFirstEverKeystroke(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        programmenus::fill(freshFolder(dir), GioDesktopEntries().installed());
        // Entries read before are kept by path: a new folder names the same files, so
        // the cost of reading them shows only on the round it is done.
        state.ResumeTiming();
        GioDesktopEntries gio;
        benchmark::DoNotOptimize(
            FindIndex::build(dir.path() + QStringLiteral("/ConFigs/Main.ini"), gio).size());
    }
}

// A further keystroke: the list from the index alone.
void FindNextKeystroke(benchmark::State &state)
{
    GioDesktopEntries gio;
    const FindIndex index = FindIndex::build(filled().startMenu, gio);
    const QString queries[] = {QStringLiteral("t"), QStringLiteral("te"), QStringLiteral("ter"),
                               QStringLiteral("term"), QStringLiteral("numb"),
                               QStringLiteral("programm 5")};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(index.match(queries[i++ % 6], 8));
}
}  // namespace

BENCHMARK(GioAloneFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(FillWithPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(FillWithoutPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(Refill)->Unit(benchmark::kMillisecond);
BENCHMARK(FindFirstEverKeystroke)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FindFirstKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(FindNextKeystroke)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    layOutDesktop();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
