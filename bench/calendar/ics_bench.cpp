// Speed of the planner's calendar files on 20 years of full days (350,640 entries):
// export to .ics and import into an empty user, each beside its floor, libical alone
// parsing the same calendar text and writing it out again.
#include "../planner/dayfilegen.h"
#include "launcher/calendar/core/icalptr.h"
#include "launcher/calendar/core/icsfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
const QDate kFirst(2000, 1, 1);
// Whole days from 2000-01-01 to 2020-01-01: 7305, which at 48 cells a day gives 350,640 entries.
const int kDays = int(kFirst.daysTo(QDate(2020, 1, 1)));
const QDateTime kStamp(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);

// Shared setup for all three benchmarks: the generated day file of user "Bench" and its export to
// bench.ics, whose text is kept for the libical floor.
struct Folder {
    QTemporaryDir dir;
    // Members initialise in declaration order, so dir must stay first: base and ics are built from
    // its path.
    QString base = dir.path() + QLatin1Char('/');
    QString ics = base + QStringLiteral("bench.ics");
    QByteArray icsText;

    Folder()
    {
        writeFullDayFile(base + QStringLiteral("Bench.tpl"), kFirst, kDays);
        icsfiles::exportUser(base, QStringLiteral("Bench"), ics, kStamp);
        QFile f(ics);
        f.open(QIODevice::ReadOnly);
        icsText = f.readAll();
    }
};

Folder &folder()
{
    // Built on first use, which comes before each benchmark's timed loop, so generating and
    // exporting the 20-year file is never timed.
    static Folder f;
    return f;
}

void BM_LibicalParseAndWrite(benchmark::State &state)
{
    const QByteArray &text = folder().icsText;
    for (auto _ : state) {
        // The floor: libical alone parsing the whole exported calendar and writing it out again
        // each round.
        IcalComponentPtr cal(icalparser_parse_string(text.constData()));
        IcalStringPtr out(icalcomponent_as_ical_string_r(cal.get()));
        benchmark::DoNotOptimize(out.get());
    }
    state.counters["bytes"] = double(text.size());
}

void BM_Export(benchmark::State &state)
{
    Folder &f = folder();
    for (auto _ : state) {
        // Overwrites the same bench.ics that the import benchmark reads later, always with the
        // fixed kStamp rather than the current time.
        const icsfiles::ExportReport r = icsfiles::exportUser(f.base, QStringLiteral("Bench"),
                                                              f.ics, kStamp);
        benchmark::DoNotOptimize(r.written);
    }
}

void BM_ImportIntoEmptyUser(benchmark::State &state)
{
    Folder &f = folder();
    for (auto _ : state) {
        // Deleting Fresh.tpl is left out of the time; without it every round after the first would
        // import into the entries the previous round wrote, not into an empty user.
        state.PauseTiming();
        QFile::remove(f.base + QStringLiteral("Fresh.tpl"));
        state.ResumeTiming();
        const icsfiles::ImportReport r = icsfiles::importUser(f.base, QStringLiteral("Fresh"),
                                                              f.ics, QDate(2010, 1, 1));
        benchmark::DoNotOptimize(r.added);
    }
}

// Three rounds each, since every round handles the whole 20-year calendar.
BENCHMARK(BM_LibicalParseAndWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportIntoEmptyUser)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
