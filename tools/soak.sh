#!/bin/bash
# The endurance runs at full length; ./test.sh runs a short slice of each.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build.sh release vexmoor-drive vexmoor-monkey assets
tools/build.sh sanitize vexmoor-drive vexmoor-monkey vexmoor-cloud
play() { VEXMOOR_BIN="$PWD/build/$1/bin" /usr/bin/python3 -B "tests/play/$2" "${@:3}"; }

play release campaign.py
play release soak.py rounds 50
play release soak.py kills 1000
play sanitize soak.py monkey 1000000
