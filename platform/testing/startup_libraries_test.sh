#!/usr/bin/env bash
# The programs start without the HTTP library: libcurl and the libraries it
# brings are loaded at the first model call or update check, so that a start
# does not map and relocate them before its window opens.
# Usage: startup_libraries_test.sh PROGRAM...
set -u
failures=0
for program in "$@"; do
  if ! linked=$(ldd "$program" 2>&1); then
    echo "FAIL: ldd cannot read $program: $linked"
    failures=$((failures + 1))
  elif grep -q 'libcurl\.so' <<<"$linked"; then
    echo "FAIL: $(basename "$program") loads libcurl at start:"
    grep 'libcurl\.so' <<<"$linked"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
