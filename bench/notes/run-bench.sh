#!/usr/bin/env bash
# run-bench.sh [BUILD_DIR]: measures the notes editor on two RTF documents beside unrtf
# --text (and abiword --to=txt where AbiWord is installed) on the same files: a 10 MB
# formatted text, and a text with 200 pictures and 50 tables. For each: rtf-text's
# time, opening in a shown note window, saving, peak memory, and the memory the note
# holds once laid out whole.
# Build BUILD_DIR in Release first (targets rtf-text and jot-window-bench).
# Where AbiWord is installed, the 10 MB document is its RTF of gen-doc.py's HTML;
# elsewhere gen-rtf.py writes it. The programs take turns, JOT_BENCH_ROUNDS rounds of
# them (3 unless set); the figures are medians, the ratios medians of each round's, so
# that a machine busy with other work weighs on both sides alike.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build-rel}" && pwd)
tools="$build/bench"
for t in rtf-text jot-window-bench; do
    [ -x "$tools/$t" ] || { echo "build $t in $build first" >&2; exit 2; }
done
command -v unrtf >/dev/null || { echo "install unrtf first" >&2; exit 2; }
abiword=$(command -v abiword || true)
work=$(mktemp -d /tmp/jot-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
cd "$work"  # unrtf writes the pictures it meets into the current folder

paragraphs=${JOT_BENCH_PARAGRAPHS:-14000}
rounds=${JOT_BENCH_ROUNDS:-3}
if [ -n "$abiword" ]; then
    python3 "$here/gen-doc.py" "$paragraphs" >"$work/doc.html"
    abiword --to=rtf -o "$work/text.rtf" "$work/doc.html" 2>/dev/null
else
    python3 "$here/gen-rtf.py" "$paragraphs" >"$work/text.rtf"
fi
python3 "$here/gen-rtf.py" 3000 200 50 >"$work/pictures.rtf"

words() { tr -s '[:space:]' '\n' <"$1" | grep -av '^###\|^-----' | wc -l; }

# run NAME OUT CMD...: one measured run, appended to $work/runs as
# "NAME seconds cpu-seconds peak-KiB"; fails when CMD does.
run() {
    local name=$1 out=$2 s cpu kb rc
    shift 2
    read -r s cpu kb rc < <(python3 "$here/measure.py" "$out" "$@")
    [ "$rc" -eq 0 ] || { echo "$name failed" >&2; exit 1; }
    echo "$name $s $cpu $kb" >>"$work/runs"
}

measure() {
    local doc=$1 round ours theirs
    echo "== $(basename "$doc"): $(stat -c %s "$doc") bytes of RTF, $rounds rounds"
    : >"$work/runs"
    for round in $(seq "$rounds"); do
        run unrtf "$work/unrtf.txt" unrtf --text "$doc"
        [ -z "$abiword" ] || run abiword "$work/abi.log" abiword --to=txt -o "$work/abi.txt" "$doc"
        run rtf-text "$work/ours.txt" "$tools/rtf-text" "$doc"
        run window "$work/window.txt" "$tools/jot-window-bench" "$doc"
        awk '/^open_ms|^open_cpu_ms|^save_ms|^save_cpu_ms/ {printf "%s ", $2 / 1000}
             END {print ""}' "$work/window.txt" | {
            read -r open_s open_cpu save_s save_cpu
            echo "open $open_s $open_cpu -" >>"$work/runs"
            echo "save $save_s $save_cpu -" >>"$work/runs"
        }
    done
    # The same words come out of the readers: a figure for a reader that skipped the
    # text would mean nothing.
    ours=$(words "$work/ours.txt") theirs=$(words "$work/unrtf.txt")
    echo "words: ours $ours, unrtf $theirs"
    [ $((ours * 10)) -ge $((theirs * 9)) ] || { echo "rtf-text lost words" >&2; exit 1; }
    python3 - "$work/runs" "$work/window.txt" <<'PY'
import statistics
import sys

runs = {}
for line in open(sys.argv[1]):
    name, *figures = line.split()
    runs.setdefault(name, []).append([None if f == "-" else float(f) for f in figures])
window = dict(line.split() for line in open(sys.argv[2]))


def median(name, i):
    values = [r[i] for r in runs.get(name, []) if r[i] is not None]
    return statistics.median(values) if values else None


def show(value, form):
    return "-" if value is None else form % value


labels = {"unrtf": "unrtf --text", "abiword": "abiword --to=txt", "rtf-text": "rtf-text",
          "window": "note window", "open": "note window: open", "save": "note window: save"}
print("%-24s %9s %9s %12s" % ("(medians)", "seconds", "cpu s", "peak KiB"))
for name in ("unrtf", "abiword", "rtf-text", "open", "save", "window"):
    if name in runs:
        print("%-24s %9s %9s %12s" % (labels[name], show(median(name, 0), "%.3f"),
                                     show(median(name, 1), "%.3f"), show(median(name, 2), "%d")))
print("ratios to unrtf in the same round, medians: elapsed (processor)")
for name, target in (("rtf-text", 0.2), ("open", 0.3), ("save", 0.1)):
    ratios = [[ours[i] / theirs[i] for ours, theirs in zip(runs[name], runs["unrtf"])]
              for i in (0, 1)]
    print("  %-8s %.3f (%.3f)  target <= %.1f" % (name, statistics.median(ratios[0]),
                                                   statistics.median(ratios[1]), target))
chars = int(window["chars"])
text_kib = chars * 2 / 1024  # as the document holds it: two bytes a character
print("note window peak memory: %.1f KiB per KiB of text (%d characters)"
      % (median("window", 2) / text_kib, chars))
heap_read = int(window["heap_opened_kib"]) - int(window["heap_before_kib"])
heap_laid = int(window["heap_laid_out_kib"]) - int(window["heap_before_kib"])
resident = int(window["resident_laid_out_kib"]) - int(window["resident_before_kib"])
print("the note's heap: %d KiB read, %d KiB laid out whole and shown at its end (%s ms), "
      "%.1f KiB per KiB of text; resident %d KiB more"
      % (heap_read, heap_laid, window["full_layout_ms"], heap_laid / text_kib, resident))
if "abiword" in runs:
    abi = median("abiword", 2)
    print("peak memory to AbiWord's: rtf-text %.3f, note window %.3f  target <= 1"
          % (median("rtf-text", 2) / abi, median("window", 2) / abi))
else:
    print("peak memory to AbiWord's: not measured, AbiWord is not installed")
PY
}

measure "$work/text.rtf"
measure "$work/pictures.rtf"
