<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Widget_Dev_Select_Images_Dlg</name>
    <message>
        <source>Speichern Verzeichnis...</source>
        <translation>Save directory...</translation>
    </message>
</context>
</TS>
