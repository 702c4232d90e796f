// What the single-instance guard costs a start: a first start taking its lock and
// starting to listen, and a later start finding it and handing over one file. Each
// beside its floor in the same round: opening the program's own executable, the least
// any start does to the file system.
#include "platform/ui/justone.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString uniqueName()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

void Floor_OpenOwnExecutable(benchmark::State &state)
{
    for (auto _ : state) {
        const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(fd);
        ::close(fd);
    }
}
BENCHMARK(Floor_OpenOwnExecutable);

void Guard_FirstStart(benchmark::State &state)
{
    for (auto _ : state) {
        TJustOne32 first(uniqueName(), QStringLiteral("x11 :9"));
        benchmark::DoNotOptimize(first.isFirst());
    }
}
BENCHMARK(Guard_FirstStart);

void Guard_LaterStartHandsOver(benchmark::State &state)
{
    const QString name = uniqueName();
    TJustOne32 first(name, QStringLiteral("x11 :9"));
    const QStringList files{QStringLiteral("/home/u/a note.rtf")};
    for (auto _ : state) {
        TJustOne32 later(name, QStringLiteral("x11 :9"));
        benchmark::DoNotOptimize(later.activateFirst(files));
        state.PauseTiming();
        QCoreApplication::processEvents();  // the first one hears it, outside the timing
        state.ResumeTiming();
    }
}
BENCHMARK(Guard_LaterStartHandsOver);
}  // namespace

int main(int argc, char **argv)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
