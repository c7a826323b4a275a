<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
        <translation>Show newest automatically</translation>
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
        <translation>No function blocks with doubly linked outputs found.</translation>
    </message>
</context>
</TS>
