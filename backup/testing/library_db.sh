# Shared by the shell tests of snapshots and restore (source it after
# frame/testing/invoke_expect.sh): the configuration folder of the test
# identifier and a library database made with the sqlite3 tool.
config="$home/com.inkmeadow.desktop.qv1btest"
database="$config/inkmeadow.db"
snapshots="$config/database-snapshots"
mkdir -p "$config"

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# make_library FILE: a database in write-ahead-log mode with the core tables.
make_library() {
  sqlite3 "$1" "PRAGMA journal_mode=WAL;
    CREATE TABLE novels (id TEXT PRIMARY KEY, title TEXT, filler BLOB);
    CREATE TABLE chapters (id TEXT); CREATE TABLE ai_providers (id TEXT);
    CREATE TABLE workspace_state (id INTEGER PRIMARY KEY, payload TEXT);" >/dev/null
}

# titles FILE: the novels' titles in id order, joined by ";".
titles() {
  sqlite3 "$1" "SELECT group_concat(title, ';') FROM (SELECT title FROM novels ORDER BY id)"
}

# The file name in an answer {"filename":"...",...}.
answer_filename() {
  sed -E 's/^ok: \{"filename":"([^"]+)".*$/\1/'
}
