#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads every vCard and iCalendar file that interchange_peer_samples wrote
with Debian's python3-vobject and python3-icalendar, and compares what they
see with the fields the contacts hold (the JSON beside each file).

With --programs it runs orv as a user does instead: it imports cards of the
corpus, changes them with orv's commands, exports them, and checks what
vobject, khard, khal and Python's e-mail address parser make of the result,
case by case (CASES below).

Usage: check_with_peers.py SAMPLES_DIR
       check_with_peers.py --programs ORV CORPUS_DIR WORK_DIR
"""

import base64
import datetime
import email.utils
import io
import json
import pathlib
import re
import sys
import traceback
import urllib.parse

try:
    import icalendar
    import vobject
    from peer_programs import Programs, split_cards, uid_of
except ImportError as error:
    sys.exit(f"check_with_peers.py: {error}; install python3-vobject, python3-icalendar and khard")


# The names an anniversary goes by; which one a card gets is checked case
# by case below (CASES).
ANNIVERSARIES = ("ANNIVERSARY", "X-ANNIVERSARY", "X-EVOLUTION-ANNIVERSARY", "X-MS-ANNIVERSARY")


def decode_caret(text):
    """RFC 6868, which vobject 0.9.6 predates."""
    out, i = [], 0
    while i < len(text):
        if text[i] == "^" and i + 1 < len(text) and text[i + 1] in "n'^":
            out.append({"n": "\n", "'": '"', "^": "^"}[text[i + 1]])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def text_of(value):
    return ",".join(value) if isinstance(value, list) else value


class Checker:
    def __init__(self):
        self.problems = []
        self.cards = 0
        self.events = 0

    def expect(self, where, what, seen, wanted):
        if seen != wanted:
            self.problems.append(f"{where}: {what}: the reader sees {seen!r}, the contact holds {wanted!r}")

    def typed(self, where, line, wanted, labels):
        self.expect(where, "value", line.value if not hasattr(line.value, "street") else None, wanted.get("value"))

    def kind(self, where, line, wanted, labels, envelopes=None):
        params = {name.upper(): [decode_caret(v) for v in values] for name, values in line.params.items()}
        if envelopes is not None and "LABEL" in wanted["parameters"]:
            # 3.0 has no LABEL parameter: a LABEL property of the same group
            # or types holds it.
            self.expect(where, "parameter LABEL", params.get("LABEL"), None)
            group = (line.group or "").lower()
            types = sorted(t.lower() for t in line.params.get("TYPE", []))
            seen = [l.value for l in envelopes
                    if (l.group or "").lower() == group and sorted(t.lower() for t in l.params.get("TYPE", [])) == types]
            self.expect(where, "LABEL property", seen[:1], wanted["parameters"]["LABEL"])
            wanted = {**wanted, "parameters": {k: v for k, v in wanted["parameters"].items() if k != "LABEL"}}
        types = [t.lower() if t.isascii() and t.replace("-", "").isalnum() else t for t in params.pop("TYPE", [])]
        self.expect(where, "TYPE", types, wanted["types"])
        label = labels.get(line.group.lower()) if line.group else None
        self.expect(where, "label", label, wanted["label"])
        for name, values in wanted["parameters"].items():
            self.expect(where, f"parameter {name}", params.get(name), values)

    def card(self, where, card, wanted):
        self.cards += 1
        lines = list(card.getChildren())
        labels = {l.group.lower(): l.value for l in lines if l.name == "X-ABLABEL" and l.group}
        self.expect(where, "UID", card.uid.value, wanted["uid"])
        self.expect(where, "FN", card.fn.value, wanted["fn"])
        # 4.0 requires no N, and a name without parts has none.
        if "n" in card.contents:
            self.expect(where, "N family", text_of(card.n.value.family), wanted["family"])
            self.expect(where, "N given", text_of(card.n.value.given), wanted["given"])
        else:
            self.expect(where, "N", (card.version.value, wanted["family"], wanted["given"]), ("4.0", "", ""))
        emails = [l for l in lines if l.name == "EMAIL"]
        self.expect(where, "e-mail addresses", [l.value for l in emails], [e["value"] for e in wanted["emails"]])
        for i, (line, e) in enumerate(zip(emails, wanted["emails"])):
            self.kind(f"{where} e-mail {i}", line, e, labels)
        phones = [l for l in lines if l.name == "TEL"]
        self.expect(where, "phones", [l.value for l in phones], [p["value"] for p in wanted["phones"]])
        for i, (line, p) in enumerate(zip(phones, wanted["phones"])):
            self.kind(f"{where} phone {i}", line, p, labels)
        addresses = [l for l in lines if l.name == "ADR"]
        seen = [[text_of(getattr(l.value, part)) for part in
                 ("box", "extended", "street", "city", "region", "code", "country")] for l in addresses]
        self.expect(where, "addresses", seen, [a["parts"] for a in wanted["addresses"] if any(a["parts"])])
        envelopes = [l for l in lines if l.name == "LABEL"] if card.version.value == "3.0" else None
        for i, (line, a) in enumerate(zip(addresses, [a for a in wanted["addresses"] if any(a["parts"])])):
            self.kind(f"{where} address {i}", line, a, labels, envelopes)
        seen_events = []
        for line in lines:
            is_date = line.params.get("VALUE", ["date"])[0].lower() != "text"
            if line.name == "BDAY" and is_date:
                seen_events.append({"property": "BDAY", "date": self.date(where, line), **self.ours(line)})
            elif line.name in ANNIVERSARIES and is_date:
                seen_events.append({"property": "ANNIVERSARY", "date": self.date(where, line), **self.ours(line)})
            elif line.name == "X-ORV-EVENT":
                seen_events.append({"property": "X-ORV-EVENT", "value": line.value})
        # vobject groups a card's lines by name: compare the events of each
        # property in their order.
        for name in ("BDAY", "ANNIVERSARY", "X-ORV-EVENT"):
            self.expect(where, f"{name} events", [e for e in seen_events if e["property"] == name],
                        [e for e in wanted["events"] if e["property"] == name])
        notes = [l.value for l in lines if l.name == "NOTE"]
        self.expect(where, "note", notes[0] if notes else "", wanted["note"])
        present = [((l.group or "").lower(), l.name) for l in lines]
        for group, name in wanted["kept"]:
            if name == "PROFILE":
                continue  # vobject takes PROFILE:VCARD for the card's own and shows no line
            if (group.lower(), name) in present:
                present.remove((group.lower(), name))
            else:
                self.problems.append(f"{where}: the kept property {group + '.' if group else ''}{name} is missing")

    def ours(self, line):
        """The time, kind and details our parameters give a dated event."""
        def one(name):
            values = line.params.get(name)
            return decode_caret(",".join(values)) if values is not None else None
        return {"time": self.time(line), "kind": one("X-ORV-KIND"), "details": one("X-ORV-DETAILS")}

    def time(self, line):
        """The time of day of the value, as hhmm or hhmmss; None at midnight."""
        clock = re.split("[Z+-]", line.value.partition("T")[2])[0].replace(":", "")
        if clock in ("", "000000"):
            return None
        return clock[:4] if clock[4:] == "00" else clock

    def date(self, where, line):
        text = line.value.partition("T")[0]
        omitted = line.params.get("X-APPLE-OMIT-YEAR")
        if text.startswith("--"):
            digits = text[2:].replace("-", "")
            return {"year": None, "month": int(digits[0:2]), "day": int(digits[2:4])}
        digits = text.replace("-", "")
        year = int(digits[0:4])
        if omitted and int(omitted[0]) == year:
            year = None
        return {"year": year, "month": int(digits[4:6]), "day": int(digits[6:8])}

    def calendar(self, where, text, wanted):
        calendar = icalendar.Calendar.from_ical(text)
        self.expect(where, "VERSION", str(calendar.get("VERSION")), "2.0")
        events = list(calendar.walk("VEVENT"))
        self.expect(where, "events", len(events), len(wanted))
        for i, (event, w) in enumerate(zip(events, wanted)):
            self.events += 1
            at = f"{where} event {i}"
            self.expect(at, "UID", str(event["UID"]), w["uid"])
            self.expect(at, "SUMMARY", str(event["SUMMARY"]), w["summary"])
            self.expect(at, "DESCRIPTION", str(event.get("DESCRIPTION", "")), w["description"])
            self.expect(at, "DTSTAMP", event["DTSTAMP"].dt,
                        datetime.datetime(2024, 5, 6, 7, 8, 9, tzinfo=datetime.timezone.utc))
            start = event["DTSTART"].dt
            if w["yearly"]:
                self.expect(at, "DTSTART", (type(start), start), (datetime.date, datetime.date(*w["start"])))
                rule = event.get("RRULE")
                self.expect(at, "RRULE FREQ", rule and rule.get("FREQ"), ["YEARLY"])
                if w["start"][1:] == [2, 29]:
                    self.expect(at, "RRULE BYMONTHDAY", rule.get("BYMONTHDAY"), [-1])
            else:
                self.expect(at, "DTSTART", start, datetime.datetime(*w["start"]))
                self.expect(at, "DTSTART floating", start.tzinfo, None)
                self.expect(at, "RRULE", event.get("RRULE"), None)
            self.expect(at, "DTEND", event.get("DTEND"), None)


# --- orv's commands, then the peers ----------------------------------------

def cards_by_name(text, transform=True):
    """FN -> card, as vobject reads the text."""
    return {card.fn.value: card for card in vobject.readComponents(text, transform=transform)}


class Session:
    """One case: orv's books in the work folder, and what the peers saw."""

    def __init__(self, programs, corpus, checker, case):
        self.programs = programs
        self.corpus = pathlib.Path(corpus)
        self.checker = checker
        self.case = case

    def expect(self, what, seen, wanted):
        if seen != wanted:
            self.checker.problems.append(f"{self.case}: {what}: seen {seen!r}, wanted {wanted!r}")

    def book(self, *corpus_files):
        """A new book with the contacts of these corpus files."""
        path = self.programs.folder("book") / "book.xml"
        self.programs.orv("import", path, *(self.corpus / name for name in corpus_files))
        return path

    def export(self, book, version):
        """The book as vCard 3.0 or 4.0, or its events as iCalendar ("ics")."""
        if version == "ics":
            return self.programs.orv("export", "--format", "ics", book, "-")
        return self.programs.orv("export", "--vcard-version", version, book, "-")


def yearless_birthdays(s):
    """Apple's X-APPLE-OMIT-YEAR and 4.0's --MMDD come out as no year at all."""
    book = s.book("ios_3_0.vcf", "wrapped_lower_case.vcf")
    v3, v4, ics = s.export(book, "3.0"), s.export(book, "4.0"), s.export(book, "ics")
    for version, text, johnny, kim in (("3.0", v3, "--04-12", "--12-24"), ("4.0", v4, "--0412", "--1224")):
        cards = cards_by_name(text)
        for name, wanted in (("Johnny Appleseed", johnny), ("Kim Park", kim)):
            s.expect(f"{version} BDAY of {name} (vobject)", cards[name].bday.value, wanted)
            s.expect(f"{version} BDAY parameters of {name} (vobject)", cards[name].bday.params, {})
        # khard's own mark for a day without a year is the year 1900.
        seen = s.programs.khard(split_cards(text)).birthdays()
        s.expect(f"{version} birthdays (khard)", {day: seen.get(day) for day in ("1900.04.12", "1900.12.24")},
                 {"1900.04.12": "Johnny Appleseed", "1900.12.24": "Kim Park"})
    # khal 0.10.5 reads the 4.0 form (and warns about 3.0's --MM-DD).
    khal = s.programs.khal(split_cards(v4), ics)
    s.expect("birthdays in the coming days (khal)", khal.days("2031-04-11", 3),
             ["2031-04-12 Birthday: Johnny Appleseed", "2031-04-12 Johnny Appleseed's birthday"])
    s.expect("khal's warnings", khal.warnings, "")


def written_lines(card_text):
    """(group, name, parameters, value) of each line of a card as vobject's
    content-line parser takes it apart, the value as written: a reader that
    takes a URI literally sees this."""
    lines = []
    for text, _ in vobject.base.getLogicalLines(io.StringIO(card_text)):
        name, parameters, value, group = vobject.base.parseLine(text)
        lines.append((group, name.upper(), parameters, value))
    return lines


def written_values(card_text, name):
    return [value for _, line_name, _, value in written_lines(card_text) if line_name == name]


def card_of(text, name):
    """The text of the card whose FN is `name`."""
    for card in split_cards(text):
        if vobject.readOne(card).fn.value == name:
            return card
    raise KeyError(name)


def phone_uris(s):
    """A tel: URI is written as it is, its ;ext= unescaped (vobject and
    khard undo a stray escape themselves; other readers take the URI as
    written)."""
    book = s.book("rfc6350_4_0.vcf")
    wanted = ["tel:+1-418-656-9254;ext=102", "tel:+1-418-262-6501"]
    for version in ("3.0", "4.0"):
        text = s.export(book, version)
        card = card_of(text, "Simon Perreault")
        s.expect(f"{version} TEL values as written (vobject's line parser)", written_values(card, "TEL"), wanted)
        s.expect(f"{version} the URIs' schemes", [urllib.parse.urlparse(v).scheme for v in written_values(card, "TEL")],
                 ["tel", "tel"])
        shown = s.programs.khard(split_cards(text)).contact(uid_of(card))["Phone"]
        s.expect(f"{version} phone numbers (khard)", sorted(n for numbers in shown.values() for n in [numbers]),
                 sorted(number[len("tel:"):] for number in wanted))


def needless_escapes(s):
    """Gmail's \\" is read as a quote, so the export does not carry a
    backslash that was never meant."""
    book = s.book("google_3_0.vcf")
    for version in ("3.0", "4.0"):
        text = s.export(book, version)
        card = card_of(text, 'Kate "Kit" Bell')
        kate = vobject.readOne(card)
        s.expect(f"{version} N given (vobject)", kate.n.value.given, 'Kate "Kit"')
        s.expect(f"{version} NOTE (vobject)", kate.note.value, 'Says "hi" first.')
        s.expect(f"{version} backslashes as written", [line for line in card.splitlines() if "\\" in line], [])
        shown = s.programs.khard([card]).contact(uid_of(card))
        s.expect(f"{version} names and note (khard)",
                 (shown["Formatted name"], shown["First name"], shown["Last name"], shown["Note"]),
                 ('Kate "Kit" Bell', 'Kate "Kit"', "Bell", 'Says "hi" first.'))


def times_and_zones(s):
    """The time of day and the zone of BDAY and ANNIVERSARY are in the value,
    where every reader finds them."""
    book = s.book("rfc6350_4_0.vcf")
    dee = s.programs.orv("add-contact", book, "Dee", "Fox", "dee@example.org").strip()
    s.programs.orv("add-event", book, dee, "Birthday", "1980-05-06", "0800", "30", "cake")
    for version, anniversary, birthday, names in (
            ("4.0", "20090808T143000-0500", "19800506T083000", ("ANNIVERSARY", "BDAY")),
            ("3.0", "2009-08-08T14:30:00-05:00", "1980-05-06T08:30:00", ("X-ANNIVERSARY", "BDAY"))):
        text = s.export(book, version)
        simon, fox = card_of(text, "Simon Perreault"), card_of(text, "Dee Fox")
        s.expect(f"{version} {names[0]} as written", written_values(simon, names[0]), [anniversary])
        s.expect(f"{version} BDAY as written", written_values(fox, "BDAY"), [birthday])
        khard = s.programs.khard([simon, fox])
        s.expect(f"{version} anniversary (khard)", khard.contact(uid_of(simon))["Anniversary"],
                 "2009-08-08T14:30:00-05:00")
        s.expect(f"{version} birthday (khard)", khard.contact(uid_of(fox))["Birthday"], "1980-05-06T08:30:00")


def anniversary_names(s):
    """An anniversary goes back into 3.0 under the name it came with, and is
    ANNIVERSARY in 4.0."""
    book = s.book("evolution_3_0.vcf", "outlook_2_1.vcf", "thunderbird_4_0.vcf")
    cards = {"Petra Novak": "X-EVOLUTION-ANNIVERSARY", "Anna Größer": "X-MS-ANNIVERSARY",
             "Sam Taylor": "X-ANNIVERSARY"}
    for version in ("3.0", "4.0"):
        text = s.export(book, version)
        for name, came_as in cards.items():
            written = [line_name for _, line_name, _, _ in written_lines(card_of(text, name))
                       if line_name in ANNIVERSARIES]
            s.expect(f"{version} anniversary of {name}", written, [came_as if version == "3.0" else "ANNIVERSARY"])
    khard = s.programs.khard(split_cards(s.export(book, "4.0")))
    s.expect("4.0 anniversary of Petra Novak (khard)",
             khard.contact(uid_of(card_of(s.export(book, "4.0"), "Petra Novak")))["Anniversary"], "2015-06-20")


def address_labels(s):
    """An address edit brings the label along, or drops it, so that other
    programs do not show the old address; a label whose address was not
    changed stays."""
    book = s.book("rfc2426_3_0.vcf", "evolution_3_0.vcf", "outlook_2_1.vcf")
    s.programs.orv("edit", book, "1", "--address", "1", "--street", "125 Main Street")
    s.programs.orv("edit", book, "3", "--address", "1", "--po-box", "PO 5")
    s.programs.orv("edit", book, "4", "--note", "Call in the morning.")
    wanted = {"Mr. John Q. Public, Esq.": ["Mr.John Q. Public, Esq.\nMail Drop: TNE QB\n125 Main Street\n"
                                          "Any Town, CA  91921-1234\nU.S.A."],
              "Petra Novak": [],
              "Anna Größer": ["Leopoldstraße 10\nMünchen, Bayern 80802\nDeutschland"]}
    for version in ("3.0", "4.0"):
        text = s.export(book, version)
        for name, labels in wanted.items():
            card = vobject.readOne(card_of(text, name))
            if version == "3.0":
                seen = [line.value for line in card.contents.get("label", [])]
            else:
                seen = [decode_caret(v) for adr in card.contents["adr"] for v in adr.params.get("LABEL", [])]
            s.expect(f"{version} labels of {name} (vobject)", seen, labels)


def groups(s):
    """Lines of one group stay together: Apple's item3.X-ABADR still names
    the address it is about, each X-ABLabel its own property."""
    book = s.book("ios_3_0.vcf")
    for version in ("3.0", "4.0"):
        card = vobject.readOne(card_of(s.export(book, version), "Johnny Appleseed"))
        together = {}
        for line in card.getChildren():
            if line.group:
                together.setdefault(line.group.lower(), []).append(line.name)
        s.expect(f"{version} the lines of each group (vobject)", sorted(sorted(names) for names in together.values()),
                 [["ADR", "X-ABADR"], ["EMAIL", "X-ABLABEL"], ["TEL", "X-ABLABEL"], ["X-ABLABEL", "X-ABRELATEDNAMES"]])


def no_invented_names(s):
    """A card with FN alone keeps FN alone: 3.0 gets the N it requires
    empty, 4.0 none, and the tree shows the FN (for an organisation the
    organisation)."""
    book = s.book("rfc2426_3_0.vcf", "rfc6350_4_0.vcf", "wrapped_lower_case.vcf", "ios_3_0.vcf")
    names = ["Frank Dawson", "ABC Marketing", "Olu Adeyemi", "Blue Bottle Coffee"]
    for version in ("3.0", "4.0"):
        text = s.export(book, version)
        cards = [card_of(text, name) for name in names]
        for name, card in zip(names, cards):
            written = [value for _, line_name, _, value in written_lines(card) if line_name == "N"]
            s.expect(f"{version} N of {name}, as written", written, [";;;;"] if version == "3.0" else [])
        khard = s.programs.khard(cards)
        for name, card in zip(names, cards):
            shown = khard.contact(uid_of(card))
            s.expect(f"{version} names of {name} (khard)",
                     (shown["Formatted name"], shown["First name"], shown["Last name"]), (name, None, None))
    rows = [line.split("\t")[1] for line in s.programs.orv("show", book).splitlines() if line.startswith("Contact")]
    s.expect("the tree's names", [row for row in rows if row in names + ["ABC, Inc.", "Blue Bottle Coffee"]],
             ["Frank Dawson", "ABC, Inc.", "Olu Adeyemi", "Blue Bottle Coffee"])


def name_edits(s):
    """A name edit keeps every part of N it does not change and makes FN
    again from the parts, the comma before the suffix where FN had one,
    unless FN itself is given."""
    book = s.book("rfc2426_3_0.vcf")
    s.programs.orv("edit", book, "1", "--first", "Jon")
    s.programs.orv("edit", book, "2", "--first", "Frank", "--last", "Dawson", "--middle", "B.")
    s.programs.orv("add-contact", book, "Ann", "Lee", "ann@example.org")
    s.programs.orv("edit", book, "3", "--prefix", "Dr.", "--formatted-name", "Annie Lee")
    wanted = {"Mr. Jon Quinlan Public, Esq.": ("Mr.", "Jon", "Quinlan", "Public", "Esq."),
              "Frank B. Dawson": (None, "Frank", "B.", "Dawson", None),
              "Annie Lee": ("Dr.", "Ann", None, "Lee", None)}
    for version in ("3.0", "4.0"):
        text = s.export(book, version)
        khard = s.programs.khard(split_cards(text))
        for fn, parts in wanted.items():
            shown = khard.contact(uid_of(card_of(text, fn)))
            s.expect(f"{version} name of {fn} (khard)", tuple(
                shown[key] for key in ("Prefix", "First name", "Additional", "Last name", "Suffix")), parts)


def mail_queries(s):
    """orv email names a contact by its FN, in quotes where a mail program
    needs them, and gives kinds as they read."""
    book = s.book("rfc2426_3_0.vcf", "ios_3_0.vcf")
    john = ("Mr. John Q. Public, Esq.", "jqpublic@xyz.dom1.com")
    plain = s.programs.orv("email", book, "q. public").splitlines()
    s.expect("plain answers (Python's address parser)", [email.utils.parseaddr(line) for line in plain], [john])
    s.expect("plain answers in one To: header (Python's address parser)",
             email.utils.getaddresses([", ".join(plain + s.programs.orv("email", book, "johnny").splitlines())]),
             [john, ("Johnny Appleseed", "johnny@example.com"), ("Johnny Appleseed", "j.appleseed@work.example.com")])
    parsable = s.programs.orv("email", "--parsable", "--remove-first-line", book, "johnny").splitlines()
    s.expect("kinds as mail programs show them", [tuple(line.split("\t")) for line in parsable],
             [("johnny@example.com", "Johnny Appleseed", "other"),
              ("j.appleseed@work.example.com", "Johnny Appleseed", "internet, work")])


def house_numbers(s):
    """orv edit --number goes into the street line, before or after the
    street as the country writes it; a house name stays the extended part."""
    book = s.programs.folder("book") / "book.xml"
    s.programs.orv("add-contact", book, "Ann", "Lee", "ann@example.org")
    s.programs.orv("edit", book, "1",
                   "--add-address", "--address-kind", "home", "--number", "5", "--street", "High St",
                   "--town", "Oxford", "--country", "UK",
                   "--add-address", "--address-kind", "work", "--number", "12a", "--street", "Hauptstraße",
                   "--town", "Berlin", "--country", "Deutschland",
                   "--add-address", "--address-kind", "Summer house", "--number", "Flat 3", "--street", "Mill Lane",
                   "--town", "Cambridge")
    wanted = [("", "5 High St"), ("", "Hauptstraße 12a"), ("Flat 3", "Mill Lane")]
    for version in ("3.0", "4.0"):
        card = card_of(s.export(book, version), "Ann Lee")
        addresses = vobject.readOne(card).contents["adr"]
        s.expect(f"{version} extended part and street (vobject)",
                 [(a.value.extended, a.value.street) for a in addresses], wanted)
        shown = s.programs.khard([card]).contact(uid_of(card))["Address"]
        s.expect(f"{version} extended part and street (khard)",
                 [(shown[kind]["Extended"] or "", shown[kind]["Street"]) for kind in ("home", "work", "Summer house")],
                 wanted)


DROPPED_IN_4_0 = ("PROFILE", "NAME", "MAILER", "CLASS", "AGENT", "SORT-STRING", "LABEL")


def version_4_syntax(s):
    """A 4.0 export holds 4.0 only: binary values as data: URIs, labels as
    the LABEL parameter of their address, none of the properties 4.0
    dropped; the 3.0 export keeps what 3.0 readers expect."""
    sources = ("rfc2426_3_0.vcf", "android_2_1.vcf", "nextcloud_3_0.vcf", "old_phone_2_1.vcf")
    book = s.book(*sources)
    v4, v3 = s.export(book, "4.0"), s.export(book, "3.0")
    for card in split_cards(v4):
        where = f"4.0 card of {vobject.readOne(card).fn.value}"
        for group, name, parameters, value in written_lines(card):
            s.expect(f"{where}: a property 4.0 dropped", name in DROPPED_IN_4_0 and name, False)
            for parameter in parameters:
                s.expect(f"{where}: {name} parameter", len(parameter) < 2 or parameter[0].upper() in
                         ("ENCODING", "CHARSET"), False)
    # The pictures and the key: what vobject decodes from the 3.0 export (and
    # from the 3.0 source files, the 2.1 ones it cannot read) is what the
    # 4.0 data: URI holds.
    binaries = {}
    for card in vobject.readComponents(v3):
        for name in ("photo", "key"):
            if name in card.contents:
                binaries[(card.fn.value, name)] = card.contents[name][0].value
    for source in ("rfc2426_3_0.vcf", "nextcloud_3_0.vcf"):
        for card in vobject.readComponents((s.corpus / source).read_text(encoding="utf-8")):
            for name in ("photo", "key"):
                if name in card.contents:
                    s.expect(f"3.0 {name} of {card.fn.value} (vobject)", binaries.get((card.fn.value, name)),
                             card.contents[name][0].value)
    s.expect("binary values", sorted(binaries), sorted([
        (fn, "photo") for fn in ("Mr. John Q. Public, Esq.", "Jürgen Müller", "Lena Fischer", "Amélie Lefèvre")] +
        [("Mr. John Q. Public, Esq.", "key")]))
    for (fn, name), data in binaries.items():
        uri = written_values(card_of(v4, fn), name.upper())[0]
        media, _, payload = uri.partition(",")
        s.expect(f"4.0 {name} of {fn}: the data: URI's head", media.startswith("data:") and
                 media.endswith(";base64") and "/" in media, True)
        s.expect(f"4.0 {name} of {fn}: its bytes", base64.b64decode(payload), data)
    john = "Mr. John Q. Public, Esq."
    label = "Mr.John Q. Public, Esq.\nMail Drop: TNE QB\n123 Main Street\nAny Town, CA  91921-1234\nU.S.A."
    adr4 = vobject.readOne(card_of(v4, john)).adr
    s.expect("4.0 LABEL parameter of the address (vobject)", [decode_caret(v) for v in adr4.params["LABEL"]],
             [label])
    s.expect("4.0 the address (khard)", s.programs.khard([card_of(v4, john)]).contact(uid_of(card_of(v4, john)))[
        "Address"]["dom, home, postal, parcel"]["Street"], "123 Main Street")
    card3 = vobject.readOne(card_of(v3, john))
    s.expect("3.0 LABEL property (vobject)", card3.label.value, label)
    s.expect("3.0 LABEL of the address's types", card3.label.params.get("TYPE"), card3.adr.params.get("TYPE"))
    s.expect("3.0 properties 4.0 dropped, as written",
             [name for _, name, _, _ in written_lines(card_of(v3, john)) if name in DROPPED_IN_4_0],
             ["LABEL", "PROFILE", "NAME", "MAILER", "CLASS"])


CASES = [
    ("1 birthdays without a year", yearless_birthdays),
    ("2 tel: URIs", phone_uris),
    ("3 labels of edited addresses", address_labels),
    ("4 groups", groups),
    ("5 times and zones", times_and_zones),
    ("6 needless escapes", needless_escapes),
    ("7 4.0 syntax in 4.0, 3.0 syntax in 3.0", version_4_syntax),
    ("8 names of anniversaries", anniversary_names),
    ("9 no invented names", no_invented_names),
    ("10 name edits", name_edits),
    ("11 mail queries", mail_queries),
    ("12 house numbers", house_numbers),
]


def check_programs(orv, corpus, work):
    checker = Checker()
    programs = Programs(orv, work)
    for case, run in CASES:
        try:
            run(Session(programs, corpus, checker, case))
        except Exception:  # a peer or orv that fails is the finding
            checker.problems.append(f"{case}: {traceback.format_exc()}")
    for problem in checker.problems:
        print(problem)
    print(f"{len(CASES)} cases through orv and the peers: {len(checker.problems)} differences")
    return 1 if checker.problems else 0


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--programs":
        return check_programs(*sys.argv[2:])
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = pathlib.Path(sys.argv[1])
    checker = Checker()
    cards = sorted(folder.glob("*.vcf"))
    if not cards:
        sys.exit(f"check_with_peers.py: no samples in {folder}")
    for path in cards:
        wanted = json.loads(path.with_suffix(".json").read_text(encoding="utf-8"))
        try:
            seen = list(vobject.readComponents(path.read_text(encoding="utf-8")))
        except Exception as error:  # a reader that refuses the file is the finding
            checker.problems.append(f"{path.name}: vobject cannot read it: {error}")
            continue
        checker.expect(path.name, "cards", len(seen), len(wanted))
        for i, (card, w) in enumerate(zip(seen, wanted)):
            checker.card(f"{path.name} card {i + 1}", card, w)
    for path in sorted(folder.glob("*.ics")):
        wanted = json.loads(pathlib.Path(str(path) + ".json").read_text(encoding="utf-8"))
        try:
            checker.calendar(path.name, path.read_bytes(), wanted)
        except Exception as error:
            checker.problems.append(f"{path.name}: icalendar cannot read it: {error}")
    for problem in checker.problems:
        print(problem)
    print(f"vobject read {checker.cards} cards in {len(cards)} files, icalendar {checker.events} events: "
          f"{len(checker.problems)} differences")
    return 1 if checker.problems else 0


if __name__ == "__main__":
    sys.exit(main())
