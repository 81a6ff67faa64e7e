#!/usr/bin/env bash
# Runs a command in a desktop session of its own: a virtual X display with a
# window manager, a private D-Bus session and an unlocked throwaway keyring.
# Each end-to-end worker runs its test files in one of these, so that no two
# programs ever share a display (window searches by title, focus, keyboard
# input, window sizes and screenshots stay those of one program).
set -euo pipefail
# The keyring's files live in a folder of this session only: a keyring in the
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
# The virtual display's server draws each frame of the window into two new
# window-sized pixmaps, which its allocator maps afresh and hands back to the
# system every time: here each frame cost it some 35 ms in page faults, so with
# the machine busy it fell seconds behind a page that kept repainting (a
# scrolling list), and the program's main loop waited for it whenever GTK
# synchronised with the display (every 64 frames). Its allocator keeps that
# memory instead (a frame then costs it about 3 ms); the session's programs
# get the allocator's defaults.
# -a takes the first free display number and tries the next one when another
# run took it meanwhile.
GLIBC_TUNABLES=glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=268435456 \
  xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
  dbus-run-session -- env -u GLIBC_TUNABLES sh -c '
  openbox >/dev/null 2>&1 &
  eval "$(printf %s inkmeadow-e2e | gnome-keyring-daemon --unlock --components=secrets)"
  export GNOME_KEYRING_CONTROL
  sleep 1
  "$@"
' sh "$@"
