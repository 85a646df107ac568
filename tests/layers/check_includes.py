#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the direction of every #include in the tree.

The layers depend one way: serialization and encoding <- model <- interchange
<- files <- storage and sync; storage <- document <- gui and cli, which also
use sync; the controls stand on Qt alone; serialization, encoding, model and
interchange use only the standard library. A file that includes a layer above
its own, or a system header its folder may not use, is named with its line.

Usage: check_includes.py ROOT      check the tree at ROOT
       check_includes.py --self-test
"""

import os
import re
import sys
from dataclasses import dataclass

from planted import expect_planted_faults

# Kinds of system header (#include <...>).
STD = "the C++ standard library and the C library (POSIX, glibc)"
QT = "Qt"
X11 = "X11"
GTEST = "GoogleTest"
BENCHMARK = "Google Benchmark"
ANY = "any library"


@dataclass(frozen=True)
class Rule:
    folders: tuple  # project folders it may include besides its own
    system: tuple  # kinds of system header it may include


LOWER_LAYERS = ("serialization", "encoding", "model", "interchange")
FILES = LOWER_LAYERS + ("app/files",)
DOCUMENT = FILES + ("app/storage", "app/document")
PROGRAMS = DOCUMENT + ("app/sync",)  # what the command-line tool and the desktop program stand on
SUPPORT = ("tests/support",)  # helpers every test may use

# What the files of each folder may include. A folder always includes its own
# headers, and its subfolders belong to it. To add a folder, add its row.
RULES = {
    "serialization": Rule((), (STD,)),
    "encoding": Rule((), (STD,)),
    "model": Rule(("serialization", "encoding"), (STD,)),
    "interchange": Rule(("serialization", "encoding", "model"), (STD,)),
    "controls": Rule((), (STD, QT)),
    "app/files": Rule(LOWER_LAYERS, (STD, QT)),
    "app/storage": Rule(FILES, (STD, QT)),
    "app/sync": Rule(FILES, (STD, QT)),
    "app/document": Rule(FILES + ("app/storage",), (STD, QT)),
    "app/cli": Rule(PROGRAMS, (STD, QT)),
    "app/gui": Rule(PROGRAMS + ("controls",), (STD, QT, X11)),
    "tests/serialization": Rule(("serialization",) + SUPPORT, (STD, GTEST)),
    "tests/encoding": Rule(("encoding",) + SUPPORT, (STD, GTEST)),
    "tests/model": Rule(("serialization", "encoding", "model") + SUPPORT, (STD, GTEST)),
    "tests/interchange": Rule(LOWER_LAYERS + ("bench/gen",) + SUPPORT, (STD, GTEST)),
    "tests/hostile": Rule(("serialization", "encoding", "model", "bench/gen") + SUPPORT, (STD, GTEST)),
    "tests/fuzz_replay": Rule(SUPPORT, (STD,)),
    "tests/document": Rule(DOCUMENT + SUPPORT, (STD, QT, GTEST)),
    "tests/cli": Rule(SUPPORT, (STD, QT, GTEST)),
    "tests/cli_commands": Rule(PROGRAMS + ("app/cli", "bench/gen") + SUPPORT, (STD, QT, GTEST)),
    "tests/controls": Rule(("controls",) + SUPPORT, (STD, QT)),
    "tests/gui": Rule(PROGRAMS + ("controls", "app/gui", "bench/gen", "tests/sync") + SUPPORT, (STD, QT, BENCHMARK)),
    "tests/sync": Rule(PROGRAMS + SUPPORT, (STD, QT, GTEST)),
    "tests/support": Rule(("serialization",), (STD, QT, GTEST)),
    "fuzz": Rule(DOCUMENT + SUPPORT, (STD, QT)),
    "bench": Rule(DOCUMENT, (ANY,)),
}

# Never scanned: build trees are recognised by their CMakeCache.txt as well.
IGNORED = {".git", "build"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")

STANDARD_HEADERS = set(
    """algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
    condition_variable coroutine deque exception execution expected filesystem format forward_list fstream
    functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale
    map memory memory_resource mutex new numbers numeric optional ostream print queue random ranges ratio
    regex scoped_allocator semaphore set shared_mutex source_location span spanstream sstream stack
    stacktrace stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
    type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg cstddef
    cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
    assert.h ctype.h errno.h fenv.h float.h inttypes.h limits.h locale.h math.h setjmp.h signal.h
    stdarg.h stddef.h stdint.h stdio.h stdlib.h string.h time.h uchar.h wchar.h wctype.h
    dirent.h fcntl.h grp.h malloc.h poll.h pthread.h pwd.h strings.h unistd.h""".split()
)
POSIX_PREFIXES = ("sys/", "arpa/", "netinet/")


def system_kind(header):
    """The kind of a system header, or None when it is unknown."""
    if header in STANDARD_HEADERS or header.startswith(POSIX_PREFIXES):
        return STD
    if re.fullmatch(r"[a-z0-9]*intrin\.h", header):  # compiler intrinsics
        return STD
    if re.match(r"Q[A-Za-z]+$|Qt[A-Za-z]*/|q[a-z0-9_]+\.h$", header):
        return QT
    if header.startswith("X11/"):
        return X11
    if header.startswith(("gtest/", "gmock/")):
        return GTEST
    if header.startswith("benchmark/"):
        return BENCHMARK
    return None


INCLUDE = re.compile(r'\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>|(.*))')


def folder_of(path, folders):
    """The longest folder of `folders` that holds `path`, or None."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def project_folders(root):
    """Every folder of the tree that holds C++ files, relative to root."""
    found = set()
    for here, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in IGNORED and not d.startswith(".")
                         and not os.path.exists(os.path.join(here, d, "CMakeCache.txt")))
        if any(f.endswith(SOURCE_SUFFIXES) for f in files):
            found.add(os.path.relpath(here, root).replace(os.sep, "/"))
    return found


def check_line(root, folder, rule, text):
    """What is wrong with one #include line of a file in `folder`, or None."""
    match = INCLUDE.match(text)
    quoted, angled, other = match.groups()
    if other is not None:
        return "an #include the check cannot read: " + other.strip()
    if angled is not None:
        kind = system_kind(angled)
        if ANY in rule.system or kind in rule.system:
            return None
        allowed = ", ".join(rule.system) or "no system headers"
        what = kind or "a library this check does not know"
        return f"includes <{angled}> ({what}); {folder} may use {allowed}"
    if quoted.endswith(".moc") and "/" not in quoted:
        return None  # moc's output for the file itself
    if not os.path.isfile(os.path.join(root, quoted)):
        return f'includes "{quoted}", which is not a file named from the project root'
    if any(quoted.startswith(allowed + "/") for allowed in (folder,) + rule.folders):
        return None
    target = folder_of(quoted, RULES) or quoted.rsplit("/", 1)[0]
    allowed = ", ".join(rule.folders) or "nothing else of the project"
    return f'includes "{quoted}" ({target}); {folder} may include {allowed}'


def check(root, counts=None):
    """The findings for the tree at root, as lines "file:line: text"."""
    findings = []
    counts = counts if counts is not None else {}
    present = project_folders(root)
    for folder in sorted(present):
        if folder_of(folder, RULES) is None:
            findings.append(f"{folder}/: no rule says what this folder may include; add it to RULES in "
                            "tests/layers/check_includes.py")
    for folder, rule in sorted(RULES.items()):
        base = os.path.join(root, folder)
        if not os.path.isdir(base):
            continue
        for here, dirs, files in os.walk(base):
            dirs[:] = sorted(d for d in dirs if d not in IGNORED and not d.startswith("."))
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(here, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                if folder_of(relative, RULES) != folder:
                    continue  # a subfolder with a rule of its own
                counts[folder] = counts.get(folder, 0) + 1
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, text in enumerate(source, 1):
                        if not INCLUDE.match(text):
                            continue
                        problem = check_line(root, folder, rule, text)
                        if problem:
                            findings.append(f"{relative}:{number}: {problem}")
    return findings


def self_test():
    """Plants one fault of each kind in a small tree and expects exactly those."""
    files = {
        "serialization/a.h": '#include <string>\n#include "serialization/b.h"\n',
        "serialization/b.h": "#include <QString>\n",
        "model/m.cpp": '#include "model/m.h"\n#include "serialization/a.h"\n\n#include "app/document/d.h"\n',
        "model/m.h": "#include <emmintrin.h>\n#include <sys/stat.h>\n#include <boost/any.hpp>\n",
        "controls/c.cpp": '#include <QWidget>\n#include "model/m.h"\n',
        "app/document/d.h": '#include <QObject>\n#include "model/m.h"\n#include "app/gui/g.h"\n',
        "app/files/f.h": '#include "interchange/i.h"\n#include "app/document/d.h"\n',
        "app/storage/s.h": '#include "app/files/f.h"\n#include "app/sync/y.h"\n',
        "app/sync/y.h": '#include "app/files/f.h"\n',
        "interchange/i.h": '#include "encoding/e.h"\n',
        "encoding/e.h": '#include <string_view>\n#include "model/m.h"\n',
        "app/gui/g.h": '#include "controls/c.h"\n#include "g.h"\n',
        "controls/c.h": "",
        "tools/t.cpp": "#include <vector>\n",
        "build/x/CMakeCache.txt": "",
        "build/x/moc.cpp": '#include "app/gui/g.h"\n',
    }
    expected = [
        "tools/: no rule says what this folder may include; add it to RULES in tests/layers/check_includes.py",
        "app/document/d.h:3: includes \"app/gui/g.h\" (app/gui); app/document may include serialization, "
        "encoding, model, interchange, app/files, app/storage",
        'app/files/f.h:2: includes "app/document/d.h" (app/document); app/files may include serialization, '
        "encoding, model, interchange",
        'app/gui/g.h:2: includes "g.h", which is not a file named from the project root',
        'app/storage/s.h:2: includes "app/sync/y.h" (app/sync); app/storage may include serialization, '
        "encoding, model, interchange, app/files",
        'controls/c.cpp:2: includes "model/m.h" (model); controls may include nothing else of the project',
        'encoding/e.h:2: includes "model/m.h" (model); encoding may include nothing else of the project',
        'model/m.cpp:4: includes "app/document/d.h" (app/document); model may include serialization, encoding',
        f"model/m.h:3: includes <boost/any.hpp> (a library this check does not know); model may use {STD}",
        f"serialization/b.h:1: includes <QString> (Qt); serialization may use {STD}",
    ]
    return expect_planted_faults(files, expected, check)


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        return 2
    counts = {}
    findings = check(argv[1], counts)
    for line in findings:
        print(line)
    if findings:
        print(f"{len(findings)} include(s) against the layers")
        return 1
    print(f"every include of {sum(counts.values())} files in {len(counts)} folders follows the layers")
    absent = sorted(set(RULES) - set(counts))
    if absent:
        print("no files yet in: " + ", ".join(absent))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
