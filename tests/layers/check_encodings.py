#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that the text encodings live in encoding/ alone.

Code that takes UTF-8 (or UTF-16) apart or puts it together, and tables of
Windows-1252, belong in encoding/; everything else calls it. Outside that
folder and the tests (which may hold oracles of their own), a C++ file is
named when its code, comments left aside,

- works on the bits of UTF-8 bytes: masks of lead and continuation bytes
  (`& 0xC0`, `& 0xE0`, ...), ranges of lead bytes (`>= 0xC2`, `< 0xF0`, ...),
  lead bytes put together (`0xE0 | ...`), six bits a byte (`<< 6` with
  `0x3F`), the last code point 0x10FFFF or the surrogates' bounds; or
- holds three or more of the characters that only Windows-1252's range
  0x80 to 0x9F gathers (‚ „ † ‡ ˆ ‰ ‹ › ˜ ™), in any spelling: 0x201A,
  \\u201A, U+201A, 8218, the character itself or its UTF-8 bytes \\xE2\\x80\\x9A.

Testing for ASCII (`>= 0x80`), a UUID's variant bits (`& 0x3F) | 0x80`), a
single byte value (`== 0xC2`) or typography (… – — “ ” € Š) is no encoding
work and passes.

Usage: check_encodings.py ROOT      check the tree at ROOT
       check_encodings.py --self-test
"""

import os
import re
import sys

from planted import expect_planted_faults

HOME = "encoding"
NOT_SCANNED = {HOME, "tests"}  # top-level folders
IGNORED = {".git", "build"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")

HEX = r"0x(?:{})\b"
UTF8_SIGNS = [
    ("masks the bits of a UTF-8 lead or continuation byte", re.compile(r"&\s*" + HEX.format("C0|E0|F0|F8"), re.I)),
    ("compares with the bounds of UTF-8 lead bytes",
     re.compile(r"(?<![<>])(?:<=?|>=?)(?![<>])\s*" + HEX.format("C2|DF|E0|EF|F0|F4|F5|F8"), re.I)),
    ("puts a UTF-8 lead byte together",
     re.compile(HEX.format("C0|E0|F0") + r"\s*\||\|\s*" + HEX.format("C0|E0|F0"), re.I)),
    ("takes six bits a byte, as UTF-8 does", re.compile(r"<<\s*6\b.*0x3F\b|0x3F\b.*<<\s*6\b", re.I)),
    ("checks against the last code point", re.compile(HEX.format("10FFFF"), re.I)),
    ("works with the bounds of the surrogates", re.compile(HEX.format("D800|DBFF|DFFF"), re.I)),
]

# Characters of Windows-1252's 0x80 to 0x9F that no other table of the
# program gathers: neither letters (case folding has Š, Œ, Ž) nor the
# typography of messages (… – — ‘ ’ “ ” •) nor the euro sign.
DISTINCTIVE = (0x201A, 0x201E, 0x2020, 0x2021, 0x02C6, 0x2030, 0x2039, 0x203A, 0x02DC, 0x2122)
TABLE_THRESHOLD = 3


def spellings(code):
    """Regular expressions for the ways C++ source can name one code point."""
    hex_digits = f"0*{code:X}"
    utf8 = "".join(rf"\\x{b:02x}" for b in chr(code).encode("utf-8"))
    return [
        rf"(?:0x|\\u|\\U|U\+|\\x\{{){hex_digits}\b",
        rf"(?<![\w.]){code}(?![\w.])",
        re.escape(chr(code)),
        utf8,
    ]


TABLE_SIGNS = {code: re.compile("|".join(spellings(code)), re.I) for code in DISTINCTIVE}


def without_comments(text):
    """The text with // and /* */ comments blanked (line breaks kept); string
    and character literals are kept as they are."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def check_text(relative, text):
    findings = []
    code = without_comments(text)
    for number, line in enumerate(code.split("\n"), 1):
        for what, sign in UTF8_SIGNS:
            if sign.search(line):
                findings.append(f"{relative}:{number}: {what}, which belongs in {HOME}/: {line.strip()}")
                break
    found = [code_point for code_point, sign in TABLE_SIGNS.items() if sign.search(code)]
    if len(found) >= TABLE_THRESHOLD:
        shown = " ".join(f"U+{code_point:04X}" for code_point in found)
        findings.append(f"{relative}: holds a Windows-1252 table ({shown}); it belongs in {HOME}/")
    return findings


def check(root):
    """The findings for the tree at root."""
    findings = []
    for here, dirs, files in os.walk(root):
        top = os.path.relpath(here, root).replace(os.sep, "/")
        dirs[:] = sorted(d for d in dirs if d not in IGNORED and not d.startswith(".")
                         and not (top == "." and d in NOT_SCANNED)
                         and not os.path.exists(os.path.join(here, d, "CMakeCache.txt")))
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(here, name)
            with open(path, encoding="utf-8", errors="replace") as source:
                text = source.read()
            findings += check_text(os.path.relpath(path, root).replace(os.sep, "/"), text)
    return findings


def self_test():
    """Plants copies of encoding work beside code that only looks alike."""
    files = {
        # Faults: a decoder, a cut, an encoder, a validator, three tables.
        "app/cli/shown.cpp": "    const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;\n"
                             "    for (k = 1; k < length; ++k) code = code << 6 | (s[i + k] & 0x3F);\n",
        "model/cut.cpp": "while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xc0) == 0x80) --cut;\n",
        "interchange/put.cpp": "out[0] = static_cast<char>(0xE0 | (code >> 12));\n",
        "app/files/valid.cpp": "/* strict */ if (cp > 0x10FFFF) return false;\n"
                               "if (u >= 0xD800 && u <= 0xDBFF) pair();\n",
        "app/gui/cp.cpp": "constexpr char16_t high[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026,\n"
                          "    0x2020, 0x2021, 0x02C6, 0x2030};\n",
        "controls/cp.h": 'const char* high = u8"€‚ƒ„…†‡";\n',
        "fuzz/cp.cpp": 'const char* quotes[] = {"\\xE2\\x80\\x9A", "\\xe2\\x80\\x9e", "\\xE2\\x84\\xA2"};\n',
        "bench/cp.cpp": "const int high[] = {8364, 129, 8218, 402, 8222, 8230, 8224, 8225};\n",
        # Alike, and no fault.
        "encoding/utf8.cpp": "if (lead >= 0xC2 && lead <= 0xDF) length = 2;\nreturn (b & 0xC0) == 0x80;\n",
        "encoding/single_byte.cpp": "constexpr char16_t high[] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E};\n",
        "tests/encoding/t.cpp": "for (char32_t c = 0; c <= 0x10FFFF; ++c) {}\n",
        "model/uid.cpp": "bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);\n",
        "app/cli/terminal.cpp": "if (c == 0xC2 && next >= 0x80 && next <= 0x9F) escape();\n"
                                "if (b >= 0x80) return false;\n",
        "app/cli/fold.cpp": "{0x0152, 0x0153}, {0x0160, 0x0161}, {0x0178, 0x00FF}, {0x017D, 0x017E},\n"
                            "{0x0192, 0x0191},\n",
        "app/gui/texts.cpp": 'tr("Loading\\u2026 \\u2013 \\u2014 \\u201Cquoted\\u201D");\n'
                             'tr("\\u2018a\\u2019 \\u20AC 5 \\u2022");\n',
        "app/document/note.cpp": "// 0x82 is \\u201A, 0x84 U+201E, 0x89 \\u2030 (‰)\n"
                                 "/* also ‹ › ™\n  and 0xC0 | x */\n"
                                 "int x = 1;  // (b & 0xC0) == 0x80\n",
        "build/x/CMakeCache.txt": "",
        "build/x/moc.cpp": "x = (b & 0xC0) == 0x80;\n",
    }
    expected = [
        "app/cli/shown.cpp:1: compares with the bounds of UTF-8 lead bytes, which belongs in encoding/: "
        "const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;",
        "app/cli/shown.cpp:2: takes six bits a byte, as UTF-8 does, which belongs in encoding/: "
        "for (k = 1; k < length; ++k) code = code << 6 | (s[i + k] & 0x3F);",
        "app/files/valid.cpp:1: checks against the last code point, which belongs in encoding/: "
        "if (cp > 0x10FFFF) return false;",
        "app/files/valid.cpp:2: works with the bounds of the surrogates, which belongs in encoding/: "
        "if (u >= 0xD800 && u <= 0xDBFF) pair();",
        "app/gui/cp.cpp: holds a Windows-1252 table (U+201A U+201E U+2020 U+2021 U+02C6 U+2030); it belongs "
        "in encoding/",
        "bench/cp.cpp: holds a Windows-1252 table (U+201A U+201E U+2020 U+2021); it belongs in encoding/",
        "controls/cp.h: holds a Windows-1252 table (U+201A U+201E U+2020 U+2021); it belongs in encoding/",
        "fuzz/cp.cpp: holds a Windows-1252 table (U+201A U+201E U+2122); it belongs in encoding/",
        "interchange/put.cpp:1: puts a UTF-8 lead byte together, which belongs in encoding/: "
        "out[0] = static_cast<char>(0xE0 | (code >> 12));",
        "model/cut.cpp:1: masks the bits of a UTF-8 lead or continuation byte, which belongs in encoding/: "
        "while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xc0) == 0x80) --cut;",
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
        print(f"{len(findings)} place(s) of encoding work outside {HOME}/")
        return 1
    print(f"no UTF-8 work and no Windows-1252 table outside {HOME}/ and the tests")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
