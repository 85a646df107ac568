<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressList</name>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Nicht genug Speicher, um %1 zu öffnen</translation>
    </message>
    <message>
        <source>Not enough memory to save %1</source>
        <translation>Nicht genug Speicher, um %1 zu speichern</translation>
    </message>
    <message>
        <source>Cannot save %1 for the Windows program: it is a folder, and the Windows program reads a book from one file</source>
        <translation>%1 kann nicht für das Windows-Programm gespeichert werden: Es ist ein Ordner, und das Windows-Programm liest ein Adressbuch aus einer Datei</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>No contact has the id %1</source>
        <translation>Kein Kontakt hat die Nummer %1</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Contact %1 (%2): %3</source>
        <translation>Kontakt %1 (%2): %3</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Delete %1 Contacts</source>
        <translation>%1 Kontakte löschen</translation>
    </message>
    <message>
        <source>Delete Address</source>
        <translation>Adresse löschen</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Termin hinzufügen</translation>
    </message>
    <message>
        <source>Cannot export to %1: it is the book itself</source>
        <translation>Export nach %1 nicht möglich: Das ist das Adressbuch selbst</translation>
    </message>
    <message>
        <source>the card was skipped: %1 takes %2 bytes, more than a book can hold (%3)</source>
        <translation>die Karte wurde übersprungen: %1 braucht %2 Bytes, mehr als ein Adressbuch fassen kann (%3)</translation>
    </message>
    <message>
        <source>the card has the UID of a contact already in the book and was skipped</source>
        <translation>die Karte hat die UID eines Kontakts, der schon im Adressbuch ist, und wurde übersprungen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Import 1 Contact</source>
        <translation>1 Kontakt importieren</translation>
    </message>
    <message>
        <source>Import %1 Contacts</source>
        <translation>%1 Kontakte importieren</translation>
    </message>
    <message>
        <source>Paste 1 Contact</source>
        <translation>1 Kontakt einfügen</translation>
    </message>
    <message>
        <source>Paste %1 Contacts</source>
        <translation>%1 Kontakte einfügen</translation>
    </message>
    <message>
        <source>1 contact imported</source>
        <translation>1 Kontakt importiert</translation>
    </message>
    <message>
        <source>%1 contacts imported</source>
        <translation>%1 Kontakte importiert</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Unknown exception!</source>
        <translation>Unbekannte Ausnahme!</translation>
    </message>
    <message>
        <source>Not enough memory to show the message</source>
        <translation>Nicht genug Speicher, um die Meldung anzuzeigen</translation>
    </message>
    <message>
        <source>Contact %1 has no address %2</source>
        <translation>Kontakt %1 hat keine Adresse %2</translation>
    </message>
    <message>
        <source>Contact %1 has no event %2</source>
        <translation>Kontakt %1 hat keinen Termin %2</translation>
    </message>
    <message>
        <source>contact %1</source>
        <translation>Kontakt %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Cut %1 Contacts</source>
        <translation>%1 Kontakte ausschneiden</translation>
    </message>
    <message>
        <source>Contact %1 is named twice</source>
        <translation>Kontakt %1 ist zweimal genannt</translation>
    </message>
    <message>
        <source>A merge needs at least two contacts</source>
        <translation>Zum Zusammenführen braucht es mindestens zwei Kontakte</translation>
    </message>
    <message>
        <source>The merge has no contact %1</source>
        <translation>Die Zusammenführung hat keinen Kontakt %1</translation>
    </message>
    <message>
        <source>Merge %1 Contacts</source>
        <translation>%1 Kontakte zusammenführen</translation>
    </message>
    <message>
        <source>1 of them looks like a contact you had: Edit &gt; Find Duplicates</source>
        <translation>1 davon sieht aus wie ein Kontakt, den Sie schon hatten: Bearbeiten &gt; Duplikate suchen</translation>
    </message>
    <message>
        <source>%1 of them look like contacts you had: Edit &gt; Find Duplicates</source>
        <translation>%1 davon sehen aus wie Kontakte, die Sie schon hatten: Bearbeiten &gt; Duplikate suchen</translation>
    </message>
    <message>
        <source>Add %1 to %2</source>
        <translation>%1 zu %2 hinzufügen</translation>
    </message>
    <message>
        <source>Add %1 Contacts to %2</source>
        <translation>%1 Kontakte zu %2 hinzufügen</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>the first name</source>
        <translation>der Vorname</translation>
    </message>
    <message>
        <source>the last name</source>
        <translation>der Nachname</translation>
    </message>
    <message>
        <source>the e-mail address</source>
        <translation>die E-Mail-Adresse</translation>
    </message>
    <message>
        <source>the UID</source>
        <translation>die UID</translation>
    </message>
    <message>
        <source>the name or number</source>
        <translation>der Name oder die Hausnummer</translation>
    </message>
    <message>
        <source>the street</source>
        <translation>die Straße</translation>
    </message>
    <message>
        <source>the town</source>
        <translation>der Ort</translation>
    </message>
    <message>
        <source>the state</source>
        <translation>das Bundesland</translation>
    </message>
    <message>
        <source>the postal code</source>
        <translation>die Postleitzahl</translation>
    </message>
    <message>
        <source>the country</source>
        <translation>das Land</translation>
    </message>
    <message>
        <source>the address kind</source>
        <translation>die Art der Adresse</translation>
    </message>
    <message>
        <source>the post office box</source>
        <translation>das Postfach</translation>
    </message>
    <message>
        <source>the event kind</source>
        <translation>die Art des Termins</translation>
    </message>
    <message>
        <source>the event details</source>
        <translation>die Angaben zum Termin</translation>
    </message>
    <message>
        <source>the phone kind</source>
        <translation>die Art der Telefonnummer</translation>
    </message>
    <message>
        <source>the phone number</source>
        <translation>die Telefonnummer</translation>
    </message>
    <message>
        <source>the e-mail kind</source>
        <translation>die Art der E-Mail-Adresse</translation>
    </message>
    <message>
        <source>%1 in address %2</source>
        <translation>%1 in Adresse %2</translation>
    </message>
    <message>
        <source>%1 in event %2</source>
        <translation>%1 in Termin %2</translation>
    </message>
    <message>
        <source>%1 in phone %2</source>
        <translation>%1 in Telefonnummer %2</translation>
    </message>
    <message>
        <source>%1 in e-mail address %2</source>
        <translation>%1 in E-Mail-Adresse %2</translation>
    </message>
    <message>
        <source>%1 can hold at most %2 bytes (each &quot;, &lt; or &gt; counts as 5)</source>
        <translation>%1 fasst höchstens %2 Bytes (jedes &quot;, &lt; oder &gt; zählt als 5)</translation>
    </message>
    <message>
        <source>the formatted name</source>
        <translation>der formatierte Name</translation>
    </message>
    <message>
        <source>the name prefix</source>
        <translation>der Namenszusatz vorn</translation>
    </message>
    <message>
        <source>the additional name</source>
        <translation>der weitere Vorname</translation>
    </message>
    <message>
        <source>the name suffix</source>
        <translation>der Namenszusatz hinten</translation>
    </message>
    <message>
        <source>the nickname</source>
        <translation>der Spitzname</translation>
    </message>
    <message>
        <source>the organisation</source>
        <translation>die Organisation</translation>
    </message>
    <message>
        <source>the organisation unit</source>
        <translation>die Abteilung</translation>
    </message>
    <message>
        <source>the job title</source>
        <translation>die Berufsbezeichnung</translation>
    </message>
    <message>
        <source>the role</source>
        <translation>die Rolle</translation>
    </message>
    <message>
        <source>the web address kind</source>
        <translation>die Art der Webadresse</translation>
    </message>
    <message>
        <source>the web address</source>
        <translation>die Webadresse</translation>
    </message>
    <message>
        <source>the IM address kind</source>
        <translation>die Art der IM-Adresse</translation>
    </message>
    <message>
        <source>the IM address</source>
        <translation>die IM-Adresse</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>die Kategorie</translation>
    </message>
    <message>
        <source>the photo&apos;s media type</source>
        <translation>der Medientyp des Fotos</translation>
    </message>
    <message>
        <source>the photo&apos;s parameters</source>
        <translation>die Parameter des Fotos</translation>
    </message>
    <message>
        <source>%1 in web address %2</source>
        <translation>%1 in Webadresse %2</translation>
    </message>
    <message>
        <source>%1 in IM address %2</source>
        <translation>%1 in IM-Adresse %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>eine Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: the lock file %2 cannot be made: %3</source>
        <translation>%1 kann nicht gespeichert werden: Die Sperrdatei %2 kann nicht angelegt werden: %3</translation>
    </message>
    <message>
        <source>Cannot save %1: the lock file %2 is %3, not a lock of this program; remove it if no program is saving %1</source>
        <translation>%1 kann nicht gespeichert werden: Die Sperrdatei %2 ist %3, keine Sperre dieses Programms; entfernen Sie sie, wenn kein Programm %1 speichert</translation>
    </message>
    <message>
        <source>Cannot save %1: the lock file %2 belongs to another user (uid %3), and only a lock of your own is taken over</source>
        <translation>%1 kann nicht gespeichert werden: Die Sperrdatei %2 gehört einem anderen Benutzer (UID %3), und nur eine eigene Sperre wird übernommen</translation>
    </message>
    <message>
        <source>Cannot save %1: the lock file %2 cannot be read: %3</source>
        <translation>%1 kann nicht gespeichert werden: Die Sperrdatei %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1 is being changed by another program (pid %2)</source>
        <translation>%1 wird gerade von einem anderen Programm geändert (PID %2)</translation>
    </message>
    <message>
        <source>%1 is being changed by another program</source>
        <translation>%1 wird gerade von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a device, not a file</source>
        <translation>%1 kann nicht geöffnet werden: Es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>Cannot open %1: the file is larger than %2 bytes</source>
        <translation>%1 kann nicht geöffnet werden: Die Datei ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>es ist eine Pipe (FIFO), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the folder %1 is not writable, and a save writes the new file there before it replaces the old one. Save As can save it in another folder.</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden, und beim Speichern entsteht die neue Datei dort, bevor sie die alte ersetzt. Mit „Speichern unter“ lässt es sich in einem anderen Ordner speichern.</translation>
    </message>
    <message>
        <source>it is a symbolic link that another user made in a shared folder, and a save does not follow such a link</source>
        <translation>es ist ein symbolischer Link, den ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat, und beim Speichern wird einem solchen Link nicht gefolgt</translation>
    </message>
    <message>
        <source>it has %1 hard links, and saving would split them into separate files. Save it under another name with Save As, or remove its other links first.</source>
        <translation>sie hat %1 harte Links, und das Speichern würde sie in getrennte Dateien aufteilen. Speichern Sie sie mit „Speichern unter“ unter einem anderen Namen, oder entfernen Sie zuerst ihre anderen Links.</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>%1 characters in all</source>
        <translation>insgesamt %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 lines in all</source>
        <translation>insgesamt %1 Zeilen</translation>
    </message>
</context>
<context>
    <name>RowKinds</name>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Treffen</translation>
    </message>
    <message>
        <source>Gig</source>
        <translation>Auftritt</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Jahrestag</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>no free file name for a new card</source>
        <translation>kein freier Dateiname für eine neue Karte</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot save %1: another program changed it after it was opened here</source>
        <translation>%1 kann nicht gespeichert werden: Ein anderes Programm hat es geändert, nachdem es hier geöffnet wurde</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file of its own</source>
        <translation>es ist ein symbolischer Link, keine eigene Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>es ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>Cannot read a card of %1: %2. The card stays in the file as it is.</source>
        <translation>Eine Karte von %1 kann nicht gelesen werden: %2. Die Karte bleibt unverändert in der Datei.</translation>
    </message>
    <message>
        <source>The contact ids of %1 were given anew: its index %2 cannot be read (%3).</source>
        <translation>Die Kontaktnummern von %1 wurden neu vergeben: Sein Verzeichnis %2 kann nicht gelesen werden (%3).</translation>
    </message>
    <message>
        <source>%1 contacts of %2 were left out: every id is given.</source>
        <translation>%1 Kontakte von %2 wurden ausgelassen: Jede Nummer ist vergeben.</translation>
    </message>
    <message>
        <source>another program changed it after it was opened here</source>
        <translation>ein anderes Programm hat es geändert, nachdem es hier geöffnet wurde</translation>
    </message>
    <message>
        <source>Saved %1, but the ids of its contacts could not be kept in %2 (%3): the next open may give them other ids.</source>
        <translation>%1 wurde gespeichert, aber die Nummern seiner Kontakte konnten nicht in %2 festgehalten werden (%3): Beim nächsten Öffnen können sie andere Nummern erhalten.</translation>
    </message>
    <message>
        <source>Saved %1, but what a vCard cannot hold was left out of it:
</source>
        <translation>%1 wurde gespeichert, aber was eine vCard nicht fassen kann, wurde ausgelassen:
</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file of the folder</source>
        <translation>es ist ein symbolischer Link, keine Datei des Ordners</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>Cannot read %1: %2. The file is left as it is.</source>
        <translation>%1 kann nicht gelesen werden: %2. Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>another program changed or removed these files after they were opened here: %1</source>
        <translation>ein anderes Programm hat diese Dateien geändert oder entfernt, nachdem sie hier geöffnet wurden: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>another program removed %1 after it was opened here</source>
        <translation>ein anderes Programm hat %1 entfernt, nachdem es hier geöffnet wurde</translation>
    </message>
    <message>
        <source>another program changed %1 after it was opened here</source>
        <translation>ein anderes Programm hat %1 geändert, nachdem es hier geöffnet wurde</translation>
    </message>
    <message>
        <source>line %1: it holds more than one card</source>
        <translation>Zeile %1: die Datei enthält mehr als eine Karte</translation>
    </message>
    <message>
        <source>its UTF-16 text is not whole characters, and writing it again would change them. Save As writes a copy.</source>
        <translation>sein UTF-16-Text besteht nicht aus ganzen Zeichen, und ein erneutes Schreiben würde sie ändern. „Speichern unter“ schreibt eine Kopie.</translation>
    </message>
    <message>
        <source>there is no vCard in it</source>
        <translation>sie enthält keine vCard</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>this is not an index of contact ids</source>
        <translation>das ist kein Verzeichnis von Kontaktnummern</translation>
    </message>
    <message>
        <source>the next id is missing</source>
        <translation>die nächste Nummer fehlt</translation>
    </message>
    <message>
        <source>not an id, a TAB and a UID</source>
        <translation>nicht Nummer, TAB und UID</translation>
    </message>
    <message>
        <source>an id given twice</source>
        <translation>eine Nummer kommt zweimal vor</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>SyncSetup</name>
    <message>
        <source>the password typed</source>
        <translation>das eingegebene Passwort</translation>
    </message>
    <message>
        <source>no contacts</source>
        <translation>keine Kontakte</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 Kontakt</translation>
    </message>
    <message>
        <source>%1 contacts</source>
        <translation>%1 Kontakte</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 has no address book named %2; it has: %3. Nothing was written.</source>
        <translation>%1 hat kein Adressbuch namens %2; vorhanden sind: %3. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 has %2 address books; choose one:
%3</source>
        <translation>%1 hat %2 Adressbücher; wählen Sie eines:
%3</translation>
    </message>
    <message>
        <source>Cancelled; nothing was written.</source>
        <translation>Abgebrochen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cancelled; nothing was kept.</source>
        <translation>Abgebrochen; es wurde nichts behalten.</translation>
    </message>
    <message>
        <source>No user name given: the server&apos;s account to log in with.</source>
        <translation>Kein Benutzername angegeben: das Konto des Servers, mit dem angemeldet wird.</translation>
    </message>
    <message>
        <source>The user name holds a control character.</source>
        <translation>Der Benutzername enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>No password given.</source>
        <translation>Kein Passwort angegeben.</translation>
    </message>
    <message>
        <source>No folder given for the book.</source>
        <translation>Kein Ordner für das Adressbuch angegeben.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Give a new folder, or an empty one, for the book.</source>
        <translation>%1 ist kein Ordner. Geben Sie für das Adressbuch einen neuen oder einen leeren Ordner an.</translation>
    </message>
    <message>
        <source>%1 holds other files than contacts (%2). Give a new folder, or an empty one, for the book.</source>
        <translation>%1 enthält andere Dateien als Kontakte (%2). Geben Sie für das Adressbuch einen neuen oder einen leeren Ordner an.</translation>
    </message>
    <message>
        <source>The vdirsyncer configuration cannot be used, so nothing was written:
%1</source>
        <translation>Die vdirsyncer-Konfiguration ist nicht verwendbar, daher wurde nichts geschrieben:
%1</translation>
    </message>
    <message>
        <source>%1 cannot name an account: letters A-Z and a-z, digits and _ only.</source>
        <translation>%1 kann kein Konto benennen: nur Buchstaben A-Z und a-z, Ziffern und _.</translation>
    </message>
    <message>
        <source>%1 already has a pair or storage named %2: choose another name.</source>
        <translation>%1 hat schon ein Paar oder einen Speicher namens %2: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is kept in step already, by pair %2 of %3.</source>
        <translation>%1 wird schon abgeglichen, durch das Paar %2 von %3.</translation>
    </message>
    <message>
        <source>vdirsyncer is not installed; it keeps the folder in step with the server. Install it with: apt-get install vdirsyncer</source>
        <translation>vdirsyncer ist nicht installiert; es gleicht den Ordner mit dem Server ab. Installieren Sie es mit: apt-get install vdirsyncer</translation>
    </message>
    <message>
        <source>Reading the password with %1 ...</source>
        <translation>Das Passwort wird mit %1 gelesen ...</translation>
    </message>
    <message>
        <source>The password could not be read with %1: there is no program %2.</source>
        <translation>Das Passwort konnte nicht mit %1 gelesen werden: Es gibt kein Programm %2.</translation>
    </message>
    <message>
        <source>The password could not be read with %1: %2.</source>
        <translation>Das Passwort konnte nicht mit %1 gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The password could not be read with %1 (exit status %2)%3</source>
        <translation>Das Passwort konnte nicht mit %1 gelesen werden (Exit-Status %2)%3</translation>
    </message>
    <message>
        <source>%1 gave an empty password.</source>
        <translation>%1 lieferte ein leeres Passwort.</translation>
    </message>
    <message>
        <source>No keyring answers here (%1), and orv writes the password into no file. Keep the password in a file, or give a command that prints it, and choose that instead. Nothing was written.</source>
        <translation>Hier antwortet kein Schlüsselbund (%1), und orv schreibt das Passwort in keine Datei. Legen Sie das Passwort in einer Datei ab oder geben Sie einen Befehl an, der es ausgibt, und wählen Sie das stattdessen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>secret-tool is not installed; apt-get install libsecret-tools</source>
        <translation>secret-tool ist nicht installiert; apt-get install libsecret-tools</translation>
    </message>
    <message>
        <source>Keeping the password in the keyring ...</source>
        <translation>Das Passwort wird im Schlüsselbund abgelegt ...</translation>
    </message>
    <message>
        <source>secret-tool store ended with exit status %1</source>
        <translation>secret-tool store endete mit Exit-Status %1</translation>
    </message>
    <message>
        <source>secret-tool lookup does not give the password back</source>
        <translation>secret-tool lookup gibt das Passwort nicht zurück</translation>
    </message>
    <message>
        <source>Adding the account to %1 ...</source>
        <translation>Das Konto wird zu %1 hinzugefügt ...</translation>
    </message>
    <message>
        <source>%1 was given a section named %2 meanwhile. Nothing was written.</source>
        <translation>%1 hat inzwischen einen Abschnitt namens %2 erhalten. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The account&apos;s sections would not read as meant (%1). Nothing was written.</source>
        <translation>Die Abschnitte des Kontos würden nicht wie gemeint gelesen (%1). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the folder is not found through them</source>
        <translation>der Ordner wird über sie nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot make the folder %1. Nothing was written.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>vdirsyncer could not take up the account %1%2; nothing was kept.
vdirsyncer said:
%3</source>
        <translation>vdirsyncer konnte das Konto %1 nicht übernehmen%2; es wurde nichts behalten.
vdirsyncer meldete:
%3</translation>
    </message>
    <message>
        <source> (exit status %1)</source>
        <translation> (Exit-Status %1)</translation>
    </message>
    <message>
        <source>Synchronising %1 for the first time ...</source>
        <translation>%1 wird zum ersten Mal abgeglichen ...</translation>
    </message>
    <message>
        <source>vdirsyncer takes the password from the keyring</source>
        <translation>vdirsyncer nimmt das Passwort aus dem Schlüsselbund</translation>
    </message>
    <message>
        <source>vdirsyncer reads the password with %1</source>
        <translation>vdirsyncer liest das Passwort mit %1</translation>
    </message>
    <message>
        <source> (no keyring answered: %1)</source>
        <translation> (kein Schlüsselbund antwortete: %1)</translation>
    </message>
    <message>
        <source>The folder %1 is the book, kept in step by the pair %2 of %3; %4.</source>
        <translation>Der Ordner %1 ist das Adressbuch, abgeglichen durch das Paar %2 von %3; %4.</translation>
    </message>
    <message>
        <source>The account %1 is set up, but its first synchronisation failed:
%2
%3
orv sync %4 tries again.</source>
        <translation>Das Konto %1 ist eingerichtet, aber sein erster Abgleich ist fehlgeschlagen:
%2
%3
orv sync %4 versucht es erneut.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s</source>
        <translation>%1 wurde nicht innerhalb von %2 s fertig</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly</source>
        <translation>%1 wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>the answer is empty</source>
        <translation>die Antwort ist leer</translation>
    </message>
    <message>
        <source>the answer is not XML: %1</source>
        <translation>die Antwort ist kein XML: %1</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus but &lt;%1&gt;</source>
        <translation>die Antwort ist kein WebDAV-Multistatus, sondern &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the answer is not well-formed XML: %1 (line %2)</source>
        <translation>die Antwort ist kein wohlgeformtes XML: %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>No server address given.</source>
        <translation>Keine Serveradresse angegeben.</translation>
    </message>
    <message>
        <source>%1 is not a server address: it should look like https://dav.example.org/ or http://HOST:5232/USER/.</source>
        <translation>%1 ist keine Serveradresse: Sie sollte wie https://dav.example.org/ oder http://HOST:5232/USER/ aussehen.</translation>
    </message>
    <message>
        <source>The server address holds a password; give the address without it, and the password where the password goes.</source>
        <translation>Die Serveradresse enthält ein Passwort; geben Sie die Adresse ohne es an und das Passwort dort, wo das Passwort hingehört.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Asking %1 for its address books ...</source>
        <translation>%1 wird nach seinen Adressbüchern gefragt ...</translation>
    </message>
    <message>
        <source>Listing the address books in %1 ...</source>
        <translation>Die Adressbücher in %1 werden aufgelistet ...</translation>
    </message>
    <message>
        <source>The server %1 did not answer within %2 s.</source>
        <translation>Der Server %1 hat nicht innerhalb von %2 s geantwortet.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be made: %2. orv trusts the certificates this system trusts.</source>
        <translation>Die sichere Verbindung zu %1 kam nicht zustande: %2. orv vertraut den Zertifikaten, denen dieses System vertraut.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1: %2.</source>
        <translation>Der Server %1 ist nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>Asking %1 failed: %2.</source>
        <translation>Die Anfrage an %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>%1 sends on to other addresses without end.</source>
        <translation>%1 leitet ohne Ende an andere Adressen weiter.</translation>
    </message>
    <message>
        <source>%1 sends on to %2, which is not encrypted; orv does not follow it.</source>
        <translation>%1 leitet an %2 weiter, das nicht verschlüsselt ist; orv folgt dem nicht.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name %2 with this password (%3). Check both and try again.</source>
        <translation>Der Server %1 hat den Benutzernamen %2 mit diesem Passwort abgewiesen (%3). Prüfen Sie beides und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>The server does not let %1 look at %2 (%3).</source>
        <translation>Der Server lässt %1 nicht auf %2 zugreifen (%3).</translation>
    </message>
    <message>
        <source>the server failed (%1)</source>
        <translation>der Server ist gescheitert (%1)</translation>
    </message>
    <message>
        <source>there is nothing at this address (%1)</source>
        <translation>unter dieser Adresse gibt es nichts (%1)</translation>
    </message>
    <message>
        <source>it does not answer as a CardDAV server does (%1)</source>
        <translation>sie antwortet nicht wie ein CardDAV-Server (%1)</translation>
    </message>
    <message>
        <source>No address book at %1: %2.</source>
        <translation>Kein Adressbuch unter %1: %2.</translation>
    </message>
    <message>
        <source>No address book at %1: the server said nothing about it.</source>
        <translation>Kein Adressbuch unter %1: Der Server hat nichts darüber gesagt.</translation>
    </message>
    <message>
        <source>No address book at %1: it answers as a WebDAV server, but names no address book of %2.</source>
        <translation>Kein Adressbuch unter %1: Es antwortet als WebDAV-Server, nennt aber kein Adressbuch von %2.</translation>
    </message>
    <message>
        <source>The server has no address book for %1 yet (looked in %2). Create one on the server, in its web interface for instance, and try again.</source>
        <translation>Der Server hat noch kein Adressbuch für %1 (gesucht in %2). Legen Sie eines auf dem Server an, etwa in seiner Weboberfläche, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 has no account (pair) named %2.</source>
        <translation>%1 hat kein Konto (Paar) namens %2.</translation>
    </message>
    <message>
        <source>Cannot remove vdirsyncer&apos;s status %1.</source>
        <translation>Der Status %1 von vdirsyncer kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot read the vdirsyncer configuration %1: %2</source>
        <translation>Die vdirsyncer-Konfiguration %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the vdirsyncer configuration.</source>
        <translation>Der Ordner %1 für die vdirsyncer-Konfiguration kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>  %1 (%2 and %3%4)</source>
        <translation>  %1 (%2 und %3%4)</translation>
    </message>
    <message>
        <source>; folder </source>
        <translation>; Ordner </translation>
    </message>
    <message>
        <source>vdirsyncer is not installed; it keeps the folder in step with the server. Install it with: apt-get install vdirsyncer
Then save a configuration like this one as %1 and fill in your server:

%2</source>
        <translation>vdirsyncer ist nicht installiert; es gleicht den Ordner mit dem Server ab. Installieren Sie es mit: apt-get install vdirsyncer
Speichern Sie dann eine Konfiguration wie diese als %1 und tragen Sie Ihren Server ein:

%2</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The vdirsyncer configuration %1 does not exist. A configuration that keeps %2 in step with a CardDAV server:

%3</source>
        <translation>Die vdirsyncer-Konfiguration %1 gibt es nicht. Eine Konfiguration, die %2 mit einem CardDAV-Server abgleicht:

%3</translation>
    </message>
    <message>
        <source>No vdirsyncer configuration found. Looked for:
  %1
Save this as %2, fill in your server, run `vdirsyncer discover %3` once, then synchronise:

%4</source>
        <translation>Keine vdirsyncer-Konfiguration gefunden. Gesucht wurde:
  %1
Speichern Sie dies als %2, tragen Sie Ihren Server ein, führen Sie einmal `vdirsyncer discover %3` aus und gleichen Sie dann ab:

%4</translation>
    </message>
    <message>
        <source>The vdirsyncer configuration cannot be used:
%1</source>
        <translation>Die vdirsyncer-Konfiguration ist nicht verwendbar:
%1</translation>
    </message>
    <message>
        <source>No pair in %1 keeps %2 in step with a server.
</source>
        <translation>Kein Paar in %1 gleicht %2 mit einem Server ab.
</translation>
    </message>
    <message>
        <source>The file has no pairs.
</source>
        <translation>Die Datei hat keine Paare.
</translation>
    </message>
    <message>
        <source>Pairs found:
%1
</source>
        <translation>Gefundene Paare:
%1
</translation>
    </message>
    <message>
        <source>Note: %1.
</source>
        <translation>Hinweis: %1.
</translation>
    </message>
    <message>
        <source>This folder holds the address books of pair %1, one in each subfolder: open one of them as the book (%2).</source>
        <translation>Dieser Ordner enthält die Adressbücher des Paars %1, eines in jedem Unterordner: Öffnen Sie eines davon als Adressbuch (%2).</translation>
    </message>
    <message>
        <source>none yet: run `%1`</source>
        <translation>noch keines: Führen Sie `%1` aus</translation>
    </message>
    <message>
        <source>To sync this folder, add these sections to %1, fill in your server, and run `%2` once:

%3</source>
        <translation>Um diesen Ordner abzugleichen, fügen Sie diese Abschnitte zu %1 hinzu, tragen Sie Ihren Server ein und führen Sie einmal `%2` aus:

%3</translation>
    </message>
    <message>
        <source>%1 was already in step with the server.</source>
        <translation>%1 war schon mit dem Server abgeglichen.</translation>
    </message>
    <message>
        <source>Synchronised %1: %2 card(s) changed here, %3 on the server.</source>
        <translation>%1 abgeglichen: %2 Karte(n) hier geändert, %3 auf dem Server.</translation>
    </message>
    <message>
        <source>vdirsyncer could not synchronise %1 (exit status %2):
%3</source>
        <translation>vdirsyncer konnte %1 nicht abgleichen (Exit-Status %2):
%3</translation>
    </message>
    <message>
        <source>vdirsyncer (%1) could not be started: %2. Install it with: apt-get install vdirsyncer</source>
        <translation>vdirsyncer (%1) konnte nicht gestartet werden: %2. Installieren Sie es mit: apt-get install vdirsyncer</translation>
    </message>
    <message>
        <source>Synchronisation cancelled: vdirsyncer was stopped. What it had done stays; synchronise again to finish.</source>
        <translation>Abgleich abgebrochen: vdirsyncer wurde gestoppt. Was es schon getan hatte, bleibt; gleichen Sie erneut ab, um fertig zu werden.</translation>
    </message>
    <message>
        <source>vdirsyncer stopped unexpectedly while synchronising %1.</source>
        <translation>vdirsyncer wurde beim Abgleich von %1 unerwartet beendet.</translation>
    </message>
    <message>
        <source>section [%1] appears twice</source>
        <translation>der Abschnitt [%1] kommt zweimal vor</translation>
    </message>
    <message>
        <source>text before the first [section]: %1</source>
        <translation>Text vor dem ersten [Abschnitt]: %1</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; in [%2] is not one JSON value: %3</source>
        <translation>der Wert von &quot;%1&quot; in [%2] ist nicht ein JSON-Wert: %3</translation>
    </message>
    <message>
        <source> (vdirsyncer wants texts in double quotes: &quot;%1&quot;)</source>
        <translation> (vdirsyncer will Texte in doppelten Anführungszeichen: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>[%1] has no &quot;%2&quot;</source>
        <translation>[%1] hat kein &quot;%2&quot;</translation>
    </message>
    <message>
        <source>[pair %1] has no &quot;collections&quot; (write collections = null for one address book on each side)</source>
        <translation>[pair %1] hat kein &quot;collections&quot; (schreiben Sie collections = null für ein Adressbuch auf jeder Seite)</translation>
    </message>
    <message>
        <source>: no such file</source>
        <translation>: keine solche Datei</translation>
    </message>
    <message>
        <source>$VDIRSYNCER_CONFIG: not set</source>
        <translation>$VDIRSYNCER_CONFIG: nicht gesetzt</translation>
    </message>
    <message>
        <source>vdirsyncer configuration</source>
        <translation>vdirsyncer-Konfiguration</translation>
    </message>
    <message>
        <source>[%1]: vdirsyncer knows only [general], [storage NAME] and [pair NAME]</source>
        <translation>[%1]: vdirsyncer kennt nur [general], [storage NAME] und [pair NAME]</translation>
    </message>
    <message>
        <source>[%1]: a name may hold only letters A-Z and a-z, digits and _</source>
        <translation>[%1]: Ein Name darf nur Buchstaben A-Z und a-z, Ziffern und _ enthalten</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is used twice</source>
        <translation>der Name &quot;%1&quot; wird zweimal verwendet</translation>
    </message>
    <message>
        <source>more than one [general] section</source>
        <translation>mehr als ein Abschnitt [general]</translation>
    </message>
    <message>
        <source>: no [general] section with status_path</source>
        <translation>: kein Abschnitt [general] mit status_path</translation>
    </message>
    <message>
        <source>%1 from %2
%3</source>
        <translation>%1 von %2
%3</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>expected NAME = VALUE, found: %1</source>
        <translation>NAME = WERT erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; appears twice in [%2]</source>
        <translation>die Option &quot;%1&quot; kommt in [%2] zweimal vor</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>storage %1 of pair %2 takes its path from a command, so which folder it is cannot be told</source>
        <translation>der Speicher %1 des Paars %2 nimmt seinen Pfad aus einem Befehl, daher lässt sich nicht sagen, welcher Ordner es ist</translation>
    </message>
    <message>
        <source>storage %1 of pair %2 names this folder, but with fileext %3: a book&apos;s cards are the files ending in .vcf</source>
        <translation>der Speicher %1 des Paars %2 nennt diesen Ordner, aber mit fileext %3: Die Karten eines Adressbuchs sind die Dateien mit der Endung .vcf</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>VcardReading</name>
    <message>
        <source>the card has no END:VCARD and was skipped</source>
        <translation>die Karte hat kein END:VCARD und wurde übersprungen</translation>
    </message>
    <message>
        <source>the card is empty and was skipped</source>
        <translation>die Karte ist leer und wurde übersprungen</translation>
    </message>
    <message>
        <source>text outside a card was ignored</source>
        <translation>Text außerhalb einer Karte wurde übergangen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a vCard property and was ignored</source>
        <translation>„%1“ ist keine vCard-Eigenschaft und wurde übergangen</translation>
    </message>
    <message>
        <source>unknown vCard version &quot;%1&quot;, read like 4.0</source>
        <translation>unbekannte vCard-Version „%1“, wie 4.0 gelesen</translation>
    </message>
    <message>
        <source>unknown character set &quot;%1&quot;, read as UTF-8 or Windows-1252</source>
        <translation>unbekannter Zeichensatz „%1“, als UTF-8 oder Windows-1252 gelesen</translation>
    </message>
    <message>
        <source>%1 is not a date and was kept as text</source>
        <translation>%1 ist kein Datum und wurde als Text behalten</translation>
    </message>
    <message>
        <source>X-ORV-EVENT &quot;%1&quot; cannot be read and was kept as text</source>
        <translation>X-ORV-EVENT „%1“ kann nicht gelesen werden und wurde als Text behalten</translation>
    </message>
    <message>
        <source>the card is larger than 16 MB and was skipped</source>
        <translation>die Karte ist größer als 16 MB und wurde übersprungen</translation>
    </message>
    <message>
        <source>the card &quot;%1&quot; is larger than 16 MB and was skipped</source>
        <translation>die Karte „%1“ ist größer als 16 MB und wurde übersprungen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a quote in the row is never closed; the row was skipped</source>
        <translation>ein Anführungszeichen in der Zeile wird nie geschlossen; die Zeile wurde übersprungen</translation>
    </message>
    <message>
        <source>the row has %1 cells, more than the heading row, and was skipped</source>
        <translation>die Zeile hat %1 Zellen, mehr als die Kopfzeile, und wurde übersprungen</translation>
    </message>
    <message>
        <source>the row holds nothing of a contact and was skipped</source>
        <translation>die Zeile enthält nichts von einem Kontakt und wurde übersprungen</translation>
    </message>
    <message>
        <source>the entry holds nothing of a contact and was skipped</source>
        <translation>der Eintrag enthält nichts von einem Kontakt und wurde übersprungen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an LDIF line; the entry was skipped</source>
        <translation>„%1“ ist keine LDIF-Zeile; der Eintrag wurde übersprungen</translation>
    </message>
    <message>
        <source>the value of %1 is not base64; the entry was skipped</source>
        <translation>der Wert von %1 ist kein Base64; der Eintrag wurde übersprungen</translation>
    </message>
    <message>
        <source>the mailing list &quot;%1&quot; was skipped: a contact book holds no lists</source>
        <translation>die Verteilerliste „%1“ wurde übersprungen: Ein Adressbuch enthält keine Listen</translation>
    </message>
</context>
</TS>
