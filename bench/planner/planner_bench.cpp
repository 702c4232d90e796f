// Planner speed and memory on 20 years of full days, driving the real planner window
// offscreen: each operation beside its floor, timed in the same round. The floors are
// reading the day file and splitting it into lines; writing the file and syncing it;
// and, for a login, one key derivation plus the read floor.
#include "dayfilegen.h"
#include "launcher/common/programstate.h"
#include "launcher/planner/core/entryline.h"
#include "launcher/planner/core/passwordrecord.h"
#include "launcher/planner/ui/plannerwindow.h"
#include "launcher/planner/ui/planning.h"
#include "launcher/planner/core/userfile.h"
#include "platform/ui/calendar.h"
#include "platform/ui/qtdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <map>
#include <unistd.h>

namespace {
const QDate kFirst(2000, 1, 1);
const int kDays = int(kFirst.daysTo(QDate(2020, 1, 1)));  // 20 years: 7305 days, 350,640 lines
const QDate kShown(2010, 6, 15);
const QString kPassword = QStringLiteral("correct horse");

// A box would wait for a click that never comes: any box ends the run.
class NoBoxes : public QtDialogs {
public:
    BoxButton message(QWidget *, const QString &text, const QString &, BoxIcon) override
    {
        std::fprintf(stderr, "unexpected box: %s\n", qPrintable(text));
        std::exit(1);
    }
};

// The planner window shown offscreen in a program folder with three users: two with the
// 20-year file, one with an empty day file.
struct Planner {
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    QWidget controlBox;
    TMainFormer *window = nullptr;  // left for the end of the process, like the windows
    QByteArray fileBytes;

    Planner()
    {
        static NoBoxes noBoxes;
        dialogsSeam().set(&noBoxes);
        QDir::setCurrent(dir.path());
        writeFullDayFile(folder + QStringLiteral("Bench.tpl"), kFirst, kDays);
        QFile::copy(folder + QStringLiteral("Bench.tpl"), folder + QStringLiteral("Other.tpl"));
        QFile empty(folder + QStringLiteral("Empty.tpl"));
        empty.open(QIODevice::WriteOnly);
        fileBytes = read(QStringLiteral("Bench.tpl"));
        UserFile users;
        for (const char *name : {"Bench", "Other", "Empty"})
            users.setValue(UserFile::kSection, QString::fromLatin1(name),
                           passwordrecord::make(kPassword));
        users.save(UserFile::fileName(folder));
        windowSet().Form1.setStandIn(&controlBox);
        window = new TMainFormer;
        window->show();
        login(QStringLiteral("Bench"));
        window->Cald->setDate(kShown);
        settle();
    }
    QByteArray read(const QString &name) const
    {
        QFile f(folder + name);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void login(const QString &user)
    {
        window->Edit1->setText(user);
        window->Edit2->setText(kPassword);
        window->EnterBtn->click();
        settle();
    }
    // What the user would see: the window laid out and painted again.
    static void settle() { QCoreApplication::processEvents(); }
};

Planner &planner()
{
    static Planner p;
    return p;
}

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The read floor: read the day file and split it into lines. The lines of one round
// stay until the next round has its own, as a store would keep them; freeing them first
// lets the allocator hand the memory back and fault it in again, which measures paging.
void readFloor()
{
    static QList<QByteArray> kept;
    QFile f(planner().folder + QStringLiteral("Bench.tpl"));
    f.open(QIODevice::ReadOnly);
    kept = entryline::split(f.readAll());
    benchmark::DoNotOptimize(kept);
}

// The write floor: write the file's bytes to a file of its own and sync it.
void writeFloor()
{
    QFile f(planner().folder + QStringLiteral("Floor.tpl"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(planner().fileBytes);
    f.flush();
    ::fsync(f.handle());
}

// The login floor: one key derivation of the records' strength, and the read floor.
void loginFloor()
{
    static const QByteArray salt(16, 's');
    benchmark::DoNotOptimize(
        passwordrecord::derive(kPassword.toUtf8(), salt, passwordrecord::kIterations));
    readFloor();
}

// Times the operation and, in the same round, its floor: the machine is shared, so only
// a floor taken beside the operation is a fair measure. The ratio counters are those of
// this thread's processor time and of the wall clock.
template <typename Base, typename Op>
void besideFloor(benchmark::State &state, Base base, Op op)
{
    double opCpu = 0, baseCpu = 0, opWall = 0, baseWall = 0;
    for (auto _ : state) {
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = threadSeconds();
        base();
        const auto w1 = std::chrono::steady_clock::now();
        const double c1 = threadSeconds();
        op();
        const auto w2 = std::chrono::steady_clock::now();
        const double c2 = threadSeconds();
        baseCpu += c1 - c0;
        opCpu += c2 - c1;
        baseWall += std::chrono::duration<double>(w1 - w0).count();
        opWall += std::chrono::duration<double>(w2 - w1).count();
        state.SetIterationTime(std::chrono::duration<double>(w2 - w1).count());
    }
    state.counters["floor_ms"] = 1000 * baseWall / double(state.iterations());
    state.counters["cpu_ratio"] = opCpu / baseCpu;
    state.counters["wall_ratio"] = opWall / baseWall;
}

// Between two days, there and back.
void changeDay()
{
    static bool away = false;
    away = !away;
    planner().window->Cald->setDate(away ? kShown.addDays(1) : kShown);
    Planner::settle();
}

void DayChange(benchmark::State &state)
{
    planner();
    besideFloor(state, readFloor, changeDay);
}

void EditedDayChange(benchmark::State &state)
{
    Planner &p = planner();
    int n = 0;
    besideFloor(state, writeFloor, [&] {
        p.window->Planning1->item(3, 2)->setText(QStringLiteral("Edited %1").arg(++n));
        changeDay();
    });
}

void Login(benchmark::State &state)
{
    Planner &p = planner();
    bool other = false;
    besideFloor(state, loginFloor, [&] {
        other = !other;
        p.login(other ? QStringLiteral("Other") : QStringLiteral("Bench"));
    });
    p.login(QStringLiteral("Bench"));
}

// Heap bytes in use, mapped blocks included.
qint64 heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    f.open(QIODevice::ReadOnly);
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Prints the median ratio of each operation once every run is done.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.run_type != Run::RT_Iteration)
                continue;
            for (const char *c : {"cpu_ratio", "wall_ratio", "floor_ms"})
                if (const auto it = r.counters.find(c); it != r.counters.end())
                    figures_[r.run_name.function_name][c].push_back(it->second.value);
            figures_[r.run_name.function_name]["op_ms"].push_back(r.GetAdjustedRealTime());
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf(
            "\nmedians (operation / floor; targets: day change 0.50 x read floor, edited day "
            "change 1.50 x write floor, login 1.00 x derivation + read floor):\n");
        std::printf("  %-16s %9s %9s %9s %9s\n", "", "op ms", "floor ms", "cpu", "wall");
        for (auto &[name, kinds] : figures_)
            std::printf("  %-16s %9.2f %9.2f %9.2f %9.2f\n", name.c_str(), median(kinds["op_ms"]),
                        median(kinds["floor_ms"]), median(kinds["cpu_ratio"]),
                        median(kinds["wall_ratio"]));
    }

private:
    static double median(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    std::map<std::string, std::map<std::string, std::vector<double>>> figures_;
};

// The planner's memory with the 20-year file shown against the same window with a user
// that has no day file, in heap bytes in use and in resident memory.
void reportMemory()
{
    Planner &p = planner();
    p.login(QStringLiteral("Empty"));
    const qint64 heap0 = heapInUse();
    const qint64 rss0 = residentBytes();
    p.login(QStringLiteral("Bench"));
    const qint64 heap1 = heapInUse();
    const qint64 rss1 = residentBytes();
    const double size = double(p.fileBytes.size());
    std::printf(
        "memory with the 20-year file (%.1f MB) above an empty one: heap %.1f MB (%.2f x the "
        "file), resident %.1f MB (%.2f x); target 3.00 x\n",
        size / 1e6, double(heap1 - heap0) / 1e6, double(heap1 - heap0) / size,
        double(rss1 - rss0) / 1e6, double(rss1 - rss0) / size);
}
}  // namespace

BENCHMARK(DayChange)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5);
BENCHMARK(EditedDayChange)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5);
BENCHMARK(Login)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Repetitions(5);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    reportMemory();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
