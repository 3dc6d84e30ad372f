"""A stand-in for the game server of the codec's end-to-end test. Prints "PORT <n>" once it listens.

GET /game?data=<encoded signed text>: the text must be "<fields>&sign=<md5 of fields + sign key>"; the sign key comes
from the environment variable QV_TEST_SIGN_KEY, never from the command line. A good signature gets result 0 and a
body with nested records that echoes the request's fields; a bad one gets result -1, an error message and no body.
"""
import hashlib
import os
import struct
import sys
import urllib.parse
from http.server import BaseHTTPRequestHandler, HTTPServer

SIGN_KEY = os.environ["QV_TEST_SIGN_KEY"].encode()


def i32(value):
    return struct.pack("<i", value)


def text(data):
    return i32(len(data)) + data


def record(content):
    return i32(len(content) + 4) + content


def response(result, rm_id, err_msg, action_id, stime, body):
    rest = i32(result) + i32(rm_id) + text(err_msg) + i32(action_id) + text(stime) + body
    return i32(len(rest) + 4) + rest


def answer_for(query):
    if not query.startswith("data="):
        return response(-2, 0, b"no data", 0, b"", b"")
    signed = urllib.parse.unquote_to_bytes(query[len("data="):])
    fields, _, sign = signed.rpartition(b"&sign=")
    if hashlib.md5(fields + SIGN_KEY).hexdigest().encode() != sign:
        return response(-1, 0, b"bad signature", 0, b"", b"")
    values = {}
    for pair in fields.split(b"&"):
        name, _, value = pair.partition(b"=")
        values[name.decode()] = urllib.parse.unquote_to_bytes(value)
    typed = (struct.pack("<B", 200) + struct.pack("<b", -5) + struct.pack("<H", 65000) + struct.pack("<h", -300)
             + struct.pack("<I", 4000000000) + struct.pack("<i", -123456) + struct.pack("<Q", 2**63 + 5)
             + struct.pack("<f", 1.5) + struct.pack("<d", 2.25))
    player = (i32(int(values["level"]) + 1) + text(values["name"]) + record(typed)
              + text(values["uid"]) + i32(99))  # the last field is one the script does not know and skips
    body = record(player) + record(b"") + i32(42)
    return response(0, 7, b"", int(values["actionid"]), b"2026-12-23 05:00:00", body)


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        path, _, query = self.path.partition("?")
        payload = answer_for(query) if path == "/game" else b""
        self.send_response(200 if path == "/game" else 404)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)


server = HTTPServer(("127.0.0.1", 0), Handler)
print("PORT %d" % server.server_address[1], flush=True)
server.serve_forever()
