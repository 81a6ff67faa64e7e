#!/usr/bin/env bash
# The local update through the real dispatcher with the inkmeadow-invoke tool,
# against a fresh configuration folder.
# Usage: local_update_invoke_test.sh INVOKE_PROGRAM
# shellcheck source=/dev/null
source "$(dirname "$0")/../frame/testing/invoke_expect.sh" "$1"

updates="$home/com.inkmeadow.desktop.qv1btest/updates"

# A missing manifest still leaves the update folder behind, empty.
expect 1 '^err: 读取本地更新清单失败：No such file or directory$' check_local_update
if [[ ! -d $updates || -n $(ls -A "$updates") ]]; then
  echo "FAIL: the update folder is not there, or not empty"
  failures=$((failures + 1))
fi

# The test installer records its arguments.
installer_body='#!/bin/sh
echo "$#|$*" > "$(dirname "$0")/../ran.txt"
'
printf '%s' "$installer_body" >"$updates/setup.exe"
sha=$(sha256sum "$updates/setup.exe" | cut -d' ' -f1)
SHA=${sha^^}

manifest() { printf '%s' "$1" >"$updates/latest.json"; }

manifest $'\xEF\xBB\xBF{"version":"1.5.0","installer":"setup.exe","sha256":"'"$sha"'"}'
expect 1 '^err: 本地更新清单格式错误：a byte-order mark precedes the JSON value' check_local_update
manifest '{"version":"1.5.0","installer":"setup.exe","installer":"other.exe","sha256":"'"$sha"'"}'
expect 1 '^err: 本地更新清单格式错误：duplicate key `installer`$' check_local_update
manifest '{"version":1.5,"installer":"setup.exe","sha256":"'"$sha"'"}'
expect 1 '^err: 本地更新清单格式错误：invalid type: number, expected a string for `version`$' \
  check_local_update
manifest '{"installer":"setup.exe"}'
expect 1 '^err: 本地更新清单格式错误：missing field `version`$' check_local_update

printf 'x' >"$updates/setup.msi"
printf 'MZ\x90\x00' >"$updates/windows.exe"
mkdir "$updates/folder.exe"
# Programs this machine cannot start: an ELF program for another processor
# (this one's header with the machine field of the other: x86-64 or AArch64),
# and scripts whose interpreter is not there.
own_machine=$(od -An -tu2 -j18 -N2 /bin/true | tr -d ' ')
cp /bin/true "$updates/other-processor.AppImage"
if [[ $own_machine == 62 ]]; then other='\xB7\x00'; else other='\x3E\x00'; fi
printf "$other" | dd of="$updates/other-processor.AppImage" bs=1 seek=18 conv=notrunc status=none
printf '#!/nonexistent/sh\necho\n' >"$updates/missing-interpreter.sh"
printf '#!/bin/sh\r\necho\r\n' >"$updates/windows-lines.sh"
while IFS='|' read -r name error; do
  manifest '{"version":"1.5.0","installer":"'"$name"'","sha256":"'"$sha"'"}'
  expect 1 "^err: $error\$" check_local_update
done <<'CASES'
sub/setup.exe|安装包路径不安全
sub\\setup.exe|安装包路径不安全
C:setup.exe|安装包路径不安全
..|安装包文件名无效
|安装包文件名无效
setup.msi|更新安装包必须是可执行程序（ELF 程序或以 #! 开头的脚本）
windows.exe|更新安装包必须是可执行程序（ELF 程序或以 #! 开头的脚本）
missing.msi|更新清单中的安装包不存在
missing.exe|更新清单中的安装包不存在
folder.exe|更新清单中的安装包不存在
other-processor.AppImage|更新安装包是为其他处理器架构编译的程序，不能在本机运行
missing-interpreter.sh|更新安装包要求的解释器不存在或不能运行：/nonexistent/sh
windows-lines.sh|更新安装包要求的解释器不存在或不能运行：/bin/sh\\r
CASES

manifest '{"version":"1.5.0","installer":"setup.exe","sha256":null}'
expect 1 '^err: 更新清单缺少 SHA256，已拒绝使用该安装包$' check_local_update
manifest '{"version":"1.5.0","installer":"setup.exe"}'
expect 1 '^err: 更新清单缺少 SHA256，已拒绝使用该安装包$' check_local_update
manifest '{"version":"1.5.0","installer":"setup.exe","sha256":"'"${sha:1}"'"}'
expect 1 '^err: 更新清单中的 SHA256 无效$' check_local_update
zeros=$(printf '0%.0s' {1..64})
manifest '{"version":"1.5.0","installer":"setup.exe","sha256":"'"$zeros"'"}'
expect 1 "^err: 更新安装包 SHA256 不匹配：expected=$zeros actual=$SHA\$" check_local_update

# A lower-case digest with blanks around it passes; the status carries the
# computed one. The program is at 1.4.5.
while IFS='|' read -r version available; do
  manifest '{"version":"'"$version"'","installer":"setup.exe","sha256":"  '"$sha"' ","notes":1}'
  expect 0 "^ok: \\{\"currentVersion\":\"1.4.5\",\"latestVersion\":\"$version\",\"available\":$available,\"installerPath\":\"$updates/setup.exe\",\"sha256\":\"$SHA\"\\}\$" \
    check_local_update
done <<'CASES'
1.4.10|true
1.4.5.0|true
2|true
1.5.0-beta|true
1.4.5|false
1.4|false
1.4.5-rc.1|false
v1.5.0|true
1.4.6-beta|true
CASES

# A digest pasted from a Chinese text, with full-width spaces around it.
manifest '{"version":"1.5.0","installer":"setup.exe","sha256":"　'"$sha"'　"}'
expect 0 "^ok: .*\"sha256\":\"$SHA\"\\}\$" check_local_update

# An installer of any name that is a program: here an ELF one named as an AppImage.
cp /bin/true "$updates/inkmeadow-2.0.0.AppImage"
elf_sha=$(sha256sum "$updates/inkmeadow-2.0.0.AppImage" | cut -d' ' -f1)
manifest '{"version":"2.0.0","installer":"inkmeadow-2.0.0.AppImage","sha256":"'"$elf_sha"'"}'
expect 0 "^ok: \\{\"currentVersion\":\"1.4.5\",\"latestVersion\":\"2.0.0\",\"available\":true,\"installerPath\":\"$updates/inkmeadow-2.0.0.AppImage\",\"sha256\":\"${elf_sha^^}\"\\}\$" \
  check_local_update

# Opening: only the verified installer, reached by any path, starts; it runs
# from a private copy with the one argument --update, after the protection.
config="$home/com.inkmeadow.desktop.qv1btest"
rollback="$config/update-rollback"
manifest '{"version":"1.4.5","installer":"setup.exe","sha256":"'"$sha"'"}'
cp "$updates/setup.exe" "$home/same-content.exe"
expect 1 '^err: 拒绝打开未经过当前更新清单验证的安装包$' \
  open_local_update_installer '{"installerPath":"'"$home/same-content.exe"'"}'
expect 1 '^err: 无法定位更新安装包：No such file or directory$' \
  open_local_update_installer '{"installerPath":"'"$home/missing.exe"'"}'
if [[ -e $rollback ]]; then
  echo "FAIL: a refused installer left protection files"
  failures=$((failures + 1))
fi

# wait_for_run: waits for the detached installer's record, then checks it.
wait_for_run() {
  for _ in $(seq 300); do
    [[ -s $updates/ran.txt ]] && break
    sleep 0.1
  done
  if [[ $(cat "$updates/ran.txt" 2>/dev/null) != "1|--update" ]]; then
    echo "FAIL: the installer recorded '$(cat "$updates/ran.txt" 2>/dev/null)'"
    failures=$((failures + 1))
  fi
  rm -f "$updates/ran.txt"
}

# Through a link, for a version that is not newer, without a database.
ln -s "$updates/setup.exe" "$home/link.exe"
expect 0 '^ok: null$' open_local_update_installer '{"installerPath":"'"$home/link.exe"'"}'
wait_for_run
if [[ -e $config/database-snapshots ]]; then
  echo "FAIL: a snapshot was written without a database"
  failures=$((failures + 1))
fi
if ! cmp -s "$invoke" "$rollback/inkmeadow-before-update"; then
  echo "FAIL: the program copy differs from the program"
  failures=$((failures + 1))
fi
note="如果升级后无法启动，请在终端中运行本文件夹中的 ./inkmeadow-before-update，并从数据库快照恢复。"
if [[ $(stat -c %a "$rollback/inkmeadow-before-update") != 755 ||
  $(cat "$rollback/README.txt") != "$note" ]]; then
  echo "FAIL: program copy mode or note size: $(ls -l "$rollback")"
  failures=$((failures + 1))
fi

# The program copy itself can take the next update's protection.
"$rollback/inkmeadow-before-update" open_local_update_installer \
  '{"installerPath":"'"$updates/setup.exe"'"}' >"$home/out.txt"
if [[ $(cat "$home/out.txt") != "ok: null" ]] ||
  ! cmp -s "$invoke" "$rollback/inkmeadow-before-update"; then
  echo "FAIL: the update from the program copy: $(cat "$home/out.txt")"
  failures=$((failures + 1))
fi
wait_for_run

exit $((failures > 0))
