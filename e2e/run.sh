#!/usr/bin/env bash
# Runs the end-to-end tests: the test program in a virtual X display with a
# window manager, a private D-Bus session and an unlocked throwaway keyring
# (e2e/lib/display-session.sh), driven through WebKitWebDriver. Runs the whole
# e2e/tests folder, or only the test files given as arguments; arguments that
# begin with "-" are options for node's test runner (--test-timeout=...).
#
# Most of a test's time is waiting (for the program to start, for timers), so
# several files can run at once: INKMEADOW_E2E_WORKERS workers (1 by default),
# each in a desktop session of its own running one file at a time, the longest
# files first (e2e/lib/file-seconds.txt). With one worker, or one file, all of
# them run in one session as node's test runner lists them. Each file must end
# within the test timeout (300 s): the import wizard's file, the longest, takes
# 140-180 s when it shares two busy cores with another file.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p e2e/artifacts
export NO_AT_BRIDGE=1
# The virtual display has only Mesa's software GL, whose paths in the web
# process's compositor and GPU painting crash now and then; paint on the CPU.
export WEBKIT_SKIA_ENABLE_CPU_RENDERING=1

options=()
paths=()
for argument in "${@:-e2e/tests/}"; do
  if [[ $argument == -* ]]; then options+=("$argument"); else paths+=("$argument"); fi
done
((${#paths[@]} > 0)) || paths=(e2e/tests/)

# The files node's test runner would find in the paths given.
files=()
missing=()
for path in "${paths[@]}"; do
  if [[ -d $path ]]; then
    mapfile -t -O "${#files[@]}" files < <(find "$path" -type f \
      \( -name '*.test.*js' -o -name '*-test.*js' -o -name '*_test.*js' -o -name 'test-*.*js' \
      -o -name 'test.*js' \) -not -path '*/node_modules/*' | sort)
  else
    [[ -f $path ]] || missing+=("$path")
    files+=("$path")
  fi
done

workers=${INKMEADOW_E2E_WORKERS:-1}
if [[ ! $workers =~ ^[1-9][0-9]*$ ]]; then
  echo "e2e: INKMEADOW_E2E_WORKERS must be a whole number from 1, not '$workers'" >&2
  exit 2
fi
((workers <= ${#files[@]})) || workers=${#files[@]}
if ((workers <= 1)); then
  exec e2e/lib/display-session.sh node --test --test-concurrency=1 --test-timeout=300000 \
    "${options[@]}" "${paths[@]}"
fi
if ((${#missing[@]} > 0)); then
  echo "e2e: no such file or folder: ${missing[*]} (with several files, give node's options as --name=value)" >&2
  exit 2
fi

queue=$(mktemp -d "${TMPDIR:-/tmp}/inkmeadow-e2e-queue.XXXXXX")
trap 'rm -rf "$queue"' EXIT
mkdir "$queue/taken"
# Longest first, so that no long file starts last; a file not in the table
# counts as a long one.
for file in "${files[@]}"; do
  seconds=$(awk -v file="${file#./}" '$2 == file { print $1 }' e2e/lib/file-seconds.txt)
  echo "${seconds:-120} $file"
done | sort -s -k1,1nr | cut -d' ' -f2- >"$queue/files"

echo "e2e: ${#files[@]} files, $workers at once"
started=$SECONDS
pids=()
for ((worker = 1; worker <= workers; worker++)); do
  e2e/lib/display-session.sh e2e/lib/worker.sh "$queue" "${options[@]}" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || echo "e2e: a worker ended with status $?" >&2
done

# Every file is accounted for: a worker that died leaves its file unfinished
# and the files nobody took unrun, and both fail the run.
failed=0
line=0
while IFS= read -r file; do
  line=$((line + 1))
  if [[ -f $queue/taken/$line/result ]]; then
    read -r status seconds _ <"$queue/taken/$line/result"
    echo "e2e: $seconds s, exit status $status: $file"
    ((status == 0)) || failed=1
  elif [[ -d $queue/taken/$line ]]; then
    echo "e2e: did not finish: $file"
    cat "$queue/taken/$line/log" 2>/dev/null || true
    failed=1
  else
    echo "e2e: not run: $file"
    failed=1
  fi
done <"$queue/files"
echo "e2e: ${#files[@]} files in $((SECONDS - started)) s, $workers at once"
exit "$failed"
