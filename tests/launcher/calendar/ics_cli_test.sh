#!/usr/bin/env bash
# The launcher's calendar commands as --help names them and a user runs them, without a
# display: the password comes on standard input, a wrong one changes nothing, and what is
# written is read back by an independent iCalendar parser (Python's icalendar).
# ics_cli_test.sh QUORVELSTART
set -euo pipefail
launcher=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
if ! /usr/bin/python3 -c 'import icalendar' 2>/dev/null; then
    [ "${CI:-}" = true ] && fail "python3-icalendar is missing"
    echo "SKIP: python3-icalendar is not installed" >&2
    exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
mkdir ConFigs
: > ConFigs/Main.ini  # a portable program folder
printf '[Pass]\r\nAnn=pw\r\n' > Tarn077.usr
printf '1502478336#1#03#Standup\r\n1502478336#2#04#Report#\r\n' > Ann.tpl
unset DISPLAY WAYLAND_DISPLAY

# --help names every option and command on one line of its own, without a display.
"$launcher" --help > help.txt || fail "--help failed"
for option in '-h, --help' --help-all '-v, --version' '--export-ics USER FILE' \
        '--import-ics USER FILE'; do
    [ "$(grep -c -- "^  $option  " help.txt)" = 1 ] || fail "--help lists $option: $(cat help.txt)"
done
# No description runs over onto a line of its own.
if sed -n '/^Options:/,$p' help.txt | grep -Ev '^$|^[A-Z]|^  -' | grep -q .; then
    fail "a wrapped line in --help: $(cat help.txt)"
fi

echo pw | "$launcher" --export-ics Ann out.ics > out.txt || fail "export refused"
grep -q ': 2\.' out.txt || fail "export said: $(cat out.txt)"
/usr/bin/python3 - out.ics <<'PY' || fail "the export does not read back"
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
items = {c['summary']: c for c in cal.walk() if c.name in ('VEVENT', 'VTODO')}
assert items['Standup'].name == 'VEVENT', items
assert str(items['Standup'].decoded('dtstart')) == '2024-12-14 10:00:00'
assert items['Report'].name == 'VTODO' and items['Report']['status'] == 'COMPLETED'
assert [str(c) for c in items['Report']['categories'].cats] == ['Tasks']
PY

cat > in.ics <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Test//Test//EN
BEGIN:VEVENT
UID:new@example.org
DTSTAMP:20240101T000000Z
DTSTART:20241214T090000
SUMMARY:Coffee
END:VEVENT
END:VCALENDAR
ICS
cp Ann.tpl before.tpl
if echo wrong | "$launcher" --import-ics Ann in.ics 2> err.txt; then fail "a wrong password was taken"; fi
grep -q 'Bad Password' err.txt || fail "no message for a wrong password"
cmp -s Ann.tpl before.tpl || fail "a wrong password changed the day file"
echo pw | "$launcher" --import-ics Ann in.ics > out.txt || fail "import refused"
grep -q $'^1502478336#1#02#Coffee\r$' Ann.tpl || fail "the event is not at 9h: $(cat Ann.tpl)"
echo "ok"
