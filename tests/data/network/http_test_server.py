"""Loopback server of the HTTP request tests. Prints "PORT <n>" once it listens.

GET  /hello    200 "hello", header X-Test: yes
GET  /missing  404 "no such page"
GET  /drop     closes the connection without answering
GET  /slow     answers after 5 seconds
GET  /binary   200, 256 bytes 0..255
any  /echo     200, body "<method> <X-Echo header> <request body>"

With the argument "tls" it speaks HTTPS with a self-signed certificate made at start (openssl), which a client that
verifies its peers must refuse.
"""
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_any(self, method):
        length = int(self.headers.get("Content-Length") or 0)
        data = self.rfile.read(length) if length else b""
        if self.path == "/hello":
            self.answer(200, b"hello", [("X-Test", "yes")])
        elif self.path == "/missing":
            self.answer(404, b"no such page")
        elif self.path == "/drop":
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
        elif self.path == "/slow":
            time.sleep(5)
            self.answer(200, b"late")
        elif self.path == "/binary":
            self.answer(200, bytes(range(256)))
        elif self.path == "/echo":
            echo = (self.headers.get("X-Echo") or "").encode()
            self.answer(200, method.encode() + b" " + echo + b" " + data)
        else:
            self.answer(400, b"unknown path")

    def do_GET(self):
        self.handle_any("GET")

    def do_POST(self):
        self.handle_any("POST")

    def do_PUT(self):
        self.handle_any("PUT")

    def do_DELETE(self):
        self.handle_any("DELETE")

    def finish(self):
        try:
            super().finish()
        except OSError:
            pass


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass


server = Server(("127.0.0.1", 0), Handler)
if "tls" in sys.argv[1:]:
    folder = tempfile.mkdtemp()
    key, cert = os.path.join(folder, "key.pem"), os.path.join(folder, "cert.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                    "-days", "1", "-subj", "/CN=127.0.0.1"], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    os.remove(key)
    os.remove(cert)
    os.rmdir(folder)
    server.socket = context.wrap_socket(server.socket, server_side=True)
print("PORT %d" % server.server_address[1], flush=True)
server.serve_forever()
