#!/bin/bash
# The format check and every test, in the release build and under ASan + UBSan. Options go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/setup.sh
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror

for flavour in release sanitize; do
    tools/build.sh "$flavour"
    ctest --preset "$flavour" --parallel "$(nproc)" "$@"
done
