#include "platform/ui/sysinfo.h"
#include "tests/support/seamoverride.h"

#include <gtest/gtest.h>
#include <sys/sysinfo.h>

namespace {

TEST(Meminfo, GivesTotalBytesAndTheRoundedShareInUse)
{
    struct Case {
        const char *label;
        QByteArray text;
        quint64 total;
        int load;
    } const cases[] = {
        {"usual", "MemTotal:       32768 kB\nMemFree:  1000 kB\nMemAvailable:   19005 kB\n",
         33554432, 42},
        {"rounds up from one half", "MemTotal: 1000 kB\nMemAvailable: 995 kB\n", 1024000, 1},
        {"all in use", "MemTotal: 1000 kB\nMemAvailable: 0 kB\n", 1024000, 100},
        {"no available line", "MemTotal: 2048 kB\n", 2097152, 0},
        {"available above total", "MemTotal: 10 kB\nMemAvailable: 20 kB\n", 10240, 0},
        {"garbage", QByteArray("\0\xff MemTotal: lots\n", 18), 0, 0},
        {"empty", "", 0, 0},
    };
    for (const Case &c : cases) {
        SystemFacts facts;
        readMeminfo(c.text, facts);
        EXPECT_EQ(facts.totalPhysicalBytes, c.total) << c.label;
        EXPECT_EQ(facts.memoryLoad, c.load) << c.label;
    }
}

TEST(SysInfo32, KeepsTheFactsOfItsCreationCutTo50Characters)
{
    SystemFacts facts{QString(60, QLatin1Char('o')), QString(51, QLatin1Char('g')), 4096, 7};
    const SeamOverride source(TSysInfo32::sourceSeam(), [&] { return facts; });
    const TSysInfo32 info;
    facts.totalPhysicalBytes = 1;  // a later change is not seen

    EXPECT_EQ(info.RegisteredOwner(), QString(50, QLatin1Char('o')));
    EXPECT_EQ(info.RegisteredOrganization(), QString(50, QLatin1Char('g')));
    EXPECT_EQ(info.TotalPhysicalMemory(), 4096u);
    EXPECT_EQ(info.MemoryLoad(), 7);
}

TEST(SysInfo32, OwnerIsTheFullNameOrElseTheLoginName)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Ada Byron,Room 7,,", "Ada Byron"},
        {"Ada Byron", "Ada Byron"},
        {"", "ada"},
        {"  ,Room 7", "ada"},
    };
    for (const auto &[gecos, owner] : cases)
        EXPECT_EQ(ownerName(gecos, "ada"), QString::fromLatin1(owner)) << gecos;
}

// The account entry differs from machine to machine (a container's user may have none),
// so only the memory figures are checked here, against the kernel's own count.
TEST(SysInfo32, CollectsThisMachinesMemory)
{
    struct sysinfo kernel {};
    ASSERT_EQ(::sysinfo(&kernel), 0);
    const quint64 total = quint64(kernel.totalram) * kernel.mem_unit;
    const SystemFacts facts = TSysInfo32::collect();
    EXPECT_EQ(facts.totalPhysicalBytes, total);
    // Memory that is free is available (but for the kernel's small reserve, and what
    // changed between the two readings), so the share in use is at most what is not
    // free; a running machine uses some.
    const int notFree = int(100 - (quint64(kernel.freeram) * kernel.mem_unit * 100) / total);
    EXPECT_GT(facts.memoryLoad, 0);
    EXPECT_LE(facts.memoryLoad, notFree + 3);
}

}  // namespace
