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

# The store cuts attributes at a NUL: "openai\u0000x" would read, overwrite
# and delete the key of "openai". Keys with a line break are refused too.
expect 0 '^ok: null$' save_api_key '{"providerId":"openai","apiKey":"the-real-key"}'
for command in has_api_key delete_api_key; do
  expect 1 '^err: 供应商标识不能包含控制字符$' "$command" '{"providerId":"openai\u0000x"}'
done
expect 1 '^err: 供应商标识不能包含控制字符$' save_api_key '{"providerId":"openai\u0000x","apiKey":"forged"}'
expect 1 '^err: API 密钥不能包含换行、空字符等控制字符$' save_api_key '{"providerId":"openai","apiKey":"a\nb"}'
if [[ $(secret-tool lookup service com.inkmeadow.studio.ai account openai) != "the-real-key" ]]; then
  echo "FAIL: the key of openai changed"
  failures=$((failures + 1))
fi
# Saved with its provider's base URL, a key is bound to that origin at once.
expect 0 '^ok: null$' save_api_key '{"providerId":"openai","apiKey":"k2","baseUrl":"https://api.example.com/v1/"}'
bound=$(secret-tool lookup service com.inkmeadow.studio.ai.origin account openai)
if [[ $bound != "https://api.example.com:443" ]]; then
  echo "FAIL: the key is bound to '$bound'"
  failures=$((failures + 1))
fi

# Without a Secret Service the read says that the store cannot be reached.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus \
  expect 1 "^err: 读取 API 密钥状态失败：Couldn't access platform secure storage: .+" \
  has_api_key "{\"providerId\":\"$id\"}"

if [[ $failures -ne 0 ]]; then
  echo "$failures failed"
  exit 1
fi
echo "API-key commands through inkmeadow-invoke: all passed"
