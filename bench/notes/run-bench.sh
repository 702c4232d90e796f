#!/usr/bin/env bash
# run-bench.sh [BUILD_DIR]: measures the notes editor on two RTF documents beside unrtf
# --text (and abiword --to=txt where AbiWord is installed) on the same files: a 10 MB
# formatted text, and a text with 200 pictures and 50 tables. For each: rtf-text's
# time, opening in a shown note window, saving, peak memory, and the memory the note
# holds once laid out whole.
# Build BUILD_DIR in Release first (targets rtf-text and jot-window-bench).
# Where AbiWord is installed, the 10 MB document is its RTF of gen-doc.py's HTML;
# elsewhere gen-rtf.py writes it.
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
if [ -n "$abiword" ]; then
    python3 "$here/gen-doc.py" "$paragraphs" >"$work/doc.html"
    abiword --to=rtf -o "$work/text.rtf" "$work/doc.html" 2>/dev/null
else
    python3 "$here/gen-rtf.py" "$paragraphs" >"$work/text.rtf"
fi
python3 "$here/gen-rtf.py" 3000 200 50 >"$work/pictures.rtf"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
words() { tr -s '[:space:]' '\n' <"$1" | grep -av '^###\|^-----' | wc -l; }

measure() {
    local doc=$1
    echo "== $(basename "$doc"): $(stat -c %s "$doc") bytes of RTF"
    read -r unrtf_s unrtf_cpu unrtf_kb _ < <(python3 "$here/measure.py" "$work/unrtf.txt" unrtf --text "$doc")
    abi_s=- abi_cpu=- abi_kb=-
    if [ -n "$abiword" ]; then
        read -r abi_s abi_cpu abi_kb _ < <(python3 "$here/measure.py" "$work/abi.log" abiword --to=txt -o "$work/abi.txt" "$doc")
    fi
    read -r text_s text_cpu text_kb text_rc < <(python3 "$here/measure.py" "$work/ours.txt" "$tools/rtf-text" "$doc")
    [ "$text_rc" -eq 0 ] || { echo "rtf-text failed" >&2; exit 1; }
    read -r win_s win_cpu win_kb win_rc < <(python3 "$here/measure.py" "$work/window.txt" "$tools/jot-window-bench" "$doc")
    [ "$win_rc" -eq 0 ] || { echo "jot-window-bench failed" >&2; exit 1; }
    open_s=$(awk '/^open_ms/ {printf "%.3f", $2 / 1000}' "$work/window.txt")
    save_s=$(awk '/^save_ms/ {printf "%.3f", $2 / 1000}' "$work/window.txt")
    open_cpu=$(awk '/open_cpu_ms/ {printf "%.3f", $2 / 1000}' "$work/window.txt")
    save_cpu=$(awk '/save_cpu_ms/ {printf "%.3f", $2 / 1000}' "$work/window.txt")
    chars=$(awk '/^chars/ {print $2}' "$work/window.txt")

    # The same words come out of the readers: a figure for a reader that skipped the
    # text would mean nothing.
    local ours theirs
    ours=$(words "$work/ours.txt") theirs=$(words "$work/unrtf.txt")
    echo "words: ours $ours, unrtf $theirs"
    [ $((ours * 10)) -ge $((theirs * 9)) ] || { echo "rtf-text lost words" >&2; exit 1; }
    printf '%-24s %9s %9s %12s\n' "" "seconds" "cpu s" "peak KiB"
    printf '%-24s %9s %9s %12s\n' "unrtf --text" "$unrtf_s" "$unrtf_cpu" "$unrtf_kb"
    printf '%-24s %9s %9s %12s\n' "abiword --to=txt" "$abi_s" "$abi_cpu" "$abi_kb"
    printf '%-24s %9s %9s %12s\n' "rtf-text" "$text_s" "$text_cpu" "$text_kb"
    printf '%-24s %9s %9s %12s\n' "note window: open" "$open_s" "$open_cpu" "$win_kb"
    printf '%-24s %9s %9s %12s\n' "note window: save" "$save_s" "$save_cpu" "(same)"
    echo "ratios to unrtf, elapsed (processor):"
    echo "  rtf-text  $(ratio "$text_s" "$unrtf_s") ($(ratio "$text_cpu" "$unrtf_cpu"))  target <= 0.2"
    echo "  open      $(ratio "$open_s" "$unrtf_s") ($(ratio "$open_cpu" "$unrtf_cpu"))  target <= 0.3"
    echo "  save      $(ratio "$save_s" "$unrtf_s") ($(ratio "$save_cpu" "$unrtf_cpu"))  target <= 0.1"
    # Text as the document holds it: two bytes a character.
    local text_kib=$((chars * 2 / 1024 + 1))
    echo "note window peak memory: $(ratio "$win_kb" "$text_kib") KiB per KiB of text ($chars characters)"
    read -r layout_ms heap0 heap1 res0 res1 < <(awk '/^full_layout_ms|^heap_|^resident_/ {printf "%s ", $2}' "$work/window.txt")
    echo "laid out whole and shown at its end (${layout_ms} ms): heap $((heap1 - heap0)) KiB more," \
        "resident $((res1 - res0)) KiB more; $(ratio "$((heap1 - heap0))" "$text_kib") KiB of heap per KiB of text (two bytes a character)"
    if [ -n "$abiword" ]; then
        echo "peak memory to AbiWord's: rtf-text $(ratio "$text_kb" "$abi_kb"), note window $(ratio "$win_kb" "$abi_kb")  target <= 1"
    else
        echo "peak memory to AbiWord's: not measured, AbiWord is not installed"
    fi
}

measure "$work/text.rtf"
measure "$work/pictures.rtf"
