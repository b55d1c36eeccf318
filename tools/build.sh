#!/bin/bash
# Usage: tools/build.sh release|sanitize [TARGET...]
# Sets the machine up and builds one flavour, with a progress line.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=$1
shift

tools/setup.sh
[ -f "build/$flavour/build.ninja" ] || cmake --preset "$flavour" --log-level=WARNING >/dev/null
cd "build/$flavour"
ninja "$@"
