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
mkdir "$updates/folder.exe"
while IFS='|' read -r name error; do
  manifest '{"version":"1.5.0","installer":"'"$name"'","sha256":"'"$sha"'"}'
  expect 1 "^err: $error\$" check_local_update
done <<'CASES'
sub/setup.exe|安装包路径不安全
sub\\setup.exe|安装包路径不安全
C:setup.exe|安装包路径不安全
..|安装包文件名无效
|安装包文件名无效
setup.msi|更新安装包必须是 EXE 文件
missing.msi|更新清单中的安装包不存在
missing.exe|更新清单中的安装包不存在
folder.exe|更新清单中的安装包不存在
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
v1.5.0|false
CASES

exit $((failures > 0))
