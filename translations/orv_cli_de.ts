<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Account</name>
    <message>
        <source>
Nothing was written. Give one with --collection NAME.</source>
        <translation>
Es wurde nichts geschrieben. Wählen Sie eines mit --collection NAME.</translation>
    </message>
    <message>
        <source>No vdirsyncer configuration, so no account %1. Looked for:
  %2</source>
        <translation>Keine Konfiguration von vdirsyncer, also kein Konto %1. Gesucht wurde:
  %2</translation>
    </message>
    <message>
        <source>The vdirsyncer configuration cannot be used, so nothing was changed:
%1</source>
        <translation>Die Konfiguration von vdirsyncer ist nicht verwendbar, daher wurde nichts geändert:
%1</translation>
    </message>
    <message>
        <source>%1 has no account %2.</source>
        <translation>%1 hat kein Konto %2.</translation>
    </message>
    <message>
        <source>%1 has no account %2; it has: %3</source>
        <translation>%1 hat kein Konto %2; es hat: %3</translation>
    </message>
    <message>
        <source>The password of %1 could not be taken out of the keyring: %2</source>
        <translation>Das Passwort von %1 konnte nicht aus dem Schlüsselbund entfernt werden: %2</translation>
    </message>
    <message>
        <source>Removed the account %1 from %2.</source>
        <translation>Das Konto %1 wurde aus %2 entfernt.</translation>
    </message>
    <message>
        <source>%1 holds other files than contacts, so it stays: %2</source>
        <translation>%1 enthält andere Dateien als Kontakte und bleibt daher bestehen: %2</translation>
    </message>
    <message>
        <source> Deleted the folder %1.</source>
        <translation> Der Ordner %1 wurde gelöscht.</translation>
    </message>
    <message>
        <source> The folder %1 stays as it is.</source>
        <translation> Der Ordner %1 bleibt, wie er ist.</translation>
    </message>
</context>
<context>
    <name>AddEmail</name>
    <message>
        <source>reading a mail message from standard input; end it with Ctrl+D</source>
        <translation>eine E-Mail wird von der Standardeingabe gelesen; beenden Sie sie mit Strg+D</translation>
    </message>
    <message>
        <source>The message cannot be read from standard input: %1</source>
        <translation>Die Nachricht kann nicht von der Standardeingabe gelesen werden: %1</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Added %1 to %2 (id %3)</source>
        <translation>%1 zu %2 hinzugefügt (ID %3)</translation>
    </message>
    <message>
        <source>Added %1 as contact %2</source>
        <translation>%1 als Kontakt %2 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 is already in the book (id %2)</source>
        <translation>%1 ist bereits im Buch (ID %2)</translation>
    </message>
    <message>
        <source>%1 is already in the book (%2, id %3)</source>
        <translation>%1 ist bereits im Buch (%2, ID %3)</translation>
    </message>
    <message>
        <source>None of the %2 messages has a %1 header</source>
        <translation>Keine der %2 Nachrichten hat eine Kopfzeile %1</translation>
    </message>
    <message>
        <source>The message has no %1 header</source>
        <translation>Die Nachricht hat keine Kopfzeile %1</translation>
    </message>
    <message>
        <source>No e-mail address in the %1 header of the %2 messages</source>
        <translation>Keine E-Mail-Adresse in der Kopfzeile %1 der %2 Nachrichten</translation>
    </message>
    <message>
        <source>No e-mail address in the %1 header of the message</source>
        <translation>Keine E-Mail-Adresse in der Kopfzeile %1 der Nachricht</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Open FILE and print the number of its contacts.</source>
        <translation>DATEI öffnen und die Zahl ihrer Kontakte ausgeben.</translation>
    </message>
    <message>
        <source>Open FILE as File &gt; Open does and print the number of contacts.
</source>
        <translation>Öffnet DATEI, wie es Datei &gt; Öffnen tut, und gibt die Zahl der Kontakte aus.
</translation>
    </message>
    <message>
        <source>[--localized] FILE
FILE ID [--format text|vcard|json]</source>
        <translation>[--localized] DATEI
DATEI ID [--format text|vcard|json]</translation>
    </message>
    <message>
        <source>Print the rows of the contact tree, or one contact.</source>
        <translation>Die Zeilen des Kontaktbaums ausgeben, oder einen Kontakt.</translation>
    </message>
    <message>
        <source>Print the rows of the contact tree in the order the program shows them,
one line per row: a contact row, then its address and event rows, which
begin with a TAB. The four column texts of a row are separated by TABs;
a backslash, TAB, CR or LF inside a text is written as \\, \t, \r, \n,
any other control character as \x and the hex digits of its bytes (ESC is
\x1b), so that a file cannot drive the terminal. The dates read as
&quot;08:30 Thursday, March 14, 1985&quot;, whatever the language, for scripts;
--localized shows them in the user&apos;s language and form instead.
With an ID print the contact with that id: as edit prints it, as a vCard
4.0 or as the JSON object list gives it.
</source>
        <translation>Gibt die Zeilen des Kontaktbaums in der Reihenfolge aus, in der das Programm
sie zeigt, eine Zeile je Zeile des Baums: eine Kontaktzeile, dann ihre
Adress- und Ereigniszeilen, die mit einem TAB beginnen. Die vier
Spaltentexte einer Zeile sind durch TABs getrennt; ein Backslash, TAB, CR
oder LF in einem Text wird als \\, \t, \r, \n geschrieben, jedes andere
Steuerzeichen als \x und die Hexziffern seiner Bytes (ESC ist \x1b), sodass
eine Datei das Terminal nicht steuern kann. Die Daten lauten für Skripte
&quot;08:30 Thursday, March 14, 1985&quot;, gleich in welcher Sprache; --localized
zeigt sie stattdessen in der Sprache und Form des Benutzers.
Mit einer ID wird der Kontakt mit dieser ID ausgegeben: wie edit ihn
ausgibt, als vCard 4.0 oder als das JSON-Objekt, das list liefert.
</translation>
    </message>
    <message>
        <source>[--category NAME] [--sort id|first|last|name]
    [--format tsv|json] BOOK</source>
        <translation>[--category NAME] [--sort id|first|last|name]
    [--format tsv|json] BUCH</translation>
    </message>
    <message>
        <source>Print the contacts of a book, one a line.</source>
        <translation>Die Kontakte eines Buchs ausgeben, einen je Zeile.</translation>
    </message>
    <message>
        <source>Print the contacts, one a line: ID, the name shown, the first e-mail
address, the first phone and the organisation, separated by TABs and
escaped as show escapes them; in id order, or sorted by first name, last
name or the name shown (case and accents aside). --category NAME lists
only the contacts of that group (exit status 1 when it has none). With
--format json, a JSON array of one object per contact with every field:
names and name parts, nicknames, organisation and units, title, role,
e-mail addresses, phones, addresses, web and IM addresses with their
kinds, categories, events with their dates (YYYY-MM-DDTHH:MM:SS, or null
when invalid), the photo as a data: URI (or its URI), note, UID and the
vCard lines the program keeps without understanding them.
</source>
        <translation>Gibt die Kontakte aus, einen je Zeile: ID, den angezeigten Namen, die erste
E-Mail-Adresse, das erste Telefon und die Organisation, durch TABs getrennt
und maskiert, wie show sie maskiert; in der Reihenfolge der IDs oder
sortiert nach Vorname, Nachname oder angezeigtem Namen (ohne Rücksicht auf
Groß- und Kleinschreibung und Akzente). --category NAME listet nur die
Kontakte dieser Gruppe (Rückgabewert 1, wenn sie keine hat). Mit --format
json ein JSON-Array mit einem Objekt je Kontakt mit jedem Feld: Namen und
Namensteile, Spitznamen, Organisation und Abteilungen, Titel, Rolle,
E-Mail-Adressen, Telefone, Adressen, Web- und IM-Adressen mit ihren Arten,
Kategorien, Ereignisse mit ihren Daten (YYYY-MM-DDTHH:MM:SS, oder null, wenn
ungültig), das Foto als data:-URI (oder seine URI), Notiz, UID und die
vCard-Zeilen, die das Programm behält, ohne sie zu verstehen.
</translation>
    </message>
    <message>
        <source>FILE TEXT</source>
        <translation>DATEI TEXT</translation>
    </message>
    <message>
        <source>Print the rows of the contacts that contain TEXT.</source>
        <translation>Die Zeilen der Kontakte ausgeben, die TEXT enthalten.</translation>
    </message>
    <message>
        <source>Print the rows of the contacts whose names (with the name&apos;s parts and
the name the card shows), nicknames, organisation, title, role, e-mail
addresses, phone numbers, addresses, web and IM addresses, categories,
note or events&apos; details contain TEXT, as show prints them, each contact
row after its id and a TAB. Case and accents do not count (&quot;umea&quot; finds
&quot;Umeå&quot;, &quot;muller&quot; finds &quot;Müller&quot;); an empty TEXT finds every contact.
Exit status 1 when none matches.
</source>
        <translation>Gibt die Zeilen der Kontakte, deren Namen (mit den Namensteilen und dem
Namen, den die Karte zeigt), Spitznamen, Organisation, Titel, Rolle,
E-Mail-Adressen, Telefonnummern, Adressen, Web- und IM-Adressen, Kategorien,
Notiz oder Ereignisdetails TEXT enthalten, so aus, wie show sie ausgibt,
jede Kontaktzeile nach ihrer ID und einem TAB. Groß- und Kleinschreibung und
Akzente zählen nicht (&quot;umea&quot; findet &quot;Umeå&quot;, &quot;muller&quot; findet &quot;Müller&quot;); ein
leerer TEXT findet jeden Kontakt. Rückgabewert 1, wenn keiner passt.
</translation>
    </message>
    <message>
        <source>FILE FIRST LAST EMAIL</source>
        <translation>DATEI VORNAME NACHNAME EMAIL</translation>
    </message>
    <message>
        <source>Add a contact and print its id.</source>
        <translation>Einen Kontakt hinzufügen und seine ID ausgeben.</translation>
    </message>
    <message>
        <source>Open FILE (or start a new book when FILE does not exist), add the contact
under the next id, save FILE and print the id.
</source>
        <translation>Öffnet DATEI (oder beginnt ein neues Buch, wenn DATEI nicht existiert), fügt
den Kontakt unter der nächsten ID hinzu, speichert DATEI und gibt die ID
aus.
</translation>
    </message>
    <message>
        <source>FILE ID TYPE YYYY-MM-DD HOUR MINUTE DETAILS</source>
        <translation>DATEI ID TYP JJJJ-MM-TT STUNDE MINUTE DETAILS</translation>
    </message>
    <message>
        <source>Add an event to a contact.</source>
        <translation>Einem Kontakt ein Ereignis hinzufügen.</translation>
    </message>
    <message>
        <source>Add an event to the contact with that id, as the event editor does, save
FILE and print the event&apos;s row. TYPE is Birthday, Meeting, Gig or
Anniversary; HOUR is a text such as 0800 (its value divided by 100 is the
hour, so 2400 gives an invalid date), MINUTE one such as 30. FILE is saved
only when the event was added.
</source>
        <translation>Fügt dem Kontakt mit dieser ID ein Ereignis hinzu, wie es der Ereigniseditor
tut, speichert DATEI und gibt die Zeile des Ereignisses aus. TYP ist
Birthday, Meeting, Gig oder Anniversary; STUNDE ist ein Text wie 0800 (sein
Wert geteilt durch 100 ist die Stunde, also ergibt 2400 ein ungültiges
Datum), MINUTE einer wie 30. DATEI wird nur gespeichert, wenn das Ereignis
hinzugefügt wurde.
</translation>
    </message>
    <message>
        <source>FILE ID [OPTION]...</source>
        <translation>DATEI ID [OPTION]...</translation>
    </message>
    <message>
        <source>Change a contact and print it, one field a line.</source>
        <translation>Einen Kontakt ändern und ausgeben, ein Feld je Zeile.</translation>
    </message>
    <message>
        <source>Change the contact with that id, save FILE and print the contact, one
field a line: first, last, the prefix, middle names, suffix and formatted
name its card gives, nicknames, organisation, title and role, then
numbered e-mail addresses and phones with their kinds (as they read),
addresses and their labels, web and IM addresses, events, categories, the
photo (media type and size, or its URI), the note and the UID, escaped as
show escapes texts. Without options it only prints. The
options apply in the order given, and a number N counts as the contact
stands at that point. A label the address came with follows its fields or
goes.
</source>
        <translation>Ändert den Kontakt mit dieser ID, speichert DATEI und gibt den Kontakt aus,
ein Feld je Zeile: Vorname, Nachname, das Präfix, weitere Vornamen, Suffix
und formatierten Namen, die seine Karte nennt, Spitznamen, Organisation,
Titel und Rolle, dann nummerierte E-Mail-Adressen und Telefone mit ihren
Arten (wie sie zu lesen sind), Adressen und ihre Etiketten, Web- und
IM-Adressen, Ereignisse, Kategorien, das Foto (Medientyp und Größe, oder
seine URI), die Notiz und die UID, maskiert, wie show Texte maskiert. Ohne
Optionen wird nur ausgegeben. Die Optionen wirken in der angegebenen
Reihenfolge, und eine Nummer N zählt so, wie der Kontakt an dieser Stelle
steht. Ein Etikett, mit dem die Adresse kam, folgt ihren Feldern oder
entfällt.
</translation>
    </message>
    <message>
        <source>FILE ID [--address N | --event N]</source>
        <translation>DATEI ID [--address N | --event N]</translation>
    </message>
    <message>
        <source>Delete a contact, or one of its addresses or events.</source>
        <translation>Einen Kontakt löschen, oder eine seiner Adressen oder Ereignisse.</translation>
    </message>
    <message>
        <source>Delete the contact with that id, or only its address or event N (as edit
numbers them), and save FILE.
</source>
        <translation>Löscht den Kontakt mit dieser ID, oder nur seine Adresse oder sein Ereignis
N (wie edit sie nummeriert), und speichert DATEI.
</translation>
    </message>
    <message>
        <source>IN OUT
--layout 1 IN OUT</source>
        <translation>QUELLE ZIEL
--layout 1 QUELLE ZIEL</translation>
    </message>
    <message>
        <source>Open IN and save it as OUT.</source>
        <translation>QUELLE öffnen und als ZIEL speichern.</translation>
    </message>
    <message>
        <source>Open IN and save it as OUT, as File &gt; Save As does. With --layout 1 save
it in layout 1, the file the Windows program reads, as Save As with the
filter &quot;Contact book for the Windows program (layout 1)&quot; does: what
layout 1 cannot hold is left out and named on standard error (&quot;Left out:
3 e-mail addresses, 1 note (layout 1 cannot hold them)&quot;). When nothing
is, this is resave IN OUT.
</source>
        <translation>Öffnet QUELLE und speichert sie als ZIEL, wie es Datei &gt; Speichern unter
tut. Mit --layout 1 wird in Layout 1 gespeichert, der Datei, die das
Windows-Programm liest, wie es Speichern unter mit dem Filter &quot;Kontaktbuch
für das Windows-Programm (Layout 1)&quot; tut: was Layout 1 nicht fassen kann,
wird weggelassen und auf der Standardfehlerausgabe genannt (&quot;Left out: 3
e-mail addresses, 1 note (layout 1 cannot hold them)&quot;). Wenn nichts
wegfällt, ist dies resave QUELLE ZIEL.
</translation>
    </message>
    <message>
        <source>BOOK SOURCE...</source>
        <translation>BUCH QUELLE...</translation>
    </message>
    <message>
        <source>[--parsable [--remove-first-line]] [--category NAME]
    BOOK [QUERY]</source>
        <translation>[--parsable [--remove-first-line]] [--category NAME]
    BUCH [SUCHE]</translation>
    </message>
    <message>
        <source>Print the e-mail addresses a query finds.</source>
        <translation>Die E-Mail-Adressen ausgeben, die eine Suche findet.</translation>
    </message>
    <message>
        <source>Print the e-mail addresses of the contacts whose first name, last name,
&quot;first last&quot;, formatted name (FN) or nickname holds QUERY, and any other
address that holds it, case and accents aside, as &quot;Name &lt;address&gt;&quot;, Name
being the formatted name, in quotes when it holds a comma or a dot (&quot;Dr.
J. Roe, III&quot; &lt;jr@example.org&gt;). --category NAME answers only for the
contacts of that group, and without QUERY with every address in it (a
mail client&apos;s group alias). With --parsable as mail clients
(mutt, neomutt, aerc) ask: a line that says how many were found, then
ADDRESS&lt;TAB&gt;NAME&lt;TAB&gt;KIND per address; --remove-first-line leaves out the
first line. Exit status 1 when none is found. Only the contacts that can
match are read, so the rest of BOOK is not checked (check does that).
</source>
        <translation>Gibt die E-Mail-Adressen der Kontakte aus, deren Vorname, Nachname, &quot;Vorname
Nachname&quot;, formatierter Name (FN) oder Spitzname SUCHE enthält, und jede
andere Adresse, die sie enthält, ohne Rücksicht auf Groß- und
Kleinschreibung und Akzente, als &quot;Name &lt;Adresse&gt;&quot;, Name ist der formatierte
Name, in Anführungszeichen, wenn er ein Komma oder einen Punkt enthält (&quot;Dr.
J. Roe, III&quot; &lt;jr@example.org&gt;). --category NAME antwortet nur für die
Kontakte dieser Gruppe, und ohne SUCHE mit jeder Adresse darin (der
Gruppenalias eines Mailprogramms). Mit --parsable so, wie Mailprogramme
(mutt, neomutt, aerc) fragen: eine Zeile, die sagt, wie viele gefunden
wurden, dann ADRESSE&lt;TAB&gt;NAME&lt;TAB&gt;ART je Adresse; --remove-first-line lässt
die erste Zeile weg. Rückgabewert 1, wenn keine gefunden wird. Nur die
Kontakte, die passen können, werden gelesen, der Rest von BUCH wird also
nicht geprüft (das tut check).
</translation>
    </message>
    <message>
        <source>[--days N] [--today YYYY-MM-DD] BOOK</source>
        <translation>[--days N] [--today JJJJ-MM-TT] BUCH</translation>
    </message>
    <message>
        <source>Print the birthdays of the next days.</source>
        <translation>Die Geburtstage der nächsten Tage ausgeben.</translation>
    </message>
    <message>
        <source>Print the birthdays of the next N days (30 unless given), today included,
in date order: DATE&lt;TAB&gt;NAME&lt;TAB&gt;AGE, the age empty when the year of
birth is not known. 29 February falls on 28 February in other years.
--today counts from another day.
</source>
        <translation>Gibt die Geburtstage der nächsten N Tage (ohne Angabe 30) aus, heute
eingeschlossen, nach Datum geordnet: DATUM&lt;TAB&gt;NAME&lt;TAB&gt;ALTER, das Alter
leer, wenn das Geburtsjahr nicht bekannt ist. Der 29. Februar fällt in
anderen Jahren auf den 28. Februar. --today zählt von einem anderen Tag an.
</translation>
    </message>
    <message>
        <source>[--parsable] [--header NAME]... BOOK &lt; MESSAGE</source>
        <translation>[--parsable] [--header NAME]... BUCH &lt; NACHRICHT</translation>
    </message>
    <message>
        <source>Add the senders of a mail message to BOOK.</source>
        <translation>Die Absender einer E-Mail zu BUCH hinzufügen.</translation>
    </message>
    <message>
        <source>Read a mail message (or an mbox file of several) on standard input and
add each address of its From header (of the headers --header names
instead) that no contact of BOOK has, case aside: to the contact of the
same name when there is one, else as a new contact, its display name
taken apart into first, middle and last name (&quot;Lee, Ann&quot; is Ann Lee; an
address without a name makes a contact called by its local part). BOOK
is started when it does not exist. Print one line per address: &quot;Added
ann@example.org to Ann Lee (id 3)&quot;, &quot;Added Bob Ray &lt;bob@example.org&gt; as
contact 7&quot;, &quot;bob@example.org is already in the book (Bob Ray, id 7)&quot;;
with --parsable ACTION&lt;TAB&gt;ADDRESS&lt;TAB&gt;ID&lt;TAB&gt;NAME, ACTION being added,
new or known. Exit status 1 when the message has no such header or it
holds no address.
</source>
        <translation>Liest eine E-Mail (oder eine mbox-Datei mit mehreren) von der
Standardeingabe und fügt jede Adresse ihrer Kopfzeile From (der Kopfzeilen,
die --header stattdessen nennt) hinzu, die kein Kontakt von BUCH hat, ohne
Rücksicht auf Groß- und Kleinschreibung: zum Kontakt gleichen Namens, wenn
es einen gibt, sonst als neuen Kontakt, dessen Anzeigename in Vor-, weitere
Vor- und Nachnamen zerlegt wird (&quot;Lee, Ann&quot; ist Ann Lee; eine Adresse ohne
Namen ergibt einen Kontakt, der nach ihrem lokalen Teil heißt). BUCH wird
begonnen, wenn es nicht existiert. Gibt eine Zeile je Adresse aus:
&quot;ann@example.org zu Ann Lee hinzugefügt (ID 3)&quot;, &quot;Bob Ray &lt;bob@example.org&gt;
als Kontakt 7 hinzugefügt&quot;, &quot;bob@example.org ist bereits im Buch (Bob Ray,
ID 7)&quot;; mit --parsable AKTION&lt;TAB&gt;ADRESSE&lt;TAB&gt;ID&lt;TAB&gt;NAME, AKTION ist added,
new oder known. Rückgabewert 1, wenn die Nachricht keine solche Kopfzeile
hat oder sie keine Adresse enthält.
</translation>
    </message>
    <message>
        <source>[--parsable] BOOK QUERY</source>
        <translation>[--parsable] BUCH SUCHE</translation>
    </message>
    <message>
        <source>Print the phone numbers a query finds.</source>
        <translation>Die Telefonnummern ausgeben, die eine Suche findet.</translation>
    </message>
    <message>
        <source>Print the phone numbers of the contacts whose names hold QUERY, and any
other number that holds it, case and accents aside, or whose digits hold
its digits (&quot;07700 900123&quot; finds &quot;+44 7700 900123&quot;), as &quot;Name (kind):
number&quot;; with --parsable NUMBER&lt;TAB&gt;NAME&lt;TAB&gt;KIND, as khard prints them.
Exit status 1 when none is found.
</source>
        <translation>Gibt die Telefonnummern der Kontakte aus, deren Namen SUCHE enthalten, und
jede andere Nummer, die sie enthält, ohne Rücksicht auf Groß- und
Kleinschreibung und Akzente, oder deren Ziffern ihre Ziffern enthalten
(&quot;07700 900123&quot; findet &quot;+44 7700 900123&quot;), als &quot;Name (Art): Nummer&quot;; mit
--parsable NUMMER&lt;TAB&gt;NAME&lt;TAB&gt;ART, wie khard sie ausgibt. Rückgabewert 1,
wenn keine gefunden wird.
</translation>
    </message>
    <message>
        <source>Print the postal addresses a query finds.</source>
        <translation>Die Postadressen ausgeben, die eine Suche findet.</translation>
    </message>
    <message>
        <source>Print the postal addresses of the contacts whose names hold QUERY, and
any other address that holds it, case and accents aside, as &quot;Name
(kind): its parts&quot;; with --parsable ADDRESS&lt;TAB&gt;NAME&lt;TAB&gt;KIND, as khard
prints them, ADDRESS in khard&apos;s form: {&apos;box&apos;: &apos;&apos;, &apos;extended&apos;: &apos;&apos;,
&apos;street&apos;: &apos;5 High St&apos;, &apos;code&apos;: &apos;OX1 1AA&apos;, &apos;city&apos;: &apos;Oxford&apos;, &apos;region&apos;: &apos;&apos;,
&apos;country&apos;: &apos;UK&apos;}. Exit status 1 when none is found.
</source>
        <translation>Gibt die Postadressen der Kontakte aus, deren Namen SUCHE enthalten, und
jede andere Adresse, die sie enthält, ohne Rücksicht auf Groß- und
Kleinschreibung und Akzente, als &quot;Name (Art): ihre Teile&quot;; mit --parsable
ADRESSE&lt;TAB&gt;NAME&lt;TAB&gt;ART, wie khard sie ausgibt, ADRESSE in der Form von
khard:
{&apos;box&apos;: &apos;&apos;, &apos;extended&apos;: &apos;&apos;, &apos;street&apos;: &apos;5 High St&apos;, &apos;code&apos;: &apos;OX1 1AA&apos;,
&apos;city&apos;: &apos;Oxford&apos;, &apos;region&apos;: &apos;&apos;, &apos;country&apos;: &apos;UK&apos;}. Rückgabewert 1, wenn keine
gefunden wird.
</translation>
    </message>
    <message>
        <source>DIR BOOK</source>
        <translation>ORDNER BUCH</translation>
    </message>
    <message>
        <source>Write BOOK as a vdir in the folder DIR.</source>
        <translation>BUCH als vdir in den Ordner ORDNER schreiben.</translation>
    </message>
    <message>
        <source>Write BOOK as a vdir in the folder DIR (made when missing, and holding no
.vcf file yet): one vCard file per contact, named after its UID, and the
index .orv-ids that keeps the contacts&apos; ids.
</source>
        <translation>Schreibt BUCH als vdir in den Ordner ORDNER (der angelegt wird, wenn er
fehlt, und noch keine .vcf-Datei enthält): eine vCard-Datei je Kontakt, nach
ihrer UID benannt, und den Index .orv-ids, der die IDs der Kontakte bewahrt.
</translation>
    </message>
    <message>
        <source>BOOK_DIR</source>
        <translation>BUCHORDNER</translation>
    </message>
    <message>
        <source>Synchronise a vdir book through vdirsyncer.</source>
        <translation>Ein vdir-Buch mit vdirsyncer synchronisieren.</translation>
    </message>
    <message>
        <source>Run vdirsyncer sync for the pair of your vdirsyncer configuration that
names the folder BOOK_DIR; print vdirsyncer&apos;s progress, then what changed.
</source>
        <translation>Führt vdirsyncer sync für das Paar Ihrer Konfiguration von vdirsyncer aus,
das den Ordner BUCHORDNER nennt; gibt den Fortschritt von vdirsyncer aus,
dann, was sich geändert hat.
</translation>
    </message>
    <message>
        <source>[--name NAME] [--collection NAME] --user USER
    (--password-file FILE | --password-command COMMAND...) URL DIR</source>
        <translation>[--name NAME] [--collection NAME] --user BENUTZER
    (--password-file DATEI | --password-command BEFEHL...) URL ORDNER</translation>
    </message>
    <message>
        <source>Add a CardDAV account to vdirsyncer&apos;s configuration.</source>
        <translation>Ein CardDAV-Konto zur Konfiguration von vdirsyncer hinzufügen.</translation>
    </message>
    <message>
        <source>Find the address books of USER at URL (the server, the user&apos;s principal or
an address book itself), add an account for one of them to your
vdirsyncer configuration with DIR as its book, run the first sync and say
how many contacts arrived. With several address books --collection NAME
chooses one (their names are listed when it is missing). The password is
read from FILE, or is what COMMAND prints (one word with blanks runs in a
shell); vdirsyncer takes it from the keyring where one answers
(secret-tool), else from FILE or COMMAND, so that no file holds it. NAME
names the account (after DIR unless given). A wrong password, a server
that cannot be reached, an address with no address book and a secure
connection that fails are said in words, and nothing is written.
</source>
        <translation>Sucht die Adressbücher von BENUTZER bei URL (der Server, der Principal des
Benutzers oder ein Adressbuch selbst), fügt Ihrer Konfiguration von
vdirsyncer ein Konto für eines davon mit ORDNER als Buch hinzu, führt die
erste Synchronisation aus und sagt, wie viele Kontakte ankamen. Bei mehreren
Adressbüchern wählt --collection NAME eines (ihre Namen werden aufgezählt,
wenn es fehlt). Das Passwort wird aus DATEI gelesen oder ist, was BEFEHL
ausgibt (ein Wort mit Leerzeichen läuft in einer Shell); vdirsyncer nimmt es
aus dem Schlüsselbund, wo einer antwortet (secret-tool), sonst aus DATEI
oder BEFEHL, sodass keine Datei es enthält. NAME benennt das Konto (ohne
Angabe nach ORDNER). Ein falsches Passwort, ein unerreichbarer Server, eine
Adresse ohne Adressbuch und eine gescheiterte sichere Verbindung werden in
Worten gesagt, und nichts wird geschrieben.
</translation>
    </message>
    <message>
        <source>Print the accounts of vdirsyncer&apos;s configuration.</source>
        <translation>Die Konten der Konfiguration von vdirsyncer ausgeben.</translation>
    </message>
    <message>
        <source>Print the accounts of your vdirsyncer configuration, one a line:
NAME&lt;TAB&gt;URL&lt;TAB&gt;USER&lt;TAB&gt;FOLDER&lt;TAB&gt;the last sync (YYYY-MM-DD HH:MM, or
never).
</source>
        <translation>Gibt die Konten Ihrer Konfiguration von vdirsyncer aus, eines je Zeile:
NAME&lt;TAB&gt;URL&lt;TAB&gt;BENUTZER&lt;TAB&gt;ORDNER&lt;TAB&gt;die letzte Synchronisation
(YYYY-MM-DD HH:MM, oder never).
</translation>
    </message>
    <message>
        <source>[--delete-folder] NAME</source>
        <translation>[--delete-folder] NAME</translation>
    </message>
    <message>
        <source>Take an account out of vdirsyncer&apos;s configuration.</source>
        <translation>Ein Konto aus der Konfiguration von vdirsyncer entfernen.</translation>
    </message>
    <message>
        <source>Take the account&apos;s sections out of your vdirsyncer configuration (every
other line stays as it is), its password out of the keyring and its sync
status away; --delete-folder also deletes the folder with its cards.
</source>
        <translation>Entfernt die Abschnitte des Kontos aus Ihrer Konfiguration von vdirsyncer
(jede andere Zeile bleibt, wie sie ist), sein Passwort aus dem Schlüsselbund
und seinen Synchronisationsstand; --delete-folder löscht auch den Ordner mit
seinen Karten.
</translation>
    </message>
    <message>
        <source>BOOK</source>
        <translation>BUCH</translation>
    </message>
    <message>
        <source>Print the groups of contacts that look like one person.</source>
        <translation>Die Gruppen von Kontakten ausgeben, die nach einer Person aussehen.</translation>
    </message>
    <message>
        <source>Print the groups of contacts that look like one person, one line per
group: the ids and names, then what they share (&quot;1 Ann Lee, 2 ann lee:
e-mail ann@example.org&quot;): the same UID, an e-mail address equal but for
case, a phone number with the same digits (the same last nine when only
one is written with its country code; numbers of fewer than 7 digits do
not count) or the same name, case and accents aside. Exit status 1 when
there is none.
</source>
        <translation>Gibt die Gruppen von Kontakten aus, die nach einer Person aussehen, eine
Zeile je Gruppe: die IDs und Namen, dann, was sie gemeinsam haben (&quot;1 Ann
Lee, 2 ann lee: e-mail ann@example.org&quot;): dieselbe UID, eine E-Mail-Adresse,
die bis auf Groß- und Kleinschreibung gleich ist, eine Telefonnummer mit
denselben Ziffern (denselben letzten neun, wenn nur eine mit ihrer
Landesvorwahl geschrieben ist; Nummern mit weniger als 7 Ziffern zählen
nicht) oder denselben Namen, ohne Rücksicht auf Groß- und Kleinschreibung
und Akzente. Rückgabewert 1, wenn es keine gibt.
</translation>
    </message>
    <message>
        <source>[--name ID] [--organisation ID] [--photo ID] BOOK ID ID...</source>
        <translation>[--name ID] [--organisation ID] [--photo ID] BUCH ID ID...</translation>
    </message>
    <message>
        <source>Merge contacts into the first one.</source>
        <translation>Kontakte in den ersten zusammenführen.</translation>
    </message>
    <message>
        <source>Merge the contacts into the first one, which keeps its id and UID: it
takes every e-mail address, phone, address, web and IM address, group,
nickname, event and kept property of the others (each once), their
single fields where its own are empty, and each of their notes that
differs, after a blank line; the others are deleted. --name, --organisation
and --photo take that field from the contact with that id instead. Save
BOOK and print &quot;Merged 7 into 2 Ann Lee&quot;.
</source>
        <translation>Führt die Kontakte in den ersten zusammen, der seine ID und UID behält: er
übernimmt jede E-Mail-Adresse, jedes Telefon, jede Adresse, Web- und
IM-Adresse, Gruppe, jeden Spitznamen, jedes Ereignis und jede bewahrte
Eigenschaft der anderen (jede einmal), ihre einzelnen Felder, wo seine
eigenen leer sind, und jede ihrer Notizen, die sich unterscheidet, nach
einer Leerzeile; die anderen werden gelöscht. --name, --organisation und
--photo nehmen dieses Feld stattdessen vom Kontakt mit dieser ID. Speichert
BUCH und gibt &quot;7 in 2 Ann Lee zusammengeführt&quot; aus.
</translation>
    </message>
    <message>
        <source>Add the contacts of vCard, CSV or LDIF files to BOOK.</source>
        <translation>Die Kontakte von vCard-, CSV- oder LDIF-Dateien zu BUCH hinzufügen.</translation>
    </message>
    <message>
        <source>Add the contacts of vCard files (2.1, 3.0 or 4.0) to BOOK, a contact file
that is started when it does not exist, and print how many were imported.
A SOURCE is a .vcf file or a folder whose .vcf files are read; a file of
CSV (Google Contacts, Outlook, Thunderbird) or LDIF (Thunderbird) is read
as what it holds, whatever its name. A card or row that cannot be read,
one with the UID of a contact in BOOK and one with a text too long for
BOOK are left out with a warning that names file and line. When a SOURCE
cannot be read, nothing is imported.
</source>
        <translation>Fügt die Kontakte von vCard-Dateien (2.1, 3.0 oder 4.0) zu BUCH hinzu, einer
Kontaktdatei, die begonnen wird, wenn sie nicht existiert, und gibt aus, wie
viele importiert wurden. Eine QUELLE ist eine .vcf-Datei oder ein Ordner,
dessen .vcf-Dateien gelesen werden; eine Datei mit CSV (Google Contacts,
Outlook, Thunderbird) oder LDIF (Thunderbird) wird als das gelesen, was sie
enthält, wie auch immer sie heißt. Eine Karte oder Zeile, die nicht gelesen
werden kann, eine mit der UID eines Kontakts in BUCH und eine mit einem
Text, der für BUCH zu lang ist, werden mit einer Warnung weggelassen, die
Datei und Zeile nennt. Wenn eine QUELLE nicht gelesen werden kann, wird
nichts importiert.
</translation>
    </message>
    <message>
        <source>[--vcard-version 3.0|4.0]
    [--format vcf|ics|csv|ldif] BOOK OUT
--vdir BOOK DIR</source>
        <translation>[--vcard-version 3.0|4.0]
    [--format vcf|ics|csv|ldif] BUCH ZIEL
--vdir BUCH ORDNER</translation>
    </message>
    <message>
        <source>Write BOOK as vCards, CSV or LDIF, its events as iCalendar.</source>
        <translation>BUCH als vCards, CSV oder LDIF schreiben, seine Ereignisse als iCalendar.</translation>
    </message>
    <message>
        <source>Write every contact of BOOK to OUT as vCard 4.0 (or 3.0) when OUT ends in
.vcf, every event as iCalendar when it ends in .ics, CSV with the headings
of Google Contacts when it ends in .csv, LDIF with Thunderbird&apos;s attributes
when it ends in .ldif; --format says it for any other name. OUT - is
standard output, as vCard unless --format says otherwise. A file is
replaced in one step.
With --vdir make the folder DIR hold exactly the contacts of BOOK: its
cards are matched to the contacts by UID, and only the cards that differ
are written; the cards of contacts not in BOOK are removed.
</source>
        <translation>Schreibt jeden Kontakt von BUCH nach ZIEL als vCard 4.0 (oder 3.0), wenn
ZIEL auf .vcf endet, jedes Ereignis als iCalendar, wenn es auf .ics endet,
CSV mit den Spaltenköpfen von Google Contacts, wenn es auf .csv endet, LDIF
mit den Attributen von Thunderbird, wenn es auf .ldif endet; --format sagt
es für jeden anderen Namen. ZIEL - ist die Standardausgabe, als vCard, außer
--format sagt anderes. Eine Datei wird in einem Schritt ersetzt.
Mit --vdir enthält der Ordner ORDNER danach genau die Kontakte von BUCH:
seine Karten werden den Kontakten nach UID zugeordnet, und nur die Karten,
die sich unterscheiden, werden geschrieben; die Karten von Kontakten, die
nicht in BUCH sind, werden entfernt.
</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>Cannot read the photo %1: %2</source>
        <translation>Das Foto %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a JPEG, PNG, GIF or WebP image</source>
        <translation>%1 ist kein JPEG-, PNG-, GIF- oder WebP-Bild</translation>
    </message>
    <message>
        <source>Contact %1 has no web address %2</source>
        <translation>Kontakt %1 hat keine Webadresse %2</translation>
    </message>
    <message>
        <source>Contact %1 has no IM address %2</source>
        <translation>Kontakt %1 hat keine IM-Adresse %2</translation>
    </message>
    <message>
        <source>Contact %1 has no category %2</source>
        <translation>Kontakt %1 hat keine Kategorie %2</translation>
    </message>
    <message>
        <source>No contact is in the category %1</source>
        <translation>Kein Kontakt ist in der Kategorie %1</translation>
    </message>
    <message>
        <source>No contact has the id %1</source>
        <translation>Kein Kontakt hat die ID %1</translation>
    </message>
    <message>
        <source>Contact %1 has no e-mail address %2</source>
        <translation>Kontakt %1 hat keine E-Mail-Adresse %2</translation>
    </message>
    <message>
        <source>Contact %1 has no phone %2</source>
        <translation>Kontakt %1 hat kein Telefon %2</translation>
    </message>
    <message>
        <source>Contact %1 has no address %2</source>
        <translation>Kontakt %1 hat keine Adresse %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: orv COMMAND ARGUMENT...
Works on an orv contact file (XML), a file of vCards or a vdir folder of
vCards exactly as the desktop program does.
</source>
        <translation>Aufruf: orv BEFEHL ARGUMENT...
Arbeitet mit einer Kontaktdatei von orv (XML), einer Datei von vCards oder
einem vdir-Ordner von vCards genau so, wie es das Desktop-Programm tut.
</translation>
    </message>
    <message>
        <source>help COMMAND</source>
        <translation>help BEFEHL</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Print what COMMAND takes and its options.</source>
        <translation>Zeigt, was BEFEHL erwartet, und seine Optionen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>--completions SHELL</source>
        <translation>--completions SHELL</translation>
    </message>
    <message>
        <source>Print the completion script for bash, zsh or fish.</source>
        <translation>Gibt das Vervollständigungsskript für bash, zsh oder fish aus.</translation>
    </message>
    <message>
        <source>Usage: orv </source>
        <translation>Aufruf: orv </translation>
    </message>
    <message>
        <source>   or: orv </source>
        <translation>  oder: orv </translation>
    </message>
    <message>
        <source>&apos;orv help COMMAND&apos; (or &apos;orv COMMAND --help&apos;) prints what a command takes
and its options; orv(1) tells it all.

Options take their value as --name VALUE or --name=VALUE, and -- ends the
options: what follows is a name even when it begins with a dash.

Commands that change a file hold a lock beside it (FILE.lock) while they read,
change and write it, so that commands run at the same time change it one after
the other; a command that cannot get the lock within a few seconds changes
nothing and fails. A save replaces the file in one step and keeps its owner,
group and mode. A text longer than the file can hold is refused with a message
naming the field and its limit.

A book may also be a folder of vCard files, a vdir as vdirsyncer and khard keep
them: each *.vcf file in it is one contact, other files are passed by, and a
file that cannot be read is named and left as it is. A save writes only the
cards that changed, each in one step; a card that another program changed
since it was read is not overwritten: the command fails and names the file.
The ids are kept in DIR/.orv-ids, the lock is DIR/.orv-ids.lock. resave into
an existing folder writes the book there as export --vdir does.

A book may also be one file of vCards, as phones and webmail export them: a
file whose text begins with BEGIN:VCARD, whatever its name, or an empty or new
file named *.vcf or *.vcard. Each card is one contact. A save writes the whole
file in one step: the cards that did not change keep their bytes and their
place, a changed card keeps its version (2.1 is written as 3.0) and its line
ends, a new one is 4.0 after the others, and a card that cannot be read is
named and kept as it is. The ids are kept beside it in .FILE.orv-ids.

Results go to standard output, messages to standard error. Exit status: 0 on
success, 1 when a file cannot be opened or saved, an edit fails (the message
is the one the program shows), find, email, phone or postaddress matches
nothing, duplicates finds none, the message of add-email holds no address,
a SOURCE of import cannot be read or the output cannot be written, 2 for a
wrong call.
</source>
        <translation>&apos;orv help BEFEHL&apos; (oder &apos;orv BEFEHL --help&apos;) zeigt, was ein Befehl erwartet
und welche Optionen er hat; orv(1) beschreibt alles.

Optionen nehmen ihren Wert als --name WERT oder --name=WERT, und -- beendet die
Optionen: was folgt, ist ein Name, auch wenn es mit einem Strich beginnt.

Befehle, die eine Datei ändern, halten neben ihr eine Sperre (DATEI.lock),
während sie sie lesen, ändern und schreiben, sodass gleichzeitig laufende
Befehle sie nacheinander ändern; ein Befehl, der die Sperre nicht binnen
weniger Sekunden erhält, ändert nichts und schlägt fehl. Speichern ersetzt
die Datei in einem Schritt und behält Eigentümer, Gruppe und Rechte. Ein Text,
der länger ist, als die Datei fassen kann, wird mit einer Meldung abgewiesen,
die das Feld und seine Grenze nennt.

Ein Buch kann auch ein Ordner von vCard-Dateien sein, ein vdir, wie vdirsyncer
und khard sie führen: jede *.vcf-Datei darin ist ein Kontakt, andere Dateien
werden übergangen, und eine Datei, die nicht gelesen werden kann, wird genannt
und bleibt, wie sie ist. Speichern schreibt nur die geänderten Karten, jede in
einem Schritt; eine Karte, die ein anderes Programm seit dem Lesen geändert
hat, wird nicht überschrieben: der Befehl schlägt fehl und nennt die Datei.
Die IDs stehen in ORDNER/.orv-ids, die Sperre ist ORDNER/.orv-ids.lock. resave
in einen vorhandenen Ordner schreibt das Buch dorthin, wie export --vdir es
tut.

Ein Buch kann auch eine Datei von vCards sein, wie Telefone und Webmail sie
exportieren: eine Datei, deren Text mit BEGIN:VCARD beginnt, wie auch immer sie
heißt, oder eine leere oder neue Datei namens *.vcf oder *.vcard. Jede Karte
ist ein Kontakt. Speichern schreibt die ganze Datei in einem Schritt: die
unveränderten Karten behalten ihre Bytes und ihren Platz, eine geänderte Karte
behält ihre Version (2.1 wird als 3.0 geschrieben) und ihre Zeilenenden, eine
neue ist 4.0 nach den anderen, und eine Karte, die nicht gelesen werden kann,
wird genannt und bleibt, wie sie ist. Die IDs stehen daneben in .DATEI.orv-ids.

Ergebnisse gehen auf die Standardausgabe, Meldungen auf die Standardfehler-
ausgabe. Rückgabewert: 0 bei Erfolg, 1, wenn eine Datei nicht geöffnet oder
gespeichert werden kann, eine Änderung fehlschlägt (die Meldung ist die, die
das Programm zeigt), find, email, phone oder postaddress nichts finden,
duplicates keine findet, die Nachricht von add-email keine Adresse enthält,
eine QUELLE von import nicht gelesen oder die Ausgabe nicht geschrieben
werden kann, 2 bei einem falschen Aufruf.
</translation>
    </message>
</context>
<context>
    <name>Merge</name>
    <message>
        <source>Merged %1 into %2</source>
        <translation>%1 in %2 zusammengeführt</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>print ADDRESS&lt;TAB&gt;NAME&lt;TAB&gt;KIND lines after a line that counts them</source>
        <translation>Zeilen ADRESSE&lt;TAB&gt;NAME&lt;TAB&gt;ART nach einer Zeile ausgeben, die sie zählt</translation>
    </message>
    <message>
        <source>leave out that first line (with --parsable)</source>
        <translation>diese erste Zeile weglassen (mit --parsable)</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>answer only for the contacts of that category; without QUERY with all its addresses</source>
        <translation>nur für die Kontakte dieser Kategorie antworten; ohne SUCHE mit allen ihren Adressen</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>set the nicknames, separated by commas</source>
        <translation>die Spitznamen setzen, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>set the organisation, its units after semicolons (&quot;Acme;Research&quot;; \; is a semicolon of a name)</source>
        <translation>die Organisation setzen, ihre Abteilungen nach Semikolons („Acme;Forschung“; \; ist ein Semikolon eines Namens)</translation>
    </message>
    <message>
        <source>set the job title</source>
        <translation>die Berufsbezeichnung setzen</translation>
    </message>
    <message>
        <source>set the role</source>
        <translation>die Rolle setzen</translation>
    </message>
    <message>
        <source>KIND:URL</source>
        <translation>ART:URL</translation>
    </message>
    <message>
        <source>add a web address, which keeps its scheme (&quot;work:https://example.org&quot;, or without a kind &quot;https://example.org&quot;)</source>
        <translation>eine Webadresse hinzufügen, die ihr Schema behält („work:https://example.org“, oder ohne Art „https://example.org“)</translation>
    </message>
    <message>
        <source>remove web address N</source>
        <translation>Webadresse N entfernen</translation>
    </message>
    <message>
        <source>KIND:URI</source>
        <translation>ART:URI</translation>
    </message>
    <message>
        <source>add an IM address, which keeps its scheme (&quot;home:xmpp:ann@example.org&quot;, or without a kind &quot;xmpp:ann@example.org&quot;)</source>
        <translation>eine IM-Adresse hinzufügen, die ihr Schema behält („home:xmpp:ann@example.org“, oder ohne Art „xmpp:ann@example.org“)</translation>
    </message>
    <message>
        <source>remove IM address N</source>
        <translation>IM-Adresse N entfernen</translation>
    </message>
    <message>
        <source>put the contact into a category</source>
        <translation>den Kontakt in eine Kategorie aufnehmen</translation>
    </message>
    <message>
        <source>take the contact out of a category</source>
        <translation>den Kontakt aus einer Kategorie nehmen</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>set the photo: a JPEG, PNG, GIF or WebP image, its media type from its bytes</source>
        <translation>das Foto setzen: ein JPEG-, PNG-, GIF- oder WebP-Bild, sein Medientyp aus seinen Bytes</translation>
    </message>
    <message>
        <source>URI</source>
        <translation>URI</translation>
    </message>
    <message>
        <source>set a photo kept elsewhere, by its address</source>
        <translation>ein anderswo liegendes Foto über seine Adresse setzen</translation>
    </message>
    <message>
        <source>take the photo away</source>
        <translation>das Foto entfernen</translation>
    </message>
    <message>
        <source>dates in the user&apos;s language and form (&quot;Donnerstag, 14. März 1985&quot;)</source>
        <translation>Daten in der Sprache und Form des Benutzers („Donnerstag, 14. März 1985“)</translation>
    </message>
    <message>
        <source>with an ID: the contact as edit prints it (text), as a vCard 4.0 or as JSON</source>
        <translation>mit einer ID: der Kontakt, wie edit ihn ausgibt (text), als vCard 4.0 oder als JSON</translation>
    </message>
    <message>
        <source>only the contacts of that category (case and accents aside)</source>
        <translation>nur die Kontakte dieser Kategorie (ohne Rücksicht auf Groß- und Kleinschreibung und Akzente)</translation>
    </message>
    <message>
        <source>the order: by id (unless given), first name, last name or the name shown</source>
        <translation>die Reihenfolge: nach ID (ohne Angabe), Vorname, Nachname oder angezeigtem Namen</translation>
    </message>
    <message>
        <source>lines of TAB-separated fields (unless given), or a JSON array with every field</source>
        <translation>Zeilen von durch TAB getrennten Feldern (ohne Angabe) oder ein JSON-Array mit jedem Feld</translation>
    </message>
    <message>
        <source>set the first name</source>
        <translation>den Vornamen setzen</translation>
    </message>
    <message>
        <source>set the last name</source>
        <translation>den Nachnamen setzen</translation>
    </message>
    <message>
        <source>set the note</source>
        <translation>die Notiz setzen</translation>
    </message>
    <message>
        <source>set the prefix of the name (&quot;Dr.&quot;); the other parts stay</source>
        <translation>das Präfix des Namens setzen („Dr.“); die anderen Teile bleiben</translation>
    </message>
    <message>
        <source>set the middle names, separated by commas</source>
        <translation>die weiteren Vornamen setzen, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>set the suffix of the name (&quot;III&quot;)</source>
        <translation>das Suffix des Namens setzen („III“)</translation>
    </message>
    <message>
        <source>the name other programs show (FN); without it a changed part makes it anew</source>
        <translation>der Name, den andere Programme zeigen (FN); ohne ihn bildet ein geänderter Teil ihn neu</translation>
    </message>
    <message>
        <source>set the first e-mail address</source>
        <translation>die erste E-Mail-Adresse setzen</translation>
    </message>
    <message>
        <source>KIND:ADDRESS</source>
        <translation>ART:ADRESSE</translation>
    </message>
    <message>
        <source>add an e-mail address; without a colon the kind is empty</source>
        <translation>eine E-Mail-Adresse hinzufügen; ohne Doppelpunkt ist die Art leer</translation>
    </message>
    <message>
        <source>KIND:NUMBER</source>
        <translation>ART:NUMMER</translation>
    </message>
    <message>
        <source>add a phone; without a colon the kind is empty</source>
        <translation>ein Telefon hinzufügen; ohne Doppelpunkt ist die Art leer</translation>
    </message>
    <message>
        <source>remove e-mail address N (1 is the first; the next one takes its place)</source>
        <translation>E-Mail-Adresse N entfernen (1 ist die erste; die nächste tritt an ihre Stelle)</translation>
    </message>
    <message>
        <source>remove phone N</source>
        <translation>Telefon N entfernen</translation>
    </message>
    <message>
        <source>add an empty address, which the address fields below then change</source>
        <translation>eine leere Adresse hinzufügen, die die Adressfelder unten dann ändern</translation>
    </message>
    <message>
        <source>the address fields below change address N</source>
        <translation>die Adressfelder unten ändern Adresse N</translation>
    </message>
    <message>
        <source>set the house name or number of the address chosen before</source>
        <translation>den Hausnamen oder die Hausnummer der zuvor gewählten Adresse setzen</translation>
    </message>
    <message>
        <source>set its street</source>
        <translation>ihre Straße setzen</translation>
    </message>
    <message>
        <source>set its town</source>
        <translation>ihren Ort setzen</translation>
    </message>
    <message>
        <source>set its state or region</source>
        <translation>ihr Bundesland oder ihre Region setzen</translation>
    </message>
    <message>
        <source>set its postal code</source>
        <translation>ihre Postleitzahl setzen</translation>
    </message>
    <message>
        <source>set its country</source>
        <translation>ihr Land setzen</translation>
    </message>
    <message>
        <source>set its kind as it reads (its other parameters kept)</source>
        <translation>ihre Art setzen, wie sie zu lesen ist (ihre anderen Parameter bleiben)</translation>
    </message>
    <message>
        <source>set its post office box</source>
        <translation>ihr Postfach setzen</translation>
    </message>
    <message>
        <source>delete only the contact&apos;s address N (as edit numbers them)</source>
        <translation>nur die Adresse N des Kontakts löschen (wie edit sie zählt)</translation>
    </message>
    <message>
        <source>delete only the contact&apos;s event N</source>
        <translation>nur das Ereignis N des Kontakts löschen</translation>
    </message>
    <message>
        <source>save in layout 1, the file the Windows program reads</source>
        <translation>in Layout 1 speichern, der Datei, die das Windows-Programm liest</translation>
    </message>
    <message>
        <source>the vCard version (4.0 unless given)</source>
        <translation>die vCard-Version (ohne Angabe 4.0)</translation>
    </message>
    <message>
        <source>make the folder DIR hold exactly the contacts of BOOK</source>
        <translation>den Ordner ORDNER genau die Kontakte von BUCH enthalten lassen</translation>
    </message>
    <message>
        <source>the days ahead, today included (30 unless given)</source>
        <translation>die kommenden Tage, heute eingeschlossen (ohne Angabe 30)</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>count from another day</source>
        <translation>von einem anderen Tag an zählen</translation>
    </message>
    <message>
        <source>print ACTION&lt;TAB&gt;ADDRESS&lt;TAB&gt;ID&lt;TAB&gt;NAME lines</source>
        <translation>Zeilen AKTION&lt;TAB&gt;ADRESSE&lt;TAB&gt;ID&lt;TAB&gt;NAME ausgeben</translation>
    </message>
    <message>
        <source>read the addresses of this header instead of From (repeatable)</source>
        <translation>die Adressen dieser Kopfzeile statt From lesen (wiederholbar)</translation>
    </message>
    <message>
        <source>print TEXT&lt;TAB&gt;NAME&lt;TAB&gt;KIND lines, as khard prints them</source>
        <translation>Zeilen TEXT&lt;TAB&gt;NAME&lt;TAB&gt;ART ausgeben, wie khard sie ausgibt</translation>
    </message>
    <message>
        <source>the account&apos;s name (after DIR unless given)</source>
        <translation>der Name des Kontos (ohne Angabe nach ORDNER)</translation>
    </message>
    <message>
        <source>the address book to use when the server has several</source>
        <translation>das zu verwendende Adressbuch, wenn der Server mehrere hat</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>BENUTZER</translation>
    </message>
    <message>
        <source>the user name at the server</source>
        <translation>der Benutzername beim Server</translation>
    </message>
    <message>
        <source>read the password from FILE</source>
        <translation>das Passwort aus DATEI lesen</translation>
    </message>
    <message>
        <source>COMMAND...</source>
        <translation>BEFEHL...</translation>
    </message>
    <message>
        <source>the password is what COMMAND prints</source>
        <translation>das Passwort ist, was BEFEHL ausgibt</translation>
    </message>
    <message>
        <source>also delete the folder with its cards</source>
        <translation>auch den Ordner mit seinen Karten löschen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>take the name from the contact with this id</source>
        <translation>den Namen vom Kontakt mit dieser ID nehmen</translation>
    </message>
    <message>
        <source>take the organisation from the contact with this id</source>
        <translation>die Organisation vom Kontakt mit dieser ID nehmen</translation>
    </message>
    <message>
        <source>take the photo from the contact with this id</source>
        <translation>das Foto vom Kontakt mit dieser ID nehmen</translation>
    </message>
    <message>
        <source>vCards, iCalendar events, Google&apos;s CSV or Thunderbird&apos;s LDIF, whatever OUT is called</source>
        <translation>vCards, iCalendar-Ereignisse, CSV von Google oder LDIF von Thunderbird, wie auch immer ZIEL heißt</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>%1, but %2 cannot be written to standard output: %3</source>
        <translation>%1, aber %2 kann nicht auf die Standardausgabe geschrieben werden: %3</translation>
    </message>
    <message>
        <source>the addresses were saved in %1</source>
        <translation>die Adressen wurden in %1 gespeichert</translation>
    </message>
    <message>
        <source>what was done</source>
        <translation>das Ergebnis</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>the contact was saved in %1 under the id %2</source>
        <translation>der Kontakt wurde in %1 unter der ID %2 gespeichert</translation>
    </message>
    <message>
        <source>the id</source>
        <translation>die ID</translation>
    </message>
    <message>
        <source>the event was saved in %1</source>
        <translation>das Ereignis wurde in %1 gespeichert</translation>
    </message>
    <message>
        <source>its row</source>
        <translation>seine Zeile</translation>
    </message>
    <message>
        <source>the contact was saved in %1</source>
        <translation>der Kontakt wurde in %1 gespeichert</translation>
    </message>
    <message>
        <source>it</source>
        <translation>er</translation>
    </message>
    <message>
        <source>the contacts were merged in %1</source>
        <translation>die Kontakte wurden in %1 zusammengeführt</translation>
    </message>
    <message>
        <source>what was merged</source>
        <translation>das Ergebnis</translation>
    </message>
    <message>
        <source>the contacts were imported into %1</source>
        <translation>die Kontakte wurden in %1 importiert</translation>
    </message>
    <message>
        <source>their number</source>
        <translation>ihre Zahl</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Try &apos;orv --help&apos; (or &apos;orv help COMMAND&apos;).</source>
        <translation>Versuchen Sie &apos;orv --help&apos; (oder &apos;orv help BEFEHL&apos;).</translation>
    </message>
    <message>
        <source>%1 has no option %2</source>
        <translation>%1 hat keine Option %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes BOOK and QUERY, not %2 argument</source>
        <translation>%1 nimmt BUCH und SUCHE, nicht %2 Argument</translation>
    </message>
    <message>
        <source>%1 takes BOOK and QUERY, not %2 arguments</source>
        <translation>%1 nimmt BUCH und SUCHE, nicht %2 Argumente</translation>
    </message>
    <message>
        <source>--remove-first-line goes with --parsable</source>
        <translation>--remove-first-line gehört zu --parsable</translation>
    </message>
    <message>
        <source>account add takes one of --password-file and --password-command</source>
        <translation>account add nimmt nur eine von --password-file und --password-command</translation>
    </message>
    <message>
        <source>account add takes URL and DIR after its options</source>
        <translation>account add nimmt URL und ORDNER nach seinen Optionen</translation>
    </message>
    <message>
        <source>account add wants --user USER</source>
        <translation>account add braucht --user BENUTZER</translation>
    </message>
    <message>
        <source>account add wants --password-file FILE or --password-command COMMAND...; orv never takes a password on its command line</source>
        <translation>account add braucht --password-file DATEI oder --password-command BEFEHL...; orv nimmt nie ein Passwort auf seiner Befehlszeile</translation>
    </message>
    <message>
        <source>account list takes no arguments</source>
        <translation>account list nimmt keine Argumente</translation>
    </message>
    <message>
        <source>account remove takes one NAME</source>
        <translation>account remove nimmt einen NAMEN</translation>
    </message>
    <message>
        <source>account remove wants the NAME that account list shows</source>
        <translation>account remove braucht den NAMEN, den account list zeigt</translation>
    </message>
    <message>
        <source>not the name of a mail header: %1</source>
        <translation>kein Name einer Kopfzeile einer E-Mail: %1</translation>
    </message>
    <message>
        <source>%1 takes one BOOK, not %2</source>
        <translation>%1 nimmt ein BUCH, nicht %2</translation>
    </message>
    <message>
        <source>--category needs a name</source>
        <translation>--category braucht einen Namen</translation>
    </message>
    <message>
        <source>%1 takes BOOK and at most one QUERY, not %2 argument</source>
        <translation>%1 nimmt BUCH und höchstens eine SUCHE, nicht %2 Argument</translation>
    </message>
    <message>
        <source>%1 takes BOOK and at most one QUERY, not %2 arguments</source>
        <translation>%1 nimmt BUCH und höchstens eine SUCHE, nicht %2 Argumente</translation>
    </message>
    <message>
        <source>%1 needs a name</source>
        <translation>%1 braucht einen Namen</translation>
    </message>
    <message>
        <source>%1 needs an address after the kind</source>
        <translation>%1 braucht eine Adresse nach der Art</translation>
    </message>
    <message>
        <source>--sort is id, first, last or name, not %1</source>
        <translation>--sort ist id, first, last oder name, nicht %1</translation>
    </message>
    <message>
        <source>--format is tsv or json, not %1</source>
        <translation>--format ist tsv oder json, nicht %1</translation>
    </message>
    <message>
        <source>show --localized goes with FILE alone</source>
        <translation>show --localized gehört zu DATEI allein</translation>
    </message>
    <message>
        <source>--format is text, vcard or json, not %1</source>
        <translation>--format ist text, vcard oder json, nicht %1</translation>
    </message>
    <message>
        <source>not a contact id: %1</source>
        <translation>keine Kontakt-ID: %1</translation>
    </message>
    <message>
        <source>show takes FILE and at most one ID</source>
        <translation>show nimmt DATEI und höchstens eine ID</translation>
    </message>
    <message>
        <source>show --format goes with FILE ID</source>
        <translation>show --format gehört zu DATEI ID</translation>
    </message>
    <message>
        <source>not a day in the form YYYY-MM-DD: %1</source>
        <translation>kein Tag in der Form JJJJ-MM-TT: %1</translation>
    </message>
    <message>
        <source>edit takes FILE and ID, not %1 arguments</source>
        <translation>edit nimmt DATEI und ID, nicht %1 Argumente</translation>
    </message>
    <message>
        <source>not a number from 1 on: %1</source>
        <translation>keine Zahl ab 1: %1</translation>
    </message>
    <message>
        <source>%1 needs --address N or --add-address before it</source>
        <translation>%1 braucht davor --address N oder --add-address</translation>
    </message>
    <message>
        <source>delete takes FILE ID and at most one of --address N and --event N</source>
        <translation>delete nimmt DATEI ID und höchstens eine von --address N und --event N</translation>
    </message>
    <message>
        <source>resave --layout takes 1, the Windows program&apos;s layout, not %1</source>
        <translation>resave --layout nimmt 1, das Layout des Windows-Programms, nicht %1</translation>
    </message>
    <message>
        <source>resave takes IN and OUT</source>
        <translation>resave nimmt QUELLE und ZIEL</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <translation>%1 nimmt %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 nimmt %2</translation>
    </message>
    <message>
        <source>help takes one COMMAND</source>
        <translation>help nimmt einen BEFEHL</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>--help takes no arguments</source>
        <translation>--help nimmt keine Argumente</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version nimmt keine Argumente</translation>
    </message>
    <message>
        <source>--completions takes bash, zsh or fish</source>
        <translation>--completions nimmt bash, zsh oder fish</translation>
    </message>
    <message>
        <source>--completions takes bash, zsh or fish, not %1</source>
        <translation>--completions nimmt bash, zsh oder fish, nicht %1</translation>
    </message>
    <message>
        <source>%1 takes at least %2 argument, not %3</source>
        <translation>%1 nimmt mindestens %2 Argument, nicht %3</translation>
    </message>
    <message>
        <source>%1 takes at least %2 arguments, not %3</source>
        <translation>%1 nimmt mindestens %2 Argumente, nicht %3</translation>
    </message>
    <message>
        <source>%1 takes %2 argument, not %3</source>
        <translation>%1 nimmt %2 Argument, nicht %3</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments, not %3</source>
        <translation>%1 nimmt %2 Argumente, nicht %3</translation>
    </message>
    <message>
        <source>%1 takes a contact&apos;s id, not %2</source>
        <translation>%1 nimmt die ID eines Kontakts, nicht %2</translation>
    </message>
    <message>
        <source>merge takes BOOK and at least two ids</source>
        <translation>merge nimmt BUCH und mindestens zwei IDs</translation>
    </message>
    <message>
        <source>not a contact&apos;s id: %1</source>
        <translation>keine ID eines Kontakts: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not one of the merged ids</source>
        <translation>%1 %2 ist keine der zusammengeführten IDs</translation>
    </message>
    <message>
        <source>--vcard-version is 3.0 or 4.0, not %1</source>
        <translation>--vcard-version ist 3.0 oder 4.0, nicht %1</translation>
    </message>
    <message>
        <source>--format is vcf, ics, csv or ldif, not %1</source>
        <translation>--format ist vcf, ics, csv oder ldif, nicht %1</translation>
    </message>
    <message>
        <source>export takes BOOK and OUT, not %1 name</source>
        <translation>export nimmt BUCH und ZIEL, nicht %1 Namen</translation>
    </message>
    <message>
        <source>export takes BOOK and OUT, not %1 names</source>
        <translation>export nimmt BUCH und ZIEL, nicht %1 Namen</translation>
    </message>
    <message>
        <source>--vdir writes vCard 4.0 files; it takes no --vcard-version or --format</source>
        <translation>--vdir schreibt vCard-4.0-Dateien; es nimmt kein --vcard-version und kein --format</translation>
    </message>
    <message>
        <source>%1 is named .%2, but --format says %3</source>
        <translation>%1 heißt .%2, aber --format sagt %3</translation>
    </message>
    <message>
        <source>the format of %1 is not known: name it .vcf, .ics, .csv or .ldif, or give --format</source>
        <translation>das Format von %1 ist nicht bekannt: nennen Sie es .vcf, .ics, .csv oder .ldif, oder geben Sie --format an</translation>
    </message>
    <message>
        <source>--vcard-version is for vCards, not for %1</source>
        <translation>--vcard-version ist für vCards, nicht für %1</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not %1</source>
        <translation>--days nimmt eine ganze Zahl von Tagen, nicht %1</translation>
    </message>
</context>
<context>
    <name>Vdir</name>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write a vdir into %1: it is not a folder</source>
        <translation>In %1 kann kein vdir geschrieben werden: es ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 already holds contacts (%2 .vcf files). orv export --vdir BOOK %3 writes a book over them.</source>
        <translation>%1 enthält bereits Kontakte (%2 .vcf-Dateien). orv export --vdir BUCH %3 schreibt ein Buch über sie.</translation>
    </message>
    <message>
        <source>Cannot synchronise %1: it is not a folder. orv sync takes the folder of a vdir book, one .vcf file per contact.</source>
        <translation>%1 kann nicht synchronisiert werden: es ist kein Ordner. orv sync nimmt den Ordner eines vdir-Buchs, eine .vcf-Datei je Kontakt.</translation>
    </message>
</context>
</TS>
