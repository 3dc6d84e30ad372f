"""Loopback HTTP server for the updater tests.

Serves files from the folder given as the first argument, on a free port of 127.0.0.1, and prints "PORT <n>" once it
listens. Paths:
  /files/<name>        the file, or 404
  /status/<code>/<x>   an HTML page with that status
  /redirect/<x>        302 to /files/error.html
  /drop/<name>         announces the whole file, sends half of it, then closes the connection
  /slow/<name>         the file in 1 KiB pieces, 50 ms apart
  /hold/<name>         half of the file, then touches <root>/held.marker and waits a minute
"""

import http.server
import os
import sys
import time

ROOT = sys.argv[1]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        parts = self.path.lstrip("/").split("/", 1)
        kind, rest = parts[0], parts[1] if len(parts) > 1 else ""
        if kind == "status":
            code, _, _ = rest.partition("/")
            return self.page(int(code))
        if kind == "redirect":
            self.send_response(302)
            self.send_header("Location", "/files/error.html")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        path = os.path.join(ROOT, rest)
        if kind not in ("files", "drop", "slow", "hold") or not os.path.isfile(path):
            return self.page(404)
        with open(path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if kind == "files":
            self.wfile.write(body)
        elif kind == "drop":
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
        elif kind == "slow":
            for start in range(0, len(body), 1024):
                self.wfile.write(body[start : start + 1024])
                self.wfile.flush()
                time.sleep(0.05)
        else:
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            open(os.path.join(ROOT, "held.marker"), "w").close()
            time.sleep(60)
            self.close_connection = True

    def page(self, code):
        body = b"<html><body>error page</body></html>"
        self.send_response(code)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print("PORT", server.server_address[1], flush=True)
server.serve_forever()
