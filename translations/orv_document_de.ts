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
</TS>
