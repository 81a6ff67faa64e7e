#!/usr/bin/env bash
# One end-to-end worker, run inside its own desktop session
# (display-session.sh): takes the run's test files one at a time, each the
# next one no other worker has taken, until none is left, and runs each alone
# as the runner would. A file's output is kept and printed whole once the file
# has ended, so that the outputs of workers running at once never interleave.
#
# Usage: worker.sh QUEUE [NODE_TEST_OPTION...]
# QUEUE/files lists the files in the order they are taken; a file is taken by
# making QUEUE/taken/<its line number>, where the worker leaves its output
# (log) and, once it has ended, "<exit status> <seconds> <file>" (result).
set -uo pipefail
queue=$1
shift
line=0
while IFS= read -r file; do
  line=$((line + 1))
  mkdir "$queue/taken/$line" 2>/dev/null || continue
  started=$SECONDS
  node --test --test-concurrency=1 --test-timeout=300000 "$@" "$file" \
    </dev/null >"$queue/taken/$line/log" 2>&1
  status=$?
  echo "$status $((SECONDS - started)) $file" >"$queue/taken/$line/result"
  flock "$queue/print.lock" cat "$queue/taken/$line/log"
done <"$queue/files"
