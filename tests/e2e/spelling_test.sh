#!/usr/bin/env bash
# Spelling in the notes editor under a real X server: a misspelt word typed over a note
# is right-clicked and the first suggestion chosen from the context menu; the note saved
# holds the right word in its place. Once with the desktop in English, once in German,
# each picking its own dictionary.
source "$(dirname "$0")/lib.sh"

for dic in en_US de_DE; do
    if [ ! -e "/usr/share/hunspell/$dic.dic" ]; then
        [ -n "${CI:-}" ] && fail "the $dic dictionary is not installed"
        echo "SKIP: the $dic dictionary is not installed (hunspell-en-us, hunspell-de-de)" >&2
        exit 77
    fi
done

start_x 1024 768
start_wm
dir=$(program_folder)

# shown_of PID: how many windows of that process are shown, a context menu among them.
shown_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
more_of() { [ "$(shown_of "$1")" -gt "$2" ]; }
# holds FILE TEXT COUNT: the file, written as RTF, holds TEXT exactly COUNT times.
holds() { written_as_rtf "$1" && [ "$(grep -oF -- "$2" "$1" | wc -l)" -eq "$3" ]; }

# correct LOCALE WRONG RIGHT: Jotterly, started on an empty file with the desktop in
# that language, gets the note filled with WRONG and the middle one corrected to RIGHT
# (as the RTF file writes it).
correct() {
    local locale=$1 wrong=$2 right=$3 words=60 note="$dir/spelling-$1.txt" before frame pid
    : >"$note"
    export LANG=$locale LC_ALL=$locale
    launch "$dir" Jotterly "$note"
    unset LANG LC_ALL
    pid=$LAST_PID
    frame=$(wait_window Jotterly) || fail "no Jotterly frame ($locale)"
    xdotool windowactivate --sync "$frame"
    wait_active "$frame" || fail "the Jotterly frame did not become active ($locale)"
    xdotool type --delay 3 "$(printf "$wrong %.0s" $(seq $words))"
    # Every place in the text is in or at a misspelt word: the middle of the note is.
    read -r _ _ w h <<<"$(geometry "$frame")"
    before=$(shown_of "$pid")
    click_at "$frame" $((w / 2)) $((h / 2)) 3
    retry 5 more_of "$pid" "$before" || fail "no context menu on the misspelt word ($locale)"
    xdotool key Down Return
    xdotool key ctrl+s
    retry 10 holds "$note" "$right" 1 || fail "the suggestion did not replace one word ($locale): $(cat "$note")"
    holds "$note" "$wrong" $((words - 1)) || fail "not the other words kept as typed ($locale)"
    kill "$pid"
    wait_exit "$pid" 15 || fail "Jotterly did not end ($locale)"
}

correct en_US.UTF-8 wrnog wrong
pass "English: a misspelt word right-clicked and corrected from the context menu"
correct de_DE.UTF-8 Maedchen "M\\u228\\'e4dchen"
pass "German: a misspelt word right-clicked and corrected from the context menu"
