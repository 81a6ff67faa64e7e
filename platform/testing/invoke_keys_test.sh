#!/usr/bin/env bash
# The API-key commands through inkmeadow-invoke against the Secret Service:
# run inside with-keyring.sh, then once more with no reachable session bus.
# Usage: invoke_keys_test.sh INVOKE_PROGRAM
# shellcheck source=/dev/null
source "$(dirname "$0")/../../frame/testing/invoke_expect.sh" "$1"

id=0b6f4a52-6d1e-4c89-9a57-2f1de0c3b7a4
expect 0 '^ok: false$' has_api_key "{\"providerId\":\"$id\"}"
expect 0 '^ok: null$' save_api_key "{\"providerId\":\"$id\",\"apiKey\":\" k \"}"
stored=$(secret-tool lookup service com.inkmeadow.studio.ai account "$id")
if [[ $stored != "k" ]]; then
  echo "FAIL: secret-tool found '$stored' instead of 'k'"
  failures=$((failures + 1))
fi
expect 0 '^ok: true$' has_api_key "{\"providerId\":\"$id\"}"
expect 1 '^err: API 密钥不能为空$' save_api_key '{"providerId":" ","apiKey":" "}'
expect 1 '^err: 供应商标识不能为空$' has_api_key '{"providerId":" "}'
expect 0 '^ok: null$' delete_api_key "{\"providerId\":\"$id\"}"
expect 0 '^ok: false$' has_api_key "{\"providerId\":\"$id\"}"
expect 0 '^ok: null$' delete_api_key "{\"providerId\":\"$id\"}"

# Without a Secret Service the read fails with the documented prefix.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus \
  expect 1 '^err: 读取 API 密钥状态失败：.+' has_api_key "{\"providerId\":\"$id\"}"

if [[ $failures -ne 0 ]]; then
  echo "$failures failed"
  exit 1
fi
echo "API-key commands through inkmeadow-invoke: all passed"
