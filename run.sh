#!/bin/bash
# Builds Vexmoor if need be, and starts it. Options go to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
"$root/tools/build.sh" release vexmoor assets >&2
exec "$root/build/release/bin/vexmoor" "$@"
