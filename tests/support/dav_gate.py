#!/usr/bin/python3
"""A gate that asks for a user name and password in front of a WebDAV server that has no
login of its own (Xandikos), as the reverse proxy it is run behind does. For the tests only.

    dav_gate.py <port> <server's port> <user> <password> [requests [garble]]

Given a number of requests, it answers that many and then stops, as a server that goes
down in the middle of a sync; with "garble", it answers the requests after those with a
multistatus cut short instead.
"""
import base64
import http.client
import http.server
import os
import sys
import threading

port, server_port = int(sys.argv[1]), int(sys.argv[2])
expected = "Basic " + base64.b64encode(f"{sys.argv[3]}:{sys.argv[4]}".encode()).decode()
passed_over = {"host", "authorization", "connection", "content-length", "transfer-encoding"}
left = int(sys.argv[5]) if len(sys.argv) > 5 else -1
garble = len(sys.argv) > 6 and sys.argv[6] == "garble"
counting = threading.Condition()
under_way = 0  # requests passed on and not yet answered


class Gate(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def answer(self):
        global left, under_way
        with counting:
            if left == 0 and not garble:
                # the requests let through are answered first, whole
                counting.wait_for(lambda: under_way == 0)
                os._exit(0)
            garbled = left == 0
            if left > 0:
                left -= 1
            under_way += 1
        try:
            self.pass_on(garbled)
        finally:
            with counting:
                under_way -= 1
                counting.notify_all()

    def pass_on(self, garbled):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else None
        if self.headers.get("Authorization") != expected:
            self.send_response(401)
            self.send_header("WWW-Authenticate", 'Basic realm="clan"')
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        headers = {k: v for k, v in self.headers.items() if k.lower() not in passed_over}
        server = http.client.HTTPConnection("127.0.0.1", server_port, timeout=60)
        server.request(self.command, self.path, body=body, headers=headers)
        reply = server.getresponse()
        data = reply.read()
        if garbled:
            data = data[: len(data) // 2]
        self.send_response(reply.status, reply.reason)
        for name, value in reply.getheaders():
            if name.lower() not in passed_over:
                self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *arguments):
        pass


for method in ("GET", "PUT", "DELETE", "PROPFIND", "PROPPATCH", "REPORT", "MKCOL", "OPTIONS",
               "POST", "MOVE", "COPY"):
    setattr(Gate, "do_" + method, Gate.answer)
http.server.ThreadingHTTPServer(("127.0.0.1", port), Gate).serve_forever()
