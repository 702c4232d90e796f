// Planner speed: each day-file operation beside the floor of reading the same file and
// splitting it into lines, and a login check beside one key derivation, each pair timed
// in the same round.
#include "dayfilegen.h"
#include "launcher/planner/entryline.h"
#include "launcher/planner/passwordrecord.h"
#include "launcher/planner/planning.h"
#include "launcher/planner/plannerdates.h"
#include "launcher/planner/usercheck.h"
#include "launcher/planner/userfile.h"
#include "platform/clocksource.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>

namespace {
const QDate kFirst(2000, 1, 1);
const int kDays = int(kFirst.daysTo(QDate(2020, 1, 1)));  // 20 years: 7305 days, 350,640 lines
const QDate kShown(2010, 6, 15);

struct Setup {
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    // Left for the end of the process: widgets must not outlive the application object.
    QTreeWidget &tree = *new QTreeWidget;
    QTreeWidget &list = *new QTreeWidget;
    TPlanning *grid = nullptr;

    Setup()
    {
        writeFullDayFile(folder + QStringLiteral("Bench.tpl"), kFirst, kDays);
        grid = new TPlanning;
        grid->setPath(folder);
        grid->setUser(QStringLiteral("Bench"));
        grid->setDate(kShown);
        grid->setTreeView(&tree);
        grid->setListView(&list);
        list.setColumnCount(4);
        grid->LoadDay();  // also brings the file into the cache before the floor is taken
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The floor: read the day file and split it into lines. The lines of one round stay
// until the next round has its own, as in the entry store; freeing them first lets the
// allocator hand the memory back and fault it in again, which measures paging instead.
void readAndSplit()
{
    static QList<QByteArray> kept;
    QFile f(setup().folder + QStringLiteral("Bench.tpl"));
    f.open(QIODevice::ReadOnly);
    kept = entryline::split(f.readAll());
    benchmark::DoNotOptimize(kept);
}

// Times the operation and, in the same round, its baseline: the machine is shared, so
// only a baseline taken beside the operation is a fair measure. The ratio counters are
// those of this thread's processor time and of the wall clock.
template <typename Base, typename Op>
void besideBaseline(benchmark::State &state, Base base, Op op)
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
    state.counters["base_ms"] = 1000 * baseWall / double(state.iterations());
    state.counters["cpu_ratio"] = opCpu / baseCpu;
    state.counters["wall_ratio"] = opWall / baseWall;
}

template <typename Op>
void besideTheFloor(benchmark::State &state, Op op)
{
    besideBaseline(state, readAndSplit, op);
}

void LoadDay(benchmark::State &state)
{
    besideTheFloor(state, [] { setup().grid->LoadDay(); });
}

void SaveDay(benchmark::State &state)
{
    besideTheFloor(state, [] { setup().grid->SaveDay(); });
}

void FillTree(benchmark::State &state)
{
    besideTheFloor(state, [] { setup().grid->FillTree(); });
}

void FillList(benchmark::State &state)
{
    const QString day = plannerdates::shortDate(kShown);
    besideTheFloor(state, [&] { setup().grid->FillList(day); });
}

void ToggleDone(benchmark::State &state)
{
    Setup &s = setup();
    s.grid->FillList(plannerdates::shortDate(kShown));
    besideTheFloor(state, [&] {
        s.list.topLevelItem(0)->setSelected(true);
        s.grid->ToggleDone();
    });
}

void LoginCheck(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    UserFile users;
    for (int i = 0; i < 50; ++i)
        users.setValue(UserFile::kSection, QStringLiteral("user%1").arg(i),
                       QStringLiteral("clear%1").arg(i));
    users.setValue(UserFile::kSection, QStringLiteral("Bench"),
                   passwordrecord::make(QStringLiteral("correct horse")));
    users.save(UserFile::fileName(folder));
    const QByteArray salt(16, 's');
    besideBaseline(
        state,
        [&] {
            benchmark::DoNotOptimize(
                passwordrecord::derive("correct horse", salt, passwordrecord::kIterations));
        },
        [&] { benchmark::DoNotOptimize(usercheck::check(folder, "bench", "correct horse", true)); });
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
            for (const char *c : {"cpu_ratio", "wall_ratio"})
                if (const auto it = r.counters.find(c); it != r.counters.end())
                    ratios_[r.run_name.function_name][c].push_back(it->second.value);
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nmedian ratios (operation / floor; target 2.00, login 1.05):\n");
        std::printf("  %-10s %9s %10s\n", "", "cpu", "wall");
        for (auto &[name, kinds] : ratios_)
            std::printf("  %-10s %9.2f %10.2f\n", name.c_str(), median(kinds["cpu_ratio"]),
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
    std::map<std::string, std::map<std::string, std::vector<double>>> ratios_;
};
}  // namespace

BENCHMARK(LoadDay)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);
BENCHMARK(SaveDay)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);
BENCHMARK(FillTree)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);
BENCHMARK(FillList)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);
BENCHMARK(ToggleDone)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);
BENCHMARK(LoginCheck)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
