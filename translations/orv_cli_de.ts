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
nothing, the message of add-email holds no address, a SOURCE of import
cannot be read or the output cannot be written, 2 for a wrong call.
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
das Programm zeigt), find, email, phone oder postaddress nichts finden, die
Nachricht von add-email keine Adresse enthält, eine QUELLE von import nicht
gelesen oder die Ausgabe nicht geschrieben werden kann, 2 bei einem falschen
Aufruf.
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
</context>
<context>
    <name>Options</name>
    <message>
        <source>print ADDRESS&lt;TAB&gt;NAME&lt;TAB&gt;KIND lines after a line that counts them</source>
        <translation>Zeilen ADRESSE&lt;TAB&gt;NAME&lt;TAB&gt;ART nach einer Zeile, die sie zählt</translation>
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
