<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>ModuleCatalogue</name>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Analog+Digital</source>
        <translation>Analog+Digital</translation>
    </message>
    <message>
        <source>Bedienfeld</source>
        <extracomment>operating panels</extracomment>
        <translation>Operating panel</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Modul Korra</source>
        <translation>Korra module</translation>
    </message>
    <message>
        <source>Feldbusmodule</source>
        <translation>Field-bus modules</translation>
    </message>
    <message>
        <source>IO-Module hinzufügen</source>
        <translation>Add IO module</translation>
    </message>
</context>
</TS>
