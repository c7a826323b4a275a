<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>FB_Lua_Script</name>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Eventfilter</source>
        <translation>Event filter</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Script Import (*.zscr)</source>
        <translation>Script Import (*.zscr)</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Script Export (*.zscr)</source>
        <translation>Script Export (*.zscr)</translation>
    </message>
    <message>
        <source>Falsches Passwort</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation>Error reading the file</translation>
    </message>
    <message>
        <source>Unbekannte Dateiversion</source>
        <translation>Unknown file version</translation>
    </message>
    <message>
        <source>„%1“ darf für den Export kein „;“ und kein Steuerzeichen U+0002 enthalten, sonst lässt sich die Scriptdatei nicht wieder einlesen. Es wurde keine Datei gespeichert.</source>
        <translation>“%1” must not contain a “;” or the control character U+0002 for the export, or the script file could not be read back. No file was saved.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Error saving the file</translation>
    </message>
</context>
</TS>
