#!/bin/bash
# Usage: tools/screenshots.sh [FOLDER] [--tours NAME...] [--widths POINTS...] [--height PIXELS]
# Takes a picture of every screen, dialog and result at three widths, into build/screenshots unless a folder is given.
set -euo pipefail
root=$(dirname "$0")/..

"$root/tools/build.sh" release vexmoor-drive vexmoor-cloud assets
/usr/bin/python3 -B "$root/tests/play/gallery.py" "$@"
