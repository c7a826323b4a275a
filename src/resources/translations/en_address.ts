<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>AddressPanel</name>
    <message>
        <source>Verknüpfung löschen</source>
        <translation>Delete link</translation>
    </message>
</context>
<context>
    <name>Address_ChangeValue_Dlg</name>
    <message>
        <source>Wert senden</source>
        <translation>Send value</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1/0</source>
        <translation>1/0</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Fließkomma</source>
        <translation>Floating point</translation>
    </message>
    <message>
        <source>String</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Leseabfrage</source>
        <translation>Read request</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>Address_Main_Window</name>
    <message>
        <source>Adressen</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>L.Init</source>
        <translation>R.Init</translation>
    </message>
    <message>
        <source>L.Zykl</source>
        <translation>R.Cycl</translation>
    </message>
    <message>
        <source>Verbundene Gruppenadressen</source>
        <translation>Connected group addresses</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Nicht möglich, wenn der Bedienmodus aktiv ist!</source>
        <translation>Not possible while the operating mode is on!</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe</source>
        <translation>New main group</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe für persistente Daten</source>
        <translation>New main group for persistent data</translation>
    </message>
    <message>
        <source>Variablen Gruppe hinzufügen</source>
        <translation>Add a group of variables</translation>
    </message>
    <message>
        <source>Hauptgruppe bereits vorhanden</source>
        <translation>Main group already exists</translation>
    </message>
    <message>
        <source>Persistente Daten</source>
        <translation>Persistent data</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Hauptgruppe für persistente Daten hinzugefügt. Alle Variablen die unter dieser Hauptgruppe angelegt werden, werden persistent an der Steuerung gespeichert.</source>
        <translation>Main group for persistent data added. Every variable created below this main group is stored persistently on the controller.</translation>
    </message>
    <message>
        <source>Wert senden/lesen</source>
        <translation>Send/read value</translation>
    </message>
    <message>
        <source>Mittelgruppe einfügen</source>
        <translation>Insert middle group</translation>
    </message>
    <message>
        <source>Untergruppe einfügen</source>
        <translation>Insert sub group</translation>
    </message>
    <message>
        <source>Wert kopieren</source>
        <translation>Copy value</translation>
    </message>
    <message>
        <source>Adresse kopieren</source>
        <translation>Copy address</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Löschen (ENTF)</source>
        <translation>Delete (DEL)</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Variable löschen?</source>
        <translation>Delete variable?</translation>
    </message>
</context>
<context>
    <name>Address_Main_Window_AddressDrop</name>
    <message>
        <source>Variablen vom Adressfenster in dieses Fenster ziehen</source>
        <translation>Drag variables from the address window into this window</translation>
    </message>
</context>
<context>
    <name>Address_New_MAG_DlG</name>
    <message>
        <source>Hauptgruppe</source>
        <translation>Main group</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>Address_New_MIG_DlG</name>
    <message>
        <source>Mittelgruppe</source>
        <translation>Middle group</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>Address_New_SUG_DlG</name>
    <message>
        <source>Untergruppe</source>
        <translation>Sub group</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>Address_New_SUG_Group_DlG</name>
    <message>
        <source>Variablen Gruppe</source>
        <translation>Group of variables</translation>
    </message>
    <message>
        <source>Hautpgruppe</source>
        <translation>Main group</translation>
    </message>
    <message>
        <source>Neue Hauptgruppe</source>
        <translation>New main group</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Middle group</translation>
    </message>
    <message>
        <source>Neue Mittelgruppe</source>
        <translation>New middle group</translation>
    </message>
    <message>
        <source>Untergruppe</source>
        <translation>Sub group</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>Die Hauptgruppen 0-31 sind für das KNX-Bussystem reserviert. Weitermachen?</source>
        <translation>The main groups 0-31 are reserved for the KNX bus system. Continue?</translation>
    </message>
</context>
<context>
    <name>Address_Properties_MAG_Dlg</name>
    <message>
        <source>Hauptgruppe</source>
        <translation>Main group</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Address_Properties_MIG</name>
    <message>
        <source>Mittelgruppe</source>
        <translation>Middle group</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Address_Properties_SUG</name>
    <message>
        <source>Untergruppe</source>
        <translation>Sub group</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>Format anzeigen</source>
        <translation>Display format</translation>
    </message>
    <message>
        <source>Initialisieren</source>
        <translation>Initialise</translation>
    </message>
    <message>
        <source>KNX Optionen</source>
        <translation>KNX options</translation>
    </message>
    <message>
        <source>Lesen bei Steuerungshochlauf</source>
        <translation>Read at controller start-up</translation>
    </message>
    <message>
        <source>Lesen zyklisch</source>
        <translation>Read cyclically</translation>
    </message>
    <message>
        <source>Verbundene Gruppenadressen</source>
        <translation>Connected group addresses</translation>
    </message>
    <message>
        <source>Konstante</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Variablen vom Adressfenster in dieses Fenster ziehen</source>
        <translation>Drag variables from the address window into this window</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Höchstens 32 verbundene Gruppenadressen.</source>
        <translation>At most 32 connected group addresses.</translation>
    </message>
    <message>
        <source>Die Variable wird von %1 verwendet. Sie erhalten die neue Adresse %2. Trotzdem umnummerieren?</source>
        <translation>The variable is used by %1. They will get the new address %2. Renumber anyway?</translation>
    </message>
</context>
<context>
    <name>VariableRowText</name>
    <message>
        <source>Konstante</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>DPT 1: Bit schalten (Bit)</source>
        <translation>DPT 1: Switch bit (bit)</translation>
    </message>
    <message>
        <source>DPT 2: Dimmen (4 Bit)</source>
        <translation>DPT 2: Dimming (4 bits)</translation>
    </message>
    <message>
        <source>DPT 3: Zeit (3 Byte)</source>
        <translation>DPT 3: Time (3 bytes)</translation>
    </message>
    <message>
        <source>DPT 4: Datum (3 Byte)</source>
        <translation>DPT 4: Date (3 bytes)</translation>
    </message>
    <message>
        <source>DPT 5: Gleitkomma (2 Byte)</source>
        <translation>DPT 5: Floating point (2 bytes)</translation>
    </message>
    <message>
        <source>DPT 6: Relativ Wert 0-100% (1 Byte)</source>
        <translation>DPT 6: Relative value 0-100% (1 byte)</translation>
    </message>
    <message>
        <source>DPT 7: Antriebssteuerung (Bit)</source>
        <translation>DPT 7: Drive control (bit)</translation>
    </message>
    <message>
        <source>DPT 8: Zwangssteuerung/Priorität (2 Bit)</source>
        <translation>DPT 8: Forced control/priority (2 bits)</translation>
    </message>
    <message>
        <source>DPT 9: Gleitkomma (4 Byte)</source>
        <translation>DPT 9: Floating point (4 bytes)</translation>
    </message>
    <message>
        <source>DPT 10: Zähler Wert 16 Bit (2 Byte)</source>
        <translation>DPT 10: Counter value 16 bit (2 bytes)</translation>
    </message>
    <message>
        <source>DPT 11: Zähler Wert 32 Bit (4 Byte)</source>
        <translation>DPT 11: Counter value 32 bit (4 bytes)</translation>
    </message>
    <message>
        <source>DPT 12: Zugangskontrolle (4 Byte)</source>
        <translation>DPT 12: Access control (4 bytes)</translation>
    </message>
    <message>
        <source>DPT 13: ASCII Zeichen (1 Byte)</source>
        <translation>DPT 13: ASCII character (1 byte)</translation>
    </message>
    <message>
        <source>DPT 14: Zähler Wert (1 Byte)</source>
        <translation>DPT 14: Counter value (1 byte)</translation>
    </message>
    <message>
        <source>DPT 15: Zeichenkette (14/255 Byte)</source>
        <translation>DPT 15: Character string (14/255 bytes)</translation>
    </message>
    <message>
        <source>Zähler Wert (8 Byte, nur intern)</source>
        <translation>Counter value (8 bytes, internal only)</translation>
    </message>
    <message>
        <source>Gleitkomma (8 Byte, nur intern)</source>
        <translation>Floating point (8 bytes, internal only)</translation>
    </message>
</context>
<context>
    <name>VariableTreeDialog</name>
    <message>
        <source>Nummer bereits vergeben.</source>
        <translation>Number already taken.</translation>
    </message>
</context>
<context>
    <name>VariableUseText</name>
    <message>
        <source>1 Bausteineingang</source>
        <translation>1 block input</translation>
    </message>
    <message>
        <source>%1 Bausteineingängen</source>
        <translation>%1 block inputs</translation>
    </message>
    <message>
        <source>1 Bausteinausgang</source>
        <translation>1 block output</translation>
    </message>
    <message>
        <source>%1 Bausteinausgängen</source>
        <translation>%1 block outputs</translation>
    </message>
    <message>
        <source>1 Bedienelement</source>
        <translation>1 widget</translation>
    </message>
    <message>
        <source>%1 Bedienelementen</source>
        <translation>%1 widgets</translation>
    </message>
    <message>
        <source>1 Modbus-Slave-Register</source>
        <translation>1 Modbus slave register</translation>
    </message>
    <message>
        <source>%1 Modbus-Slave-Registern</source>
        <translation>%1 Modbus slave registers</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Die Variablen werden von %1 verwendet. Trotzdem löschen?</source>
        <translation>The variables are used by %1. Delete them anyway?</translation>
    </message>
    <message>
        <source>Die Variable wird von %1 verwendet. Trotzdem löschen?</source>
        <translation>The variable is used by %1. Delete it anyway?</translation>
    </message>
</context>
</TS>
