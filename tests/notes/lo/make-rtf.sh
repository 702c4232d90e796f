#!/usr/bin/env bash
# make-rtf.sh: writes the .rtf of every .fodt in this folder with LibreOffice, the way a
# user of it saves a document as RTF. Run it after changing a .fodt; commit both.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
profile=$(mktemp -d /tmp/jot-lo-profile.XXXXXX)
trap 'rm -rf "$profile"' EXIT
soffice "-env:UserInstallation=file://$profile" --headless \
    --convert-to 'rtf:Rich Text Format' --outdir "$here" "$here"/*.fodt
