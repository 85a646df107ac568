#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The peer of the vCard benchmark: Debian's python3-vobject reads a file of
cards and writes them again. Prints one JSON line with the times.

Usage: vobject_peer.py FILE
"""

import json
import sys
import time

import vobject

text = open(sys.argv[1], encoding="utf-8", newline="").read()
start = time.perf_counter()
cards = list(vobject.readComponents(text))
read = time.perf_counter() - start
start = time.perf_counter()
written = "".join(card.serialize() for card in cards)
write = time.perf_counter() - start
print(json.dumps({"cards": len(cards), "read_seconds": read, "write_seconds": write,
                  "read_bytes": len(text.encode("utf-8")), "written_bytes": len(written.encode("utf-8"))}))
