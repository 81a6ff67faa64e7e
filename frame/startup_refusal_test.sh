#!/usr/bin/env bash
# Start-up stops before the display is opened when INKMEADOW_DATA_ROOT is
# refused: the text on standard error and exit status 101.
# Usage: startup_refusal_test.sh SHIPPED_PROGRAM TEST_PROGRAM
set -u
shipped=$1
test_build=$2
failures=0

expect_refusal() {
  local program=$1 value=$2 expected=$3
  local stderr status
  stderr=$(env -u DISPLAY -u WAYLAND_DISPLAY INKMEADOW_DATA_ROOT="$value" "$program" 2>&1 >/dev/null)
  status=$?
  if [[ $status -ne 101 || $stderr != "$expected" ]]; then
    echo "FAIL: $(basename "$program") with INKMEADOW_DATA_ROOT='$value'"
    echo "  status $status, stderr: $stderr"
    echo "  wanted 101, stderr: $expected"
    failures=$((failures + 1))
  fi
}

prefix="isolated data root validation failed: "
expect_refusal "$shipped" "" "${prefix}only dedicated Inkmeadow test identifiers may use INKMEADOW_DATA_ROOT"
expect_refusal "$shipped" "/tmp/anything" "${prefix}only dedicated Inkmeadow test identifiers may use INKMEADOW_DATA_ROOT"
expect_refusal "$test_build" "relative/data" "${prefix}isolated data root must be a normalized non-root absolute path"
expect_refusal "$test_build" "/tmp" "${prefix}isolated data root must be a child of its fixed isolation root"
exit $((failures > 0))
