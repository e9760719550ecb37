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
libxcb1-dev
libgl-dev
libgtest-dev
libgmock-dev
libbenchmark-dev
libeigen3-dev
fontconfig
fonts-dejavu-core
poppler-utils
desktop-file-utils
appstream
clang-format
eslint
groff-base
dpkg-dev
lintian
emscripten
chromium
firefox-esr
python3
"

# The page's tests drive Chromium and Firefox through puppeteer-core, from npm. Node.js
# comes with emscripten; npm too where Node.js is Debian's own (a Node.js
# from elsewhere brings its npm with it).
command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"

missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing="$missing $p"
done

# The pinned npm packages of the page's tests, in web/tests/node_modules.
install_page_test_packages() {
    here=$(cd "$(dirname "$0")/.." && pwd)
    tests="$here/web/tests"
    [ -f "$tests/package-lock.json" ] || return 0
    # A link to packages installed elsewhere is left as it is: npm ci would
    # empty the folder it leads to.
    [ -L "$tests/node_modules" ] && return 0
    # Installed again only when the lock says otherwise than at the last
    # install (a fresh checkout's newer lock file says nothing).
    stamp="$tests/node_modules/.diathlasi-package-lock.json"
    if [ ! -f "$stamp" ] || ! cmp -s "$tests/package-lock.json" "$stamp"; then
        echo "diathlasi: installing the page tests' npm packages in web/tests/node_modules"
        (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error) &&
            cp "$tests/package-lock.json" "$stamp"
    fi
}

if [ -z "$missing" ]; then
    install_page_test_packages
    exit 0
fi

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
install_page_test_packages
