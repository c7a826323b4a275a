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
</context>
</TS>
