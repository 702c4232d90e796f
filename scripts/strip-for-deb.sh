#!/usr/bin/env bash
# The strip the Debian package's install runs: as Debian's own packaging tools strip, the
# compiler's and linker's notes (.comment, .note) go too.
exec strip --remove-section=.comment --remove-section=.note "$@"
