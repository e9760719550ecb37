#!/bin/sh
# The page's Firefox tests on the oldest Firefox ESR that Debian 12's
# sources offer (the release suite's, where the security suite has a newer
# one installed): unpacked into a scratch folder beside the installed one,
# never installed over it. Needs the desktop program and the page built
# (make build web).
#   sh scripts/firefox-oldest.sh [BUILD]
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
oldest=$(apt-cache madison firefox-esr | awk -F'|' '{gsub(/ /, "", $2); print $2}' | sort -V | head -n 1)
if [ -z "$oldest" ]; then
    echo "firefox-oldest: apt knows no firefox-esr" >&2
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && apt-get download -q "firefox-esr=$oldest" >/dev/null && dpkg-deb -x firefox-esr_*.deb root)
firefox="$scratch/root/usr/lib/firefox-esr/firefox-esr"
echo "firefox-oldest: $("$firefox" --version)"
FIREFOX="$firefox" DIATHLASI_DESKTOP="$PWD/$BUILD/diathlasi" DIATHLASI_WINDOW_TEXTS="$PWD/$BUILD/tests/window_texts" \
    DIATHLASI_PAGE="$PWD/build-web/diathlasi.html" node --test --test-concurrency=1 web/tests/firefox.test.mjs
