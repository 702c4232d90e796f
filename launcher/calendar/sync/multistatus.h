#pragma once
// What a WebDAV multistatus answer (RFC 4918, sync-collection of RFC 6578) says about
// each resource: its href, whether it is gone, its ETag and calendar data.
#include <QByteArray>
#include <QList>
#include <QString>

struct DavItem {
    QString href;
    bool gone = false;  // 404 in a sync report: deleted on the server
    QByteArray etag;
    QByteArray calendarData;
};

struct Multistatus {
    QList<DavItem> items;
    QString syncToken;
    bool valid = false;  // the body was a multistatus document
};

namespace multistatus {
Multistatus parse(const QByteArray &xml);
}  // namespace multistatus
