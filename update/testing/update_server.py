#!/usr/bin/env python3
"""A loopback HTTPS update server for the update client's tests.

Usage: update_server.py FOLDER

Makes a certificate authority and a certificate for 127.0.0.1 with openssl
in FOLDER (ca.pem), serves FOLDER/files over HTTPS on a free port of
127.0.0.1, writes the port to FOLDER/port once it listens, and logs one line
per request (and what the endless route sent) to FOLDER/requests.log.

Routes:
  /files/NAME            the file FOLDER/files/NAME
  /redirect/NAME         302 to https://127.0.0.1:PORT/files/NAME
  /redirect-http/NAME    302 to http://127.0.0.1:PORT/files/NAME
  /redirect-loop/NAME    302 to itself
  /truncated/NAME        announces the whole file, sends it less its last byte, closes
  /endless               a body that never ends
  /stall                 announces 100 bytes and sends nothing
  /trickle               a body of one byte every fifth of a second, for ten minutes
"""
import http.server
import os
import ssl
import subprocess
import sys
import threading
import time

folder = sys.argv[1]
files = os.path.join(folder, "files")
log_lock = threading.Lock()


def log(line):
    with log_lock, open(os.path.join(folder, "requests.log"), "a") as out:
        out.write(line + "\n")


def make_certificates():
    def openssl(*args):
        subprocess.run(["openssl", *args], check=True, cwd=folder, capture_output=True)

    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
            "/CN=Inkmeadow update test CA", "-keyout", "ca.key", "-out", "ca.pem",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
            "-keyout", "server.key", "-out", "server.csr")
    with open(os.path.join(folder, "server.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                  "extendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.pem")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def read_file(self, name):
        path = os.path.join(files, os.path.basename(name))
        if not os.path.isfile(path):
            return None
        with open(path, "rb") as source:
            return source.read()

    def send_body(self, body, announced=None):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body) if announced is None else announced))
        self.end_headers()
        self.wfile.write(body)
        self.wfile.flush()

    def redirect(self, scheme, path):
        port = self.server.server_address[1]
        body = b"moved"  # never part of the answer the client reads
        self.send_response(302)
        self.send_header("Location", f"{scheme}://127.0.0.1:{port}/{path}")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        log(self.path)
        route, _, name = self.path.lstrip("/").partition("/")
        if route == "files":
            body = self.read_file(name)
            if body is None:
                self.send_error(404)
            else:
                self.send_body(body)
        elif route == "redirect":
            self.redirect("https", f"files/{name}")
        elif route == "redirect-http":
            self.redirect("http", f"files/{name}")
        elif route == "redirect-loop":
            self.redirect("https", f"redirect-loop/{name}")
        elif route == "truncated":
            body = self.read_file(name)
            self.send_body(body[:-1], announced=len(body))
            self.close_connection = True
        elif route == "endless":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.end_headers()
            self.close_connection = True
            block = b"\0" * 65536
            sent = 0
            try:
                while sent < 4 << 30:
                    self.wfile.write(block)
                    sent += len(block)
            except OSError:
                pass
            log(f"endless-sent {sent}")
        elif route == "stall":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.flush()
            time.sleep(600)
        elif route == "trickle":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.end_headers()
            self.close_connection = True
            sent = 0
            try:
                while sent < 3000:
                    self.wfile.write(b"\0")
                    self.wfile.flush()
                    sent += 1
                    time.sleep(0.2)
            except OSError:
                pass
            log(f"trickle-sent {sent}")
        else:
            self.send_error(404)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


def main():
    make_certificates()
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, "server.pem"), os.path.join(folder, "server.key"))
    server = Server(("127.0.0.1", 0), Handler)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    port_file = os.path.join(folder, "port")
    with open(port_file + ".tmp", "w") as out:
        out.write(str(server.server_address[1]))
    os.rename(port_file + ".tmp", port_file)
    server.serve_forever()


main()
