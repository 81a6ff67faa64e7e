#!/usr/bin/env bash
# Sets up and builds Inkmeadow, then runs every test: the layer check of the
# page's imports, the C++ tests (ctest), the page's tests (vitest) and the
# end-to-end tests in the real window.
# Every step runs even when one before it failed; the last lines say which
# steps failed and name their failing tests, so that the end of a long log
# is enough to know what broke.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
failed=()

# Runs one step with its output shown and kept in $logs/<name>.log.
step() {
  local name=$1
  shift
  echo "== $name"
  if ! "$@" 2>&1 | tee "$logs/$name.log"; then
    failed+=("$name")
  fi
}

step layers bash -c 'node --test scripts/check-layers.test.mjs && node scripts/check-layers.mjs'
# ctest's list of failed tests is read at the end: one left by an earlier run
# would name tests of that run when this one fails before running any.
rm -f build/Testing/Temporary/LastTestsFailed.log
step cpp bash -c 'cd build && ctest --output-on-failure -j"${INKMEADOW_JOBS:-$(nproc)}"'
step types npx --no-install tsc --noEmit -p tsconfig.json
step page npx --no-install vitest run --reporter=default --reporter=json \
  --outputFile.json="$logs/page.json"
# Two end-to-end files at once, each in a desktop session of its own: most of
# a file's time is waiting, so two share even two cores well.
step e2e env INKMEADOW_E2E_WORKERS="${INKMEADOW_E2E_WORKERS:-2}" e2e/run.sh

if ((${#failed[@]} == 0)); then
  echo "== All tests passed"
  exit 0
fi
echo "== Failed steps: ${failed[*]}"
for name in "${failed[@]}"; do
  case $name in
  cpp)
    sed 's/^/   ctest: /' build/Testing/Temporary/LastTestsFailed.log 2>/dev/null ||
      echo "   (no failing test named: see the log above)"
    ;;
  layers)
    grep -E '^(not ok|[a-z]+/[^ ]+ imports |circle: )' "$logs/layers.log" | sed 's/^/   /' | head -40 ||
      echo "   (see the log above)"
    ;;
  types) grep -E 'error TS' "$logs/types.log" | sed 's/^/   /' | head -40 || true ;;
  page)
    node -e '
      const report = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
      for (const file of report.testResults)
        for (const test of file.assertionResults)
          if (test.status === "failed") console.log("   vitest:", file.name, "›", test.fullName);
        ' "$logs/page.json" 2>/dev/null || echo "   (no vitest report: see the log above)"
    ;;
  e2e) grep -E '^ *not ok ' "$logs/e2e.log" | sed 's/^ */   e2e: /' || echo "   (no failing test named: see the log above)" ;;
  esac
done
exit 1
