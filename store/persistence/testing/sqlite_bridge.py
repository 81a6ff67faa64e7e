"""A stand-in for the SQL bridge over a real SQLite file, for tests and benchmarks.

Reads one JSON request per line on stdin and answers one JSON line on stdout:
  {"op": "execute" | "select", "query": ..., "values": [...]}
  {"op": "migrate", "source": path of the C++ file holding the migration texts,
   "durable": false to skip syncing to disk (tests that do not measure time)}
Answers {"ok": value} or {"err": text}. Values bind as the bridge binds them:
null as NULL, strings as TEXT, every number as REAL, anything else as its
compact JSON text; $N takes value N, a bare ? the next value. Connections use
foreign keys and a 5-second busy timeout; every statement commits on its own
unless the page opened a transaction.
"""

import json
import re
import sqlite3
import sys


def bind_value(value):
    if value is None or isinstance(value, str):
        return value
    if isinstance(value, bool) or isinstance(value, (list, dict)):
        return json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    return float(value)


def parameters(query, values):
    bound = [bind_value(v) for v in values]
    if re.search(r"\$\d", query):
        return {str(i + 1): v for i, v in enumerate(bound)}
    return bound


def error_text(error):
    code = getattr(error, "sqlite_errorcode", 1)
    return f"error returned from database: (code: {code}) {error}"


def migration_texts(source):
    text = open(source, encoding="utf-8").read()
    return re.findall(r'R"sql\((.*?)\)sql"', text, re.S)


def main(path):
    connection = sqlite3.connect(path, isolation_level=None, timeout=5)
    connection.execute("PRAGMA foreign_keys = ON")
    for line in sys.stdin:
        request = json.loads(line)
        try:
            op = request["op"]
            if op == "migrate":
                connection.execute("PRAGMA journal_mode = WAL")
                if not request.get("durable", True):
                    connection.execute("PRAGMA synchronous = OFF")
                for script in migration_texts(request["source"]):
                    connection.executescript("BEGIN;\n" + script + "\nCOMMIT;")
                answer = True
            else:
                cursor = connection.execute(request["query"], parameters(request["query"], request.get("values", [])))
                if op == "select":
                    names = [column[0] for column in cursor.description or []]
                    answer = [dict(zip(names, row)) for row in cursor.fetchall()]
                else:
                    cursor.fetchall()
                    answer = [cursor.rowcount if cursor.rowcount >= 0 else 0, cursor.lastrowid or 0]
            reply = {"ok": answer}
        except Exception as error:  # every failure goes back to the page as text
            reply = {"err": error_text(error)}
        sys.stdout.write(json.dumps(reply, ensure_ascii=False) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main(sys.argv[1])
