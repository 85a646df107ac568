#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every source file of the project names its licence in an SPDX line.

Usage: scripts/spdx.py [--check] [ROOT]
  without --check: adds the line to the files that lack it
  with --check:    lists the files that lack it and fails when there are any
"""
import os
import sys

LINE = "SPDX-License-Identifier: MIT"

# The folders of the project's own sources; test data, seeds and generated
# files carry no comment syntax of their own.
FOLDERS = ["serialization", "encoding", "model", "interchange", "controls", "app", "tests", "bench", "fuzz",
           "scripts", "packaging", ".ci", "cmake"]
SKIP = {os.path.join("tests", "data"), os.path.join("fuzz", "corpus"), os.path.join("fuzz", "regressions")}


def comment_of(name):
    if name.endswith((".cpp", ".h", ".hpp", ".cc")):
        return "// "
    if name.endswith((".py", ".sh", ".cmake")) or name in ("CMakeLists.txt", "run"):
        return "# "
    return None


def sources(root):
    yield os.path.join(root, "CMakeLists.txt")
    for folder in FOLDERS:
        top = os.path.join(root, folder)
        for path, dirs, files in os.walk(top):
            rel = os.path.relpath(path, root)
            dirs[:] = sorted(d for d in dirs if os.path.join(rel, d) not in SKIP and not d.startswith("build"))
            for name in sorted(files):
                if comment_of(name) is not None:
                    yield os.path.join(path, name)


def has_line(text):
    return LINE in "\n".join(text.split("\n")[:5])


def with_line(text, comment):
    lines = text.split("\n")
    at = 1 if lines and lines[0].startswith("#!") else 0
    lines.insert(at, comment + LINE)
    return "\n".join(lines)


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    root = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    missing = []
    for path in sources(root):
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        if has_line(text):
            continue
        missing.append(os.path.relpath(path, root))
        if not check:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(with_line(text, comment_of(os.path.basename(path))))
    if check:
        for name in missing:
            print(f"{name}: no '{LINE}' line in its first lines")
        return 1 if missing else 0
    print(f"{len(missing)} files given the licence line")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
