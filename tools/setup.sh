#!/bin/bash
# Installs what Vexmoor needs on Debian 12. Silent when everything is there.
set -euo pipefail

readonly packages=(
    # building
    g++ cmake ninja-build pkg-config ca-certificates openssl
    # the engine
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libgles-dev libegl-dev libegl-mesa0
    libgl1-mesa-dri libglm-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev
    # the game, its back end and the command lines
    libssl-dev zlib1g-dev libcpp-httplib-dev libsqlite3-dev libcli11-dev default-jdk-headless
    # art and sound
    python3 python3-gi python3-gi-cairo python3-cairo gir1.2-rsvg-2.0 python3-pil python3-numpy python3-scipy
    fontconfig fonts-lxgw-wenkai libfluidsynth3 fluidr3mono-gm-soundfont vorbis-tools
    # tests and checks
    libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy-16 xvfb xdotool
)

missing=()
for package in "${packages[@]}"; do
    [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
        missing+=("$package")
done
command -v npm >/dev/null || missing+=(npm) # from any source; it only fetches Breakpad

if [ ${#missing[@]} -gt 0 ]; then
    if ! command -v apt-get >/dev/null; then
        echo "setup: this is not a Debian system; install the equivalents of: ${missing[*]}" >&2
        exit 1
    fi
    as_root=(env)
    [ "$(id -u)" = 0 ] || as_root=(sudo env)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$(dirname "$0")/setup-breakpad.sh"
