#!/usr/bin/env bash
# Export under a real X server: a note with bold text, exported from File, Export as...
# to each format the dialog offers, each file read back by a reader of its own kind:
# pdftotext for PDF, the ODT's content.xml, Python's HTML parser, the Markdown and
# plain text as written. The note itself stays as it was (nothing to save at Exit).
source "$(dirname "$0")/lib.sh"

need_tools pdftotext unzip python3

start_x 1024 768
start_wm
dir=$(program_folder)
note="$dir/report.rtf"
printf '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Quarterly figures are {\\b bold} here.\\par}\r\n' >"$note"
launch "$dir" Jotterly "$note"
pid=$LAST_PID
frame=$(wait_window Jotterly) || fail "no Jotterly frame"

# export_to FILE: File, Export as..., FILE typed into the dialog; waits for the file.
export_to() {
    xdotool windowactivate --sync "$frame"
    wait_active "$frame" || fail "the Jotterly frame did not become active"
    xdotool key alt+f e
    local dialog
    dialog=$(wait_window "Export As" 10) || fail "File, Export as showed no dialog"
    wait_active "$dialog" || fail "the export dialog did not become active"
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    wait_gone "Export As" || fail "the export dialog stayed open for $1"
    retry 10 test -s "$1" || fail "nothing was exported to $1"
}

out="$E2E_TMP/out"
mkdir -p "$out"
export_to "$out/report.pdf"
retry 5 eval 'pdftotext "$out/report.pdf" - 2>/dev/null | grep -q "Quarterly figures are bold here"' \
    || fail "the PDF does not hold the text: $(pdftotext "$out/report.pdf" - 2>&1 | head -3)"
pass "exported as PDF, read by pdftotext"

export_to "$out/report.odt"
retry 5 eval 'unzip -p "$out/report.odt" content.xml | grep -q "Quarterly figures are"' \
    || fail "the ODT's content does not hold the text"
unzip -p "$out/report.odt" mimetype | grep -q 'application/vnd.oasis.opendocument.text' \
    || fail "the ODT does not say it is a text document"
pass "exported as OpenDocument text"

export_to "$out/report.html"
retry 5 python3 - "$out/report.html" <<'PY' || fail "the HTML does not hold the bold word: $(head -c 300 "$out/report.html")"
import sys
from html.parser import HTMLParser
class Words(HTMLParser):
    def __init__(self):
        super().__init__()
        self.text, self.bold, self.depth = "", [], 0
    def handle_starttag(self, tag, attrs):
        style = dict(attrs).get("style") or ""
        if tag in ("b", "strong") or "font-weight:700" in style.replace(" ", "") or "font-weight:600" in style.replace(" ", ""):
            self.depth += 1
            self.bold.append("")
    def handle_endtag(self, tag):
        pass
    def handle_data(self, data):
        self.text += data
        if self.bold:
            self.bold[-1] += data
p = Words()
p.feed(open(sys.argv[1], encoding="utf-8").read())
text = " ".join(p.text.split())
sys.exit(0 if "Quarterly figures are bold here." in text and any(b.strip() == "bold" for b in p.bold) else 1)
PY
pass "exported as HTML, read by Python's parser"

export_to "$out/report.md"
retry 5 grep -q 'Quarterly figures are \*\*bold\*\* here' "$out/report.md" \
    || fail "the Markdown does not mark the bold word: $(cat "$out/report.md")"
pass "exported as Markdown"

export_to "$out/report.txt"
retry 5 grep -q '^Quarterly figures are bold here\.' "$out/report.txt" \
    || fail "the text file does not hold the text: $(cat "$out/report.txt")"
pass "exported as plain text"

written_as_rtf "$note" && grep -q 'Quarterly' "$note" || fail "the note's own file changed"
xdotool windowactivate --sync "$frame"
wait_active "$frame" || fail "the Jotterly frame did not become active"
xdotool key alt+f x
wait_exit "$pid" 10 || fail "Exit asked a question or did not end: the export changed the note"
pass "the note was left unchanged; Exit ended the editor"
