/*
 * Reads and writes a SyncState as a compact JSON object holding the token and an items object
 * keyed by entry key. load takes whatever it can: a missing file, broken JSON or a missing field
 * gives empty or default values, never an error. save replaces the whole file through
 * saveFileWhole.
 */
#include "launcher/calendar/sync/syncstate.h"

#include "platform/core/savefile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString SyncState::fileName(const QString &folder, const QString &user)
{
    // Appended as is, so folder "/data/" and user "u" give "/data/u.caldav".
    return folder + user + QStringLiteral(".caldav");
}

SyncState SyncState::load(const QString &path)
{
    SyncState s;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    // A body that is not a JSON object yields an empty object here, so every field below falls
    // back to its default.
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    s.token = root.value(QLatin1String("token")).toString();
    const QJsonObject items = root.value(QLatin1String("items")).toObject();
    for (auto it = items.begin(); it != items.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        s.items.insert(it.key().toUtf8(),
                       {o.value(QLatin1String("href")).toString(),
                        o.value(QLatin1String("etag")).toString().toUtf8(),
                        o.value(QLatin1String("uid")).toString().toUtf8(),
                        o.value(QLatin1String("text")).toString(),
                        o.value(QLatin1String("done")).toBool()});
    }
    return s;
}

void SyncState::save(const QString &path) const
{
    QJsonObject all;
    for (auto it = this->items.begin(); it != this->items.end(); ++it)
        all.insert(QString::fromUtf8(it.key()),
                   QJsonObject{{QLatin1String("href"), it->href},
                               {QLatin1String("etag"), QString::fromUtf8(it->etag)},
                               {QLatin1String("uid"), QString::fromUtf8(it->uid)},
                               {QLatin1String("text"), it->text},
                               {QLatin1String("done"), it->done}});
    const QJsonObject root{{QLatin1String("token"), token}, {QLatin1String("items"), all}};
    // Read and write for the owner only, since the file holds the user's synchronised texts.
    saveFileWhole(path, QJsonDocument(root).toJson(QJsonDocument::Compact),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
