#!/bin/bash
# Runs clang-tidy over the sources and tools, or over the files whose paths match the given patterns.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build.sh release vexmoor
# Debian's default, version 14, cannot read the standard library's ranges.
run-clang-tidy-16 -clang-tidy-binary clang-tidy-16 -p build/release -quiet -extra-arg=-Wno-unknown-warning-option \
    -extra-arg=-Wno-error "${@:-^$PWD/(src|tools)/}"
