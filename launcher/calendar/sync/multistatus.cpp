/*
 * Reads a WebDAV multistatus body in one streaming pass and collects one DavItem per response
 * element. Each propstat is gathered into a scratch item first. It is merged into the response's
 * item only when its status is 2xx, so properties reported missing are dropped. A status outside
 * any propstat marks the response gone on 404. A sync-token outside any response becomes the
 * collection's token.
 */
#include "launcher/calendar/sync/multistatus.h"

#include <QXmlStreamReader>

namespace multistatus {
namespace {
const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
}  // namespace

Multistatus parse(const QByteArray &xml)
{
    Multistatus m;
    QXmlStreamReader r(xml);
    DavItem item;
    DavItem props;  // what the propstat being read holds
    bool inResponse = false;
    bool inPropstat = false;
    // Stays true unless the propstat's own status says otherwise, so a propstat with no status
    // element counts as found.
    bool propsFound = true;
    while (!r.atEnd()) {
        r.readNext();
        const bool dav = r.namespaceUri() == kDav;
        const QStringView name = r.name();
        if (r.isStartElement()) {
            if (dav && name == QLatin1String("multistatus")) {
                m.valid = true;
            } else if (dav && name == QLatin1String("response")) {
                item = DavItem();
                inResponse = true;
            } else if (dav && name == QLatin1String("href") && inResponse && !inPropstat) {
                item.href = r.readElementText().trimmed();
            } else if (dav && name == QLatin1String("propstat")) {
                props = DavItem();
                inPropstat = true;
                propsFound = true;
            } else if (dav && name == QLatin1String("status")) {
                const QString line = r.readElementText();
                // A status line reads like "HTTP/1.1 200 OK", so " 2" matches a 2xx code after the
                // protocol; outside a propstat only a 404 means anything.
                if (inPropstat)
                    propsFound = line.contains(QLatin1String(" 2"));
                else if (line.contains(QLatin1String(" 404")))
                    item.gone = true;  // a sync report's word for a deleted resource
            } else if (dav && name == QLatin1String("getetag")) {
                props.etag = r.readElementText().trimmed().toUtf8();
            } else if (r.namespaceUri() == kCalDav && name == QLatin1String("calendar-data")) {
                props.calendarData = r.readElementText().toUtf8();
            } else if (dav && name == QLatin1String("sync-token") && !inResponse) {
                m.syncToken = r.readElementText().trimmed();
            }
        } else if (r.isEndElement()) {
            if (dav && name == QLatin1String("propstat")) {
                inPropstat = false;
                if (propsFound) {
                    // A later propstat with an empty ETag or no calendar data keeps what an
                    // earlier one gave.
                    item.etag = props.etag.isEmpty() ? item.etag : props.etag;
                    if (!props.calendarData.isEmpty())
                        item.calendarData = props.calendarData;
                }
            } else if (dav && name == QLatin1String("response")) {
                m.items.append(item);
                inResponse = false;
            }
        }
    }
    // A truncated or malformed body makes the whole answer invalid, even when a multistatus
    // element was already seen.
    if (r.hasError())
        m.valid = false;
    return m;
}
}  // namespace multistatus
