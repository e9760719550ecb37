#!/bin/sh
# Installs the Debian packages that building, testing and running diathlasi need,
# and only those that are missing. Safe to run again: with everything present it
# only checks and returns.
set -eu

PACKAGES="
g++
cmake
ninja-build
pkg-config
make
qt6-base-dev
qt6-svg-dev
qt6-l10n-tools
qt6-tools-dev
qt6-qpa-plugins
libgl-dev
libgtest-dev
libgmock-dev
libbenchmark-dev
fontconfig
fonts-dejavu-core
desktop-file-utils
appstream
clang-format
groff-base
dpkg-dev
lintian
"

missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing="$missing $p"
done

[ -z "$missing" ] && exit 0

echo "diathlasi: installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "diathlasi: these packages are missing and installing them needs root (or sudo):$missing" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
