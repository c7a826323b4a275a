<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Dev_Main_Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FB_Page</name>
    <message>
        <source>Funktionsbaustein bereits vorhanden, diese Baustein darf nur einmal im Projekt vorhanden sein!</source>
        <translation>Function block already exists, this block may only exist once in the project!</translation>
    </message>
    <message>
        <source>Nur möglich wenn Bedienmodus ausgeschaltet ist.</source>
        <translation>Only possible if operating mode is switched off.</translation>
    </message>
    <message>
        <source>Verbindungen sind nur zwischen Ausgang-&gt;Eingang und Eingang-&gt;Ausgang möglich.</source>
        <translation>Connections are only possible between output-&gt;input and input-&gt;output.</translation>
    </message>
    <message>
        <source>Baustein Quelle und Ziel dürfen nicht gleich sein</source>
        <translation>Module source and destination must not be the same</translation>
    </message>
    <message>
        <source>Von Seite: %1</source>
        <translation>From page: %1</translation>
    </message>
    <message>
        <source>Zur Seite: %1</source>
        <translation>To page: %1</translation>
    </message>
    <message>
        <source>Verbindung trotzdem herstellen?</source>
        <translation>Make the link anyway?</translation>
    </message>
</context>
<context>
    <name>FB_Page_Undo</name>
    <message>
        <source>Der ausgeschnittene Baustein wurde bereits wieder eingefügt und wird nicht zurückgeholt.</source>
        <translation>The cut block has already been pasted again and is not brought back.</translation>
    </message>
    <message>
        <source>Rückgängig: %1 erzeugte Variable(n) entfernt.</source>
        <translation>Undo: %1 generated variable(s) removed.</translation>
    </message>
</context>
<context>
    <name>FB_Studio_Properties</name>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Zyklisch aktualisieren</source>
        <translation>Update cyclically</translation>
    </message>
    <message>
        <source>Variablen erzeugen ...</source>
        <translation>Generate variables ...</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Eigenschaften Seite</source>
        <translation>Properties Page</translation>
    </message>
    <message>
        <source>Eigenschaft</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Eigenschaften Funktionsbaustein</source>
        <translation>Properties function block</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Startverzögerung</source>
        <translation>Startdelay</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Trotzdem ändern?</source>
        <translation>Change anyway?</translation>
    </message>
</context>
<context>
    <name>FB_Studio_Properties_Address</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Verbindung verfolgen/suchen</source>
        <translation>Search connection</translation>
    </message>
    <message>
        <source>Trotzdem zuordnen?</source>
        <translation>Assign anyway?</translation>
    </message>
</context>
<context>
    <name>LinkEdit</name>
    <message>
        <source>%1 Verbindung(en) und %2 Variablenzuordnung(en) werden ersetzt.</source>
        <translation>%1 link(s) and %2 variable assignment(s) will be replaced.</translation>
    </message>
</context>
<context>
    <name>Studio_Main_Pages_Ui</name>
    <message>
        <source>Funktionsbausteine</source>
        <translation>Function blocks</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Seitenüberschrift</source>
        <translation>Page title</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nicht möglich, wenn der Bedienmodus aktiv ist!</source>
        <translation>Not possible while the operating mode is on!</translation>
    </message>
    <message>
        <source>Neue Visu Seite</source>
        <translation>New visu page</translation>
    </message>
    <message>
        <source>Skalierung Vollbild (Tablet 4:3)</source>
        <translation>Scaling full screen (tablet 4: 3)</translation>
    </message>
    <message>
        <source>Skalierung Vollbild (Tablet 16:9)</source>
        <translation>Scaling full screen (tablet 16: 9)</translation>
    </message>
    <message>
        <source>Skalierung Höhe (Smartphone)</source>
        <translation>Scaling height (smartphone)</translation>
    </message>
    <message>
        <source>Neue Programm Seite</source>
        <translation>New program page</translation>
    </message>
    <message>
        <source>Seite wirklich löschen?</source>
        <translation>Really delete page?</translation>
    </message>
    <message>
        <source>Gehe zu verknüpftem Element</source>
        <translation>Go to linked item</translation>
    </message>
</context>
</TS>
