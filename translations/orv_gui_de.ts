<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Account</name>
    <message>
        <source>Add CardDAV Account</source>
        <translation>CardDAV-Konto hinzufügen</translation>
    </message>
    <message>
        <source>Setting up the account of %1 ...</source>
        <translation>Das Konto von %1 wird eingerichtet ...</translation>
    </message>
    <message>
        <source>Setting up the account of %1 ...
%2</source>
        <translation>Das Konto von %1 wird eingerichtet ...
%2</translation>
    </message>
    <message>
        <source>
Open %1 with File &gt; Open Folder to see the book.</source>
        <translation>
Öffnen Sie %1 mit Datei &gt; Ordner öffnen, um das Buch zu sehen.</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Add CardDAV Account</source>
        <translation>CardDAV-Konto hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>The server, your principal or the address book itself</source>
        <translation>Der Server, Ihr Principal oder das Adressbuch selbst</translation>
    </message>
    <message>
        <source>in the &amp;keyring</source>
        <translation>im &amp;Schlüsselbund</translation>
    </message>
    <message>
        <source>read it from a f&amp;ile:</source>
        <translation>aus einer &amp;Datei lesen:</translation>
    </message>
    <message>
        <source>from a co&amp;mmand:</source>
        <translation>von einem Be&amp;fehl:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Dur&amp;chsuchen...</translation>
    </message>
    <message>
        <source>Brow&amp;se...</source>
        <translation>Durchsuc&amp;hen...</translation>
    </message>
    <message>
        <source>orv writes the password into no file: vdirsyncer, which keeps the folder in step with the server, asks the keyring, or reads the file or runs the command, whenever it needs the password.</source>
        <translation>orv schreibt das Passwort in keine Datei: vdirsyncer, das den Ordner mit dem Server abgleicht, fragt den Schlüsselbund, liest die Datei oder führt den Befehl aus, wann immer es das Passwort braucht.</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;ver:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Keep it:</source>
        <translation>Aufbewahren:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Give the user name of the account.</source>
        <translation>Geben Sie den Benutzernamen des Kontos an.</translation>
    </message>
    <message>
        <source>Give the password.</source>
        <translation>Geben Sie das Passwort an.</translation>
    </message>
    <message>
        <source>Give the file that holds the password.</source>
        <translation>Geben Sie die Datei an, die das Passwort enthält.</translation>
    </message>
    <message>
        <source>Give the command that prints the password.</source>
        <translation>Geben Sie den Befehl an, der das Passwort ausgibt.</translation>
    </message>
    <message>
        <source>Give the folder that is to be the book.</source>
        <translation>Geben Sie den Ordner an, der das Buch werden soll.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose an Address Book</source>
        <translation>Adressbuch wählen</translation>
    </message>
    <message>
        <source>%1 has %2 address books. Which one becomes the book?</source>
        <translation>%1 hat %2 Adressbücher. Welches wird das Buch?</translation>
    </message>
    <message>
        <source>Password file</source>
        <translation>Passwortdatei</translation>
    </message>
    <message>
        <source>Password command</source>
        <translation>Passwortbefehl</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adressbücher</translation>
    </message>
    <message>
        <source>File with the Password</source>
        <translation>Datei mit dem Passwort</translation>
    </message>
    <message>
        <source>Folder for the Book</source>
        <translation>Ordner für das Adressbuch</translation>
    </message>
</context>
<context>
    <name>AddressEditor</name>
    <message>
        <source>&amp;Number</source>
        <translation>&amp;Nummer</translation>
    </message>
    <message>
        <source>&amp;Street</source>
        <translation>&amp;Straße</translation>
    </message>
    <message>
        <source>&amp;Town</source>
        <translation>&amp;Ort</translation>
    </message>
    <message>
        <source>St&amp;ate</source>
        <translation>&amp;Region</translation>
    </message>
    <message>
        <source>&amp;Postal code</source>
        <translation>&amp;Postleitzahl</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>&amp;Land</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Art</translation>
    </message>
    <message>
        <source>P&amp;O box</source>
        <translation>Post&amp;fach</translation>
    </message>
    <message>
        <source>home, work, ...</source>
        <translation>home, work, ... (privat, Arbeit)</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Beschriftung</translation>
    </message>
    <message>
        <source>the address as an envelope shows it</source>
        <translation>die Adresse, wie ein Briefumschlag sie zeigt</translation>
    </message>
</context>
<context>
    <name>BookCheck</name>
    <message>
        <source>It begins with bytes that are not text.</source>
        <translation>Sie beginnt mit Bytes, die kein Text sind.</translation>
    </message>
    <message>
        <source>The file holds nothing but blank lines.</source>
        <translation>Die Datei enthält nur Leerzeilen.</translation>
    </message>
    <message>
        <source>It begins with:
</source>
        <translation>Sie beginnt mit:
</translation>
    </message>
    <message>
        <source>This is not an orv contact book: the file does not begin with &lt;root&gt;.</source>
        <translation>Dies ist kein orv-Adressbuch: Die Datei beginnt nicht mit &lt;root&gt;.</translation>
    </message>
    <message>
        <source>Cannot open %1 as a book.

%2</source>
        <translation>%1 kann nicht als Adressbuch geöffnet werden.

%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The desktop contact book: opens BOOK, an orv contact file, a file of
vCards or a vdir folder, or the book it had open last. Qt&apos;s own options
(-platform, -style, -reverse, ...) are read as well.</source>
        <translation>Das Adressbuch für den Desktop: öffnet BUCH, eine orv-Kontaktdatei, eine
Datei mit vCards oder einen vdir-Ordner, oder das zuletzt geöffnete Buch.
Qts eigene Optionen (-platform, -style, -reverse, ...) werden ebenfalls gelesen.</translation>
    </message>
    <message>
        <source>The book to open.</source>
        <translation>Das zu öffnende Adressbuch.</translation>
    </message>
    <message>
        <source>[BOOK]</source>
        <translation>[BUCH]</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument erstellen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>&amp;Ordner öffnen...</translation>
    </message>
    <message>
        <source>Open a folder of vCard files (a vdir) as the book</source>
        <translation>Einen Ordner mit vCard-Dateien (ein vdir) als Buch öffnen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>S&amp;ynchronise</source>
        <translation>S&amp;ynchronisieren</translation>
    </message>
    <message>
        <source>Bring the folder in step with its CardDAV server through vdirsyncer</source>
        <translation>Den Ordner über vdirsyncer mit seinem CardDAV-Server abgleichen</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Add &amp;CardDAV Account...</source>
        <translation>&amp;CardDAV-Konto hinzufügen...</translation>
    </message>
    <message>
        <source>Set up a book kept in step with an address book on a CardDAV server</source>
        <translation>Ein Buch einrichten, das mit einem Adressbuch auf einem CardDAV-Server abgeglichen wird</translation>
    </message>
    <message>
        <source>Add CardDAV Account</source>
        <translation>CardDAV-Konto hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Add the contacts of vCard files to the book</source>
        <translation>Die Kontakte von vCard-Dateien dem Buch hinzufügen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>Expor&amp;tieren...</translation>
    </message>
    <message>
        <source>Save the contacts as vCards or their events as a calendar</source>
        <translation>Die Kontakte als vCards oder ihre Ereignisse als Kalender speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>D&amp;rucker einrichten...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Den Drucker und die Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Export Se&amp;lection...</source>
        <translation>Auswahl e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save the selected contacts as vCards or their events as a calendar</source>
        <translation>Die ausgewählten Kontakte als vCards oder ihre Ereignisse als Kalender speichern</translation>
    </message>
    <message>
        <source>Export Selection</source>
        <translation>Auswahl exportieren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add a contact</source>
        <translation>Einen Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>Ereig&amp;nis hinzufügen</translation>
    </message>
    <message>
        <source>Add an event</source>
        <translation>Ein Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit the selected item</source>
        <translation>Den ausgewählten Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Su&amp;chen...</translation>
    </message>
    <message>
        <source>Find the contacts that contain a text</source>
        <translation>Die Kontakte suchen, die einen Text enthalten</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Select every contact shown</source>
        <translation>Jeden angezeigten Kontakt auswählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;About orv_gui...</source>
        <translation>&amp;Info über orv_gui...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation>&amp;Löschen	Entf</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>E&amp;igenschaften...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>List the keys of every command</source>
        <translation>Die Tasten aller Befehle anzeigen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Fi&amp;nd Duplicates...</source>
        <translation>&amp;Duplikate suchen...</translation>
    </message>
    <message>
        <source>List the contacts that look like one person, and merge them</source>
        <translation>Die Kontakte auflisten, die wie eine Person aussehen, und sie zusammenführen</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplikate suchen</translation>
    </message>
    <message>
        <source>&amp;Contact Card</source>
        <translation>&amp;Kontaktkarte</translation>
    </message>
    <message>
        <source>Show or hide the card of the selected contact</source>
        <translation>Die Karte des ausgewählten Kontakts ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <translation>Kontaktkarte</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>&amp;Gruppen</translation>
    </message>
    <message>
        <source>Show or hide the list of groups</source>
        <translation>Die Liste der Gruppen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>&amp;Upcoming Birthdays</source>
        <translation>&amp;Anstehende Geburtstage</translation>
    </message>
    <message>
        <source>List the birthdays and anniversaries of the next 30 days</source>
        <translation>Die Geburtstage und Jahrestage der nächsten 30 Tage auflisten</translation>
    </message>
    <message>
        <source>Upcoming Birthdays</source>
        <translation>Anstehende Geburtstage</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then the step</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>Contact card</source>
        <translation>Kontaktkarte</translation>
    </message>
    <message>
        <source>No contact selected</source>
        <translation>Kein Kontakt ausgewählt</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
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
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Instant messaging</source>
        <translation>Sofortnachrichten</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Auf der Karte zeigen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address (%1)</source>
        <translation>Adresse (%1)</translation>
    </message>
    <message>
        <source>turns %1</source>
        <translation>wird %1</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>age %1</source>
        <translation>%1 Jahre alt</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Jahrestag</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>ContactEditor</name>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Kind of the e-mail address</source>
        <translation>Art der E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>The name other programs show; it follows the parts until you type it</source>
        <translation>Der Name, den andere Programme zeigen; er folgt den Teilen, bis Sie ihn eintippen</translation>
    </message>
    <message>
        <source>Middle names, separated by commas</source>
        <translation>Weitere Vornamen, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>More e-mail addresses</source>
        <translation>Weitere E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Telefonnummern</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>Not&amp;iz</translation>
    </message>
    <message>
        <source>Add an address</source>
        <translation>Eine Adresse hinzufügen</translation>
    </message>
    <message>
        <source>Change the address</source>
        <translation>Die Adresse ändern</translation>
    </message>
    <message>
        <source>Insert adds a row, Delete removes the selected one</source>
        <translation>Einfg fügt eine Zeile hinzu, Entf entfernt die gewählte</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address (name@example.org)</source>
        <translation>Das sieht nicht wie eine E-Mail-Adresse aus (name@example.org)</translation>
    </message>
    <message>
        <source>Insert adds an address, Enter changes the selected one, Delete removes it</source>
        <translation>Einfg fügt eine Adresse hinzu, die Eingabetaste ändert die gewählte, Entf entfernt sie</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Vorname</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Nachname</translation>
    </message>
    <message>
        <source>&amp;Middle</source>
        <translation>&amp;Zweiter Vorname</translation>
    </message>
    <message>
        <source>&amp;Suffix</source>
        <translation>Na&amp;menszusatz</translation>
    </message>
    <message>
        <source>&amp;Prefix</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Displa&amp;y name</source>
        <translation>&amp;Anzeigename</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-Mail</translation>
    </message>
    <message>
        <source>More e-mail a&amp;ddresses</source>
        <translation>Weitere E-Mail-A&amp;dressen</translation>
    </message>
    <message>
        <source>P&amp;hone numbers</source>
        <translation>Tele&amp;fonnummern</translation>
    </message>
    <message>
        <source>Add&amp;resses</source>
        <translation>Ad&amp;ressen</translation>
    </message>
    <message>
        <source>Give the contact a name or an e-mail address.</source>
        <translation>Geben Sie dem Kontakt einen Namen oder eine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>This does not look like a phone number (+44 20 7946 0958)</source>
        <translation>Das sieht nicht wie eine Telefonnummer aus (+44 20 7946 0958)</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>IM address</source>
        <translation>Chat-Adresse</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Nicknames, separated by commas</source>
        <translation>Spitznamen, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>The organisation, then its units after semicolons: Acme; Research</source>
        <translation>Die Organisation, dann ihre Abteilungen nach Semikolons: Acme; Forschung</translation>
    </message>
    <message>
        <source>The contact&apos;s groups, separated by commas</source>
        <translation>Die Gruppen des Kontakts, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Web addresses</source>
        <translation>Webadressen</translation>
    </message>
    <message>
        <source>IM addresses</source>
        <translation>Chat-Adressen</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Choose, paste or drop an image</source>
        <translation>Ein Bild auswählen, einfügen oder hier ablegen</translation>
    </message>
    <message>
        <source>Nic&amp;kname</source>
        <translation>&amp;Spitzname</translation>
    </message>
    <message>
        <source>Or&amp;ganisation</source>
        <translation>&amp;Organisation</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>R&amp;ole</source>
        <translation>Ro&amp;lle</translation>
    </message>
    <message>
        <source>Gro&amp;ups</source>
        <translation>&amp;Gruppen</translation>
    </message>
    <message>
        <source>&amp;Web addresses</source>
        <translation>&amp;Webadressen</translation>
    </message>
    <message>
        <source>&amp;IM addresses</source>
        <translation>&amp;Chat-Adressen</translation>
    </message>
    <message>
        <source>(a web address)</source>
        <translation>(eine Webadresse)</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Kein Foto</translation>
    </message>
    <message>
        <source>Choose a Photo</source>
        <translation>Ein Foto auswählen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif *.webp *.bmp)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.gif *.webp *.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 is no image this program can read.</source>
        <translation>%1 ist kein Bild, das dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>More n&amp;ame fields</source>
        <translation>Vollst&amp;ändiger Name</translation>
    </message>
    <message>
        <source>Prefix, middle names, suffix and display name</source>
        <translation>Titel, zweite Vornamen, Namenszusatz und Anzeigename</translation>
    </message>
</context>
<context>
    <name>ContactTransfer</name>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>%1, with %2:
%3</source>
        <translation>%1, mit %2:
%3</translation>
    </message>
    <message>
        <source>No contact was found to import</source>
        <translation>Es wurde kein Kontakt zum Importieren gefunden</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>The book already has %1, with the UID of the pasted card.

Add the card as a new contact, or replace the existing contact with it?</source>
        <translation>Das Buch enthält schon %1 mit der UID der eingefügten Karte.

Die Karte als neuen Kontakt hinzufügen oder den vorhandenen Kontakt durch sie ersetzen?</translation>
    </message>
    <message>
        <source>The book already has %1 of the pasted cards (the same UIDs): %2.

Add them as new contacts, or replace the existing contacts with them?</source>
        <translation>Das Buch enthält schon %1 der eingefügten Karten (dieselben UIDs): %2.

Sie als neue Kontakte hinzufügen oder die vorhandenen Kontakte durch sie ersetzen?</translation>
    </message>
    <message>
        <source>the pasted text</source>
        <translation>der eingefügte Text</translation>
    </message>
    <message>
        <source>vCard 4.0 (*.vcf)</source>
        <translation>vCard 4.0 (*.vcf)</translation>
    </message>
    <message>
        <source>vCard 3.0 (*.vcf)</source>
        <translation>vCard 3.0 (*.vcf)</translation>
    </message>
    <message>
        <source>iCalendar, the events (*.ics)</source>
        <translation>iCalendar, die Ereignisse (*.ics)</translation>
    </message>
    <message>
        <source>%1 was saved</source>
        <translation>%1 wurde gespeichert</translation>
    </message>
    <message>
        <source>CSV, as Google Contacts writes it (*.csv)</source>
        <translation>CSV, wie Google Kontakte es schreibt (*.csv)</translation>
    </message>
    <message>
        <source>LDIF, as Thunderbird writes it (*.ldif)</source>
        <translation>LDIF, wie Thunderbird es schreibt (*.ldif)</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>Invalid DateTime</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>DaysToGo</name>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>in %1 Tagen</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About orv_gui</source>
        <translation>Info über orv_gui</translation>
    </message>
    <message>
        <source>orv_gui Version 1.0</source>
        <translation>orv_gui Version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplikate suchen</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;Zusammenführen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>1 group of contacts looks like one person:</source>
        <translation>1 Gruppe von Kontakten sieht wie eine Person aus:</translation>
    </message>
    <message>
        <source>%1 groups of contacts look like one person each:</source>
        <translation>%1 Gruppen von Kontakten sehen je wie eine Person aus:</translation>
    </message>
    <message>
        <source>Groups of contacts</source>
        <translation>Gruppen von Kontakten</translation>
    </message>
</context>
<context>
    <name>EventEditor</name>
    <message>
        <source>Event Editor</source>
        <translation>Ereignis-Editor</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Type the date as year-month-day, or pick it below</source>
        <translation>Geben Sie das Datum als Jahr-Monat-Tag ein oder wählen Sie es unten</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>T&amp;ime</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Art</translation>
    </message>
    <message>
        <source>D&amp;etails</source>
        <translation>D&amp;etails</translation>
    </message>
</context>
<context>
    <name>FieldCheck</name>
    <message>
        <source>%1 are too long: at most %2 characters fit in the file (fewer when it holds quotes or &lt; &gt;, or letters such as é, which take the room of two or more)</source>
        <translation>%1 sind zu lang: Höchstens %2 Zeichen passen in die Datei (weniger bei Anführungszeichen, &lt; &gt; oder Buchstaben wie é, die den Platz von zwei oder mehr einnehmen)</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters fit in the file (fewer when it holds quotes or &lt; &gt;, or letters such as é, which take the room of two or more)</source>
        <translation>%1 ist zu lang: Höchstens %2 Zeichen passen in die Datei (weniger bei Anführungszeichen, &lt; &gt; oder Buchstaben wie é, die den Platz von zwei oder mehr einnehmen)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>XML Files (*.xml)|*.xml;|vCard files (*.vcf *.vcard)|*.vcf;*.vcard;|All files (*.*)|*.*||</source>
        <translation>XML-Dateien (*.xml)|*.xml;|vCard-Dateien (*.vcf *.vcard)|*.vcf;*.vcard;|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>vCard Files (*.vcf *.vcard)</source>
        <translation>vCard-Dateien (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a pipe, not a file. Save what it carries to a file first (orv resave reads a pipe), then open that file.</source>
        <translation>%1 kann nicht geöffnet werden: es ist eine Pipe, keine Datei. Speichern Sie zuerst, was sie liefert, in eine Datei (orv resave liest eine Pipe), und öffnen Sie dann diese Datei.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>vCard-Dateien (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>Contact book for the Windows program (layout 1) (*.xml)</source>
        <translation>Kontaktbuch für das Windows-Programm (Layout 1) (*.xml)</translation>
    </message>
    <message>
        <source>Save a copy of the book for the Windows program as %1?

%2

The book open here keeps everything.</source>
        <translation>Eine Kopie des Buchs für das Windows-Programm als %1 speichern?

%2

Das hier geöffnete Buch behält alles.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Overwrite it?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>%1 was deleted or renamed by another program. Save asks for a name to save the book under.</source>
        <translation>%1 wurde von einem anderen Programm gelöscht oder umbenannt. Speichern fragt nach einem Namen für das Buch.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it and lose the changes made here?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden und die hier gemachten Änderungen verlieren?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Kontakte exportieren</translation>
    </message>
    <message>
        <source>Open Contact Book</source>
        <translation>Adressbuch öffnen</translation>
    </message>
    <message>
        <source>Save Contact Book As</source>
        <translation>Adressbuch speichern unter</translation>
    </message>
    <message>
        <source>Address books of other programs (*.csv *.ldif *.ldi)</source>
        <translation>Adressbücher anderer Programme (*.csv *.ldif *.ldi)</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
</context>
<context>
    <name>GroupsList</name>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>All contacts (%1)</source>
        <translation>Alle Kontakte (%1)</translation>
    </message>
    <message>
        <source>Show every contact of the book</source>
        <translation>Jeden Kontakt des Buchs anzeigen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Show the contacts of this group; drop contacts here to add them to it</source>
        <translation>Die Kontakte dieser Gruppe anzeigen; hier abgelegte Kontakte kommen in die Gruppe</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Add Contact</source>
        <translation>Kontakt &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>MergeDialog</name>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Merge Contacts</source>
        <translation>Kontakte zusammenführen</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <source>The merged contact keeps this one&apos;s id</source>
        <translation>Der zusammengeführte Kontakt behält die ID dieses Kontakts</translation>
    </message>
    <message>
        <source>Clear to leave this contact out of the merge</source>
        <translation>Abwählen, um diesen Kontakt nicht mit zusammenzuführen</translation>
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
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>The contacts become one, with every address, number and note of each. Where they differ, choose the value the merged contact keeps.</source>
        <translation>Die Kontakte werden zu einem, mit jeder Adresse, Nummer und Notiz jedes einzelnen. Wo sie sich unterscheiden, wählen Sie den Wert, den der zusammengeführte Kontakt behält.</translation>
    </message>
    <message>
        <source>Leave at least one other contact in the merge.</source>
        <translation>Lassen Sie mindestens einen weiteren Kontakt in der Zusammenführung.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source> (continued)</source>
        <translation> (Fortsetzung)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Address list</source>
        <translation>Adressliste</translation>
    </message>
    <message>
        <source>Tree as shown</source>
        <translation>Baum wie angezeigt</translation>
    </message>
    <message>
        <source>Print &amp;as</source>
        <translation>Drucken &amp;als</translation>
    </message>
    <message>
        <source>Address list: a block per contact with every field, in two columns where the paper is wide enough.
Tree as shown: the rows the window shows, in its columns.</source>
        <translation>Adressliste: ein Block je Kontakt mit jedem Feld, in zwei Spalten, wo das Papier breit genug ist.
Baum wie angezeigt: die Zeilen, die das Fenster zeigt, in seinen Spalten.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>&amp;Add as a new contact</source>
        <translation>Als neuen Kontakt &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace the existing contact</source>
        <translation>Den vorhandenen Kontakt &amp;ersetzen</translation>
    </message>
    <message>
        <source>Several files in this folder are shown as %1. Rename them so that their names differ, then choose again.</source>
        <translation>Mehrere Dateien in diesem Ordner werden als %1 angezeigt. Benennen Sie sie so um, dass sich ihre Namen unterscheiden, und wählen Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>In the list of contacts, Enter opens the selected row&apos;s editor, the Menu key or Shift+F10 its menu. In the menus, Alt and the underlined letter.</source>
        <translation>In der Kontaktliste öffnet die Eingabetaste den Editor der gewählten Zeile, die Menütaste oder Umschalt+F10 ihr Menü. In den Menüs: Alt und der unterstrichene Buchstabe.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SidePanes</name>
    <message>
        <source>Contact Card</source>
        <translation>Kontaktkarte</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Status message Status message Status message</source>
        <translation>Statusmeldung Statusmeldung Statusmeldung</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
</context>
<context>
    <name>Sync</name>
    <message>
        <source>Synchronising ...</source>
        <translation>Synchronisiere ...</translation>
    </message>
    <message>
        <source>Kept in step with the server</source>
        <translation>Mit dem Server abgeglichen</translation>
    </message>
    <message>
        <source>vdirsyncer synchronises the book %1 s after each save%2, and File &gt; Synchronise at once.</source>
        <translation>vdirsyncer synchronisiert das Buch %1 s nach jedem Speichern%2, und Datei &gt; Synchronisieren sofort.</translation>
    </message>
    <message>
        <source> and every %1 minutes</source>
        <translation> und alle %1 Minuten</translation>
    </message>
    <message>
        <source>Save the changes to %1 before synchronising?</source>
        <translation>Die Änderungen an %1 vor dem Synchronisieren speichern?</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Synchronising %1 ...</source>
        <translation>Synchronisiere %1 ...</translation>
    </message>
    <message>
        <source>Synchronising %1 ...
%2</source>
        <translation>Synchronisiere %1 ...
%2</translation>
    </message>
    <message>
        <source>Synchronised at %1: %2 card(s) arrived</source>
        <translation>Um %1 synchronisiert: %2 Karte(n) angekommen</translation>
    </message>
    <message>
        <source>Synchronised at %1</source>
        <translation>Um %1 synchronisiert</translation>
    </message>
    <message>
        <source>Not synchronised at %1: %2</source>
        <translation>Um %1 nicht synchronisiert: %2</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>UpcomingBirthdays</name>
    <message>
        <source>Upcoming Birthdays</source>
        <translation>Anstehende Geburtstage</translation>
    </message>
    <message>
        <source>Upcoming birthdays and anniversaries</source>
        <translation>Anstehende Geburtstage und Jahrestage</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>No birthdays or anniversaries in the next %1 days.</source>
        <translation>Keine Geburtstage oder Jahrestage in den nächsten %1 Tagen.</translation>
    </message>
    <message>
        <source>The next %1 days; double-click one to select its contact.</source>
        <translation>Die nächsten %1 Tage; ein Doppelklick wählt den Kontakt aus.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Jahrestag</translation>
    </message>
    <message>
        <source>turns %1</source>
        <translation>wird %1</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Name / Number / Date</source>
        <translation>Name / Nummer / Datum</translation>
    </message>
    <message>
        <source>E-mail / Street / Details</source>
        <translation>E-Mail / Straße / Details</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Click Contact to sort by last name, first name or id, up or down</source>
        <translation>Klicken Sie auf Kontakt, um nach Nachname, Vorname oder Nummer zu sortieren, auf- oder absteigend</translation>
    </message>
    <message>
        <source>1 contact selected</source>
        <translation>1 Kontakt ausgewählt</translation>
    </message>
    <message>
        <source>%1 contacts selected</source>
        <translation>%1 Kontakte ausgewählt</translation>
    </message>
    <message>
        <source>%1 of %2 contacts matches</source>
        <translation>%1 von %2 Kontakten passt</translation>
    </message>
    <message>
        <source>%1 of %2 contacts match</source>
        <translation>%1 von %2 Kontakten passen</translation>
    </message>
    <message>
        <source>Contact by last name</source>
        <translation>Kontakt nach Nachname</translation>
    </message>
    <message>
        <source>Contact by first name</source>
        <translation>Kontakt nach Vorname</translation>
    </message>
    <message>
        <source>Add a new contact</source>
        <translation>Einen neuen Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>%1 selection.vcf</source>
        <translation>%1 Auswahl.vcf</translation>
    </message>
    <message>
        <source>Edit Contact</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message>
        <source>Change the address</source>
        <translation>Die Adresse ändern</translation>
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
        <source>1 selected contact</source>
        <translation>1 ausgewählter Kontakt</translation>
    </message>
    <message>
        <source>%1 selected contacts</source>
        <translation>%1 ausgewählte Kontakte</translation>
    </message>
    <message>
        <source>1 contact matching “%1”</source>
        <translation>1 Kontakt mit „%1“</translation>
    </message>
    <message>
        <source>%1 contacts matching “%2”</source>
        <translation>%1 Kontakte mit „%2“</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>No contacts look like one person.</source>
        <translation>Keine Kontakte sehen wie eine Person aus.</translation>
    </message>
    <message>
        <source>Any field: names, organisation, e-mail, phones, addresses, web, groups, notes, events</source>
        <translation>Jedes Feld: Namen, Organisation, E-Mail, Telefone, Adressen, Web, Gruppen, Notizen, Ereignisse</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> in %1</translation>
    </message>
    <message>
        <source>%1 of %2 contacts in %3</source>
        <translation>%1 von %2 Kontakten in %3</translation>
    </message>
    <message>
        <source>Birthday today: %1</source>
        <translation>Heute Geburtstag: %1</translation>
    </message>
</context>
</TS>
