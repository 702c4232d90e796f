#pragma once
// Facts about the machine for the about box: the registered owner and organisation and
// the physical memory, collected once when a TSysInfo32 is made. Tests put a source in
// the seam.
#include "platform/core/seam.h"

#include <QByteArray>
#include <QString>
#include <functional>

struct SystemFacts {
    QString owner;         // at most 50 characters
    QString organization;  // at most 50 characters
    quint64 totalPhysicalBytes = 0;
    int memoryLoad = 0;  // per cent of physical memory in use, 0 to 100
};

class TSysInfo32 {
public:
    TSysInfo32();  // collects the facts now; they are not refreshed later

    const QString &RegisteredOwner() const { return facts_.owner; }
    const QString &RegisteredOrganization() const { return facts_.organization; }
    quint64 TotalPhysicalMemory() const { return facts_.totalPhysicalBytes; }
    int MemoryLoad() const { return facts_.memoryLoad; }

    // The machine's own facts. On Windows the owner and organisation come from the
    // registry; elsewhere the owner is the account's full name (the login name where
    // there is none) and the organisation is empty.
    static SystemFacts collect();
    using Source = std::function<SystemFacts()>;
    static Seam<Source> &sourceSeam();  // collect() unless a test overrides it

private:
    SystemFacts facts_;
};

// The owner's name from an account entry: the full name (the first comma-separated
// field of the GECOS entry), or the login name where the full name is blank.
QString ownerName(const QByteArray &gecos, const QByteArray &login);

// Total memory and memory load from the text of /proc/meminfo; fields missing or
// unreadable leave the figures at 0.
void readMeminfo(const QByteArray &text, SystemFacts &facts);
