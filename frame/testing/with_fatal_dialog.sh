#!/bin/sh
# Runs PROGRAM on a virtual display of its own with a window manager, as a
# user would start it. When the program shows the message dialog of a failed
# start, prints "dialog shown", saves a picture of it to SCREENSHOT and closes
# it as a user would. Ends with the program's exit status.
# Usage: with_fatal_dialog.sh SCREENSHOT PROGRAM [ARGUMENT...]
set -u
if [ "$#" -lt 2 ]; then
  echo "usage: with_fatal_dialog.sh SCREENSHOT PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" sh -c '
  screenshot=$1
  shift
  openbox >/dev/null 2>&1 &
  manager=$!
  "$@" &
  program=$!
  shown=
  while kill -0 "$program" 2>/dev/null; do
    dialog=$(xdotool search --onlyvisible --name "^Inkmeadow\$" 2>/dev/null | head -n 1)
    if [ -n "$dialog" ]; then
      if [ -z "$shown" ]; then
        shown=1
        echo "dialog shown"
        sleep 0.3
        import -window "$dialog" "$screenshot" 2>/dev/null
      fi
      # Asked again while the dialog stays: a close sent before the window
      # manager has taken the dialog over is lost.
      wmctrl -i -c "$dialog" 2>/dev/null
      sleep 0.5
    else
      sleep 0.1
    fi
  done
  wait "$program"
  status=$?
  kill "$manager" 2>/dev/null
  exit "$status"
' with-fatal-dialog "$@"
