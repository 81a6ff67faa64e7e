#!/usr/bin/env bash
# Snapshots, their restore, automatic backups and the sync folder through the
# real dispatcher (inkmeadow-invoke), against a library database made by the
# sqlite3 tool.
# Usage: backup_invoke_test.sh INVOKE_PROGRAM
# shellcheck source=/dev/null
source "$(dirname "$0")/../frame/testing/invoke_expect.sh" "$1"
# shellcheck source=/dev/null
source "$(dirname "$0")/testing/library_db.sh"

make_library "$database"
sqlite3 "$database" "INSERT INTO novels (id, title) VALUES ('n1', '长夜')"

# 25 snapshots with maxBackups 20 leave 20; the restore's safety copies beside
# them are not touched.
mkdir -p "$snapshots"
for i in 1 2 3; do
  cp "$database" "$snapshots/before-restore-$i.db"
  touch -d "2001-01-0$i" "$snapshots/before-restore-$i.db"
done
safety_sums=$(cd "$snapshots" && sha256sum before-restore-*.db)
for _ in $(seq 25); do
  expect 0 '^ok: \{"filename":"inkmeadow-[0-9]+(-[0-9]+)?\.db","size":[0-9]+,"modifiedAt":[0-9]+\}$' \
    write_database_snapshot '{"maxBackups":20}'
done
count=$(find "$snapshots" -name 'inkmeadow-*.db' | wc -l)
((count == 20)) || fail "25 snapshots with maxBackups 20 left $count"
[[ $(cd "$snapshots" && sha256sum before-restore-*.db) == "$safety_sums" ]] ||
  fail "the before-restore files changed"
listed=$("$invoke" list_database_snapshots '{}')
[[ $(grep -o '"filename"' <<<"$listed" | wc -l) -eq 23 && $listed == *'"filename":"before-restore-1.db"'*'}]' ]] ||
  fail "the listing is $listed"

# A text file under a snapshot's name is listed but cannot be opened.
printf 'plain text, not a database' >"$snapshots/inkmeadow-1.db"
expect 1 '^err: 文件不是有效 SQLite 3 数据库$' database_snapshot_url '{"filename":"inkmeadow-1.db"}'
expect 0 "^ok: \"sqlite:$snapshots/before-restore-1\\.db\\?mode=ro&immutable=1\"$" \
  database_snapshot_url '{"filename":"before-restore-1.db"}'
rm "$snapshots/inkmeadow-1.db"

# A snapshot whose header is sound but whose pages are garbage is refused by
# the restore's check, and the database stays as it was.
good=$(find "$snapshots" -name 'inkmeadow-*.db' | head -n 1)
size=$(stat -c %s "$good")
{
  head -c 100 "$good"
  head -c $((size - 100)) /dev/urandom
} >"$snapshots/inkmeadow-2.db"
cp "$database" "$home/before.db"
expect 1 '^err: 快照完整性检查失败：' restore_database_snapshot '{"filename":"inkmeadow-2.db"}'
cmp -s "$database" "$home/before.db" || fail "a refused restore changed the database"
[[ -z $(find "$config" -maxdepth 1 -name 'inkmeadow.restore.*') ]] || fail "a refused restore left files"
rm "$snapshots/inkmeadow-2.db"

# A restore brings back a novel deleted after the snapshot, keeping the
# current database as a safety copy.
sqlite3 "$database" "DELETE FROM novels; INSERT INTO novels (id, title) VALUES ('n2', '新稿')"
answer=$("$invoke" restore_database_snapshot "{\"filename\":\"$(basename "$good")\"}")
[[ $answer =~ ^ok:\ \{\"filename\":\"before-restore-[0-9]+\.db\" ]] || fail "restore answered $answer"
[[ $(titles "$database") == "长夜" ]] || fail "the restored database holds $(titles "$database")"
[[ $(titles "$snapshots/$(echo "$answer" | answer_filename)") == "新稿" ]] ||
  fail "the safety copy does not hold the replaced database"
[[ -z $(find "$config" -maxdepth 1 -name 'inkmeadow.restore.*' -o -maxdepth 1 -name 'inkmeadow.db-*') ]] ||
  fail "the restore left side files: $(ls "$config")"

# Automatic backups: a payload with a NUL inside is refused whole, and a
# file-size limit answers with the write step's error instead of ending the
# program.
expect 1 '^err: 备份 JSON 格式错误：第 14 个字节是 NUL 字符$' \
  write_auto_backup '{"payload":"{\"novels\":[]}\u0000 not json","maxBackups":10}'
long_payload="{\\\"novels\\\":[\\\"$(head -c 6000 /dev/zero | tr '\0' x)\\\"]}"
output=$(
  ulimit -f 2
  "$invoke" write_auto_backup "{\"payload\":\"$long_payload\",\"maxBackups\":10}"
)
status=$?
[[ $status -eq 1 && $output == "err: 写入临时备份失败：File too large" ]] ||
  fail "a write past the file-size limit: status $status, $output"
[[ -z $(find "$config/backups" -type f) ]] || fail "a cut-short backup left $(ls "$config/backups")"
# The sync folder: the root and a path through a link are refused; three
# pushes leave the second one as the previous copy.
expect 1 '^err: 同步目录必须是非根目录的规范绝对路径$' write_sync_snapshot '{"directory":"/","payload":"{}"}'
mkdir -p "$home/real"
ln -s "$home/real" "$home/link"
expect 1 '^err: 同步目录不得包含符号链接$' write_sync_snapshot "{\"directory\":\"$home/link/sync\",\"payload\":\"{}\"}"
expect 1 '^err: 同步目录不得包含符号链接$' read_sync_snapshot "{\"directory\":\"$home/link\"}"
[[ -z $(ls "$home/real") ]] || fail "a push went through the link"
for push in 1 2 3; do
  expect 0 "^ok: \"$home/sync/inkmeadow-sync-latest\\.json\"$" \
    write_sync_snapshot "{\"directory\":\" $home/sync/ \",\"payload\":\"push $push\"}"
done
[[ $(cat "$home/sync/inkmeadow-sync-previous.json") == "push 2" ]] || fail "the previous copy is not push 2"
expect 0 '^ok: "push 3"$' read_sync_snapshot "{\"directory\":\"$home/sync\"}"
[[ $(ls "$home/sync" | tr '\n' ' ') == "inkmeadow-sync-latest.json inkmeadow-sync-previous.json " ]] ||
  fail "the sync folder holds $(ls "$home/sync")"
exit $((failures > 0))
