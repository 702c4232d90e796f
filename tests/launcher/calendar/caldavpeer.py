#!/usr/bin/env python3
# An independent CalDAV client (python3-caldav, icalendar's parser) for the sync tests:
#   caldavpeer.py URL USER PASSWORD list            -> UID|KIND|SUMMARY|DTSTART|STATUS lines
#   caldavpeer.py URL USER PASSWORD make            -> creates the calendar at URL
#   caldavpeer.py URL USER PASSWORD put UID SUMMARY DTSTART
#   caldavpeer.py URL USER PASSWORD delete UID
import sys
import caldav
import icalendar

url, user, password, command, *args = sys.argv[1:]
client = caldav.DAVClient(url, username=user, password=password)
if command == 'make':
    client.mkcalendar(url)
    sys.exit(0)
calendar = caldav.Calendar(client=client, url=url)


def items():
    for obj in calendar.events() + calendar.todos(include_completed=True):
        cal = icalendar.Calendar.from_ical(obj.data)
        for c in cal.walk():
            if c.name in ('VEVENT', 'VTODO'):
                yield obj, c


if command == 'list':
    for _, c in sorted(items(), key=lambda p: str(p[1]['uid'])):
        print('%s|%s|%s|%s|%s' % (c['uid'], c.name, c['summary'],
                                  c.decoded('dtstart').strftime('%Y-%m-%d %H:%M'),
                                  c.get('status', '')))
elif command == 'put':
    uid, summary, start = args
    found = [(o, c) for o, c in items() if str(c['uid']) == uid]
    if found:
        obj, _ = found[0]
        cal = icalendar.Calendar.from_ical(obj.data)
        for c in cal.walk():
            if c.name in ('VEVENT', 'VTODO'):
                c['summary'] = icalendar.vText(summary)
        obj.data = cal.to_ical()
        obj.save()
    else:
        calendar.save_event('BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//peer//EN\r\n'
                            'BEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20240101T000000Z\r\n'
                            'DTSTART:%s\r\nSUMMARY:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n'
                            % (uid, start, summary))
elif command == 'delete':
    for obj, c in items():
        if str(c['uid']) == args[0]:
            obj.delete()
