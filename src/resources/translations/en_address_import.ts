<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Address_ODBC_Import_Dlg</name>
    <message>
        <source>ODBC Import</source>
        <translation>ODBC Import</translation>
    </message>
    <message>
        <source>Konvertierung</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>1 Byte:</source>
        <translation>1 byte:</translation>
    </message>
    <message>
        <source>0-100%</source>
        <translation>0-100%</translation>
    </message>
    <message>
        <source>Zählwert</source>
        <translation>Counter value</translation>
    </message>
    <message>
        <source>2 Byte:</source>
        <translation>2 bytes:</translation>
    </message>
    <message>
        <source>2 Byte Fließkommazahl</source>
        <translation>2-byte floating point</translation>
    </message>
    <message>
        <source>2 Byte Zählwert</source>
        <translation>2-byte counter value</translation>
    </message>
    <message>
        <source>4 Byte:</source>
        <translation>4 bytes:</translation>
    </message>
    <message>
        <source>4 Byte Fließkommazahl</source>
        <translation>4-byte floating point</translation>
    </message>
    <message>
        <source>4 Byte Zählwert</source>
        <translation>4-byte counter value</translation>
    </message>
    <message>
        <source>Vorhandene Adressen</source>
        <translation>Existing addresses</translation>
    </message>
    <message>
        <source>Nur neue Adressen importieren</source>
        <translation>Import new addresses only</translation>
    </message>
    <message>
        <source>Verbundene Gruppenadressen nicht importieren</source>
        <translation>Do not import connected group addresses</translation>
    </message>
    <message>
        <source>Verbundene Gruppenadressen zusammenführen</source>
        <translation>Merge connected group addresses</translation>
    </message>
    <message>
        <source>Verbundene Gruppenadressen ersetzen</source>
        <translation>Replace connected group addresses</translation>
    </message>
    <message>
        <source>Adresstyp beibehalten</source>
        <translation>Keep address type</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>ODBC import Dateien (*.esf)</source>
        <translation>ODBC import files (*.esf)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für den Import (höchstens %1 MB und %2 Adressen)</source>
        <translation>The file is too large to import (at most %1 MB and %2 addresses)</translation>
    </message>
    <message>
        <source>Fehler Import</source>
        <translation>Import error</translation>
    </message>
    <message>
        <source>%1 verbundene Gruppenadressen wurden nicht übernommen: eine Variable hält höchstens %2 verbundene Gruppenadressen.</source>
        <translation>%1 connected group addresses were not taken: a variable holds at most %2 connected group addresses.</translation>
    </message>
    <message>
        <source>Adressen in der Datei: %1</source>
        <translation>Addresses in the file: %1</translation>
    </message>
</context>
</TS>
