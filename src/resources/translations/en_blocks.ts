<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>BlockVariableGenerator</name>
    <message>
        <source>Variablen trotzdem erzeugen?</source>
        <translation>Create the variables anyway?</translation>
    </message>
</context>
<context>
    <name>FB_Base</name>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Konstante</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Diagnoseanzeige</source>
        <translation>Diagnostic display</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>And</translation>
    </message>
    <message>
        <source>Oder</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Exklusiv oder</source>
        <translation>Exclusive or</translation>
    </message>
    <message>
        <source>Invertierung</source>
        <translation>Inversion</translation>
    </message>
    <message>
        <source>Zuweisung 1-1 analog</source>
        <translation>Assignment 1-1 analogue</translation>
    </message>
    <message>
        <source>Zuweisung 1-N digital</source>
        <translation>Assignment 1-N digital</translation>
    </message>
    <message>
        <source>Wahlschalter N-1</source>
        <translation>Selector switch N-1</translation>
    </message>
    <message>
        <source>Hand-Automatik</source>
        <translation>Manual/automatic</translation>
    </message>
    <message>
        <source>Setzen/Rücksetzen</source>
        <translation>Set/reset</translation>
    </message>
    <message>
        <source>Wahlschalter 1-N</source>
        <translation>Selector switch 1-N</translation>
    </message>
    <message>
        <source>Multiplexer</source>
        <translation>Multiplexer</translation>
    </message>
    <message>
        <source>Demultiplexer</source>
        <translation>Demultiplexer</translation>
    </message>
    <message>
        <source>KNX Telegramm Eingang</source>
        <translation>KNX telegram input</translation>
    </message>
    <message>
        <source>KNX Telegramm Ausgang</source>
        <translation>KNX telegram output</translation>
    </message>
    <message>
        <source>Initialisierung</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>KNX Torschalter</source>
        <translation>KNX gate switch</translation>
    </message>
    <message>
        <source>KNX Trennwandsteuerung</source>
        <translation>KNX partition wall control</translation>
    </message>
    <message>
        <source>Zuweisung 1-N Wert</source>
        <translation>Assignment 1-N value</translation>
    </message>
    <message>
        <source>Einschaltverzögerung</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <source>Impulszeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>Taktgeber</source>
        <translation>Clock generator</translation>
    </message>
    <message>
        <source>Impuls Zeitpunkt</source>
        <translation>Pulse at time</translation>
    </message>
    <message>
        <source>Pulsweitenmodulator</source>
        <translation>Pulse width modulator</translation>
    </message>
    <message>
        <source>KNX Überwachung</source>
        <translation>KNX monitoring</translation>
    </message>
    <message>
        <source>Filter digital</source>
        <translation>Digital filter</translation>
    </message>
    <message>
        <source>KNX Zeit Server</source>
        <translation>KNX time server</translation>
    </message>
    <message>
        <source>Treppenhausverzögerung</source>
        <translation>Staircase timer</translation>
    </message>
    <message>
        <source>KNX Zeit Client</source>
        <translation>KNX time client</translation>
    </message>
    <message>
        <source>&lt;  Kleiner</source>
        <translation>&lt;  Less</translation>
    </message>
    <message>
        <source>&lt;= Kleiner gleich</source>
        <translation>&lt;= Less or equal</translation>
    </message>
    <message>
        <source>&gt;  Größer</source>
        <translation>&gt;  Greater</translation>
    </message>
    <message>
        <source>&gt;= Größer gleich</source>
        <translation>&gt;= Greater or equal</translation>
    </message>
    <message>
        <source>== Gleich</source>
        <translation>== Equal</translation>
    </message>
    <message>
        <source>Grenzwertschalter</source>
        <translation>Limit switch</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraktion</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Multiplikation</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Absolutwert</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>Sonnenstand</source>
        <translation>Sun position</translation>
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
        <source>Potenz</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Wurzel</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>Scriptprogrammierung</source>
        <translation>Script programming</translation>
    </message>
    <message>
        <source>Taster digital</source>
        <translation>Push button digital</translation>
    </message>
    <message>
        <source>Mailversand</source>
        <translation>Mail sending</translation>
    </message>
    <message>
        <source>Netzwerk Eingang</source>
        <translation>Network input</translation>
    </message>
    <message>
        <source>Netzwerk Ausgang</source>
        <translation>Network output</translation>
    </message>
    <message>
        <source>Rollo digital</source>
        <translation>Roller shutter digital</translation>
    </message>
    <message>
        <source>Jalousie digital</source>
        <translation>Blind digital</translation>
    </message>
    <message>
        <source>Alarmspeicher</source>
        <translation>Alarm memory</translation>
    </message>
    <message>
        <source>Zweipunktregler einf.</source>
        <translation>Two-point controller simple</translation>
    </message>
    <message>
        <source>Zweipunktregler E/A</source>
        <translation>Two-point controller on/off</translation>
    </message>
    <message>
        <source>PID Regler</source>
        <translation>PID controller</translation>
    </message>
    <message>
        <source>Einzelraumregler</source>
        <translation>Room controller</translation>
    </message>
    <message>
        <source>Heizkurve</source>
        <translation>Heating curve</translation>
    </message>
    <message>
        <source>Taupunkttemperatur</source>
        <translation>Dew point temperature</translation>
    </message>
    <message>
        <source>Mischer einfach</source>
        <translation>Mixer simple</translation>
    </message>
    <message>
        <source>Dreipunktregler U/O</source>
        <translation>Three-point controller lower/upper</translation>
    </message>
    <message>
        <source>Dreipunktregler Hys.</source>
        <translation>Three-point controller hyst.</translation>
    </message>
    <message>
        <source>CSV Datei</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Anzahl Impulse</source>
        <translation>Number of pulses</translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation>Running time</translation>
    </message>
    <message>
        <source>Durchschnitt pro Zeit</source>
        <translation>Average per time</translation>
    </message>
    <message>
        <source>Plus/Minus Zähler</source>
        <translation>Up/down counter</translation>
    </message>
    <message>
        <source>Wetter (OpenWeather)</source>
        <translation>Weather (OpenWeather)</translation>
    </message>
    <message>
        <source>Schaltuhr</source>
        <translation>Time switch</translation>
    </message>
    <message>
        <source>Szene Einfach</source>
        <translation>Scene simple</translation>
    </message>
    <message>
        <source>Verknüpfung löschen</source>
        <translation>Delete link</translation>
    </message>
    <message>
        <source>Ausgang invertieren</source>
        <translation>Invert output</translation>
    </message>
    <message>
        <source>Eingang invertieren</source>
        <translation>Invert input</translation>
    </message>
    <message>
        <source>Nur möglich wenn Bedienmodus ausgeschaltet ist.</source>
        <translation>Only possible when the operating mode is switched off.</translation>
    </message>
    <message>
        <source>Variable bereits mit Ausgang verknüpft, eine Variable kann nur mit einem Ausgang verknüpft werden.</source>
        <translation>Variable already linked to an output, a variable can only be linked to one output.</translation>
    </message>
    <message>
        <source>Variable trotzdem zuordnen?</source>
        <translation>Assign the variable anyway?</translation>
    </message>
</context>
<context>
    <name>FB_Comment</name>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Minimale Breite der Anzeige in Zeichen</source>
        <translation>Minimum width of the display in characters</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Minimale Höhe der Anzeige in Zeichen</source>
        <translation>Minimum height of the display in characters</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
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
</context>
<context>
    <name>FB_Constant_Value</name>
    <message>
        <source>Sollwert</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Konstante</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>FB_Label</name>
    <message>
        <source>Anzeigewert</source>
        <translation>Display value</translation>
    </message>
    <message>
        <source>Formatierung</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Minimale Breite der Anzeige in zeichen</source>
        <translation>Minimum width of the display in characters</translation>
    </message>
</context>
<context>
    <name>FB_Studio_New_Control</name>
    <message>
        <source>Allgemeines</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Logische Verknüpfungen</source>
        <translation>Logical functions</translation>
    </message>
    <message>
        <source>Vergleicher</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Berechnungen</source>
        <translation>Math</translation>
    </message>
    <message>
        <source>Telegramme / KNX</source>
        <translation>Telegram KNX</translation>
    </message>
    <message>
        <source>Zeitfunktionen</source>
        <translation>Timer functions</translation>
    </message>
    <message>
        <source>Regelung / HKL</source>
        <translation>Regulation</translation>
    </message>
    <message>
        <source>Zähler, CSV</source>
        <translation>Counter, CSV</translation>
    </message>
    <message>
        <source>Funktionen, Befehle</source>
        <translation>Functions, commands</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
</context>
<context>
    <name>UnknownBlock</name>
    <message>
        <source>Unbekannter Baustein
Typ %1</source>
        <extracomment>A block of a type this program does not know; %1 is its type number (or the stored text, in quotes, of a type field that holds no number).</extracomment>
        <translation>Unknown block
Type %1</translation>
    </message>
</context>
</TS>
