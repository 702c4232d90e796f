<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActivateGadget</name>
    <message>
        <source>Quorvel Start, Reporting!</source>
        <translation>Quorvel Start meldet!</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="vanished">Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="vanished">Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="vanished">E/A-Fehler %1</translation>
    </message>
    <message>
        <source>I Can`t find the Exe File, Please Check Full Path!</source>
        <translation>Ich finde die Programmdatei nicht, bitte den vollen Pfad prüfen!</translation>
    </message>
    <message>
        <source>I Can`t find the ini File, Please Check Full Path!</source>
        <translation>Ich finde die ini-Datei nicht, bitte den vollen Pfad prüfen!</translation>
    </message>
</context>
<context>
    <name>AppError</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument für die Datumskodierung</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>No random source for the password record</source>
        <translation>Keine Zufallsquelle für den Kennwortdatensatz</translation>
    </message>
    <message>
        <source>The password could not be hashed</source>
        <translation>Das Kennwort konnte nicht gehasht werden</translation>
    </message>
    <message>
        <source>'%1' is not a valid date</source>
        <translation>'%1' ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kann nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
</context>
<context>
    <name>DavHttp</name>
    <message>
        <source>The server sent more than %1 MB</source>
        <translation>Der Server hat mehr als %1 MB geschickt</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>Schrift&amp;art:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrifts&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>Schräg</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Condensed</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Semibold</source>
        <translation>Halbfett</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
</context>
<context>
    <name>HotKeyDialog</name>
    <message>
        <source>Quorvel Start Hot Key</source>
        <translation>Quorvel Start Tastenkürzel</translation>
    </message>
    <message>
        <source>Press the keys that show the main screen from anywhere:</source>
        <translation>Drücken Sie die Tasten, die den Hauptbildschirm von überall zeigen:</translation>
    </message>
    <message>
        <source>Hot key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>On Wayland the launcher cannot take a key of its own. Set a shortcut in your desktop's own keyboard settings that starts QuorvelStart: it brings the launcher forward.</source>
        <translation type="vanished">Unter Wayland kann der Starter keine eigene Taste belegen. Legen Sie in den Tastatureinstellungen Ihres Desktops ein Tastenkürzel an, das QuorvelStart startet: Es holt den Starter nach vorn.</translation>
    </message>
    <message>
        <source>This window system gives the launcher no key of its own.</source>
        <translation>Dieses Fenstersystem gibt dem Starter keine eigene Taste.</translation>
    </message>
    <message>
        <source>Press a key first.</source>
        <translation>Drücken Sie zuerst eine Taste.</translation>
    </message>
    <message>
        <source>Use the key together with Ctrl, Alt or Super, so that other programs keep it for typing.</source>
        <translation>Verwenden Sie die Taste zusammen mit Strg, Alt oder Super, damit andere Programme sie zum Schreiben behalten.</translation>
    </message>
    <message>
        <source>%1 cannot be had: another program holds it, or the keyboard has no such key. Choose another.</source>
        <translation>%1 ist nicht verfügbar: Ein anderes Programm belegt es, oder die Tastatur hat keine solche Taste. Wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>Your desktop has bound the key %1.</source>
        <translation>Ihr Desktop hat die Taste %1 belegt.</translation>
    </message>
    <message>
        <source>The desktop has the last word on the key: it may ask you to confirm a new one, and you can change it in its own keyboard settings.</source>
        <translation>Über die Taste entscheidet der Desktop: Er fragt Sie vielleicht, ob Sie eine neue bestätigen, und Sie können sie in seinen eigenen Tastatureinstellungen ändern.</translation>
    </message>
    <message>
        <source>Set a shortcut in your desktop's own keyboard settings that starts QuorvelStart: it brings the launcher forward.</source>
        <translation>Legen Sie in den Tastatureinstellungen Ihres Desktops ein Tastenkürzel an, das QuorvelStart startet: Es holt den Starter nach vorn.</translation>
    </message>
    <message>
        <source>This Wayland desktop offers no global shortcuts, so the key reaches the launcher only while an X11 window has the keyboard.</source>
        <translation>Dieser Wayland-Desktop bietet keine globalen Tastenkürzel an, daher erreicht die Taste den Starter nur, solange ein X11-Fenster die Tastatur hat.</translation>
    </message>
    <message>
        <source>This Wayland desktop offers no global shortcuts, so the launcher cannot take a key of its own.</source>
        <translation>Dieser Wayland-Desktop bietet keine globalen Tastenkürzel an, daher kann der Starter keine eigene Taste belegen.</translation>
    </message>
    <message>
        <source>Asking your desktop whether it offers global shortcuts...</source>
        <translation>Ihr Desktop wird gefragt, ob er globale Tastenkürzel anbietet...</translation>
    </message>
    <message>
        <source>Your desktop did not bind the key: %1.</source>
        <translation>Ihr Desktop hat die Taste nicht belegt: %1.</translation>
    </message>
</context>
<context>
    <name>LauncherHotKey</name>
    <message>
        <source>Show the main screen of Quorvel Start</source>
        <translation>Den Hauptbildschirm von Quorvel Start zeigen</translation>
    </message>
</context>
<context>
    <name>LoadMenuFile</name>
    <message>
        <source>I Can`t find the ConFig File Check Full Path!</source>
        <translation>Ich finde die Konfigurationsdatei nicht, vollen Pfad prüfen!</translation>
    </message>
    <message>
        <source>Quorvel Start, Saying!</source>
        <translation>Quorvel Start sagt!</translation>
    </message>
</context>
<context>
    <name>MainCategory</name>
    <message>
        <source>Sound &amp; Video</source>
        <translation>Ton und Video</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Wissenschaft</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>PortalHotKey</name>
    <message>
        <source>the key was not confirmed</source>
        <translation>die Taste wurde nicht bestätigt</translation>
    </message>
    <message>
        <source>the desktop refused it</source>
        <translation>der Desktop hat sie abgelehnt</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>"%1" is no absolute folder name</source>
        <translation>„%1“ ist kein absoluter Ordnername</translation>
    </message>
    <message>
        <source>%1 is a link or no folder</source>
        <translation>%1 ist eine Verknüpfung oder kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 ist für andere Benutzer offen</translation>
    </message>
</context>
<context>
    <name>ProgramMenus</name>
    <message>
        <source>Start menu</source>
        <translation>Startmenü</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ReminderDialog</name>
    <message>
        <source>Reminders of %1</source>
        <translation>Erinnerungen von %1</translation>
    </message>
    <message>
        <source>&amp;Ring today's entries at their hour</source>
        <translation>&amp;Heutige Einträge zu ihrer Stunde melden</translation>
    </message>
    <message>
        <source>Ring today's entries</source>
        <translation>Heutige Einträge melden</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Minutes before the hour</source>
        <translation>Minuten vor der Stunde</translation>
    </message>
    <message>
        <source>&amp;Minutes before the hour:</source>
        <translation>&amp;Minuten vor der Stunde:</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Calendar of %1</source>
        <translation>Kalender von %1</translation>
    </message>
    <message>
        <source>&amp;Synchronise this planner with the calendar</source>
        <translation>Diesen Planer mit dem Kalender &amp;abgleichen</translation>
    </message>
    <message>
        <source>Synchronise with the calendar</source>
        <translation>Mit dem Kalender abgleichen</translation>
    </message>
    <message>
        <source>Calendar address</source>
        <translation>Kalenderadresse</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Calendar &amp;address:</source>
        <translation>Kalender&amp;adresse:</translation>
    </message>
    <message>
        <source>A&amp;ccount:</source>
        <translation>&amp;Konto:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>K&amp;ennwort:</translation>
    </message>
    <message>
        <source>%1 is not encrypted: your password and plans would cross the network readable by anyone on the way. Use it anyway?</source>
        <translation>%1 ist nicht verschlüsselt: Kennwort und Pläne gingen für jeden auf dem Weg lesbar durchs Netz. Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>The password could not be kept in the secret store: %1</source>
        <translation>Das Kennwort konnte nicht im Schlüsselbund abgelegt werden: %1</translation>
    </message>
    <message>
        <source>Enter the address of the calendar, such as https://example.org/dav/ann/planner/.</source>
        <translation>Geben Sie die Adresse des Kalenders ein, etwa https://example.org/dav/ann/planner/.</translation>
    </message>
    <message>
        <source>The calendar's address must begin with https:// and name its server: %1</source>
        <translation>Die Adresse des Kalenders muss mit https:// beginnen und seinen Server nennen: %1</translation>
    </message>
    <message>
        <source>Enter the account name the calendar server knows you by.</source>
        <translation>Geben Sie den Kontonamen ein, unter dem der Kalenderserver Sie kennt.</translation>
    </message>
    <message>
        <source>Enter the password of this account. It is kept in the desktop's secret store, never in a file.</source>
        <translation>Geben Sie das Kennwort dieses Kontos ein. Es wird im Schlüsselbund der Arbeitsumgebung aufbewahrt, nie in einer Datei.</translation>
    </message>
</context>
<context>
    <name>SyncRunner</name>
    <message>
        <source>%1 would send the password unencrypted; it is used only once you agree</source>
        <translation>%1 würde das Kennwort unverschlüsselt senden; es wird erst nach Ihrer Zustimmung verwendet</translation>
    </message>
    <message>
        <source>No password in the secret store: %1</source>
        <translation>Kein Kennwort im Schlüsselbund: %1</translation>
    </message>
</context>
<context>
    <name>TAlarm1</name>
    <message>
        <source>Quorvel Start Alarm Call.</source>
        <translation>Quorvel Start Weckruf.</translation>
    </message>
    <message>
        <source>Quorvel Start Alarm.</source>
        <translation>Quorvel Start Wecker.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to Set Alarm.</source>
        <translation>Klicken, um den Wecker zu stellen.</translation>
    </message>
    <message>
        <source>Enter Message.</source>
        <translation>Nachricht eingeben.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel Alarm.</source>
        <translation>Wecker abbrechen.</translation>
    </message>
    <message>
        <source>Set Hour.</source>
        <translation>Stunde stellen.</translation>
    </message>
    <message>
        <source>Set Minute's.</source>
        <translation>Minuten stellen.</translation>
    </message>
    <message>
        <source>Message:-</source>
        <translation>Nachricht:-</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 Std.</translation>
    </message>
    <message>
        <source>59 Mins</source>
        <translation>59 Min.</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Shows or hides the buttons</source>
        <translation>Zeigt oder verbirgt die Knöpfe</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Hauptbildschirm</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Screen Blanker</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>Jotterly</source>
        <translation>Jotterly</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quorvel Start needs Screen Mode to be 800x600.</source>
        <translation>Quorvel Start braucht eine Bildschirmauflösung von 800x600.</translation>
    </message>
    <message>
        <source>I Can`t find Jotterly.Exe File, It should be in the same Dir as QuorvelStart.!</source>
        <translation>Ich finde die Datei Jotterly.Exe nicht, sie sollte im selben Ordner wie QuorvelStart liegen.!</translation>
    </message>
    <message>
        <source>Quorvel Start, Reporting!</source>
        <translation>Quorvel Start meldet!</translation>
    </message>
    <message>
        <source>Refill Program Menus</source>
        <translation>Programmmenüs neu füllen</translation>
    </message>
    <message>
        <source>Fill the program menus again from the programs installed now? Gadgets and column titles you edited stay as they are.</source>
        <translation>Die Programmmenüs aus den jetzt installierten Programmen neu füllen? Von Ihnen bearbeitete Gadgets und Spaltentitel bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Quorvel Start</source>
        <translation>Quorvel Start</translation>
    </message>
    <message>
        <source>Hot Key...</source>
        <translation>Tastenkürzel...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Quorvel Start Editor.</source>
        <translation>Quorvel Start Editor.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Speichern/Schließen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Colum Titles</source>
        <translation>Spaltentitel</translation>
    </message>
    <message>
        <source>Title of Column %1</source>
        <translation>Titel der Spalte %1</translation>
    </message>
    <message>
        <source>Gadget Name</source>
        <translation>Gadget-Name</translation>
    </message>
    <message>
        <source>Files Path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>Graphic Path</source>
        <translation>Grafikpfad</translation>
    </message>
    <message>
        <source>Gadget Preview</source>
        <translation>Gadget-Vorschau</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Choose Program</source>
        <translation>Programm wählen</translation>
    </message>
    <message>
        <source>Choose Graphic</source>
        <translation>Grafik wählen</translation>
    </message>
    <message>
        <source> Graphic </source>
        <translation> Grafik </translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source> Start Mode </source>
        <translation> Startart </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Don`t forget you can select Save As from the menu to create a NEW Menu..</source>
        <translation>Nicht vergessen: Mit Speichern unter im Menü entsteht ein NEUES Menü..</translation>
    </message>
    <message>
        <source>Save/Close... Clicking on this will save all changes to the Gadget and Close the Editor.</source>
        <translation>Speichern/Schließen... Ein Klick hierauf speichert alle Änderungen am Gadget und schließt den Editor.</translation>
    </message>
    <message>
        <source>These are the Titles of the four Colums above each colum of Gadgets.</source>
        <translation>Das sind die Titel der vier Spalten über jeder Spalte von Gadgets.</translation>
    </message>
    <message>
        <source>Click on this to bring up the Palette so you can select a Gadget Color.</source>
        <translation>Hier klicken, um die Palette zu öffnen und eine Gadget-Farbe zu wählen.</translation>
    </message>
    <message>
        <source>Click on this to bring up the Palette so you can select a Font Color.</source>
        <translation>Hier klicken, um die Palette zu öffnen und eine Schriftfarbe zu wählen.</translation>
    </message>
    <message>
        <source>Click this to Set the Graphic to be displayed on the Left.</source>
        <translation>Hier klicken, damit die Grafik links angezeigt wird.</translation>
    </message>
    <message>
        <source>Click this to Set the Graphic to be displayed on the Right.</source>
        <translation>Hier klicken, damit die Grafik rechts angezeigt wird.</translation>
    </message>
    <message>
        <source>Click this and No Graphic will be displayed on the Gadget.</source>
        <translation>Hier klicken, dann zeigt das Gadget keine Grafik.</translation>
    </message>
    <message>
        <source>This is where you type in the name to display on the Gadget.</source>
        <translation>Hier tippen Sie den Namen ein, den das Gadget zeigt.</translation>
    </message>
    <message>
        <source>This is Display ONLY off the full path where the program you want to Run.</source>
        <translation>Zeigt NUR den vollen Pfad des Programms, das gestartet werden soll.</translation>
    </message>
    <message>
        <source>This is Display ONLY off the full path where the Graphic you want to display on the Gadgets.</source>
        <translation>Zeigt NUR den vollen Pfad der Grafik, die das Gadget zeigen soll.</translation>
    </message>
    <message>
        <source>Click on this to bring up a File Requester to find an .exe program.</source>
        <translation>Hier klicken, um ein Programm in einem Dateidialog zu suchen.</translation>
    </message>
    <message>
        <source>Click on this to bring up a File Requester to find an .BMP Graphic.</source>
        <translation>Hier klicken, um eine .BMP-Grafik in einem Dateidialog zu suchen.</translation>
    </message>
    <message>
        <source>This Gadget is Show ONLY, to let you see what the Gadget will look like.</source>
        <translation>Dieses Gadget dient NUR der Ansicht: So wird das Gadget aussehen.</translation>
    </message>
    <message>
        <source>Click on this will bring up a Font Requester for you to select a Font.</source>
        <translation>Ein Klick hierauf öffnet einen Schriftdialog zur Wahl der Schrift.</translation>
    </message>
    <message>
        <source>Clicking this will set the Gadget so that when you click on it, it will Run the Program.</source>
        <translation>Damit startet das Gadget beim Klick das Programm.</translation>
    </message>
    <message>
        <source>Clicking this will set the Gadget so that when you click on it, it will Load another Menu in.</source>
        <translation>Damit lädt das Gadget beim Klick ein anderes Menü.</translation>
    </message>
    <message>
        <source>Clicking this will set the Gadget so that when you click on it Nothing will happen.</source>
        <translation>Damit geschieht beim Klick auf das Gadget nichts.</translation>
    </message>
    <message>
        <source>Exe files (*.exe)|*.exe|ini files (*.INI)|*.INI</source>
        <translation>Programme (*.exe)|*.exe|ini-Dateien (*.INI)|*.INI</translation>
    </message>
    <message>
        <source>|All files (*)|*</source>
        <translation>|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>BMP files (*.BMP)|*.BMP</source>
        <translation>BMP-Dateien (*.BMP)|*.BMP</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Physical Memory Available</source>
        <translation>Verfügbarer Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Memory In Use</source>
        <translation>Speicher in Gebrauch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free to use and to pass on, as it is.</source>
        <translation>Frei zu nutzen und weiterzugeben, so wie es ist.</translation>
    </message>
    <message>
        <source>About Quorvel Start</source>
        <translation>Über Quorvel Start</translation>
    </message>
</context>
<context>
    <name>TJustOne32</name>
    <message>
        <source>%1: a later start cannot find this one and will open a window of its own: %2</source>
        <translation>%1: Ein späterer Start findet dieses Programm nicht und öffnet ein eigenes Fenster: %2</translation>
    </message>
    <message>
        <source>%1: the running one does not answer, so this one opens a window of its own: %2</source>
        <translation>%1: Das laufende Programm antwortet nicht, daher öffnet dieses ein eigenes Fenster: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Close Main Screen.</source>
        <translation>Hauptbildschirm schließen.</translation>
    </message>
    <message>
        <source>Gadget %1</source>
        <translation>Gadget %1</translation>
    </message>
    <message>
        <source> Quorvel Start - choose a gadget</source>
        <translation> Quorvel Start - Gadget wählen</translation>
    </message>
    <message>
        <source>Were off on a great strat here I can`t find the Main.ini?</source>
        <translation>Das fängt ja gut an, ich finde die Main.ini nicht?</translation>
    </message>
    <message>
        <source>Quorvel Start, Saying!</source>
        <translation>Quorvel Start sagt!</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
</context>
<context>
    <name>TMainFormer</name>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Clear day Entries</source>
        <translation>Einträge des Tages löschen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Jump to Today's date</source>
        <translation>Zum heutigen Datum springen</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>valid the identification</source>
        <translation>die Anmeldung prüfen</translation>
    </message>
    <message>
        <source>Planned Days</source>
        <translation>Geplante Tage</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>Tagesplan</translation>
    </message>
    <message>
        <source>Bad Password !</source>
        <translation>Falsches Kennwort !</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Cells of this day changed both here and by the calendar synchronisation: %1. Each keeps the synchronised text with yours beside it.</source>
        <translation>Zellen dieses Tages, die hier und vom Kalenderabgleich geändert wurden: %1. Jede behält den abgeglichenen Text mit Ihrem daneben.</translation>
    </message>
</context>
<context>
    <name>TPlanning</name>
    <message>
        <source> Hour</source>
        <translation> Stunde</translation>
    </message>
    <message>
        <source> Meetings</source>
        <translation> Termine</translation>
    </message>
    <message>
        <source> Tasks</source>
        <translation> Aufgaben</translation>
    </message>
    <message>
        <source> Projects</source>
        <translation> Projekte</translation>
    </message>
    <message>
        <source> Phone</source>
        <translation> Telefon</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument für die Datumskodierung</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>Up</source>
        <translation>auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ab</translation>
    </message>
</context>
<context>
    <name>TypeToFind</name>
    <message>
        <source>Find a gadget</source>
        <translation>Gadget suchen</translation>
    </message>
    <message>
        <source>Type to find</source>
        <translation>Zum Suchen tippen</translation>
    </message>
    <message>
        <source>Gadgets found</source>
        <translation>Gefundene Gadgets</translation>
    </message>
</context>
<context>
    <name>caldavsync</name>
    <message>
        <source>The calendar server answered %1</source>
        <translation>Der Kalenderserver antwortete %1</translation>
    </message>
    <message>
        <source>The calendar server's answer could not be read</source>
        <translation>Die Antwort des Kalenderservers war nicht lesbar</translation>
    </message>
    <message>
        <source>repeating events are not synchronised</source>
        <translation>wiederkehrende Termine werden nicht abgeglichen</translation>
    </message>
    <message>
        <source>The planner could not be synchronised: %1. Its changes wait for the next time.</source>
        <translation>Der Planer konnte nicht abgeglichen werden: %1. Seine Änderungen warten auf das nächste Mal.</translation>
    </message>
    <message>
        <source>Synchronised: %1 received, %2 sent, %3 removed.</source>
        <translation>Abgeglichen: %1 empfangen, %2 gesendet, %3 entfernt.</translation>
    </message>
    <message>
        <source>%1 entries were changed on both sides: each cell keeps the server's text with yours beside it.</source>
        <translation>%1 Einträge wurden auf beiden Seiten geändert: Jede Zelle behält den Text des Servers mit Ihrem daneben.</translation>
    </message>
</context>
<context>
    <name>calendarmodule</name>
    <message>
        <source>the calendar module %1 is not installed</source>
        <translation>das Kalendermodul %1 ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>icscommand</name>
    <message>
        <source>Password for %1: </source>
        <translation>Kennwort für %1: </translation>
    </message>
    <message>
        <source>Usage: QuorvelStart --export-ics USER FILE | --import-ics USER FILE</source>
        <translation>Aufruf: QuorvelStart --export-ics BENUTZER DATEI | --import-ics BENUTZER DATEI</translation>
    </message>
    <message>
        <source>The planner has no user %1 in %2.</source>
        <translation>Der Planer kennt keinen Benutzer %1 in %2.</translation>
    </message>
    <message>
        <source>Bad Password ! Nothing was changed.</source>
        <translation>Falsches Kennwort! Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Entries written to %1: %2.</source>
        <translation>In %1 geschriebene Einträge: %2.</translation>
    </message>
</context>
<context>
    <name>icsfiles</name>
    <message>
        <source>%1 is too large for a calendar of the planner (more than %2 MB)</source>
        <translation>%1 ist zu groß für einen Kalender des Planers (mehr als %2 MB)</translation>
    </message>
    <message>
        <source>Calendar items read: %1. Entries added: %2, updated: %3, already there: %4.</source>
        <translation>Gelesene Kalendereinträge: %1. Einträge hinzugefügt: %2, aktualisiert: %3, schon vorhanden: %4.</translation>
    </message>
    <message>
        <source>Put beside other text in their cell: %1.</source>
        <translation>Neben anderen Text in ihre Zelle gesetzt: %1.</translation>
    </message>
    <message>
        <source>Not placed: %1</source>
        <translation>Nicht eingetragen: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>icsimport</name>
    <message>
        <source>no date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>it has no text</source>
        <translation>er hat keinen Text</translation>
    </message>
    <message>
        <source>it is cancelled</source>
        <translation>er ist abgesagt</translation>
    </message>
    <message>
        <source>it has no start time</source>
        <translation>er hat keine Anfangszeit</translation>
    </message>
    <message>
        <source>it lasts all day</source>
        <translation>er dauert den ganzen Tag</translation>
    </message>
    <message>
        <source>it repeats more often than hourly</source>
        <translation>er wiederholt sich öfter als stündlich</translation>
    </message>
    <message>
        <source>it starts outside the planner's hours (8h to 19h)</source>
        <translation>er beginnt außerhalb der Stunden des Planers (8 bis 19 Uhr)</translation>
    </message>
    <message>
        <source>the planner keeps no days before 1980 or after 2099</source>
        <translation>der Planer führt keine Tage vor 1980 oder nach 2099</translation>
    </message>
    <message>
        <source>The file holds no iCalendar data</source>
        <translation>Die Datei enthält keine iCalendar-Daten</translation>
    </message>
</context>
<context>
    <name>usernodemenu</name>
    <message>
        <source>iCalendar (*.ics)|*.ics</source>
        <translation>iCalendar (*.ics)|*.ics</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Export to iCalendar</source>
        <translation>Nach iCalendar exportieren</translation>
    </message>
    <message>
        <source>Entries written to %1: %2.</source>
        <translation>In %1 geschriebene Einträge: %2.</translation>
    </message>
    <message>
        <source>Import from iCalendar</source>
        <translation>Aus iCalendar importieren</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Kalenderdateien</translation>
    </message>
    <message>
        <source>&amp;Export to iCalendar...</source>
        <translation>Nach iCalendar &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import from iCalendar...</source>
        <translation>Aus iCalendar &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Erinnerungen...</translation>
    </message>
    <message>
        <source>&amp;Calendar synchronisation...</source>
        <translation>&amp;Kalenderabgleich...</translation>
    </message>
</context>
</TS>
