#!/bin/sh
# The page's tests: builds the page, then drives it in headless Chromium
# and, for a few lessons, in headless Firefox.
#   run.sh DESKTOP_PROGRAM WINDOW_TEXTS
set -eu
cd "$(dirname "$0")/../.."
make -s web
if [ ! -d web/tests/node_modules/puppeteer-core ]; then
    echo "web/tests/node_modules is missing: run scripts/install-deps.sh" >&2
    exit 1
fi
DIATHLASI_DESKTOP="$1" DIATHLASI_WINDOW_TEXTS="$2" DIATHLASI_PAGE="$PWD/build-web/diathlasi.html" \
    exec node --test --test-concurrency=1 web/tests/page.test.mjs web/tests/window.test.mjs web/tests/address.test.mjs web/tests/firefox.test.mjs
