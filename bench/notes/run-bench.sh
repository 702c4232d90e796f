#!/usr/bin/env bash
# run-bench.sh [BUILD_DIR]: measures the notes editor on a 10 MB RTF document written
# by a word processor, beside unrtf --text and abiword --to=txt on the same file, in
# one run: rtf-text's time, opening in a shown note window, saving, and peak memory.
# Build BUILD_DIR in Release first (targets rtf-text and jot-window-bench).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build-rel}" && pwd)
tools="$build/bench"
for t in rtf-text jot-window-bench; do
    [ -x "$tools/$t" ] || { echo "build $t in $build first" >&2; exit 2; }
done
# AbiWord is only for this benchmark, so it is installed here and not with the tests.
if ! command -v abiword >/dev/null; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends abiword unrtf
fi
work=$(mktemp -d /tmp/jot-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# The document: a long formatted text, written out as RTF by a word processor.
python3 "$here/gen-doc.py" "${JOT_BENCH_PARAGRAPHS:-14000}" >"$work/doc.html"
abiword --to=rtf -o "$work/doc.rtf" "$work/doc.html" 2>/dev/null
doc="$work/doc.rtf"
echo "document: $(stat -c %s "$doc") bytes of RTF"

read -r unrtf_s unrtf_cpu unrtf_kb _ < <(python3 "$here/measure.py" "$work/unrtf.txt" unrtf --text "$doc")
read -r abi_s abi_cpu abi_kb _ < <(python3 "$here/measure.py" "$work/abi.log" abiword --to=txt -o "$work/abi.txt" "$doc")
read -r text_s text_cpu text_kb text_rc < <(python3 "$here/measure.py" "$work/ours.txt" "$tools/rtf-text" "$doc")
[ "$text_rc" -eq 0 ] || { echo "rtf-text failed" >&2; exit 1; }
read -r win_s win_cpu win_kb win_rc < <(python3 "$here/measure.py" "$work/window.txt" "$tools/jot-window-bench" "$doc")
[ "$win_rc" -eq 0 ] || { echo "jot-window-bench failed" >&2; exit 1; }
open_s=$(awk '/^open_ms/ {printf "%.3f", $2 / 1000}' "$work/window.txt")
save_s=$(awk '/^save_ms/ {printf "%.3f", $2 / 1000}' "$work/window.txt")
open_cpu=$(awk '/open_cpu_ms/ {printf "%.3f", $2 / 1000}' "$work/window.txt")
save_cpu=$(awk '/save_cpu_ms/ {printf "%.3f", $2 / 1000}' "$work/window.txt")

# The same words come out of all three readers.
words() { tr -s '[:space:]' '\n' <"$1" | grep -v '^###\|^-----' | wc -l; }
echo "words: ours $(words "$work/ours.txt"), abiword $(words "$work/abi.txt")"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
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
echo "peak memory to AbiWord's: rtf-text $(ratio "$text_kb" "$abi_kb"), note window $(ratio "$win_kb" "$abi_kb")  target <= 1"
