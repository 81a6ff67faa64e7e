#!/usr/bin/env bash
# Sets up and builds Inkmeadow, then runs every test: the C++ tests (ctest),
# the page's tests (vitest) and the end-to-end tests in the real window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

status=0
echo "== C++ tests"
(cd build && ctest --output-on-failure -j"${INKMEADOW_JOBS:-$(nproc)}") || status=1
echo "== Page tests"
npx --no-install tsc --noEmit -p tsconfig.json || status=1
npx --no-install vitest run || status=1
echo "== End-to-end tests"
e2e/run.sh || status=1
exit $status
