#!/usr/bin/env bash
# Runs commands through the real dispatcher with the inkmeadow-invoke tool
# against a fresh configuration folder.
# Usage: invoke_tool_test.sh INVOKE_PROGRAM
# shellcheck source=/dev/null
source "$(dirname "$0")/testing/invoke_expect.sh" "$1"

expect 0 '^ok: null$' write_diagnostic_log '{"level":"ABCDEFGHIJKLMN","message":"a\r\nb"}'
expect 0 '^ok: "\[[0-9]+\] \[ABCDEFGHIJKL\] a  b\\n"$' read_diagnostic_log '{}'
log_file="$home/com.inkmeadow.desktop.qv1btest/logs/inkmeadow.log"
# A level cannot forge a line of its own.
expect 0 '^ok: null$' write_diagnostic_log '{"level":"E\n[1] [X]","message":"m"}'
if [[ $(wc -l <"$log_file") -ne 2 ]]; then
  echo "FAIL: two writes left other than two lines:"
  cat "$log_file"
  failures=$((failures + 1))
fi
# A pipe in place of the log answers at once instead of blocking for good.
mv "$log_file" "$log_file.kept"
mkfifo "$log_file"
not_regular='logs/inkmeadow.log is not a regular file'
for command in read_diagnostic_log write_diagnostic_log; do
  output=$(timeout 5 "$invoke" "$command" '{"level":"E","message":"m"}')
  status=$?
  if [[ $status -ne 1 || $output != "err: $not_regular"* ]]; then
    echo "FAIL: $command on a pipe: status $status, output: $output"
    failures=$((failures + 1))
  fi
done
rm "$log_file"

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
(ulimit -s 4096 && expect 0 '^ok: \{"source":' check_online_update - <"$deep_file") ||
  failures=$((failures + 1))

# A Gemini model name is one path segment of the request: "/", "?" and "#"
# in it can neither leave the model's path nor add a query. A provider on
# 127.0.0.1 records the target of each request line.
targets="$home/targets.txt"
port_file="$home/port"
python3 - "$targets" "$port_file" <<'PY' &
import http.server, sys
targets, port_file = sys.argv[1], sys.argv[2]
class Provider(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        self.rfile.read(int(self.headers.get("content-length", "0")))
        with open(targets, "a") as out:
            out.write(self.path + "\n")
        body = b'data: {"candidates":[{"content":{"parts":[{"text":"ok"}]}}]}\n\n'
        self.send_response(200)
        self.send_header("content-type", "text/event-stream")
        self.send_header("content-length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Provider)
with open(port_file + ".part", "w") as out:
    out.write(str(server.server_port))
import os
os.rename(port_file + ".part", port_file)
server.serve_forever()
PY
provider=$!
for _ in $(seq 100); do [[ -s $port_file ]] && break; sleep 0.1; done
request=$(printf '{"taskId":"t","onChunk":"stdout","request":{"providerId":"p","baseUrl":"http://127.0.0.1:%s/v1beta","model":"../../x?y=1#frag","systemPrompt":"s","userPrompt":"u","temperature":1,"maxTokens":64,"apiKeyRequired":false,"protocol":"gemini"}}' "$(cat "$port_file")")
expect 0 '"content":"ok"' generate_text "$request"
kill "$provider"
wanted='/v1beta/models/..%2F..%2Fx%3Fy%3D1%23frag:streamGenerateContent?alt=sse'
if [[ $(cat "$targets" 2>/dev/null) != "$wanted" ]]; then
  echo "FAIL: the Gemini request went to '$(cat "$targets" 2>/dev/null)' instead of '$wanted'"
  failures=$((failures + 1))
fi

# The HTTP library is loaded at the first call that needs it: one that cannot
# be loaded fails that call with the cause, before any request is made.
broken_library="$home/broken-library"
mkdir "$broken_library"
printf 'not a library' >"$broken_library/libcurl.so.4"
(export LD_LIBRARY_PATH=$broken_library &&
  expect 1 '^err: cannot load the HTTP library libcurl\.so\.4: .*/broken-library/libcurl\.so\.4: file too short$' \
    generate_text "$request") || failures=$((failures + 1))
exit $((failures > 0))
