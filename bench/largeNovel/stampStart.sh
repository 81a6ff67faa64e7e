#!/bin/bash
# Started by WebKitWebDriver in place of a program: notes the wall-clock time
# (seconds since the epoch, microseconds) in $INKMEADOW_BENCH_START_FILE, then
# becomes $INKMEADOW_BENCH_PROGRAM with the driver's arguments.
printf '%s' "$EPOCHREALTIME" >"$INKMEADOW_BENCH_START_FILE"
exec "$INKMEADOW_BENCH_PROGRAM" "$@"
