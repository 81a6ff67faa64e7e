#!/usr/bin/env bash
# Start-up stops before the display is opened when INKMEADOW_DATA_ROOT is
# refused: the text on standard error and in the diagnostic log of the
# program's own configuration folder (never in the refused root), and exit
# status 101. Without a display no dialog is tried.
# Usage: startup_refusal_test.sh SHIPPED_PROGRAM TEST_PROGRAM
set -u
shipped=$1
test_build=$2
failures=0
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

expect_refusal() {
  local program=$1 value=$2 expected=$3 identifier=$4
  local stderr status log
  stderr=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$home" INKMEADOW_DATA_ROOT="$value" \
    "$program" 2>&1 >/dev/null)
  status=$?
  if [[ $status -ne 101 || $stderr != "$expected" ]]; then
    echo "FAIL: $(basename "$program") with INKMEADOW_DATA_ROOT='$value'"
    echo "  status $status, stderr: $stderr"
    echo "  wanted 101, stderr: $expected"
    failures=$((failures + 1))
  fi
  log=$(tail -n 1 "$home/$identifier/logs/inkmeadow.log" 2>/dev/null)
  if [[ ! $log =~ ^\[[0-9]+\]\ \[FATAL\]\ (.*)$ || ${BASH_REMATCH[1]} != "$expected" ]]; then
    echo "FAIL: the diagnostic log's last line is '$log'"
    failures=$((failures + 1))
  fi
}

prefix="isolated data root validation failed: "
shipped_id=com.inkmeadow.desktop
test_id=com.inkmeadow.desktop.qv1btest
expect_refusal "$shipped" "" "${prefix}only dedicated Inkmeadow test identifiers may use INKMEADOW_DATA_ROOT" $shipped_id
expect_refusal "$shipped" "/tmp/anything" "${prefix}only dedicated Inkmeadow test identifiers may use INKMEADOW_DATA_ROOT" $shipped_id
expect_refusal "$test_build" "relative/data" "${prefix}isolated data root must be a normalized non-root absolute path" $test_id
expect_refusal "$test_build" "/tmp" "${prefix}isolated data root must be a child of its fixed isolation root" $test_id
# A data folder whose lock cannot be taken (a folder in the lock file's place)
# stops the start: a second copy could not be kept off the library either.
isolation_root=${INKMEADOW_ISOLATION_ROOT:-/tmp/Inkmeadow-Dev/QV1B-Isolated}
mkdir -p "$isolation_root"
root=$(mktemp -d "$isolation_root/lock-XXXXXX")
mkdir "$root/inkmeadow.lock"
expected="cannot lock the data folder $root: Is a directory"
stderr=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$home" INKMEADOW_DATA_ROOT="$root" \
  "$test_build" 2>&1 >/dev/null)
status=$?
if [[ $status -ne 101 || $stderr != "$expected" ]]; then
  echo "FAIL: a folder in the lock file's place"
  echo "  status $status, stderr: $stderr"
  echo "  wanted 101, stderr: $expected"
  failures=$((failures + 1))
fi
rm -rf "$root"
exit $((failures > 0))
