#!/usr/bin/env bash
# nowidgets.sh PROGRAM...: fails, naming them, when any of the programs loads the widget
# library.
status=0
for program in "$@"; do
    libs=$(ldd "$program") || { echo "cannot list the libraries of $program"; status=1; continue; }
    if grep -q 'libQt6Widgets' <<<"$libs"; then
        echo "$program links the widget library"
        status=1
    fi
done
[ $status = 0 ] && echo "$# window-free test programs, none links the widget library"
exit $status
