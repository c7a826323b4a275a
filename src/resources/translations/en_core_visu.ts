<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>UnknownWidget</name>
    <message>
        <source>Unbekanntes Element
Typ %1</source>
        <extracomment>A widget of a type this program does not know; %1 is its type number (or the stored text, in quotes, of a type field that holds no number).</extracomment>
        <translation>Unknown element
Type %1</translation>
    </message>
</context>
<context>
    <name>Widget_Base</name>
    <message>
        <source>Statisch</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Variabel</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translation>Sliding</translation>
    </message>
    <message>
        <source>Slider horizontal</source>
        <translation>Slider horizontal</translation>
    </message>
    <message>
        <source>Slider vertikal</source>
        <translation>Slider vertically</translation>
    </message>
    <message>
        <source>Sollwertvorgabe</source>
        <translation>Setpoint input</translation>
    </message>
    <message>
        <source>Fortschrittbalken hor.</source>
        <translation>Progress bar hor.</translation>
    </message>
    <message>
        <source>Fortschrittbalken ver.</source>
        <translation>Progress bar ver.</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Seitenaufruf</source>
        <translation>Changepage</translation>
    </message>
    <message>
        <source>Fixwerte</source>
        <translation>Fixed values</translation>
    </message>
    <message>
        <source>Linie horizontal</source>
        <translation>Line horizontal</translation>
    </message>
    <message>
        <source>Linie vertikal</source>
        <translation>Line vertical</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Schaltuhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Einzelraumregler</source>
        <translation>Room controller</translation>
    </message>
    <message>
        <source>Rollo / Jalousie</source>
        <translation>Roller blind / blind</translation>
    </message>
    <message>
        <source>Beleuchtung/Dimmer</source>
        <translation>Lighting / dimmer</translation>
    </message>
    <message>
        <source>Istwertanzeige</source>
        <translation>Actual value display</translation>
    </message>
    <message>
        <source>Wetter (OpenWeather)</source>
        <translation>Weather (OpenWeather)</translation>
    </message>
    <message>
        <source>Seitenüberschrift</source>
        <translation>Page title</translation>
    </message>
    <message>
        <source>Rahmen / Container</source>
        <translation>Frame / container</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Farbwähler</source>
        <translation>Color picker</translation>
    </message>
    <message>
        <source>Alarmspeicher</source>
        <translation>Alarm memory</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>Datum/Zeit einstellen</source>
        <translation>Set the date / time</translation>
    </message>
</context>
<context>
    <name>Widget_Studio_New_Control</name>
    <message>
        <source>Strukturiert</source>
        <translation>Structured</translation>
    </message>
    <message>
        <source>Text- Wertanzeige</source>
        <translation>Display text/value</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Werteingabe</source>
        <translation>Input value</translation>
    </message>
</context>
</TS>
