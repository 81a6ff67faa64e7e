#!/usr/bin/env bash
# The local update from an update folder on a file system that runs no
# programs (mounted noexec), through the real dispatcher with the
# inkmeadow-invoke tool. The folder is mounted in a mount namespace of the
# test's own, which nothing else sees; without one the test is skipped.
# Usage: noexec_update_test.sh INVOKE_PROGRAM
if [[ -z ${INKMEADOW_OWN_MOUNTS:-} ]]; then
  if unshare -m true 2>/dev/null; then
    exec env INKMEADOW_OWN_MOUNTS=1 unshare -m "$0" "$@"
  fi
  echo "SKIP: no mount namespace of the test's own"
  exit 77
fi
# shellcheck source=/dev/null
source "$(dirname "$0")/../frame/testing/invoke_expect.sh" "$1"

config="$home/com.inkmeadow.desktop.qv1btest"
updates="$config/updates"
mkdir -p "$updates"
mount --make-rprivate / 2>/dev/null
if ! mount -t tmpfs -o noexec tmpfs "$updates"; then
  echo "SKIP: cannot mount a file system here"
  exit 77
fi
trap 'umount "$updates"; rm -rf "$home"' EXIT

printf '#!/bin/sh\necho "$#|$*" > "%s/ran.txt"\n' "$home" >"$updates/setup.exe"
sha=$(sha256sum "$updates/setup.exe" | cut -d' ' -f1)
printf '{"version":"2.0.0","installer":"setup.exe","sha256":"%s"}' "$sha" >"$updates/latest.json"
sqlite3 "$config/inkmeadow.db" "CREATE TABLE novels (id TEXT PRIMARY KEY)"

# The installer cannot start from there: that is told before the protection
# is taken, so a snapshot and a program copy are not written each time the
# author tries again.
expect 1 '^err: 打开安装包失败：更新目录所在的文件系统不允许运行程序（以 noexec 挂载），安装包无法从这里启动$' \
  open_local_update_installer '{"installerPath":"'"$updates/setup.exe"'"}'
for written in "$config/update-rollback" "$config/database-snapshots" "$home/ran.txt"; do
  if [[ -e $written ]]; then
    echo "FAIL: $written was written"
    failures=$((failures + 1))
  fi
done
if [[ -n $(find "$updates" -name '.installer-*') ]]; then
  echo "FAIL: the private copy was left behind"
  failures=$((failures + 1))
fi

exit $((failures > 0))
