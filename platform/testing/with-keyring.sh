#!/bin/sh
# Runs a command against a throwaway Secret Service: a private D-Bus session
# bus with its own gnome-keyring, unlocked with a fixed password, whose files
# live in a temporary folder removed afterwards.
set -eu
if [ "$#" -eq 0 ]; then
  echo "usage: with-keyring.sh COMMAND [ARGUMENT...]" >&2
  exit 2
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/inkmeadow-keyring.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run" "$scratch/data"
export XDG_RUNTIME_DIR="$scratch/run" XDG_DATA_HOME="$scratch/data" HOME="$scratch"
unset GNOME_KEYRING_CONTROL SSH_AUTH_SOCK DISPLAY WAYLAND_DISPLAY
status=0
dbus-run-session -- sh -c '
  eval "$(printf %s pw | gnome-keyring-daemon --unlock --components=secrets)"
  exec "$@"' with-keyring "$@" || status=$?
exit "$status"
