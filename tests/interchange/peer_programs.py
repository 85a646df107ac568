# SPDX-License-Identifier: MIT
"""orv, khard and khal as a user runs them, each in a folder of its own, for
check_with_peers.py: orv makes and changes a book and exports it, and the
peers read what it wrote."""

import os
import pathlib
import shutil
import subprocess

import vobject
from ruamel.yaml import YAML


def split_cards(text):
    """The cards of a vCard text, each with its own END line."""
    cards, current = [], []
    for line in text.splitlines(keepends=True):
        current.append(line)
        if line.strip().upper() == "END:VCARD":
            cards.append("".join(current))
            current = []
    return cards


def uid_of(card):
    return vobject.readOne(card, transform=False).uid.value


class Programs:
    def __init__(self, orv, work):
        self.orv_binary = orv
        self.work = pathlib.Path(work)
        shutil.rmtree(self.work, ignore_errors=True)
        home = self.work / "home"
        for folder in (home, self.work / "data", self.work / "config"):
            folder.mkdir(parents=True)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(home),
            "XDG_DATA_HOME": str(self.work / "data"),
            "XDG_CONFIG_HOME": str(self.work / "config"),
            "XDG_CACHE_HOME": str(self.work / "cache"),
            "LC_ALL": "C.UTF-8",
            "TZ": "UTC",
        }
        self.folders = 0

    def folder(self, name):
        """A new empty folder under the work folder."""
        self.folders += 1
        path = self.work / f"{self.folders:02}-{name}"
        path.mkdir()
        return path

    def run(self, args, input_text=None):
        done = subprocess.run(args, env=self.env, cwd=self.work, input=input_text, capture_output=True,
                              text=True, timeout=60)
        return done

    def orv(self, *args):
        """orv's standard output; a failure raises with its message."""
        done = self.run([self.orv_binary, *map(str, args)])
        if done.returncode != 0:
            raise RuntimeError(f"orv {' '.join(map(str, args))} failed ({done.returncode}): {done.stderr}")
        return done.stdout

    def khard(self, cards):
        """khard reading the cards from a vdir of their own."""
        return Khard(self, cards)

    def khal(self, vcards=(), calendar=None):
        """khal with the cards as a birthday calendar and the iCalendar text imported."""
        return Khal(self, vcards, calendar)


class Khard:
    def __init__(self, programs, cards):
        self.programs = programs
        root = programs.folder("khard")
        book = root / "book"
        book.mkdir()
        for card in cards:
            (book / f"{uid_of(card)}.vcf").write_text(card, encoding="utf-8", newline="")
        self.config = root / "khard.conf"
        self.config.write_text(f"[addressbooks]\n[[book]]\npath = {book}\n\n"
                               "[general]\neditor = /bin/false\nmerge_editor = /bin/false\n", encoding="utf-8")

    def run(self, *args):
        done = self.programs.run(["khard", "-c", str(self.config), *args])
        if done.returncode != 0:
            raise RuntimeError(f"khard {' '.join(args)} failed: {done.stderr}")
        return done.stdout

    def contact(self, uid):
        """What `khard show --format yaml` shows of the card, as a dictionary."""
        return YAML(typ="safe").load(self.run("show", "--format", "yaml", f"uid:{uid}"))

    def birthdays(self):
        """DATE -> name, as `khard birthdays --parsable` gives them (1900 for no year)."""
        lines = self.run("birthdays", "--parsable").splitlines()
        return dict(line.split("\t")[:2] for line in lines if line)

    def emails(self, query):
        """(address, name, kind) of `khard email --parsable`."""
        lines = self.run("email", "--parsable", "--remove-first-line", query).splitlines()
        return [tuple(line.split("\t")) for line in lines if line]


class Khal:
    def __init__(self, programs, vcards, calendar):
        self.programs = programs
        root = programs.folder("khal")
        cards, events = root / "cards", root / "events"
        cards.mkdir()
        events.mkdir()
        for card in vcards:
            (cards / f"{uid_of(card)}.vcf").write_text(card, encoding="utf-8", newline="")
        self.config = root / "khal.conf"
        self.config.write_text(
            f"[calendars]\n[[events]]\npath = {events}\ntype = calendar\n[[cards]]\npath = {cards}\n"
            "type = birthdays\n[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
            "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
            "longdatetimeformat = %Y-%m-%d %H:%M\n[default]\ndefault_calendar = events\n", encoding="utf-8")
        self.warnings = ""
        if calendar is not None:
            path = root / "import.ics"
            path.write_text(calendar, encoding="utf-8", newline="")
            done = self.programs.run(["khal", "-c", str(self.config), "import", "--batch", "-a", "events",
                                      str(path)])
            if done.returncode != 0:
                raise RuntimeError(f"khal import failed: {done.stderr}")
            self.warnings += done.stderr

    def days(self, start, days):
        """The events khal lists from START (YYYY-MM-DD) on, as "DATE TITLE" lines."""
        done = self.programs.run(["khal", "-c", str(self.config), "list", "--format", "{start-date} {title}",
                                  "--day-format", "", start, f"{days}d"])
        if done.returncode != 0:
            raise RuntimeError(f"khal list failed: {done.stderr}")
        self.warnings += done.stderr
        return [line for line in done.stdout.splitlines() if line.strip()]
