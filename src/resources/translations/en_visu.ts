<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>PinParamRow</name>
    <message>
        <source>kein PIN</source>
        <extracomment>Shown in an empty PIN field of the properties panel.</extracomment>
        <translation>no PIN</translation>
    </message>
    <message>
        <source>Ein PIN hat genau vier Ziffern.</source>
        <translation>A PIN has exactly four digits.</translation>
    </message>
    <message>
        <source>Es ist weiterhin kein PIN gesetzt.</source>
        <translation>There is still no PIN set.</translation>
    </message>
    <message>
        <source>Der bisherige PIN bleibt gültig.</source>
        <translation>The previous PIN stays in force.</translation>
    </message>
</context>
<context>
    <name>Widget_Dev_Select_Images_Dlg</name>
    <message>
        <source>Grafiken bearbeiten</source>
        <translation>Edit images</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Verwendet</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Grafiken importieren</source>
        <translation>Import images</translation>
    </message>
    <message>
        <source>Grafik löschen</source>
        <translation>Delete image</translation>
    </message>
    <message>
        <source>Grafik exportierten</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>Verwendung prüfen</source>
        <translation>Check usage</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 Byte</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Auswahl Grafiken</source>
        <translation>Select images</translation>
    </message>
    <message>
        <source>Grafiken (*.png)</source>
        <translation>Images (*.png)</translation>
    </message>
    <message>
        <source>Datei(en) bereits vorhanden, überschreiben?</source>
        <translation>File(s) already exist, overwrite?</translation>
    </message>
    <message>
        <source>Fehler Daten Import</source>
        <translation>Error importing data</translation>
    </message>
    <message>
        <source>Datei(en) wirklich löschen?</source>
        <translation>Really delete the file(s)?</translation>
    </message>
    <message>
        <source>Speichern Verzeichnis...</source>
        <translation>Save directory...</translation>
    </message>
    <message>
        <source>%1: Grafik nicht lesbar</source>
        <translation>%1: image cannot be read</translation>
    </message>
    <message>
        <source>%1: Dateiformat unbekannt</source>
        <translation>%1: unknown file format</translation>
    </message>
    <message>
        <source>%1: Datei nicht schreibbar</source>
        <translation>%1: file cannot be written</translation>
    </message>
    <message>
        <source>Nicht exportiert:</source>
        <translation>Not exported:</translation>
    </message>
    <message>
        <source>Grafik erfolgreich exportiert!</source>
        <translation>Image exported successfully!</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
</context>
<context>
    <name>Widget_Studio_New_Control</name>
    <message>
        <source>Bedienelement</source>
        <translation>Widget</translation>
    </message>
</context>
<context>
    <name>Widget_Text_Static</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>Widget_Text_Value</name>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Formatierung</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Display value</translation>
    </message>
</context>
<context>
    <name>Widget_Text_Variable</name>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Anzeige inaktiv</source>
        <translation>Display inactive</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>Widget_Dev_Properties_Widget</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Eigenschaften Seite</source>
        <translation>Page properties</translation>
    </message>
    <message>
        <source>Eigenschaft</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Eigenschaften Bedienelement</source>
        <translation>Widget properties</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Vollbild (Tablet)</source>
        <translation>Full screen (tablet)</translation>
    </message>
    <message>
        <source>Höhe (Smartphone)</source>
        <translation>Height (smartphone)</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Hintergrundgrafik</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Größe/Position</source>
        <translation>Size/position</translation>
    </message>
    <message>
        <source>Textausrichtung</source>
        <translation>Text alignment</translation>
    </message>
    <message>
        <source>Korrektur X</source>
        <translation>Correction X</translation>
    </message>
    <message>
        <source>Korrektur Y</source>
        <translation>Correction Y</translation>
    </message>
</context>
<context>
    <name>Widget_Studio_Properties_3DFrame</name>
    <message>
        <source>Flach</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Angehoben</source>
        <translation>Raised</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
</context>
<context>
    <name>Widget_Studio_Properties_Widget_Address</name>
    <message>
        <source>Adressen</source>
        <translation>Addresses</translation>
    </message>
</context>
<context>
    <name>Widget_Common_Button_GoTo_Page</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>PIN (4 Zahlen)</source>
        <translation>PIN (4 digits)</translation>
    </message>
    <message>
        <source>Rücksprung</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Graphic</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Seitenaufruf</source>
        <translation>Page call</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Änderung</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Telegramm Wert 0</source>
        <translation>Telegram value 0</translation>
    </message>
    <message>
        <source>Telegramm Wert 1</source>
        <translation>Telegram value 1</translation>
    </message>
    <message>
        <source>Alle Telegramme</source>
        <translation>All telegrams</translation>
    </message>
    <message>
        <source>Seitentitel als Beschriftung übernehmen</source>
        <translation>Use page title as caption</translation>
    </message>
</context>
<context>
    <name>Widget_Dialog_Input_Code</name>
    <message>
        <source>PIN (4-stellig)</source>
        <translation>PIN (4 digits)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Falsches Passwort</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>Widget_Dialog_Input_Value</name>
    <message>
        <source>Werteingabe</source>
        <translation>Value input</translation>
    </message>
</context>
<context>
    <name>Widget_Keyboard_Input_Week</name>
    <message>
        <source>Tage</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>Widget_Dialog_QuestionYesNo</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Button_FS</name>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>Widget_Common_Button_Fix_Values</name>
    <message>
        <source>Hintergrund bei aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Hintergrund bei ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Schrift bei aus</source>
        <translation>Font off</translation>
    </message>
    <message>
        <source>Schrift bei ein</source>
        <translation>Font on</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>Untereinander</source>
        <translation>One below the other</translation>
    </message>
</context>
<context>
    <name>Widget_Common_Button_Universal</name>
    <message>
        <source>Schrift bei aus</source>
        <translation>Font off</translation>
    </message>
    <message>
        <source>Schrift bei ein</source>
        <translation>Font on</translation>
    </message>
    <message>
        <source>Text bei aus</source>
        <translation>Text off</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Text bei ein</source>
        <translation>Text on</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Hintergrund bei aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Hintergrund bei ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Wert für aus</source>
        <translation>Value for off</translation>
    </message>
    <message>
        <source>Wert für ein</source>
        <translation>Value for on</translation>
    </message>
    <message>
        <source>Grafik bei aus</source>
        <translation>Image off</translation>
    </message>
    <message>
        <source>Grafik bei ein</source>
        <translation>Image on</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Umschalten</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Switch U/D</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Value on</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>Widget_Image_On_Off</name>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Text bei aus</source>
        <translation>Text off</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Auswahl Grafik bei 0</source>
        <translation>Select image on 0</translation>
    </message>
    <message>
        <source>Auswahl Grafik bei 1</source>
        <translation>Select image on 1</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Text bei ein</source>
        <translation>Text on</translation>
    </message>
    <message>
        <source>Hintergrund zeichnen</source>
        <translation>Draw background</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Wie Bedienelement</source>
        <translation>Same as widget</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportional</translation>
    </message>
</context>
<context>
    <name>Widget_Image_Static</name>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Wie Bedienelement</source>
        <translation>Same as widget</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportional</translation>
    </message>
</context>
<context>
    <name>Widget_Sybols</name>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Linie Breite</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Hintergrund bei aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Hintergrund bei ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Linie bei aus</source>
        <translation>Line off</translation>
    </message>
    <message>
        <source>Linie bei ein</source>
        <translation>Line on</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Formatierung</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Wert für ein</source>
        <translation>Value for on</translation>
    </message>
    <message>
        <source>Wert für aus</source>
        <translation>Value for off</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Show value</translation>
    </message>
    <message>
        <source>Erlauben</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Display value</translation>
    </message>
</context>
<context>
    <name>Widget_Input_Value</name>
    <message>
        <source>+/- Buttons anzeigen</source>
        <translation>Show +/- buttons</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Formatierung</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Breite Beschriftung</source>
        <translation>Width caption</translation>
    </message>
    <message>
        <source>Beschriftung anzeigen</source>
        <translation>Show caption</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Display value</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>Widget_Progress_Base</name>
    <message>
        <source>Füllung Wert</source>
        <translation>Fill value</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Formatierung</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Show value</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Display value</translation>
    </message>
</context>
<context>
    <name>Widget_Slider_Base</name>
    <message>
        <source>Überschrift</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Anzeige Überschrift</source>
        <translation>Show caption</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Display value</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Formatierung</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Höhe Sollwert</source>
        <translation>Setpoint height</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Base</name>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Falsches Passwort</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Bedienelement nicht mit Funktionsbaustein verknüpft.</source>
        <translation>Control element not linked to a function block.</translation>
    </message>
    <message>
        <source>Gehe zu verknüpftem Element</source>
        <translation>Go to linked item</translation>
    </message>
    <message>
        <source>Keine Funktionsbausteine des Typs</source>
        <translation>No function blocks of the type</translation>
    </message>
    <message>
        <source>vorhanden</source>
        <translation>present</translation>
    </message>
    <message>
        <source>Bitte fügen Sie erst den entsprechenden Funktionsbaustein hinzu und verknüpfen dann das Bedienelement mit diesem Funktionsbaustein.</source>
        <translation>Please add the matching function block first and then link the control element to this function block.</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Seitentitel übernehmen</source>
        <translation>Take over the page title</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Alarm</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Alarmspeicher</source>
        <translation>Alarm memory</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Alarm Reset</source>
        <translation>Alarm reset</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Alarm_Dialog</name>
    <message>
        <source>Alarm zurücksetzen</source>
        <translation>Reset alarm</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Blinder</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Blind</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Short time</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Long time</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Height value</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Slats value</translation>
    </message>
    <message>
        <source>Höhe Istwert</source>
        <translation>Height actual value</translation>
    </message>
    <message>
        <source>Lamelle Istwert</source>
        <translation>Slats actual value</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Blinder_Dialog</name>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Lamelle</source>
        <translation>Slats</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Clock</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schaltuhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Werteingabe</source>
        <translation>Value entry</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Clock_Dialog_Detail</name>
    <message>
        <source>Jahresschaltuhr</source>
        <translation>Yearly switching time</translation>
    </message>
    <message>
        <source>Wochenschaltuhr</source>
        <translation>Weekly switching time</translation>
    </message>
    <message>
        <source>Wert: Ein</source>
        <translation>Value: On</translation>
    </message>
    <message>
        <source>Wert: Aus</source>
        <translation>Value: Off</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Clock_Dialog_List</name>
    <message>
        <source>Mo-Fr</source>
        <translation>Mo-Fr</translation>
    </message>
    <message>
        <source>Mo-So</source>
        <translation>Mo-Su</translation>
    </message>
    <message>
        <source>Sa-So</source>
        <translation>Sa-Su</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>February</translation>
    </message>
    <message>
        <source>März</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Maximal 32 Schaltzeiten möglich.</source>
        <translation>At most 32 switching times are possible.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Steuerung nicht verbunden</source>
        <translation>Controller not connected</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>Widget_Block_DateTime</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>PIN (4 Zahlen)</source>
        <translation>PIN (4 digits)</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Sicherheit</source>
        <translation>Security</translation>
    </message>
</context>
<context>
    <name>Widget_Block_DateTime_Dialog</name>
    <message>
        <source>Tag/Monat/Jahr</source>
        <translation>Day/Month/Year</translation>
    </message>
    <message>
        <source>Stunde/Minute</source>
        <translation>Hour/Minute</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Frame</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>Widget_Block_GoTo_Page</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Seite...</source>
        <translation>Page...</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Formatierung</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>PIN (4 Zahlen)</source>
        <translation>PIN (4 digits)</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Display value</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Light_Dimm</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Beleuchtung/Dimmer</source>
        <translation>Lighting/dimmer</translation>
    </message>
    <message>
        <source>Schalten</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Sollwert %</source>
        <translation>Set point %</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Soll</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Light_Dimm_Dialog</name>
    <message>
        <source>Soll</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Page_Caption</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Seitenüberschrift</source>
        <translation>Page title</translation>
    </message>
    <message>
        <source>Icon rechts</source>
        <translation>Icon right</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Icon links</source>
        <translation>Icon left</translation>
    </message>
</context>
<context>
    <name>Widget_Block_RGBW</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Farbwähler</source>
        <translation>Color picker</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Room_Controller</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Einzelraumregler</source>
        <translation>Room controller</translation>
    </message>
    <message>
        <source>Kühlen</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Heizen</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set point</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Sollwert Komfort</source>
        <translation>Set point comfort</translation>
    </message>
    <message>
        <source>Sollwert Standby</source>
        <translation>Set point standby</translation>
    </message>
    <message>
        <source>Sollwert Nacht</source>
        <translation>Set point night</translation>
    </message>
    <message>
        <source>Sollwert Frost</source>
        <translation>Set point frost</translation>
    </message>
    <message>
        <source>Istwert Raum</source>
        <translation>Room temperature</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Enable cooling</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Enable heating</translation>
    </message>
    <message>
        <source>Fensterkontakt</source>
        <translation>Window contact</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Komfort Freigabe</source>
        <translation>Comfort key</translation>
    </message>
    <message>
        <source>Komfort Wert</source>
        <translation>Comfort value</translation>
    </message>
    <message>
        <source>Standby Freigabe</source>
        <translation>Standby key</translation>
    </message>
    <message>
        <source>Standby Wert</source>
        <translation>Standby value</translation>
    </message>
    <message>
        <source>Nacht Freigabe</source>
        <translation>Night key</translation>
    </message>
    <message>
        <source>Nacht Wert</source>
        <translation>Night value</translation>
    </message>
    <message>
        <source>Frost Freigabe</source>
        <translation>Frost key</translation>
    </message>
    <message>
        <source>Frost Wert</source>
        <translation>Frost value</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Bedienung erlauben</source>
        <translation>Allow operation</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Soll</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Room_Controller_Dialog</name>
    <message>
        <source>Soll:</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Scene</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Scene_Dialog</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Set_Value</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set point</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Schritt +/-</source>
        <translation>Step +/-</translation>
    </message>
    <message>
        <source>Formatierung</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Display value</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Set_Value_Dialog</name>
    <message>
        <source>Soll</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Widget_Block_System_Menu</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>PIN (4 Zahlen)</source>
        <translation>PIN (4 digits)</translation>
    </message>
    <message>
        <source>Systemmenü</source>
        <translation>System menu</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>Widget_Block_System_Menu_Dialog</name>
    <message>
        <source>Funktionsleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Value</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Formatierung</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Anzeige Wert</source>
        <translation>Display value</translation>
    </message>
</context>
<context>
    <name>Widget_Block_Weather</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
</TS>
