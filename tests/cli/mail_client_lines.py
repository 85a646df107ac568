#!/usr/bin/python3
"""Runs the lines of the documentation for mutt and aerc as those programs run them, on
a book of its own, and checks that each answers its query in the form the
program reads.

mutt runs query_command through sh -c, which expands ~ with HOME. aerc 0.14
(Debian 12) replaces %s, splits the line into words as a shell would, and
runs them without a shell: neither ~ nor $HOME is expanded, so the book's
argument must be a whole path. The documented path stands for the user's own;
the test puts the book at that path below a folder of its own. Later aerc
versions run the line through sh -c, which the test does as well.

Usage: mail_client_lines.py ORV PAGE WORK_DIR
"""

import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys


def readme_line(readme, pattern):
    lines = [line.strip() for line in readme.splitlines() if re.match(pattern, line.strip())]
    if len(lines) != 1:
        sys.exit(f"mail_client_lines.py: the page has {len(lines)} lines matching {pattern!r}")
    return lines[0]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    orv, readme, work = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    shutil.rmtree(work, ignore_errors=True)
    home = work / "home"
    home.mkdir(parents=True)
    env = {"HOME": str(home), "PATH": f"{orv.parent}:/usr/bin:/bin", "LC_ALL": "C.UTF-8"}
    problems = []

    def expect(what, seen, wanted):
        if seen != wanted:
            problems.append(f"{what}: seen {seen!r}, wanted {wanted!r}")

    def run(args, book):
        # A fresh book for each run: Ann with two addresses, Bob.
        book.parent.mkdir(parents=True, exist_ok=True)
        book.unlink(missing_ok=True)
        for first, last, address in (("Ann", "Lee", "ann@example.org"), ("Bob", "Roe", "bob@example.org")):
            subprocess.run([str(orv), "add-contact", str(book), first, last, address], env=env, check=True,
                           capture_output=True)
        subprocess.run([str(orv), "edit", str(book), "1", "--add-email", "work:ann@firm.example"], env=env,
                       check=True, capture_output=True)
        return subprocess.run(args, env=env, capture_output=True, text=True, timeout=60)

    text = readme.read_text(encoding="utf-8")
    query = "ann"
    ann = ["ann@example.org\tAnn Lee\t", "ann@firm.example\tAnn Lee\twork"]

    # mutt: query_command = "orv email --parsable ~/contacts.xml '%s'"
    mutt = readme_line(text, r'^set query_command = ')
    command = shlex.split(mutt.split("=", 1)[1])[0].replace("%s", query)
    done = run(["sh", "-c", command], home / "contacts.xml")
    expect("mutt's query_command", (done.returncode, done.stdout.splitlines()), (0, ["2 addresses found"] + ann))

    # aerc 0.14: the words of the line, %s replaced, run without a shell.
    aerc = readme_line(text, r'^address-book-cmd = ')
    words = shlex.split(aerc.split("=", 1)[1].replace("%s", query))
    books = [word for word in words if word.endswith(".xml")]
    expect("aerc's line names one book", len(books), 1)
    if books:
        book = books[0]
        expect("the book as aerc passes it is a whole path", os.path.isabs(book) and "~" not in book
               and "$" not in book, True)
        placed = work / "root" / book.lstrip("/")
        words = [str(placed) if word == book else word for word in words]
        expect("aerc's command is orv", shutil.which(words[0], path=env["PATH"]), str(orv))
        done = run(words, placed)
        expect("aerc's address-book-cmd, run without a shell", (done.returncode, done.stdout.splitlines()), (0, ann))
        done = run(["sh", "-c", " ".join(shlex.quote(word) for word in words)], placed)
        expect("aerc's address-book-cmd, run through sh -c", (done.returncode, done.stdout.splitlines()), (0, ann))

    for problem in problems:
        print(problem)
    print(f"the documented mail client lines: {len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
