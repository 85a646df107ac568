#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that every file of a layer declares its names in the layer's namespace.

A layer's names live in its namespace or in one nested in it (orv::detail is
serialization's). Only a file that defines main() may stand outside, since
main must be global.

Usage: check_namespaces.py ROOT      check the tree at ROOT
       check_namespaces.py --self-test
"""

import os
import re
import sys

from planted import expect_planted_faults

# The namespace of each layer's folder (its subfolders belong to it).
NAMESPACES = {
    "serialization": "orv",
    "encoding": "orv::encoding",
    "model": "orv",
    "interchange": "orv::interchange",
    "controls": "orv::controls",
    "app/files": "orv::files",
    "app/storage": "orv::storage",
    "app/sync": "orv::sync",
    "app/document": "orv::doc",
    "app/cli": "orv::cli",
    "app/gui": "orv::gui",
}

SOURCE = re.compile(r"\.(h|cpp)$")
MAIN = re.compile(r"^int main\(", re.M)


def opens(text, namespace):
    """Whether the text opens the namespace or one nested in it."""
    return re.search(r"^namespace " + re.escape(namespace) + r"(::\w+)* \{", text, re.M) is not None


def check(root):
    findings = []
    for folder, namespace in sorted(NAMESPACES.items()):
        top = os.path.join(root, folder)
        for path, _, names in sorted(os.walk(top)):
            for name in sorted(names):
                if not SOURCE.search(name):
                    continue
                full = os.path.join(path, name)
                with open(full, encoding="utf-8", errors="replace") as source:
                    text = source.read()
                if opens(text, namespace) or MAIN.search(text):
                    continue
                shown = os.path.relpath(full, root)
                findings.append(f"{shown}: declares nothing in namespace {namespace}, the namespace of {folder}")
    return findings


def self_test():
    """Plants files outside their namespace beside good ones and expects exactly those."""
    files = {
        "serialization/good.h": "namespace orv {\n}\n",
        "serialization/nested.h": "namespace orv::detail {\n}\n",
        "serialization/bad.h": "struct Loose {};\n",
        "encoding/utf8.h": "namespace orv::encoding {\n}\n",
        "encoding/plain.cpp": "namespace orv {\n}\n",
        "app/document/other.cpp": "namespace orv::gui {\n}\n",
        "app/document/prefix.cpp": "namespace orv::docs {\n}\n",
        "app/gui/main.cpp": "using namespace orv::gui;\n\nint main(int, char**) { return 0; }\n",
        "app/gui/notes.txt": "",
        "controls/good.h": "namespace orv::controls {\n}\n",
        "controls/global.h": "class CColumnTreeLoose {};\n",
    }
    expected = [
        "app/document/other.cpp: declares nothing in namespace orv::doc, the namespace of app/document",
        "app/document/prefix.cpp: declares nothing in namespace orv::doc, the namespace of app/document",
        "controls/global.h: declares nothing in namespace orv::controls, the namespace of controls",
        "encoding/plain.cpp: declares nothing in namespace orv::encoding, the namespace of encoding",
        "serialization/bad.h: declares nothing in namespace orv, the namespace of serialization",
    ]
    return expect_planted_faults(files, expected, check)


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        return 2
    findings = check(argv[1])
    for line in findings:
        print(line)
    if findings:
        print(f"{len(findings)} file(s) outside their layer's namespace")
        return 1
    print("every file of " + ", ".join(sorted(NAMESPACES)) + " is in its layer's namespace")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
