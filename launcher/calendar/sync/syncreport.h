#pragma once
// What one synchronisation did, for the planner to show.
#include <QString>
#include <QStringList>

struct SyncReport {
    bool ok = false;
    QString problem;  // why it stopped, for the user
    int received = 0;
    int sent = 0;
    int removed = 0;
    int conflicts = 0;
    QStringList notes;
    QString summary() const;
};
