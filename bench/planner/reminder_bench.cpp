// The reminder schedule on a program folder of eight planner users, each with a year of
// full days: how long it takes to catch up after one user's day file was saved (the
// folder watch wakes it), and after a wake with nothing changed (its timer), beside the
// floor of reading and splitting the one file that changed.
#include "dayfilegen.h"
#include "launcher/calendar/core/reminderschedule.h"
#include "launcher/planner/core/dayfile.h"
#include "launcher/planner/core/entryline.h"
#include "platform/core/clocksource.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
const QDate kFirst(2024, 1, 1);
const int kDays = 366;
const int kUsers = 8;
// Today, in the middle of the year, before most of its entries are due.
const QDateTime kNow(QDate(2024, 7, 1), QTime(7, 30));

struct Folder {
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    ReminderSchedule schedule{folder};
    QList<QByteArray> lines;  // the first user's
    qint64 bytes = 0;

    Folder()
    {
        clocksource::seam().set([] { return kNow; });
        writeFullDayFile(file(0), kFirst, kDays);
        for (int u = 1; u < kUsers; ++u)
            QFile::copy(file(0), file(u));
        lines = entryline::split(read(0));
        bytes = QFile(file(0)).size();
        schedule.start();
    }
    QString file(int user) const { return folder + QStringLiteral("User%1.tpl").arg(user); }
    QByteArray read(int user) const
    {
        QFile f(file(user));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // What the planner does when the user edits one of today's entries: the whole day
    // file written again through a temporary one.
    void save(int n)
    {
        QByteArray &line = lines[lines.size() / 2];
        line = line.left(line.indexOf('#', line.indexOf('#', line.indexOf('#') + 1) + 1) + 1)
            + "Edited " + QByteArray::number(n);
        dayfile::write(file(0), lines);
    }
};

Folder &folder()
{
    static Folder f;
    return f;
}

double msSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// The floor: reading the changed file and splitting it into lines.
double readFloor()
{
    const auto t = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(entryline::split(folder().read(0)));
    return msSince(t);
}

// Wakes the schedule once a round, after saving the first user's day file when asked.
void wakeBesideFloor(benchmark::State &state, bool save)
{
    Folder &f = folder();
    int n = 0;
    double floor = 0, op = 0;
    for (auto _ : state) {
        if (save)
            f.save(++n);
        floor += readFloor();
        const auto t = std::chrono::steady_clock::now();
        f.schedule.wake();
        const double ms = msSince(t);
        op += ms;
        state.SetIterationTime(ms / 1000);
    }
    state.counters["floor_ms"] = floor / double(state.iterations());
    state.counters["ratio"] = op / floor;
}

void WakeAfterSave(benchmark::State &state)
{
    wakeBesideFloor(state, true);
}

void WakeUnchanged(benchmark::State &state)
{
    wakeBesideFloor(state, false);
}
}  // namespace

BENCHMARK(WakeAfterSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20)->Repetitions(5);
BENCHMARK(WakeUnchanged)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20)->Repetitions(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("%d users, each a day file of %d full days (%.1f MB)\n", kUsers, kDays,
                double(folder().bytes) / 1e6);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
