#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the lines of the documentation for mutt and aerc as those programs run them, on
a book of its own, and checks that each answers its query in the form the
program reads, or adds the sender of a message piped to it.

mutt runs query_command, and the command of a macro's <pipe-message>, through
sh -c, which expands ~ with HOME. aerc 0.14 (Debian 12) replaces %s, splits
the line into words as a shell would, and runs them without a shell (so does
its :pipe): neither ~ nor $HOME is expanded, so the book's argument must be a
whole path. The documented path stands for the user's own; the test puts the
book at that path below a folder of its own. Later aerc versions run the
line through sh -c, which the test does as well.

Usage: mail_client_lines.py ORV PAGE WORK_DIR [README]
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
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    orv, readme, work = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    front_page = pathlib.Path(sys.argv[4]).read_text(encoding="utf-8") if len(sys.argv) == 5 else None
    shutil.rmtree(work, ignore_errors=True)
    home = work / "home"
    home.mkdir(parents=True)
    env = {"HOME": str(home), "PATH": f"{orv.parent}:/usr/bin:/bin", "LC_ALL": "C.UTF-8"}
    problems = []

    def expect(what, seen, wanted):
        if seen != wanted:
            problems.append(f"{what}: seen {seen!r}, wanted {wanted!r}")

    def run(args, book, message=None, fresh=True):
        # A fresh book for each run unless told: Ann with two addresses, Bob.
        if fresh:
            book.parent.mkdir(parents=True, exist_ok=True)
            book.unlink(missing_ok=True)
            for first, last, address in (("Ann", "Lee", "ann@example.org"), ("Bob", "Roe", "bob@example.org")):
                subprocess.run([str(orv), "add-contact", str(book), first, last, address], env=env, check=True,
                               capture_output=True)
            subprocess.run([str(orv), "edit", str(book), "1", "--add-email", "work:ann@firm.example"], env=env,
                           check=True, capture_output=True)
        return subprocess.run(args, env=env, capture_output=True, text=True, timeout=60,
                              input=message if message is not None else "")

    # A message as a mail client pipes it: Carl writes to Ann.
    message = ("From: =?UTF-8?Q?Carl_B=C3=A9rg?= <carl@example.org>\nTo: Ann Lee <ann@example.org>\n"
               "Subject: Hello\nMIME-Version: 1.0\n\nHello Ann\n")
    added = ["Added Carl Bérg <carl@example.org> as contact 3"]

    def expect_sender_added(what, args, book):
        done = run(args, book, message)
        expect(what, (done.returncode, done.stdout.splitlines(), done.stderr), (0, added, ""))
        found = subprocess.run([str(orv), "email", "--parsable", str(book), "carl"], env=env, capture_output=True,
                               text=True)
        expect(what + ": the book then", found.stdout.splitlines(),
               ["1 address found", "carl@example.org\tCarl Bérg\t"])
        again = run(args, book, message, fresh=False)
        expect(what + ", once more", (again.returncode, again.stdout.splitlines()),
               (0, ["carl@example.org is already in the book (Carl Bérg, id 3)"]))

    def whole_path_words(what, words):
        # The words of an aerc command with its book placed below the work folder.
        books = [word for word in words if word.endswith(".xml")]
        expect(what + " names one book", len(books), 1)
        if not books:
            return None, None
        book = books[0]
        expect(what + ": the book is a whole path", os.path.isabs(book) and "~" not in book and "$" not in book,
               True)
        placed = work / "root" / book.lstrip("/")
        return [str(placed) if word == book else word for word in words], placed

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

    # mutt: macro index,pager A "<pipe-message>orv add-email ~/contacts.xml<return>"
    macro = readme_line(text, r'^macro index,pager ')
    piped = re.search(r'<pipe-message>(.*?)<return>', macro)
    expect("mutt's macro pipes the message", piped is not None, True)
    if piped:
        expect_sender_added("mutt's macro, run through sh -c", ["sh", "-c", piped.group(1)], home / "contacts.xml")

    # aerc: ":pipe -m orv add-email /home/alice/contacts.xml", typed or bound to a key.
    typed = readme_line(text, r'^:pipe ')
    bound = readme_line(text, r'^\S+ = :pipe ')
    expect("aerc's binding ends with <Enter>", bound.endswith("<Enter>"), True)
    expect("aerc's binding runs the command", bound.split(" = ", 1)[1].removesuffix("<Enter>"), typed)
    words = [word for word in shlex.split(typed)[1:] if not word.startswith("-")]
    words, placed = whole_path_words("aerc's :pipe", words)
    if words:
        expect("aerc's :pipe runs orv", shutil.which(words[0], path=env["PATH"]), str(orv))
        expect_sender_added("aerc's :pipe, run without a shell", words, placed)
        expect_sender_added("aerc's :pipe, run through sh -c", ["sh", "-c", " ".join(shlex.quote(w) for w in words)],
                            placed)

    # The front page gives mutt's lines as the page does.
    if front_page is not None:
        for pattern in (r'^set query_command = ', r'^macro index,pager '):
            expect(f"the README's line {pattern!r}", readme_line(front_page, pattern), readme_line(text, pattern))
        expect("the README names aerc's :pipe as the page does", f"`{typed}`" in front_page, True)

    for problem in problems:
        print(problem)
    print(f"the documented mail client lines: {len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
