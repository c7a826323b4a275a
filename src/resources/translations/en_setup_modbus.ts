<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Service_Setup_Modbus_Master</name>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus Master</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Alle Variablen erzeugen</source>
        <translation>Generate all variables</translation>
    </message>
    <message>
        <source>Neues Modbus Gerät</source>
        <translation>New Modbus device</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Slave Aktiv</source>
        <translation>Slave active</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Modbus ID</source>
        <translation>Modbus ID</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Adressierung Register</source>
        <translation>Register addressing</translation>
    </message>
    <message>
        <source>Beginn mit 0</source>
        <translation>Starting at 0</translation>
    </message>
    <message>
        <source>Beginn mit 1</source>
        <translation>Starting at 1</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Modbus RTU (RS485)</source>
        <translation>Modbus RTU (RS485)</translation>
    </message>
    <message>
        <source>Modbus TCP</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>Schnittstellenparameter</source>
        <translation>Port parameters</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port (Standard 502)</source>
        <translation>Port (default 502)</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>Register Aktiv</source>
        <translation>Register active</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Register Anzahl pro Variable </source>
        <translation>Registers per variable </translation>
    </message>
    <message>
        <source>Anzahl Variablen pro Leseabfrage</source>
        <translation>Variables per read request</translation>
    </message>
    <message>
        <source>Funktionscode</source>
        <translation>Function code</translation>
    </message>
    <message>
        <source>Abfrageintervall</source>
        <translation>Polling interval</translation>
    </message>
    <message>
        <source>Variable nur bei Änderung aktualisieren</source>
        <translation>Update the variable only on change</translation>
    </message>
    <message>
        <source>Variable / Datentyp</source>
        <translation>Variable / data type</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>Byte-Reihenfolge</source>
        <translation>Byte order</translation>
    </message>
    <message>
        <source>Big Endian: (ABCD Standard)</source>
        <translation>Big endian: (ABCD default)</translation>
    </message>
    <message>
        <source>Mid-Little Endian: (CDAB)</source>
        <translation>Mid-little endian: (CDAB)</translation>
    </message>
    <message>
        <source>Erzeugen (Stadard EIS 17)</source>
        <translation>Generate (default EIS 17)</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Anzahl Variablen</source>
        <translation>Number of variables</translation>
    </message>
    <message>
        <source>Faktor (Variable = Register / Faktor)</source>
        <translation>Factor (variable = register / factor)</translation>
    </message>
    <message>
        <source>Faktor (Register = Faktor * Variable)</source>
        <translation>Factor (register = factor * variable)</translation>
    </message>
    <message>
        <source>Neuen Modbus Slave hinzufügen</source>
        <translation>Add new Modbus slave</translation>
    </message>
    <message>
        <source>Neues Register hinzufügen</source>
        <translation>Add new register</translation>
    </message>
    <message>
        <source>Maximal 255 Modbus Geräte möglich.</source>
        <translation>At most 255 Modbus devices are possible.</translation>
    </message>
    <message>
        <source>Maximal 512 Register pro Gerät möglich.</source>
        <translation>At most 512 registers per device are possible.</translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>Variablen für diesem Slave erzeugen</source>
        <translation>Generate variables for this slave</translation>
    </message>
    <message>
        <source>Vorhandene Variablen werden überschrieben, fortfahren?</source>
        <translation>Existing variables will be overwritten. Continue?</translation>
    </message>
    <message>
        <source>Adresse bereits vorhanden, überschreiben?</source>
        <translation>Address already exists. Overwrite?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich erzeugt</source>
        <translation>Variables generated successfully</translation>
    </message>
</context>
<context>
    <name>Service_Setup_Modbus_Slave</name>
    <message>
        <source>Modbus Slave</source>
        <translation>Modbus Slave</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Neues Register</source>
        <translation>New register</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Modbus TCP</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus RTU</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TCP Port (502)</source>
        <translation>TCP port (502)</translation>
    </message>
    <message>
        <source>Schnittstellenparameter</source>
        <translation>Port parameters</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Register Adresse</source>
        <translation>Register address</translation>
    </message>
    <message>
        <source>Register Anzahl pro Variable</source>
        <translation>Registers per variable</translation>
    </message>
    <message>
        <source>Faktor (Register = Faktor * Variable)</source>
        <translation>Factor (register = factor * variable)</translation>
    </message>
    <message>
        <source>03: READ HOLDING REGISTERS</source>
        <translation>03: READ HOLDING REGISTERS</translation>
    </message>
    <message>
        <source>04: READ INPUT REGISTERS</source>
        <translation>04: READ INPUT REGISTERS</translation>
    </message>
    <message>
        <source>06: WRITE SINGLE REGISTER</source>
        <translation>06: WRITE SINGLE REGISTER</translation>
    </message>
    <message>
        <source>16: WRITE MULTIPLE REGISTERS</source>
        <translation>16: WRITE MULTIPLE REGISTERS</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Adressen aus dem Adressfenster in dieses Fenster ziehen.</source>
        <translation>Drag addresses from the address window into this window.</translation>
    </message>
    <message>
        <source>Interne Adresse</source>
        <translation>Internal address</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Modbus Funktion</source>
        <translation>Modbus function</translation>
    </message>
    <message>
        <source>Faktor (Variable = Register / Faktor)</source>
        <translation>Factor (variable = register / factor)</translation>
    </message>
    <message>
        <source>Maximal 65535 Register möglich.</source>
        <translation>At most 65535 registers are possible.</translation>
    </message>
    <message>
        <source>Neues Register hinzufügen</source>
        <translation>Add new register</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Einträge wirklich löschen?</source>
        <translation>Really delete the entries?</translation>
    </message>
    <message>
        <source>Nichts zum Exportieren</source>
        <translation>Nothing to export</translation>
    </message>
    <message>
        <source>Registerliste exportieren .csv</source>
        <translation>Export register list .csv</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Erfolgreich exportiert</source>
        <translation>Exported successfully</translation>
    </message>
    <message>
        <source>Exportieren fehlgeschlagen</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Registerliste importieren .csv</source>
        <translation>Import register list .csv</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>Nichts zum Importieren</source>
        <translation>Nothing to import</translation>
    </message>
    <message>
        <source>Inkompatible Dateistruktur</source>
        <translation>Incompatible file structure</translation>
    </message>
    <message>
        <source>Erfolgreich importiert</source>
        <translation>Imported successfully</translation>
    </message>
    <message>
        <source>Zeile %1, Feld &quot;%2&quot;: &quot;%3&quot; ist keine Registeradresse von 0 bis 65535.</source>
        <translation>Line %1, field &quot;%2&quot;: &quot;%3&quot; is not a register address from 0 to 65535.</translation>
    </message>
    <message>
        <source>Zeile %1, Feld &quot;%2&quot;: &quot;%3&quot; ist keine Registeranzahl 1, 2 oder 4.</source>
        <translation>Line %1, field &quot;%2&quot;: &quot;%3&quot; is not a register count of 1, 2 or 4.</translation>
    </message>
    <message>
        <source>Zeile %1, Feld &quot;%2&quot;: &quot;%3&quot; ist kein Funktionscode 3, 4, 6 oder 16.</source>
        <translation>Line %1, field &quot;%2&quot;: &quot;%3&quot; is not a function code 3, 4, 6 or 16.</translation>
    </message>
    <message>
        <source>Zeile %1, Feld &quot;%2&quot;: &quot;%3&quot; ist keine Zahl.</source>
        <translation>Line %1, field &quot;%2&quot;: &quot;%3&quot; is not a number.</translation>
    </message>
    <message>
        <source>Zeile %1, Feld &quot;%2&quot;: &quot;%3&quot; ist weder &quot;int&quot; noch &quot;float&quot;.</source>
        <translation>Line %1, field &quot;%2&quot;: &quot;%3&quot; is neither &quot;int&quot; nor &quot;float&quot;.</translation>
    </message>
    <message>
        <source>Zeile %1, Feld &quot;%2&quot;: Eine Variable &quot;%3&quot; gibt es im Projekt nicht.</source>
        <translation>Line %1, field &quot;%2&quot;: the project has no variable &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Zeile 1: Die Felder sind nicht durch &quot;;&quot; getrennt, wie es die Registerliste verlangt.</source>
        <translation>Line 1: the fields are not separated by &quot;;&quot; as the register list requires.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Ungültiger Wert, nichts wurde importiert.</source>
        <translation>Invalid value, nothing was imported.</translation>
    </message>
</context>
</TS>
