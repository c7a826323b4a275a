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
        <source>Die Datei ist zu groß für den Import (höchstens %1 MB)</source>
        <translation>The file is too large to import (at most %1 MB)</translation>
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
<context>
    <name>FB_Lua_Script_Editor</name>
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
    <message>
        <source>Der Baustein wird entfernt, der ungespeicherte Text dieses Skripts geht dabei verloren. Trotzdem entfernen?</source>
        <translation>The block will be removed, and the unsaved text of this script will be lost with it. Remove anyway?</translation>
    </message>
    <message>
        <source>Initialisierung</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Variable lesen/schreiben</source>
        <translation>Read/write variable</translation>
    </message>
    <message>
        <source>Fehlersuche</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Callback-Funktionen</source>
        <translation>Callback functions</translation>
    </message>
    <message>
        <source>Callback-Funktion einfügen: onCreate()</source>
        <translation>Insert Callback Function: onCreate()</translation>
    </message>
    <message>
        <source>-- Diese Funktion wird einmal beim Start aufgerufen</source>
        <translation>-- This function is called once on initialisation</translation>
    </message>
    <message>
        <source>Callback-Funktion einfügen: onInputChanged()</source>
        <translation>Insert Callback Function: onInputChanged()</translation>
    </message>
    <message>
        <source>-- Diese Funktion wird bei jeder Änderung eines Eingangs aufgerufen</source>
        <translation>-- This function is called on input change</translation>
    </message>
    <message>
        <source>Callback-Funktion einfügen: onTimerEvent100ms()</source>
        <translation>Insert Callback Function: onTimerEvent100ms()</translation>
    </message>
    <message>
        <source>-- Diese Funktion wird alle 100 Millisekunden aufgerufen</source>
        <translation>-- This function is called every 100 milliseconds</translation>
    </message>
    <message>
        <source>Callback-Funktion einfügen: onTimerEvent1s()</source>
        <translation>Insert Callback Function: onTimerEvent1s()</translation>
    </message>
    <message>
        <source>-- Diese Funktion wird jede Sekunde aufgerufen</source>
        <translation>-- This function is called every second</translation>
    </message>
    <message>
        <source>Callback-Funktion einfügen: onTimerEvent1m()</source>
        <translation>Insert Callback Function: onTimerEvent1m()</translation>
    </message>
    <message>
        <source>-- Diese Funktion wird jede Minute aufgerufen</source>
        <translation>-- This function is called every minute</translation>
    </message>
    <message>
        <source>Callback-Funktion einfügen: onTimerEvent1h()</source>
        <translation>Insert Callback Function: onTimerEvent1h()</translation>
    </message>
    <message>
        <source>-- Diese Funktion wird jede Stunde aufgerufen</source>
        <translation>-- This function is called every hour</translation>
    </message>
</context>
</TS>
