#!/usr/bin/env bash
# A restore killed at any moment leaves the old database (with every commit of
# its write-ahead log), or the restored one, or the old one beside its safety
# copy; the file is always sound, and no old write-ahead log is left beside a
# restored file. Each named step is hit with a failpoint that kills the tool
# as `kill -9` would, then restores run under `kill -9` at random moments.
# Then the same while another program reads the old database, so that its
# last commit cannot be folded in: the next start (the SQL bridge opening the
# library) finds the old database whole, or the restored one.
# Usage: restore_crash_test.sh INVOKE_PROGRAM SQL_BRIDGE_PROGRAM
# shellcheck source=/dev/null
source "$(dirname "$0")/../frame/testing/invoke_expect.sh" "$1"
# shellcheck source=/dev/null
source "$(dirname "$0")/testing/library_db.sh"
sql_bridge=$2

# fresh_library FILLER_BYTES: a library whose snapshot holds "快照", and whose
# live database holds "快照;最新", the second commit only in the write-ahead
# log of a writer that was killed.
fresh_library() {
  rm -rf "$config"
  mkdir -p "$config"
  make_library "$database"
  sqlite3 "$database" "PRAGMA synchronous=OFF; INSERT INTO novels VALUES ('n1', '快照', randomblob($1))"
  snapshot=$("$invoke" write_database_snapshot '{"maxBackups":50}' | answer_filename)
  # A writer killed right after its commit, before any checkpoint.
  sqlite3 "$database" "PRAGMA wal_autocheckpoint=0" \
    "INSERT INTO novels VALUES ('n2', '最新', NULL)" '.shell kill -9 $PPID' >/dev/null &
  wait $! 2>/dev/null
  [[ -s "$database-wal" ]] || fail "the set-up left no write-ahead log"
}

# check_library WHEN: the database is the old one or the restored one, sound,
# and a restored one has no old log beside it.
check_library() {
  local when=$1 wal_bytes=0
  [[ -e "$database-wal" ]] && wal_bytes=$(stat -c %s "$database-wal")
  [[ -f $database ]] || {
    fail "$when: no database"
    return
  }
  local content
  content=$(titles "$database")
  case $content in
    "快照;最新") ;;
    "快照") ((wal_bytes == 0)) || fail "$when: an old write-ahead log ($wal_bytes bytes) beside the restored file" ;;
    *) fail "$when: the database holds '$content'" ;;
  esac
  [[ $(sqlite3 "$database" "PRAGMA integrity_check") == ok ]] || fail "$when: integrity check failed"
  # Every safety copy is sound and holds the old database whole.
  local copy
  for copy in "$snapshots"/before-restore-*.db; do
    [[ -e $copy ]] || continue
    [[ $(titles "$copy") == "快照;最新" ]] || fail "$when: safety copy holds '$(titles "$copy")'"
  done
}

# After any crash the next restore goes through and cleans up.
restore_again() {
  local when=$1 answer
  answer=$("$invoke" restore_database_snapshot "{\"filename\":\"$snapshot\"}")
  [[ $answer == ok:* ]] || fail "$when: the next restore answered $answer"
  [[ $(titles "$database") == "快照" ]] || fail "$when: the next restore left '$(titles "$database")'"
  [[ -z $(find "$config" -maxdepth 1 -name 'inkmeadow.restore.*') ]] || fail "$when: leftovers remain"
}

for step in restore.staged restore.safety-copied restore.previous-linked restore.log-set-aside \
  restore.swapped restore.synced restore.previous-removed; do
  fresh_library 1000
  INKMEADOW_FAILPOINT="$step:crash" "$invoke" restore_database_snapshot \
    "{\"filename\":\"$snapshot\"}" >/dev/null &
  wait $! 2>/dev/null
  status=$?
  ((status == 137)) || fail "$step: the failpoint did not kill the tool (status $status)"
  check_library "killed at $step"
  restore_again "after $step"
done

# reader_library: as fresh_library, but the last commit comes while another
# program holds a read transaction begun before it, so no checkpoint can fold
# it into the file: it is only in the log, which the restore sets aside. The
# reader's process id is in $reader.
reader_library() {
  rm -rf "$config"
  mkdir -p "$config"
  make_library "$database"
  sqlite3 "$database" "INSERT INTO novels VALUES ('n1', '快照', NULL)"
  snapshot=$("$invoke" write_database_snapshot '{"maxBackups":50}' | answer_filename)
  local held=$config/reader-held
  # A session of its own, so that the reader and its shell go together.
  setsid sqlite3 "$database" "BEGIN" "SELECT count(*) FROM novels" ".shell touch '$held'; sleep 60" \
    >/dev/null 2>&1 &
  reader=$!
  for _ in $(seq 200); do
    [[ -e $held ]] && break
    sleep 0.05
  done
  rm -f "$held"
  sqlite3 "$database" "PRAGMA wal_autocheckpoint=0" \
    "INSERT INTO novels VALUES ('n2', '最新', NULL)" '.shell kill -9 $PPID' >/dev/null &
  wait $! 2>/dev/null
}

# next_start: the SQL bridge opens the library as the program's start does.
next_start() {
  "$sql_bridge" "$config" </dev/null >/dev/null 2>&1
}

for step in restore.previous-linked restore.log-set-aside restore.swapped restore.synced; do
  reader_library
  INKMEADOW_FAILPOINT="$step:crash" "$invoke" restore_database_snapshot \
    "{\"filename\":\"$snapshot\"}" >/dev/null &
  wait $! 2>/dev/null
  kill -9 -- "-$reader" 2>/dev/null
  wait "$reader" 2>/dev/null
  next_start
  case $step in
    restore.previous-linked | restore.log-set-aside) expected="快照;最新" ;;
    *) expected="快照" ;;
  esac
  [[ $(titles "$database") == "$expected" ]] ||
    fail "killed at $step while a reader held the log: the next start has '$(titles "$database")'"
  check_library "killed at $step while a reader held the log"
  [[ -z $(find "$config" -maxdepth 1 -name 'inkmeadow.restore.*') ]] ||
    fail "killed at $step while a reader held the log: leftovers after the next start"
  restore_again "after $step with a reader"
done

# kill -9 from outside at random moments of restores of a larger library.
fresh_library 3000000
start=$(date +%s%N)
"$invoke" restore_database_snapshot "{\"filename\":\"$snapshot\"}" >/dev/null
duration_ms=$((($(date +%s%N) - start) / 1000000 + 1))
for round in $(seq 8); do
  fresh_library 3000000
  "$invoke" restore_database_snapshot "{\"filename\":\"$snapshot\"}" >/dev/null &
  victim=$!
  sleep "$(awk -v r="$RANDOM" -v d="$duration_ms" 'BEGIN { printf "%.3f", (r % d) / 1000 }')"
  kill -9 "$victim" 2>/dev/null
  wait "$victim" 2>/dev/null
  check_library "kill -9 in round $round"
  restore_again "after round $round"
done
exit $((failures > 0))
