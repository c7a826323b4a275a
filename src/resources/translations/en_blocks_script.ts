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
</context>
<context>
    <name>FB_Lua_Script_Editor</name>
    <message>
        <source>Initialisation</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Read/write variable</source>
        <translation>Read/write variable</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Callback functions</source>
        <translation>Callback functions</translation>
    </message>
    <message>
        <source>Scriptprogrammierung</source>
        <translation>Script programming</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Speichern und ausführen</source>
        <translation>Save and run</translation>
    </message>
    <message>
        <source>Befehle/Funktion</source>
        <translation>Commands/Function</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Funktions bereits vorhanden</source>
        <translation>Function already exists</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
</context>
</TS>
