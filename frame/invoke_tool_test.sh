#!/usr/bin/env bash
# Runs commands through the real dispatcher with the inkmeadow-invoke tool
# against a fresh configuration folder.
# Usage: invoke_tool_test.sh INVOKE_PROGRAM
# shellcheck source=/dev/null
source "$(dirname "$0")/testing/invoke_expect.sh" "$1"

expect 0 '^ok: null$' write_diagnostic_log '{"level":"ABCDEFGHIJKLMN","message":"a\r\nb"}'
expect 0 '^ok: "\[[0-9]+\] \[ABCDEFGHIJKL\] a  b\\n"$' read_diagnostic_log '{}'
log_file="$home/com.inkmeadow.desktop.qv1btest/logs/inkmeadow.log"
if [[ $(wc -l <"$log_file") -ne 1 ]]; then
  echo "FAIL: the log holds more than one line"
  failures=$((failures + 1))
fi

expect 1 '^err: invalid args `apiKey` for command `save_api_key`: command save_api_key missing required key apiKey$' \
  save_api_key '{"providerId":"openai"}'
expect 1 '^err: Command Has_api_key not found$' Has_api_key '{"providerId":"openai"}'
expect 1 '^err: invalid args `maxBackups` for command `write_auto_backup`: invalid type: floating point `3.0`' \
  write_auto_backup '{"payload":"{}","maxBackups":3.0}'
expect 1 '^err: invalid args `maxBackups` for command `write_auto_backup`: invalid value: integer `-1`' \
  write_auto_backup '{"payload":"{}","maxBackups":-1}'
expect 0 '^ok: null$' cancel_generation '{"taskId":"never-started"}'

# Arguments nested 90,000 levels deep (180 KB) are refused with the argument
# error of the command's first argument, on a 4 MB stack, instead of crashing
# the program; a command without arguments runs as usual.
deep_file="$home/deep.json"
printf '{"providerId":%s%s}' "$(printf '%90000s' '' | tr ' ' '[')" \
  "$(printf '%90000s' '' | tr ' ' ']')" >"$deep_file"
too_deep='JSON nested deeper than 256 levels$'
for first in has_api_key:providerId save_api_key:providerId delete_api_key:providerId \
  generate_text:taskId install_online_update:expectedVersion; do
  (ulimit -s 4096 && expect 1 "^err: invalid args \`${first#*:}\` for command \`${first%%:*}\`: $too_deep" \
    "${first%%:*}" - <"$deep_file") || failures=$((failures + 1))
done
(ulimit -s 4096 && expect 1 '^err: 该命令尚未实现$' check_online_update - <"$deep_file") ||
  failures=$((failures + 1))
exit $((failures > 0))
