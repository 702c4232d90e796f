#pragma once
// What one user's planner and calendar agreed on at the last synchronisation: the
// collection's sync token and, per cell, the resource on the server with its ETag and
// the text and done mark both sides had then. A change on either side is a difference
// from this. Kept in "<user>.caldav" beside the day file, readable by its owner alone;
// it holds no password.
#include <QByteArray>
#include <QHash>
#include <QString>

struct SyncedItem {
    QString href;
    QByteArray etag;
    QByteArray uid;
    QString text;
    bool done = false;
};

struct SyncState {
    QString token;
    QHash<QByteArray, SyncedItem> items;  // by entry key, "1502478336#1#03#"

    static QString fileName(const QString &folder, const QString &user);
    // An unreadable or damaged file gives an empty state: the next synchronisation then
    // starts afresh and loses nothing (cells that differ are put side by side).
    static SyncState load(const QString &path);
    void save(const QString &path) const;  // throws AppError
};
