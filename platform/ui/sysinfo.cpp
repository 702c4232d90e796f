/*
 * Gathers the machine's owner, organisation and physical memory for TSysInfo32. Each platform has
 * its own collectOwner and collectMemory, and collect runs the pair into one SystemFacts. The
 * constructor calls whatever source the seam holds at that moment and cuts both texts to
 * kMaxFactLength characters. ownerName and readMeminfo take raw account and /proc text, so they
 * can be fed text directly.
 */
#include "platform/ui/sysinfo.h"

#include <QFile>
#include <QList>

#ifdef Q_OS_WIN
#include <QSettings>
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace {
constexpr int kMaxFactLength = 50;

#ifdef Q_OS_WIN
void collectOwner(SystemFacts &facts)
{
    // Every Windows this program runs on is of the NT line, so its key is the one read.
    const QSettings key(QStringLiteral(
                            "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion"),
                        QSettings::Registry64Format);
    // A value missing from the key gives an empty string.
    facts.owner = key.value(QStringLiteral("RegisteredOwner")).toString();
    facts.organization = key.value(QStringLiteral("RegisteredOrganization")).toString();
}

void collectMemory(SystemFacts &facts)
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    // On failure both memory figures stay 0.
    if (GlobalMemoryStatusEx(&status)) {
        facts.totalPhysicalBytes = status.ullTotalPhys;
        facts.memoryLoad = int(status.dwMemoryLoad);
    }
}
#else
void collectOwner(SystemFacts &facts)
{
    passwd entry{};
    passwd *found = nullptr;
    std::vector<char> buffer(16384);
    // A nonzero result is an error, and a null found means no entry exists for the user; either
    // way the owner stays empty.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return;
    facts.owner = ownerName(found->pw_gecos ? found->pw_gecos : "", found->pw_name);
}

void collectMemory(SystemFacts &facts)
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (file.open(QIODevice::ReadOnly))
        readMeminfo(file.readAll(), facts);
}
#endif
}  // namespace

QString ownerName(const QByteArray &gecos, const QByteArray &login)
{
    // The full name is the first comma-separated field of the GECOS entry.
    const QString fullName = QString::fromLocal8Bit(gecos).section(QLatin1Char(','), 0, 0);
    // An entry of ",,," has an empty first field, so the login name is used.
    return fullName.trimmed().isEmpty() ? QString::fromLocal8Bit(login) : fullName;
}

void readMeminfo(const QByteArray &text, SystemFacts &facts)
{
    quint64 totalKb = 0;
    quint64 availableKb = 0;
    bool haveAvailable = false;
    for (const QByteArray &line : text.split('\n')) {
        // simplified folds runs of blanks, so "MemTotal:   8000000 kB" splits into "MemTotal:",
        // "8000000" and "kB".
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        bool ok = false;
        const quint64 kb = fields[1].toULongLong(&ok);
        if (!ok)
            continue;
        if (fields[0] == "MemTotal:")
            totalKb = kb;
        else if (fields[0] == "MemAvailable:") {
            availableKb = kb;
            haveAvailable = true;
        }
    }
    facts.totalPhysicalBytes = totalKb * 1024;
    // Without a usable MemAvailable the load stays 0, while the total is still set.
    if (totalKb == 0 || !haveAvailable || availableKb > totalKb)
        return;
    // The share in use, rounded to the nearest whole per cent.
    facts.memoryLoad = int(((totalKb - availableKb) * 200 / totalKb + 1) / 2);
}

SystemFacts TSysInfo32::collect()
{
    SystemFacts facts;
    collectOwner(facts);
    collectMemory(facts);
    return facts;
}

Seam<TSysInfo32::Source> &TSysInfo32::sourceSeam()
{
    // A function-local static, made on the first call.
    static Seam<Source> source(collect);
    return source;
}

TSysInfo32::TSysInfo32() : facts_(sourceSeam().get()())
{
    facts_.owner.truncate(kMaxFactLength);
    facts_.organization.truncate(kMaxFactLength);
}
