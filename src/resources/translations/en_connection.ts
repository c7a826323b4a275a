<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>App_Select_Connection</name>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Conection_Assistant</name>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Steuerung suchen</source>
        <translation>Search for controllers</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>VPN Service</source>
        <translation>VPN service</translation>
    </message>
    <message>
        <source>Suche läuft...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Zugangsdaten VPN Service</source>
        <translation>VPN service login</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Zugangsdaten Projekt</source>
        <translation>Project login</translation>
    </message>
    <message>
        <source>Passwort Projekt muss angegeben werden.</source>
        <translation>The project password must be given.</translation>
    </message>
    <message>
        <source>IP-Adresse muss angegeben werden.</source>
        <translation>The IP address must be given.</translation>
    </message>
    <message>
        <source>E-Mail-Adresse muss angegeben werden.</source>
        <translation>The e-mail address must be given.</translation>
    </message>
    <message>
        <source>Passwort VPN muss angegeben werden.</source>
        <translation>The VPN password must be given.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Verbindungstest</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Teste Verbindung</source>
        <translation>Testing connection</translation>
    </message>
    <message>
        <source>Verbinde zur Steuerung</source>
        <translation>Connecting to the controller</translation>
    </message>
    <message>
        <source>Verbinde zu VPN Server</source>
        <translation>Connecting to the VPN server</translation>
    </message>
    <message>
        <source>Das Projekt enthält bereits %1 Verbindungen, mehr sind nicht möglich. Bitte löschen Sie zuerst eine nicht mehr benötigte Verbindung.</source>
        <translation>The project already holds %1 connections; no more are possible. Please delete a connection that is no longer needed first.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden:
%1</source>
        <translation>The project could not be saved:
%1</translation>
    </message>
    <message>
        <source>DNS ausgeführt</source>
        <translation>Name lookup sent</translation>
    </message>
    <message>
        <source>Verbindung hergestellt</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Fehler DNS-Abfrage</source>
        <translation>Name lookup failed</translation>
    </message>
    <message>
        <source>Fehler Verbindung zur Steuerung</source>
        <translation>Cannot connect to the controller</translation>
    </message>
    <message>
        <source>Verbindungstest erfolgreich</source>
        <translation>Connection test successful</translation>
    </message>
    <message>
        <source>Fehler Passwort Projekt</source>
        <translation>Wrong project password</translation>
    </message>
    <message>
        <source>Fehler E-Mail-Adresse/Passwort</source>
        <translation>Wrong e-mail address or password</translation>
    </message>
    <message>
        <source>DNS-Abfrage erfolgreich</source>
        <translation>Name lookup successful</translation>
    </message>
</context>
<context>
    <name>Dev_Connect_Progress_Dlg</name>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Keine Verbindung konfiguriert, bitte legen Sie zuerst eine Verbindung zur Steuerung an.</source>
        <translation>No connection configured; please create a connection to the controller first.</translation>
    </message>
    <message>
        <source>Verbinde</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Keine Antwort von %1</source>
        <translation>No answer from %1</translation>
    </message>
    <message>
        <source>%1 – neuer Versuch läuft...</source>
        <translation>%1 – trying again...</translation>
    </message>
    <message>
        <source>Verbindung abgelehnt</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>Verbindung von Steuerung getrennt</source>
        <translation>Connection closed by the controller</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>Allgemeiner Netzwerkfehler</source>
        <translation>General network error</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Error code</translation>
    </message>
</context>
<context>
    <name>Dev_Select_Connection</name>
    <message>
        <source>Verbindung auswählen</source>
        <translation>Select connection</translation>
    </message>
    <message>
        <source>Neue Verbindung hinzufügen</source>
        <translation>Add a new connection</translation>
    </message>
    <message>
        <source>Verbindung löschen</source>
        <translation>Delete connection</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>E-Mail-Adresse</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine bestehende Verbindung oder fügen eine neue hinzu</source>
        <translation>Please select an existing connection or add a new one</translation>
    </message>
    <message>
        <source>Verbindung löschen?</source>
        <translation>Delete the connection?</translation>
    </message>
</context>
</TS>
