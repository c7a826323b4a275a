<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
    <message>
        <source>Die Einstellungen der Steuerung werden übernommen … Bis dahin lässt sich diese Seite nicht bearbeiten.</source>
        <translation>The controller's settings are being applied … This page cannot be edited until then.</translation>
    </message>
</context>
<context>
    <name>Service_Setup_KNX</name>
    <message>
        <source>KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Physikalische Adresse</source>
        <translation>Physical address</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Telegramm Pausenzeit</source>
        <translation>Telegram pause</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>Service_Setup_Main_UI</name>
    <message>
        <source>Schnittstellen</source>
        <translation>Interfaces</translation>
    </message>
</context>
</TS>
