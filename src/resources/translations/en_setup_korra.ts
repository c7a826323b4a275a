<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Service_Setup_Korra</name>
    <message>
        <source>IO Bus</source>
        <translation>IO bus</translation>
    </message>
    <message>
        <source>IO hinzufügen</source>
        <translation>Add IO</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Alle Variablen erzeugen</source>
        <translation>Create all variables</translation>
    </message>
    <message>
        <source>Schnittstelle/Gerät hinzufügen</source>
        <translation>Add interface/device</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Schnittstelle / Gerät</source>
        <translation>Interface / device</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Abfrage nach Zyklus</source>
        <translation>Poll every n-th cycle</translation>
    </message>
    <message>
        <source>Ausgänge zyklisch aktualisieren (0=aus)</source>
        <translation>Refresh outputs cyclically (0=off)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>RTU</source>
        <translation>RTU</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>19.200</source>
        <translation>19,200</translation>
    </message>
    <message>
        <source>38.400</source>
        <translation>38,400</translation>
    </message>
    <message>
        <source>57.600</source>
        <translation>57,600</translation>
    </message>
    <message>
        <source>115.200</source>
        <translation>115,200</translation>
    </message>
    <message>
        <source>Parität</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>gerade</source>
        <translation>even</translation>
    </message>
    <message>
        <source>ungerade</source>
        <translation>odd</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>IO Aktiv</source>
        <translation>IO active</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>IO</translation>
    </message>
    <message>
        <source>Schnittstelle bereits vorhanden.</source>
        <translation>Interface already present.</translation>
    </message>
    <message>
        <source>Höchstens 32 Schnittstellen möglich.</source>
        <translation>At most 32 interfaces are possible.</translation>
    </message>
    <message>
        <source>Unbekannte Module können nicht hinzugefügt werden.</source>
        <translation>Unknown modules cannot be added.</translation>
    </message>
    <message>
        <source>Höchstens 1024 Module je Schnittstelle möglich.</source>
        <translation>At most 1024 modules per interface are possible.</translation>
    </message>
    <message>
        <source>Modul löschen?</source>
        <translation>Delete module?</translation>
    </message>
    <message>
        <source>IO Module konnten nicht geladen werden</source>
        <translation>IO modules could not be loaded</translation>
    </message>
    <message>
        <source>Zählerdaten erfolgreich gelöscht</source>
        <translation>Meter data deleted successfully</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Zählerdaten</source>
        <translation>Error deleting the meter data</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Variablen erzeugen</source>
        <translation>Create variables</translation>
    </message>
    <message>
        <source>Vorhandene IO-Module erkennen</source>
        <translation>Detect existing IO modules</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Korra IO Module können nur KMI51/KMI53 hinzugefügt werden, bitte Fügen Sie zuerst eine Schnittstelle vom Typ KMI51/KMI53 ein.</source>
        <translation>Korra IO modules can only be added to KMI51/KMI53, please add an interface of type KMI51/KMI53 first.</translation>
    </message>
    <message>
        <source>Feldbusmodule können nur Feldbus Master oder TCP Gateway hinzugefügt werden, bitte Fügen Sie zuerst eine Schnittstelle vom Typ Feldbus Master oder KMI53 ein.</source>
        <translation>Field bus modules can only be added to a field bus master or TCP gateway, please add an interface of type field bus master or KMI53 first.</translation>
    </message>
    <message>
        <source>Steuerung nicht verbunden</source>
        <translation>Controller not connected</translation>
    </message>
    <message>
        <source>Vorhandene Variablen vorher löschen?</source>
        <translation>Delete existing variables first?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vorhandene Variablen wirklich löschen?</source>
        <translation>Really delete the existing variables?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich erzeugt</source>
        <translation>Variables created successfully</translation>
    </message>
    <message>
        <source>Keine IO Module erkannt</source>
        <translation>No IO modules detected</translation>
    </message>
    <message>
        <source>Module vorher löschen?</source>
        <translation>Delete existing modules first?</translation>
    </message>
</context>
<context>
    <name>Service_Setup_Korra_BusRead</name>
    <message>
        <source>… weitere Module ignoriert</source>
        <translation>… further modules ignored</translation>
    </message>
    <message>
        <source>Erkannte Module</source>
        <translation>Detected modules</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>HW ID</source>
        <translation>HW ID</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
</TS>
