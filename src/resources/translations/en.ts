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
        <translation>Undone</translation>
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
        <translation>Images in projekt</translation>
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
        <translation>Arrange vertical</translation>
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
        <translation>Arrange vertical</translation>
    </message>
    <message>
        <source>Zentrieren horizontal</source>
        <translation>Center horizontally</translation>
    </message>
    <message>
        <source>Zentrieren vertikal</source>
        <translation>Center verticaly</translation>
    </message>
    <message>
        <source>Zoom&#x9;(Strg + Mausrad)</source>
        <translation>Zoom&#x9;(Control + mouse wheel)</translation>
    </message>
    <message>
        <source>Zwischen Bearbeitungsmodus und Bedinemodus umschalten&#x9;F5</source>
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
        <translation>Messaged</translation>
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
    <name>Main_Window_Studio</name>
    <message>
        <source>Keine Elemente mit ungültigen Verknüpfungen vorhanden!</source>
        <translation>There are no elements with invalid links!</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf von</source>
        <translation>Error calling</translation>
    </message>
    <message>
        <source>Kurzname+Kommentar</source>
        <translation>Short name + comment</translation>
    </message>
    <message>
        <source>Kurzname+Werte</source>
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
</context>
</TS>
