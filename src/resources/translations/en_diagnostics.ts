<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>DiagnosticFrameMonitor</name>
    <message>
        <source>… (%1 Bytes)</source>
        <translation>… (%1 bytes)</translation>
    </message>
</context>
<context>
    <name>Diagnostic_Errors</name>
    <message>
        <source>Neueste automatisch anzeigen</source>
        <translation>Show newest automatically</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Fehlertext</source>
        <translation>Error text</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Diagnostic_Events</name>
    <message>
        <source>Neueste automatisch anzeigen</source>
        <translation>Show latest automatically</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Phys. Adresse</source>
        <translation>Phys. address</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Variablen aus dem Variablenfenster in dieses Fenster ziehen</source>
        <translation>Drag variables from the variables window into this window</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>KOMMENTAR</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>DATENTYP</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Filteradresse</source>
        <translation>Filter address</translation>
    </message>
    <message>
        <source>Verbundene Gruppenadressen</source>
        <translation>Connected group addresses</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Diagnostic_Korra</name>
    <message>
        <source>Neueste automatisch anzeigen</source>
        <translation>Show newest automatically</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Daten (HEX)</source>
        <translation>Data (HEX)</translation>
    </message>
</context>
<context>
    <name>Diagnostic_MODBUS_Master</name>
    <message>
        <source>Neueste automatisch anzeigen</source>
        <translation>Show newest automatically</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Daten (HEX)</source>
        <translation>Data (HEX)</translation>
    </message>
</context>
<context>
    <name>Diagnostic_MODBUS_Slave</name>
    <message>
        <source>Neueste automatisch anzeigen</source>
        <translation>Show newest automatically</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Daten (HEX)</source>
        <translation>Data (HEX)</translation>
    </message>
</context>
<context>
    <name>Diagnostic_Main</name>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostics</translation>
    </message>
</context>
<context>
    <name>Diagnostic_Messages</name>
    <message>
        <source>Neueste automatisch anzeigen</source>
        <translation>Show newest automatically</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Meldungstext</source>
        <translation>Message text</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>Diagnostic_Search</name>
    <message>
        <source>Keine Funktionsbausteine mit doppelter Ausgangsverknüpfung gefunden.</source>
        <translation>No function modules with double output link found.</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Register %1</source>
        <translation>Register %1</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Ziehen Sie eine Variable vom Variablenfenster in dieses Fenster um nach dieser Variable zu suchen, oder geben Sie einen beliebigen Text ein</source>
        <translation>Drag a variable from the variable window into this window to search for this variable or enter any text</translation>
    </message>
    <message>
        <source>Variable fehlt</source>
        <translation>Variable missing</translation>
    </message>
</context>
</TS>
