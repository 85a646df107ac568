#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A web site that is no CardDAV server itself but names one at
/.well-known/carddav, as a provider's main site does: PROPFIND there is sent
on (301) to TARGET, PROPFIND anywhere else is refused (405).

Usage: well_known_server.py PORT TARGET
"""

import http.server
import sys


class Handler(http.server.BaseHTTPRequestHandler):
    def do_PROPFIND(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path.rstrip("/") == "/.well-known/carddav":
            self.send_response(301)
            self.send_header("Location", sys.argv[2])
        else:
            self.send_response(405)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


http.server.HTTPServer(("127.0.0.1", int(sys.argv[1])), Handler).serve_forever()
