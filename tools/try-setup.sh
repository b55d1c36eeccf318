#!/bin/bash
# Usage: tools/try-setup.sh [--release] [--keep] [--cpus N]
#
# Proves that tools/setup.sh installs everything the build and the tests need. It makes a minimal Debian 12
# (debootstrap --variant=minbase, installed here first if missing), copies the committed tree into it (HEAD plus any
# uncommitted changes to tracked files), runs tools/setup.sh there as root, checks that a second run is silent, and
# then builds and runs the tests: ./test.sh, or with --release only the release build and its ctest.
#
# The Debian mirror is the one this machine's own apt sources use for bookworm. The bare system is kept in
# build/try-setup/base and the downloaded packages in build/try-setup/archives, so a second try starts sooner; each
# try works on a fresh copy in build/try-setup/root, which is removed afterwards unless --keep is given. Set-up runs
# with the network; the build and the tests run without it, on a private loopback, which also proves that nothing is
# fetched while building. Everything inside runs at low priority on N processors (default 3). Needs root (or sudo)
# and a few gigabytes of disk.
set -euo pipefail

readonly suite=bookworm
readonly inner_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

# Prints the first plain "deb" source of this machine that serves the main component of $suite.
find_mirror() {
    local deb822=() one_line=()
    for file in /etc/apt/sources.list.d/*.sources; do [ -f "$file" ] && deb822+=("$file"); done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do [ -f "$file" ] && one_line+=("$file"); done
    {
        [ ${#deb822[@]} -eq 0 ] || awk -v suite="$suite" '
            function has(list, word) { return (" " list " ") ~ (" " word " ") }
            function take() {
                if (!found && has(types, "deb") && has(suites, suite) && has(components, "main") && enabled != "no") {
                    split(uris, first, " "); print first[1]; found = 1
                }
                types = uris = suites = components = enabled = ""
            }
            FNR == 1 { take() }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { take(); next }
            { field = tolower($1); sub(/^[^:]*:[ \t]*/, "") }
            field == "types:" { types = $0 }
            field == "uris:" { uris = $0 }
            field == "suites:" { suites = $0 }
            field == "components:" { components = $0 }
            field == "enabled:" { enabled = tolower($0) }
            END { take() }' "${deb822[@]}"
        [ ${#one_line[@]} -eq 0 ] || awk -v suite="$suite" '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
                for (c = i + 2; c <= NF; c++) if ($(i + 1) == suite && $c == "main") { print $i; next }
            }' "${one_line[@]}"
    } | head -n 1
}

# Mounts what a build needs inside the new system. Runs in a private mount namespace, so everything mounted here goes
# away with it.
mount_inside() {
    local root=$1 archives=$2
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmp "$root/tmp"
    mount --bind "$archives" "$root/var/cache/apt/archives"
}

# Entered again through unshare: mounts, then runs one step inside the new system.
if [ "${1:-}" = --inside ]; then
    root=$2 archives=$3 step=$4
    mount_inside "$root" "$archives"
    [ "$step" = offline ] && ip link set lo up
    shift 4
    exec chroot "$root" env -i HOME=/root PATH="$inner_path" TERM=dumb bash -euo pipefail -c "cd /src && $*"
fi

self=$(readlink -f "$0")
[ "$(id -u)" = 0 ] || exec sudo "$self" "$@"

release_only=false keep=false cpus=3
while [ $# -gt 0 ]; do
    case $1 in
    --release) release_only=true ;;
    --keep) keep=true ;;
    --cpus)
        cpus=${2:?--cpus needs a number}
        shift
        ;;
    *)
        sed -n '2,/^set /{/^set /d;s/^# \{0,1\}//;p}' "$self" >&2
        exit 2
        ;;
    esac
    shift
done

tree=$(cd "$(dirname "$0")/.." && pwd)
work=$tree/build/try-setup
root=$work/root
mkdir -p "$work/archives/partial"

if ! command -v debootstrap >/dev/null; then
    echo "Installing debootstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

if [ ! -f "$work/base/etc/debian_version" ]; then
    mirror=$(find_mirror)
    if [ -z "$mirror" ]; then
        echo "try-setup: no apt source of this machine serves $suite main" >&2
        exit 1
    fi
    echo "Making a minimal Debian $suite from $mirror"
    rm -rf --one-file-system "$work/base.new"
    nice debootstrap --variant=minbase "$suite" "$work/base.new" "$mirror" >"$work/debootstrap.log" ||
        {
            echo "try-setup: debootstrap failed; see $work/debootstrap.log" >&2
            exit 1
        }
    rm -rf "$work/base.new/var/cache/apt/archives"/*.deb
    mv "$work/base.new" "$work/base"
fi

# Removes the copy, after making sure that nothing is still mounted inside it.
clean_up() {
    if grep -q " ${root}[/ ]" /proc/self/mountinfo; then
        echo "try-setup: something is still mounted in $root; left in place" >&2
    elif ! $keep; then
        rm -rf --one-file-system "$root"
    fi
}
trap clean_up EXIT

rm -rf --one-file-system "$root"
cp -a "$work/base" "$root"
cat /etc/resolv.conf >"$root/etc/resolv.conf"
printf '127.0.0.1\tlocalhost\n::1\tlocalhost\n' >"$root/etc/hosts"
# A machine behind an inspecting proxy trusts authorities of its own; the new system trusts them too once its
# ca-certificates is installed.
if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
fi
mkdir -p "$root/src"
snapshot=$(git -C "$tree" stash create)
git -C "$tree" archive "${snapshot:-HEAD}" | tar --extract --directory "$root/src"

# Runs a command in /src of the new system, at low priority on $cpus processors, in its own process and mount
# namespaces (so that nothing it starts outlives it); "offline" adds a network namespace with only loopback.
inside() {
    local step=$1 namespaces=(--fork --pid --mount --propagation private)
    shift
    [ "$step" = offline ] && namespaces+=(--net)
    taskset -c "0-$((cpus - 1))" nice -n 10 \
        unshare "${namespaces[@]}" "$self" --inside "$root" "$work/archives" "$step" "$@"
}

echo "Running tools/setup.sh in the new system"
inside online tools/setup.sh
if [ -n "$(inside online tools/setup.sh 2>&1)" ]; then
    echo "try-setup: a second tools/setup.sh was not silent" >&2
    exit 1
fi

if $release_only; then
    echo "Building the release flavour and running its tests"
    # shellcheck disable=SC2016 # nproc is counted inside
    inside offline 'tools/build.sh release && ctest --preset release --parallel "$(nproc)"'
else
    echo "Running ./test.sh"
    inside offline ./test.sh
fi
echo "try-setup: tools/setup.sh installed everything the build and the tests need"
