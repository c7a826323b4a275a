<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Main_Window_Studio_UI</name>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Alles auswählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Gitter anzeigen</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>Grafiken im Projekt</source>
        <translation>Images in project</translation>
    </message>
    <message>
        <source>Maileinstellungen</source>
        <translation>Mail settings</translation>
    </message>
    <message>
        <source>KNX ODBC Import</source>
        <translation>KNX ODBC Import</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>Verbindungen</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Verbinden&#x9;F11</source>
        <translation>Connect&#x9;F11</translation>
    </message>
    <message>
        <source>Projekt aus Steuerung laden</source>
        <translation>Load project from controller</translation>
    </message>
    <message>
        <source>Backup Persistente Werte aus Steuerung laden</source>
        <translation>Load backup persistent values from the controller</translation>
    </message>
    <message>
        <source>Backup Persistente Werte auf Steuerung speichern</source>
        <translation>Save backup persistent values to the controller</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Projekt permanent auf Steuerung speichern</source>
        <translation>Save project permanently on the controller</translation>
    </message>
    <message>
        <source>Persistente Werte an Steuerung speichern</source>
        <translation>Save persistent values on the controller</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Projekt zurücksetzen</source>
        <translation>Reset project</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Steuerungsinformationen</source>
        <translation>Control information</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Kontexthilfe</source>
        <translation>Context help</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Ausgänge auf doppelte Verwendung prüfen</source>
        <translation>Check outputs for double use</translation>
    </message>
    <message>
        <source>Variablenverknüpfungen prüfen</source>
        <translation>Check variable connections</translation>
    </message>
    <message>
        <source>Links ausrichten</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Oben ausrichten</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Rechts ausrichten</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Unten ausrichten</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Aufteilen Horizontal</source>
        <translation>Arrange horizontally</translation>
    </message>
    <message>
        <source>Aufteilen Vertikal</source>
        <translation>Arrange vertically</translation>
    </message>
    <message>
        <source>Gleiche Größe</source>
        <translation>Same size</translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation>Same width</translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation>Same height</translation>
    </message>
    <message>
        <source>Nach links ausrichten</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Nach oben ausrichten</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Nach rechts ausrichten</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Nach unten ausrichten</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Gleichmäßig aufteilen horizontal</source>
        <translation>Arrange horizontally</translation>
    </message>
    <message>
        <source>Gleichmäßig aufteilen vertikal</source>
        <translation>Arrange vertically</translation>
    </message>
    <message>
        <source>Zentrieren horizontal</source>
        <translation>Center horizontally</translation>
    </message>
    <message>
        <source>Zentrieren vertikal</source>
        <translation>Center vertically</translation>
    </message>
    <message>
        <source>Zoom&#x9;(Strg + Mausrad)</source>
        <translation>Zoom&#x9;(Control + mouse wheel)</translation>
    </message>
    <message>
        <source>Zwischen Bearbeitungsmodus und Bedienmodus umschalten&#x9;F5</source>
        <translation>Switch between editing mode and operating mode&#x9;F5</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Funktionsbaustein</source>
        <translation>Function block</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Suchen, z.B. 1/1/1 oder Text</source>
        <translation>Search, e.g. 1/1/1 or text</translation>
    </message>
    <message>
        <source>Ziehen Sie eine Variable vom Variablenfenster in dieses Fenster um nach dieser Variable zu suchen</source>
        <translation>Drag a variable from the variable window into this window to search for this variable</translation>
    </message>
    <message>
        <source>Suchergebnisse</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Modbus MA</source>
        <translation>Modbus MA</translation>
    </message>
    <message>
        <source>Modbus SL</source>
        <translation>Modbus SL</translation>
    </message>
    <message>
        <source>IO-BUS</source>
        <translation>IO-BUS</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variables</translation>
    </message>
</context>
<context>
    <name>Studio_Write_Persistent_Project_Dlg</name>
    <message>
        <source>Projekt permanent auf Steuerung speichern</source>
        <translation>Store project permanently on the controller</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Saving project</translation>
    </message>
    <message>
        <source>Runtime halt</source>
        <translation>Runtime halt</translation>
    </message>
    <message>
        <source>Übertrage Projekt</source>
        <translation>Transferring project</translation>
    </message>
    <message>
        <source>Projekt wurde gesendet. Verarbeitung...</source>
        <translation>Project sent. Processing...</translation>
    </message>
    <message>
        <source>Variablen verarbeiten...</source>
        <translation>Processing variables...</translation>
    </message>
    <message>
        <source>Datenbankoptimierung...</source>
        <translation>Optimising database...</translation>
    </message>
    <message>
        <source>Verarbeitungsprogramm...</source>
        <translation>Processing program...</translation>
    </message>
    <message>
        <source>Widgets verarbeiten...</source>
        <translation>Processing widgets...</translation>
    </message>
    <message>
        <source>Projekt erfolgreich auf Steuerung übertragen</source>
        <translation>Project transferred to the controller</translation>
    </message>
    <message>
        <source>Übertrage Ressourcen</source>
        <translation>Transferring resources</translation>
    </message>
    <message>
        <source>Verarbeitungsressourcen...</source>
        <translation>Processing resources...</translation>
    </message>
    <message>
        <source>Projektoptimierung...</source>
        <translation>Optimising project...</translation>
    </message>
    <message>
        <source>Optimierung...</source>
        <translation>Optimising...</translation>
    </message>
    <message>
        <source>Vollendet</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Projekt erfolgreich gespeichert</source>
        <translation>Project stored successfully</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen: Verbindung zur Steuerung unterbrochen</source>
        <translation>Transfer aborted: connection to the controller lost</translation>
    </message>
    <message>
        <source>Die Verbindung zur Steuerung wurde während der Übertragung unterbrochen. Das Projekt ist nicht vollständig auf der Steuerung gespeichert.&#xa;Bitte verbinden Sie sich erneut und starten Sie die Übertragung noch einmal.</source>
        <translation>The connection to the controller was lost during the transfer. The project is not completely stored on the controller.&#xa;Please connect again and restart the transfer.</translation>
    </message>
</context>
<context>
    <name>Main_Window_Studio</name>
    <message>
        <source>%1 %2 ohne Seite</source>
        <translation>%1 %2 without a page</translation>
    </message>
    <message>
        <source>%1 %2 mit doppelter Nummer</source>
        <translation>%1 %2 with a duplicate number</translation>
    </message>
    <message>
        <source>%1 mit doppelter Nummer</source>
        <translation>%1 with a duplicate number</translation>
    </message>
    <message>
        <source>%1 wurde nicht übernommen.</source>
        <translation>%1 was not taken over.</translation>
    </message>
    <message>
        <source>%1 wurden nicht übernommen.</source>
        <translation>%1 were not taken over.</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Baustein</source>
        <translation>block</translation>
    </message>
    <message>
        <source>Bausteine</source>
        <translation>blocks</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>element</translation>
    </message>
    <message>
        <source>Elemente</source>
        <translation>elements</translation>
    </message>
    <message>
        <source>1 leere Zeile wurde nicht übernommen.</source>
        <translation>1 empty row was not taken over.</translation>
    </message>
    <message>
        <source>%1 leere Zeilen wurden nicht übernommen.</source>
        <translation>%1 empty rows were not taken over.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt; beim nächsten Speichern fehlen diese Teile. Einzelheiten stehen im Protokoll.</source>
        <translation>The file is damaged; these parts will be missing from the next save. The trace log has the details.</translation>
    </message>
    <message>
        <source>1 Anschluss war mit einem Anschluss verbunden, den es nicht gibt; die Verbindung wurde gelöst.</source>
        <translation>1 port was linked to a port that does not exist; the link was removed.</translation>
    </message>
    <message>
        <source>%1 Anschlüsse waren mit Anschlüssen verbunden, die es nicht gibt; die Verbindungen wurden gelöst.</source>
        <translation>%1 ports were linked to ports that do not exist; the links were removed.</translation>
    </message>
    <message>
        <source>Keine Verbindung vorhanden, bitte wählen Sie zuerst eine Verbindung aus.</source>
        <translation>No connection available, please select a connection first.</translation>
    </message>
    <message>
        <source>Empfange</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>Persistente Werte aus Steuerung laden?</source>
        <translation>Load persistent values from the controller?</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>DB Dateien</source>
        <translation>DB files</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>Persistente Werte auf Steuerung gespeichert</source>
        <translation>Persistent values saved on the controller</translation>
    </message>
    <message>
        <source>Steuerung neu starten?</source>
        <translation>Restart the controller?</translation>
    </message>
    <message>
        <source>Projekt und persistente Daten zurücksetzen?</source>
        <translation>Reset project and persistent data?</translation>
    </message>
    <message>
        <source>Befehl erfolgreich ausgeführt. Steuerung startet nun neu.</source>
        <translation>Command executed successfully. The controller is restarting now.</translation>
    </message>
    <message>
        <source>Steuerung nicht verbunden</source>
        <translation>Controller not connected</translation>
    </message>
    <message>
        <source>Mit dieser Funktion wird ein Online-Update der Steuerung durchgeführt, fortfahren?</source>
        <translation>This function performs an online update of the controller, continue?</translation>
    </message>
    <message>
        <source>Der Befehl wurde nicht an die Steuerung gesendet: keine Verbindung zur Steuerung.</source>
        <translation>The command was not sent to the controller: no connection to the controller.</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Fehler beim Speichern</source>
        <translation>Error while saving</translation>
    </message>
    <message>
        <source>Datei speichern?</source>
        <translation>Save file?</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat.</source>
        <translation>Unknown file format.</translation>
    </message>
    <message>
        <source>Datei bereits geöffnet, soll diese noch einmal geöffnet werden?</source>
        <translation>File already open, open it again?</translation>
    </message>
    <message>
        <source>Öffne Projekt...</source>
        <translation>Opening project...</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei: </source>
        <translation>Error opening the file: </translation>
    </message>
    <message>
        <source>Keine Elemente mit ungültigen Verknüpfungen vorhanden!</source>
        <translation>There are no elements with invalid links!</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf von</source>
        <translation>Error calling</translation>
    </message>
    <message>
        <source>Kurzname + Kommentar</source>
        <translation>Short name + comment</translation>
    </message>
    <message>
        <source>Kurzname + Werte</source>
        <translation>Short name + values</translation>
    </message>
    <message>
        <source>Langnamen</source>
        <translation>Long names</translation>
    </message>
    <message>
        <source>Verbinden&#x9;F11
%1</source>
        <translation>Connect&#x9;F11
%1</translation>
    </message>
    <message>
        <source>Datei neu</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Projekt wurde verändert, permanent auf Steuerung speichern?</source>
        <translation>The project was changed, store it permanently on the controller?</translation>
    </message>
    <message>
        <source>DB Dateien (*.db)</source>
        <translation>DB files (*.db)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lokales Projekt überschreiben?</source>
        <translation>Overwrite the local project?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Error saving the file</translation>
    </message>
    <message>
        <source>Fehler bei Anmeldung an Steuerung</source>
        <translation>Error logging in to the controller</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Update wird gestartet, Verbindung wird während des Updates unterbrochen.</source>
        <translation>The update is starting; the connection is interrupted during the update.</translation>
    </message>
    <message>
        <source>Das Update kann einige Minuten dauern, erst dann ist wieder eine Verbindung zur Steuerung möglich.</source>
        <translation>The update may take a few minutes; only then can the controller be connected again.</translation>
    </message>
    <message>
        <source>Verbindung hergestellt, lade Daten...</source>
        <translation>Connected, loading data...</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Datei von der Steuerung</source>
        <translation>Error loading the file from the controller</translation>
    </message>
    <message>
        <source>Datenabgleich...</source>
        <translation>Synchronising data...</translation>
    </message>
    <message>
        <source>Befehl nicht ausgeführt: </source>
        <translation>Command not executed: </translation>
    </message>
    <message>
        <source>Steuerung nicht mit VPN Server verbunden.</source>
        <translation>The controller is not connected to the VPN server.</translation>
    </message>
    <message>
        <source>VPN ID nicht vorhanden</source>
        <translation>VPN ID does not exist</translation>
    </message>
    <message>
        <source>VPN ID nicht mit E-Mail verknüpft oder falsche Zugangsdaten</source>
        <translation>VPN ID not linked to the e-mail address, or wrong access data</translation>
    </message>
    <message>
        <source>Keine Verbindungen konfiguriert</source>
        <translation>No connections configured</translation>
    </message>
    <message>
        <source>Verbunden, Authentifizierung...</source>
        <translation>Connected, authenticating...</translation>
    </message>
    <message>
        <source>Datei erfolgreich auf Steuerung gespeichert.</source>
        <translation>File stored on the controller.</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Datei zur Steuerung</source>
        <translation>Error storing the file on the controller</translation>
    </message>
    <message>
        <source>Projekt aus Steuerung laden</source>
        <translation>Load project from controller</translation>
    </message>
    <message>
        <source>Projekt auf Steuerung überschreiben</source>
        <translation>Overwrite project on controller</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projekt auf Steuerung überschreiben?</source>
        <translation>Overwrite the project on the controller?</translation>
    </message>
    <message>
        <source>Speichere Projekt auf Steuerung...</source>
        <translation>Saving project on the controller...</translation>
    </message>
    <message>
        <source>Lokales Projekt aktueller als an der Steuerung, auf Steuerung überschreiben?</source>
        <translation>The local project is newer than the controller's; overwrite it on the controller?</translation>
    </message>
    <message>
        <source>Übertrage Projekt...</source>
        <translation>Transferring project...</translation>
    </message>
    <message>
        <source>Projekt an der Steuerung entspricht nicht dem aktuellen Projekt</source>
        <translation>The project on the controller is not the current project</translation>
    </message>
    <message>
        <source>Projekt auf Steuerung ist aktueller als das geöffnete.</source>
        <translation>The project on the controller is newer than the open one.</translation>
    </message>
    <message>
        <source>Für diese Stelle ist keine Hilfeseite installiert.</source>
        <translation>No help page is installed for this place.</translation>
    </message>
    <message>
        <source>Keine Register mit ungültigen Verknüpfungen vorhanden!</source>
        <translation>There are no registers with invalid links!</translation>
    </message>
    <message>
        <source>Die Datei %1 ist bereits vorhanden. Soll sie ersetzt werden?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Verbunden mit %1</source>
        <translation>Online: %1</translation>
    </message>
    <message>
        <source>Verbindung zu %1 unterbrochen, neuer Versuch...</source>
        <translation>Connection to %1 lost, trying again...</translation>
    </message>
    <message>
        <source>Verbinde mit %1...</source>
        <translation>Connecting to %1...</translation>
    </message>
    <message>
        <source>Nicht verbunden</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>1 Baustein unbekannter Art (Typ %1) wird als Platzhalter angezeigt.</source>
        <translation>1 block of an unknown kind (type %1) is shown as a placeholder.</translation>
    </message>
    <message>
        <source>%1 Bausteine unbekannter Art (Typ %2) werden als Platzhalter angezeigt.</source>
        <translation>%1 blocks of an unknown kind (type %2) are shown as placeholders.</translation>
    </message>
    <message>
        <source>1 Element unbekannter Art (Typ %1) wird als Platzhalter angezeigt.</source>
        <translation>1 element of an unknown kind (type %1) is shown as a placeholder.</translation>
    </message>
    <message>
        <source>%1 Elemente unbekannter Art (Typ %2) werden als Platzhalter angezeigt.</source>
        <translation>%1 elements of an unknown kind (type %2) are shown as placeholders.</translation>
    </message>
    <message>
        <source>Die Teile unbekannter Art bleiben beim Speichern unverändert erhalten und können hier nicht bearbeitet werden. Die Datei stammt vielleicht von einer neueren Programmversion.</source>
        <translation>The parts of an unknown kind are kept unchanged when saving and cannot be edited here. The file may come from a newer program version.</translation>
    </message>
    <message>
        <source>Die Arbeitskopie %1 ist nicht mehr die, die dieses Fenster angelegt hat: Sie wurde außerhalb des Studios gelöscht oder ersetzt. Darum wird weder in sie noch in die Projektdatei geschrieben. Speichern Sie das Projekt mit „Speichern unter“ in eine neue Datei; es enthält dann alles, was dieses Fenster zeigt.</source>
        <translation>The working copy %1 is no longer the one this window created: it was deleted or replaced outside the studio. Therefore neither it nor the project file is written. Save the project with “Save as” to a new file; it then holds everything this window shows.</translation>
    </message>
    <message>
        <source>Die Bilder des Projekts konnten nicht aus der Arbeitskopie übernommen werden. Alles andere ist in %1 gespeichert.</source>
        <translation>The project's images could not be taken over from the working copy. Everything else is saved in %1.</translation>
    </message>
    <message>
        <source>Mit „Speichern unter“ in einen anderen Ordner bleibt die Arbeit erhalten.</source>
        <translation>“Save as” into another folder keeps the work.</translation>
    </message>
    <message>
        <source>Speichere Projekt...</source>
        <translation>Saving project...</translation>
    </message>
</context>
<context>
    <name>DEV_Welcome_Main_Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>  Neues Projekt</source>
        <translation>  New project</translation>
    </message>
    <message>
        <source>  Projekt öffnen</source>
        <translation>  Open project</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zuletzt bearbeitete Projekte:</source>
        <translation>Recently edited projects:</translation>
    </message>
</context>
<context>
    <name>Dev_Welcome_Main_Ui</name>
    <message>
        <source>Datei nicht mehr vorhanden, aus Liste entfernen?</source>
        <translation>The file no longer exists, remove it from the list?</translation>
    </message>
</context>
<context>
    <name>ProjectFileCopy</name>
    <message>
        <source>Im Ordner %1 kann keine Datei angelegt werden: %2</source>
        <translation>Cannot create a file in the folder %1: %2</translation>
    </message>
    <message>
        <source>Die Quelle kann nicht gelesen werden: %1</source>
        <translation>Cannot read the source: %1</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>Schreibvorgang abgebrochen</source>
        <translation>writing broke off</translation>
    </message>
    <message>
        <source>Die Kopie für %1 weicht vom Original ab.</source>
        <translation>The copy for %1 differs from the original.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ersetzt werden: %2</source>
        <translation>Cannot replace the file %1: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelöscht werden: %2</source>
        <translation>Cannot delete the file %1: %2</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the drive.</translation>
    </message>
    <message>
        <source>Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.</source>
        <translation>Your storage quota on the drive is used up.</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für diese Datei oder diesen Ordner.</source>
        <translation>You have no right to write to this file or folder.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The drive is write-protected.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>The drive reports a read or write error.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner ist nicht vorhanden.</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>Die Datei wird von einem anderen Programm benutzt.</source>
        <translation>The file is in use by another program.</translation>
    </message>
    <message>
        <source>Der Name der Datei ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien gleichzeitig geöffnet.</source>
        <translation>Too many files are open at the same time.</translation>
    </message>
    <message>
        <source>An der Stelle der Datei steht ein Ordner.</source>
        <translation>There is a folder in the place of the file.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner, sondern eine Datei.</source>
        <translation>A part of the path is a file, not a folder.</translation>
    </message>
    <message>
        <source>Der Pfad führt über zu viele Verknüpfungen oder im Kreis.</source>
        <translation>The path leads through too many links or in a circle.</translation>
    </message>
    <message>
        <source>Die Datei wurde außerhalb des Studios verschoben, gelöscht oder ersetzt.</source>
        <translation>The file was moved, deleted or replaced outside the studio.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Sie haben keine Rechte für diese Datei.</source>
        <translation>You have no rights for this file.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade von einem anderen Programm benutzt und ist gesperrt.</source>
        <translation>The file is in use by another program and locked.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden: Der Ordner fehlt, ist nicht erreichbar, oder Sie haben dort keine Rechte.</source>
        <translation>The file cannot be opened: the folder is missing, cannot be reached, or you have no rights there.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder keine Projektdatei.</source>
        <translation>The file is damaged or not a project file.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>Ein Eintrag des Projekts ist zu groß für die Datei.</source>
        <translation>An entry of the project is too large for the file.</translation>
    </message>
    <message>
        <source>Die Projektdatei meldet den Fehler Nummer %1.</source>
        <extracomment>%1: the database's error number, for the support</extracomment>
        <translation>The project file reports error number %1.</translation>
    </message>
    <message>
        <source>Im Ordner %1 dürfen Sie keine Dateien anlegen oder ändern (keine Schreibrechte, oder der Datenträger ist schreibgeschützt). Das Studio legt beim Öffnen und Speichern Dateien neben der Projektdatei an. Kopieren Sie das Projekt in einen eigenen Ordner, zum Beispiel unter „Dokumente“, und öffnen Sie es dort.</source>
        <translation>You may not create or change files in the folder %1 (no write rights, or the drive is write-protected). The studio creates files beside the project file when it opens and saves it. Copy the project to a folder of your own, for example under “Documents”, and open it there.</translation>
    </message>
</context>
<context>
    <name>WorkingCopyLock</name>
    <message>
        <source>Das Projekt %1 ist in einem anderen Studio-Fenster geöffnet. Solange es dort geöffnet ist, kann es hier weder geöffnet noch ersetzt werden.</source>
        <translation>The project %1 is open in another studio window. As long as it is open there, it can be neither opened nor replaced here.</translation>
    </message>
    <message>
        <source>Das Projekt %1 ist in einem anderen Studio-Fenster auf diesem Computer geöffnet. Solange es dort geöffnet ist, kann es hier weder geöffnet noch ersetzt werden.</source>
        <translation>The project %1 is open in another studio window on this computer. As long as it is open there, it can be neither opened nor replaced here.</translation>
    </message>
    <message>
        <source>Das Projekt %1 ist in einem anderen Studio-Fenster auf dem Computer „%2“ geöffnet. Solange es dort geöffnet ist, kann es hier weder geöffnet noch ersetzt werden.</source>
        <translation>The project %1 is open in another studio window on the computer “%2”. As long as it is open there, it can be neither opened nor replaced here.</translation>
    </message>
    <message>
        <source>Im Ordner %1 kann die Datei %2 nicht angelegt werden, die das Projekt als geöffnet kennzeichnet.</source>
        <translation>The file %2, which marks the project as open, cannot be created in the folder %1.</translation>
    </message>
    <message>
        <source>Im Ordner %1 steht an der Stelle der Datei %2, die das Projekt als geöffnet kennzeichnet, ein Ordner, der sich nicht entfernen lässt.</source>
        <translation>In the folder %1, a folder that cannot be removed stands in the place of the file %2, which marks the project as open.</translation>
    </message>
    <message>
        <source>Im Ordner %1 steht an der Stelle der Datei %2, die das Projekt als geöffnet kennzeichnet, eine Verknüpfung, die sich nicht entfernen lässt.</source>
        <translation>In the folder %1, a link that cannot be removed stands in the place of the file %2, which marks the project as open.</translation>
    </message>
    <message>
        <source>Im Ordner %1 steht an der Stelle der Datei %2, die das Projekt als geöffnet kennzeichnet, eine andere Datei, die sich nicht entfernen lässt.</source>
        <translation>In the folder %1, another file that cannot be removed stands in the place of the file %2, which marks the project as open.</translation>
    </message>
</context>
<context>
    <name>ProjectFileSession</name>
    <message>
        <source>Die Arbeitskopie %1 wurde während des Öffnens außerhalb des Studios gelöscht, ersetzt oder geleert. Das Projekt wurde nicht geöffnet, die Projektdatei %2 ist unverändert. Öffnen Sie sie noch einmal.</source>
        <translation>The working copy %1 was deleted, replaced or emptied outside the studio while it was being opened. The project was not opened; the project file %2 is unchanged. Open it again.</translation>
    </message>
</context>
<context>
    <name>ProjectFileFormat</name>
    <message>
        <source>Unbekanntes Dateiformat.</source>
        <translation>Unknown file format.</translation>
    </message>
    <message>
        <source>Ein anderes Programm hat eine Änderung an der Datei nicht abgeschlossen (neben ihr liegt noch sein Journal). Öffnen und schließen Sie die Datei mit diesem Programm; danach kann das Studio sie öffnen.</source>
        <translation>Another program did not finish a change to the file (its journal still lies beside it). Open and close the file with that program; then the studio can open it.</translation>
    </message>
</context>
<context>
    <name>Main_Settings</name>
    <message>
        <source>Prüfe auf Update</source>
        <translation>Checking for updates</translation>
    </message>
    <message>
        <source>Versionsprüfung</source>
        <translation>Version check</translation>
    </message>
    <message>
        <source>Anwendung ist die neueste Version.</source>
        <translation>The application is up to date.</translation>
    </message>
</context>
<context>
    <name>Studio_Settings_Dlg</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Projekt automatisch speichern nach</source>
        <translation>Save project automatically after</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Auf Update prüfen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Tabanzeige aktivieren (Neustart nötig)</source>
        <translation>Show tabs (restart required)</translation>
    </message>
</context>
<context>
    <name>Service_Setup_ControllerInfo</name>
    <message>
        <source>Runtime Systeminformationen</source>
        <translation>Runtime system information</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Version RT</source>
        <translation>Version RT</translation>
    </message>
    <message>
        <source>Version Image</source>
        <translation>Version image</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>Dev_Service_Setup_Main_Ui</name>
    <message>
        <source>KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus Master</translation>
    </message>
    <message>
        <source>Modbus Slave</source>
        <translation>Modbus Slave</translation>
    </message>
    <message>
        <source>Modbus Korra</source>
        <translation>Modbus Korra</translation>
    </message>
</context>
<context>
    <name>Diagnostic_Search</name>
    <message>
        <source>Keine Funktionsbausteine mit doppelter Ausgangsverknüpfung gefunden.</source>
        <translation>No function blocks with doubly linked outputs found.</translation>
    </message>
</context>
<context>
    <name>Main_Window_Dev_Navigation</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Seite auf</source>
        <translation>Page up</translation>
    </message>
    <message>
        <source>Seite ab</source>
        <translation>Page down</translation>
    </message>
    <message>
        <source>Neue Seite</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>Seite löschen</source>
        <translation>Delete page</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Schnittstellen</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>Nicht möglich, wenn der Bedienmodus aktiv ist!</source>
        <translation>Not possible while the operating mode is on!</translation>
    </message>
    <message>
        <source>Neue Visu-Seite</source>
        <translation>New visualization page</translation>
    </message>
    <message>
        <source>Skalierung Vollbild (Tablet 4:3)</source>
        <translation>Scaling full screen (tablet 4:3)</translation>
    </message>
    <message>
        <source>Skalierung Vollbild (Tablet 16:9)</source>
        <translation>Scaling full screen (tablet 16:9)</translation>
    </message>
    <message>
        <source>Skalierung Höhe (Smartphone)</source>
        <translation>Scaling height (smartphone)</translation>
    </message>
    <message>
        <source>Neue Programmseite</source>
        <translation>New program page</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekt erneut laden</source>
        <translation>Reload project</translation>
    </message>
    <message>
        <source>Verbindungsassistent</source>
        <translation>Connection assistant</translation>
    </message>
    <message>
        <source>Verbindung Auswahl</source>
        <translation>Choose connection</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Systemmenü</source>
        <translation>System menu</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Falsches Projektpasswort</source>
        <translation>Wrong project password</translation>
    </message>
    <message>
        <source>Daten konnten nicht geladen werden.</source>
        <translation>The data could not be loaded.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Error saving the file</translation>
    </message>
    <message>
        <source>VPN ID nicht mit Email verknüpft oder falsche Zugangsdaten</source>
        <translation>VPN ID not linked to the e-mail or wrong credentials</translation>
    </message>
</context>
<context>
    <name>Main_Window_App</name>
    <message>
        <source>Verbinde</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Verbunden, Authentifizierung</source>
        <translation>Connected, authenticating</translation>
    </message>
    <message>
        <source>Anmeldung erfolgreich, Aktualisierung der Daten</source>
        <translation>Login successful, updating the data</translation>
    </message>
    <message>
        <source>Lade Projekt von Steuerung</source>
        <translation>Loading the project from the controller</translation>
    </message>
    <message>
        <source>Lade %1 kB, bitte warten</source>
        <translation>Loading %1 kB, please wait</translation>
    </message>
    <message>
        <source>Daten erfolgreich geladen</source>
        <translation>Data loaded successfully</translation>
    </message>
    <message>
        <source>Datenabgleich...</source>
        <translation>Synchronising data...</translation>
    </message>
    <message>
        <source>Fehler bei Verbindung zur Steuerung</source>
        <translation>Error in the connection to the controller</translation>
    </message>
    <message>
        <source>Verbindung zur Steuerung unterbrochen</source>
        <translation>Connection to the controller lost</translation>
    </message>
    <message>
        <source>Die Projektdatei der Steuerung ist beschädigt und wurde nicht übernommen. Das bisherige Projekt bleibt geöffnet.</source>
        <translation>The controller&apos;s project file is damaged and was not taken over. The previous project stays open.</translation>
    </message>
    <message>
        <source>Die Projektdatei der Steuerung ist beschädigt und wurde nicht übernommen. Es ist kein Projekt geöffnet.</source>
        <translation>The controller&apos;s project file is damaged and was not taken over. No project is open.</translation>
    </message>
    <message>
        <source>(verbunden)</source>
        <translation>(connected)</translation>
    </message>
    <message>
        <source>(nicht verbunden)</source>
        <translation>(not connected)</translation>
    </message>
</context>
<context>
    <name>App_Main_Menu</name>
    <message>
        <source>Hauptmenü</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Verbindungen auswählen/verwalten</source>
        <translation>Choose/manage connections</translation>
    </message>
    <message>
        <source>Neue Verbindungeinrichten</source>
        <translation>Set up a new connection</translation>
    </message>
    <message>
        <source>AllgemeineEinstellungen</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Benutzername (Projekt)</source>
        <translation>User name (project)</translation>
    </message>
    <message>
        <source>Passwort (Projekt)</source>
        <translation>Password (project)</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>App_Settings_Dlg</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Titelleiste ausblenden</source>
        <translation>Hide the title bar</translation>
    </message>
    <message>
        <source>Standby verhindern</source>
        <translation>Prevent standby</translation>
    </message>
    <message>
        <source>Toolbar anzeigen vertikal</source>
        <translation>Show the tool bar in portrait</translation>
    </message>
    <message>
        <source>Toolbar anzeigen horizontal</source>
        <translation>Show the tool bar in landscape</translation>
    </message>
    <message>
        <source>Auf Update prüfen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>App_System_Menu</name>
    <message>
        <source>System Menü</source>
        <translation>System menu</translation>
    </message>
    <message>
        <source>Projekt erneut laden</source>
        <translation>Reload project</translation>
    </message>
    <message>
        <source>Verbindung Assistent</source>
        <translation>Connection assistant</translation>
    </message>
    <message>
        <source>Verbindung wählen</source>
        <translation>Choose connection</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
