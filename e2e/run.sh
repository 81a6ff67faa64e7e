#!/usr/bin/env bash
# Runs the end-to-end tests: the test program in a virtual X display with a
# window manager, a private D-Bus session and an unlocked throwaway keyring,
# driven through WebKitWebDriver (one session at a time). Runs the whole
# e2e/tests folder, or only the test files given as arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p e2e/artifacts
export NO_AT_BRIDGE=1
# The virtual display has only Mesa's software GL, whose paths in the web
# process's compositor and GPU painting crash now and then; paint on the CPU.
export WEBKIT_SKIA_ENABLE_CPU_RENDERING=1
# The keyring's files live in a folder of this run only: a keyring in the
# user's home is shared with every other run on the machine, whose saved keys
# would change what this run's providers answer.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/inkmeadow-e2e-keyring.XXXXXX")
# Removing the folder must not turn a passing run into a failing one: a web or
# keyring process that is still ending may write into it while it is removed.
cleanup() {
  local status=$?
  rm -rf "$scratch" 2>/dev/null || { sleep 2 && rm -rf "$scratch"; } ||
    echo "e2e: could not remove $scratch" >&2
  exit "$status"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/run" "$scratch/data"
export XDG_RUNTIME_DIR="$scratch/run" XDG_DATA_HOME="$scratch/data"
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" dbus-run-session -- sh -c '
  openbox >/dev/null 2>&1 &
  eval "$(printf %s inkmeadow-e2e | gnome-keyring-daemon --unlock --components=secrets)"
  export GNOME_KEYRING_CONTROL
  sleep 1
  node --test --test-concurrency=1 --test-timeout=180000 "$@"
' sh "${@:-e2e/tests/}"
