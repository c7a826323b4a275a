<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Service_Setup_Mail_Dlg</name>
    <message>
        <source>Mail EInstellungen</source>
        <translation>Mail settings</translation>
    </message>
    <message>
        <source>Interner Mailserver</source>
        <translation>Internal mail server</translation>
    </message>
    <message>
        <source>Benutzerdefiniert</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>SMTP Mailserver</source>
        <translation>SMTP mail server</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Absender Adresse</source>
        <translation>Sender address</translation>
    </message>
    <message>
        <source>No security</source>
        <translation>No security</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>Service_Setup_Password_Runtime_Dlg</name>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Neues Passwort</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Passwort bestätigen</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>Passwort auf Steuerung speichern</source>
        <translation>Store password on the controller</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Keine Verbindungen konfiguriert</source>
        <translation>No connections configured</translation>
    </message>
    <message>
        <source>Passwort darf nicht leer sein.</source>
        <translation>The password must not be empty.</translation>
    </message>
    <message>
        <source>Passwörter sind nicht gleich.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>Das Passwort darf nur westeuropäische Zeichen enthalten.</source>
        <translation>The password may only contain Western European characters.</translation>
    </message>
    <message>
        <source>Das Passwort wurde geändert, das Projekt konnte aber nicht gespeichert werden:
%1</source>
        <translation>The password was changed, but the project could not be saved:
%1</translation>
    </message>
    <message>
        <source>Passwort geändert</source>
        <translation>Password changed</translation>
    </message>
</context>
<context>
    <name>Service_Setup_Runtime_Clock_Dlg</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Aktuelle Zeit Runtime</source>
        <translation>Current runtime time</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zeit mit PC synchronisieren</source>
        <translation>Synchronise time with PC</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Zeit erfolgreich synchronisiert</source>
        <translation>Time synchronised successfully</translation>
    </message>
</context>
<context>
    <name>Service_Setup_Serial_Port_Dlg</name>
    <message>
        <source>Parameter serielle Schnittstelle</source>
        <translation>Serial port parameters</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Datenbits</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Stopbits</source>
        <translation>Stop bits</translation>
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
        <source>Onboard</source>
        <translation>Onboard</translation>
    </message>
</context>
</TS>
