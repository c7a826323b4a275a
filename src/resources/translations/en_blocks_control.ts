<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>FB_Alarm_System_Manager</name>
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
        <source>Trigger Alarm</source>
        <translation>Alarm trigger</translation>
    </message>
    <message>
        <source>0-&gt;1 Steigende Flanke;1-&gt;0 Fallende Flanke;Änderung;Telegramm Wert 1;Telegramm Wert 0;Telegramm</source>
        <extracomment>The entries of one list, separated by &quot;;&quot;.</extracomment>
        <translation>0-&gt;1 Rising edge;1-&gt;0 Falling edge;Change;Telegram value 1;Telegram value 0;Telegram</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Reset alarm</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Alarm status</translation>
    </message>
    <message>
        <source>Alarm Anzahl</source>
        <translation>Alarm count</translation>
    </message>
</context>
<context>
    <name>FB_Blinder_Jalousie</name>
    <message>
        <source>Langzeit</source>
        <translation>Long time</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Short time</translation>
    </message>
    <message>
        <source>Sollwert Höhe</source>
        <translation>Setpoint height</translation>
    </message>
    <message>
        <source>Sollwert Lamelle</source>
        <translation>Setpoint slats</translation>
    </message>
    <message>
        <source>Sperre</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>RM Höhe Istwert</source>
        <translation>Feedback height actual value</translation>
    </message>
    <message>
        <source>RM Lamelle Istwert</source>
        <translation>Feedback slats actual value</translation>
    </message>
    <message>
        <source>Fahrzeit Höhe</source>
        <translation>Travel time height</translation>
    </message>
    <message>
        <source>Fahrzeit Lamelle</source>
        <translation>Travel time slats</translation>
    </message>
    <message>
        <source>Fahrzeit Kurzzeit</source>
        <translation>Travel time short</translation>
    </message>
    <message>
        <source>Überfahren</source>
        <translation>Overrun</translation>
    </message>
    <message>
        <source>Höhe Sollwert</source>
        <translation>Height setpoint</translation>
    </message>
    <message>
        <source>Lamelle Sollwert</source>
        <translation>Slat setpoint</translation>
    </message>
</context>
<context>
    <name>FB_Blinder_Rollo</name>
    <message>
        <source>Langzeit</source>
        <translation>Long time</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Height value</translation>
    </message>
    <message>
        <source>Sperre</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>RM Höhe Istwert</source>
        <translation>Feedback height actual value</translation>
    </message>
    <message>
        <source>Laufzeit Höhe</source>
        <translation>Run time height</translation>
    </message>
    <message>
        <source>Laufzeit Kurzzeit</source>
        <translation>Run time short</translation>
    </message>
    <message>
        <source>Überfahren</source>
        <translation>Overrun</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Short time</translation>
    </message>
    <message>
        <source>Höhe Sollwert</source>
        <translation>Height setpoint</translation>
    </message>
</context>
<context>
    <name>FB_Button_Interface</name>
    <message>
        <source>Taster</source>
        <translation>Push-button</translation>
    </message>
    <message>
        <source>Kurzer Tastendruck</source>
        <translation>Short press</translation>
    </message>
    <message>
        <source>Langer Tastendruck</source>
        <translation>Long press</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Kontaktentprellung</source>
        <translation>Contact debounce</translation>
    </message>
    <message>
        <source>Kurzer Tastendruck ein</source>
        <translation>Short press on</translation>
    </message>
    <message>
        <source>Kurzer Tastendruck aus</source>
        <translation>Short press off</translation>
    </message>
    <message>
        <source>Langer Tastendruck ein</source>
        <translation>Long press on</translation>
    </message>
    <message>
        <source>Langer Tastendruck aus</source>
        <translation>Long press off</translation>
    </message>
</context>
<context>
    <name>FB_Clock</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Ausgänge bei Start setzen</source>
        <translation>Set outputs at start</translation>
    </message>
    <message>
        <source>Pulszeit (0=aus)</source>
        <translation>Pulse time (0=off)</translation>
    </message>
    <message>
        <source>Wert %1</source>
        <translation>Value %1</translation>
    </message>
</context>
<context>
    <name>FB_Dew_Point</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Feuchte [%]</source>
        <translation>Humidity [%]</translation>
    </message>
    <message>
        <source>Taupunkt [°]</source>
        <translation>Dew point [°]</translation>
    </message>
    <message>
        <source>Taupunkt erreicht</source>
        <translation>Dew point reached</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
</context>
<context>
    <name>FB_Heat_Cruve</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Setpoint*</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Room temperature</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Outside temperature*</translation>
    </message>
    <message>
        <source>Heizkurve*</source>
        <translation>Heating curve*</translation>
    </message>
    <message>
        <source>Parallelverschiebung</source>
        <translation>Parallel shift</translation>
    </message>
    <message>
        <source>Sollwert Vorlauf</source>
        <translation>Flow setpoint</translation>
    </message>
    <message>
        <source>Vorlauf Minimum</source>
        <translation>Flow minimum</translation>
    </message>
    <message>
        <source>Vorlauf Maximum</source>
        <translation>Flow maximum</translation>
    </message>
    <message>
        <source>Raumfühlereinfluss</source>
        <translation>Room sensor influence</translation>
    </message>
</context>
<context>
    <name>FB_Mixer_Basic</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Setpoint*</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Actual value*</translation>
    </message>
    <message>
        <source>Kühlen</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stellgröße</source>
        <translation>Control value</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>Verstärkung P</source>
        <translation>Gain P</translation>
    </message>
    <message>
        <source>PWM Zeit</source>
        <translation>PWM time</translation>
    </message>
    <message>
        <source>PWM Min. Pause</source>
        <translation>PWM min. pause</translation>
    </message>
    <message>
        <source>PWM Max. Puls</source>
        <translation>PWM max. pulse</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Info status</translation>
    </message>
</context>
<context>
    <name>FB_Networking_Input</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Instanzen Anzahl</source>
        <translation>Number of instances</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Daten Suche Begin</source>
        <translation>Data search begin</translation>
    </message>
    <message>
        <source>Daten Suche Ende</source>
        <translation>Data search end</translation>
    </message>
    <message>
        <source>Daten Suche Anzahl</source>
        <translation>Data search count</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Auswertung Daten</source>
        <translation>Data evaluation</translation>
    </message>
</context>
<context>
    <name>FB_Networking_Output</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Instanzen Anzahl</source>
        <translation>Number of instances</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>HTTP Pfad</source>
        <translation>HTTP path</translation>
    </message>
    <message>
        <source>HTTP Benutzer</source>
        <translation>HTTP user</translation>
    </message>
    <message>
        <source>HTTP Passwort</source>
        <translation>HTTP password</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Daten Hex.</source>
        <translation>Data hex.</translation>
    </message>
    <message>
        <source>Hex Format beispielsweise: FF01FF</source>
        <translation>Hex format, for example: FF01FF</translation>
    </message>
    <message>
        <source>Wiederholungen</source>
        <translation>Repetitions</translation>
    </message>
    <message>
        <source>Pausenzeit</source>
        <translation>Pause time</translation>
    </message>
    <message>
        <source>Antwort Suche Begin</source>
        <translation>Answer search begin</translation>
    </message>
    <message>
        <source>Antwort Suche Ende</source>
        <translation>Answer search end</translation>
    </message>
    <message>
        <source>Antwort Suche Anzahl</source>
        <translation>Answer search count</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Warte auf Antwort</source>
        <translation>Wait for answer</translation>
    </message>
</context>
<context>
    <name>FB_OpenWeatherMap</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Temperatur °</source>
        <translation>Temperature °</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit %</source>
        <translation>Humidity %</translation>
    </message>
    <message>
        <source>Luftdruck hPa</source>
        <translation>Air pressure hPa</translation>
    </message>
    <message>
        <source>Wind km/h</source>
        <translation>Wind km/h</translation>
    </message>
    <message>
        <source>Bewölkung  %</source>
        <translation>Cloudiness  %</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API key</translation>
    </message>
    <message>
        <source>Aktualisierung</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Fehler Abfrage</source>
        <translation>Query error</translation>
    </message>
    <message>
        <source>Temperatur °C</source>
        <translation>Temperature °C</translation>
    </message>
    <message>
        <source>Bewölkung %</source>
        <translation>Cloudiness %</translation>
    </message>
</context>
<context>
    <name>FB_PID_Regulator</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>Stellgröße</source>
        <translation>Control value</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Control period</translation>
    </message>
    <message>
        <source>Verstärkung P</source>
        <translation>Gain P</translation>
    </message>
    <message>
        <source>Nachstellzeit I</source>
        <translation>Reset time I</translation>
    </message>
    <message>
        <source>Differential D</source>
        <translation>Derivative D</translation>
    </message>
    <message>
        <source>Stellgröße Min.</source>
        <translation>Control value min.</translation>
    </message>
    <message>
        <source>Stellgröße Max.</source>
        <translation>Control value max.</translation>
    </message>
    <message>
        <source>PWM Zeit</source>
        <translation>PWM time</translation>
    </message>
    <message>
        <source>Prozentausgang</source>
        <translation>Percent output</translation>
    </message>
    <message>
        <source>Absolut;Inkementell</source>
        <extracomment>The entries of one list, separated by &quot;;&quot;.</extracomment>
        <translation>Absolute;Incremental</translation>
    </message>
</context>
<context>
    <name>FB_Room_Controller</name>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Sollwert Komfort*</source>
        <translation>Setpoint comfort*</translation>
    </message>
    <message>
        <source>Sollwert Standby</source>
        <translation>Setpoint standby</translation>
    </message>
    <message>
        <source>Sollwert Nacht</source>
        <translation>Setpoint night</translation>
    </message>
    <message>
        <source>Sollwert Frost</source>
        <translation>Setpoint frost</translation>
    </message>
    <message>
        <source>Basissollwert Heizb.</source>
        <translation>Base setpoint heating</translation>
    </message>
    <message>
        <source>Basissollwert Kühlb.</source>
        <translation>Base setpoint cooling</translation>
    </message>
    <message>
        <source>Freigabe Heizb.</source>
        <translation>Enable heating</translation>
    </message>
    <message>
        <source>Freigabe Kühlb.</source>
        <translation>Enable cooling</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Presence</translation>
    </message>
    <message>
        <source>Fensterkontakt</source>
        <translation>Window contact</translation>
    </message>
    <message>
        <source>Raumtemperatur*</source>
        <translation>Room temperature*</translation>
    </message>
    <message>
        <source>Heizen</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Kühlen</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>heizen+kühlen</source>
        <translation>heating+cooling</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>Stellgröße</source>
        <translation>Control value</translation>
    </message>
    <message>
        <source>Umschaltung heizen</source>
        <translation>Switch to heating</translation>
    </message>
    <message>
        <source>Umschaltung kühlen</source>
        <translation>Switch to cooling</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Control period</translation>
    </message>
    <message>
        <source>Verstärkung P</source>
        <translation>Gain P</translation>
    </message>
    <message>
        <source>Nachstellzeit I</source>
        <translation>Reset time I</translation>
    </message>
    <message>
        <source>Fensterkontakt invertieren (1=zu)</source>
        <translation>Invert window contact (1=closed)</translation>
    </message>
    <message>
        <source>Fensterkontakt Zeit</source>
        <translation>Window contact time</translation>
    </message>
    <message>
        <source>Hysterese Zweipunkt</source>
        <translation>Hysteresis two-point</translation>
    </message>
    <message>
        <source>Hysterese Umschaltung Kühlbetrieb</source>
        <translation>Hysteresis switch to cooling</translation>
    </message>
    <message>
        <source>Anwesend invertieren (0=anwesend)</source>
        <translation>Invert presence (0=present)</translation>
    </message>
    <message>
        <source>Stetig (0-100%)</source>
        <translation>Continuous (0-100%)</translation>
    </message>
    <message>
        <source>Zweipunkt</source>
        <translation>Two-point</translation>
    </message>
    <message>
        <source>Basissollwert heizen</source>
        <translation>Base setpoint heating</translation>
    </message>
    <message>
        <source>Basissollwert kühlen</source>
        <translation>Base setpoint cooling</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Enable heating</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Enable cooling</translation>
    </message>
    <message>
        <source>SollwertRM</source>
        <translation>Setpoint feedback</translation>
    </message>
    <message>
        <source>Umschaltung Heizen</source>
        <translation>Switch-over heating</translation>
    </message>
    <message>
        <source>Umschaltung Kühlen</source>
        <translation>Switch-over cooling</translation>
    </message>
</context>
<context>
    <name>FB_Scene_Basic</name>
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
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>FB_Sendmail</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Filterzeit</source>
        <translation>Filter time</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Anhang</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
</context>
<context>
    <name>FB_Sysem_Call</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Instanzen Anzahl</source>
        <translation>Number of instances</translation>
    </message>
    <message>
        <source>Typ Trigger</source>
        <translation>Trigger type</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
</context>
<context>
    <name>FB_Three_Point_Controller1</name>
    <message>
        <source>Freigabe SU</source>
        <translation>Enable lower stage</translation>
    </message>
    <message>
        <source>Freigabe SO</source>
        <translation>Enable upper stage</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Sollwert U</source>
        <translation>Setpoint lower</translation>
    </message>
    <message>
        <source>Sollwert O</source>
        <translation>Setpoint upper</translation>
    </message>
    <message>
        <source>Stellgröße U</source>
        <translation>Control value lower</translation>
    </message>
    <message>
        <source>Stellgröße O</source>
        <translation>Control value upper</translation>
    </message>
    <message>
        <source>Störung Temperatur</source>
        <translation>Temperature fault</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Control period</translation>
    </message>
    <message>
        <source>Temperaturüberwachung Minimum</source>
        <translation>Temperature watch minimum</translation>
    </message>
    <message>
        <source>Temperaturüberwachung Maximum</source>
        <translation>Temperature watch maximum</translation>
    </message>
</context>
<context>
    <name>FB_Three_Point_Controller2</name>
    <message>
        <source>Freigabe SU</source>
        <translation>Enable lower stage</translation>
    </message>
    <message>
        <source>Freigabe SO</source>
        <translation>Enable upper stage</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Stellgröße Unten</source>
        <translation>Control value lower</translation>
    </message>
    <message>
        <source>Stellgröße Oben</source>
        <translation>Control value upper</translation>
    </message>
    <message>
        <source>Störung Temperatur</source>
        <translation>Temperature fault</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Control period</translation>
    </message>
    <message>
        <source>Temperaturüberwachung Minimum</source>
        <translation>Temperature watch minimum</translation>
    </message>
    <message>
        <source>Temperaturüberwachung Maximum</source>
        <translation>Temperature watch maximum</translation>
    </message>
</context>
<context>
    <name>FB_Two_Point_Controller1</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Actual value*</translation>
    </message>
    <message>
        <source>Sollwert*</source>
        <translation>Setpoint*</translation>
    </message>
    <message>
        <source>Stellgröße</source>
        <translation>Control value</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Control period</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Hysterese Typ</source>
        <translation>Hysteresis type</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Plus/minus</translation>
    </message>
    <message>
        <source>Nur minus</source>
        <translation>Minus only</translation>
    </message>
    <message>
        <source>Nur plus</source>
        <translation>Plus only</translation>
    </message>
</context>
<context>
    <name>FB_Two_Point_Controller2</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Actual value*</translation>
    </message>
    <message>
        <source>Sollwert ein*</source>
        <translation>Setpoint on*</translation>
    </message>
    <message>
        <source>Sollwert aus*</source>
        <translation>Setpoint off*</translation>
    </message>
    <message>
        <source>Stellgröße</source>
        <translation>Control value</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Control period</translation>
    </message>
</context>
</TS>
