<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>FB_Absolute_Value</name>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Absolutwert</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>Konvertierung positiv</source>
        <translation>Conversion positive</translation>
    </message>
    <message>
        <source>Konvertierung negativ</source>
        <translation>Conversion negative</translation>
    </message>
    <message>
        <source>Filter positiv</source>
        <translation>Filter positive</translation>
    </message>
    <message>
        <source>Filter negativ</source>
        <translation>Filter negative</translation>
    </message>
</context>
<context>
    <name>FB_Addition</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
</context>
<context>
    <name>FB_Average</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
</context>
<context>
    <name>FB_Compare_EQ</name>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
</context>
<context>
    <name>FB_Compare_GT</name>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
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
    <name>FB_Compare_GTEQ</name>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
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
    <name>FB_Compare_LT</name>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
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
    <name>FB_Compare_LTEQ</name>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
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
    <name>FB_Compare_Limit_Up_Down</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Actual value*</translation>
    </message>
    <message>
        <source>Grenzwert 1*</source>
        <translation>Limit 1*</translation>
    </message>
    <message>
        <source>Grenzwert 2*</source>
        <translation>Limit 2*</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>FB_Demultiplex</name>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Wert %1</source>
        <translation>Value %1</translation>
    </message>
</context>
<context>
    <name>FB_Division</name>
    <message>
        <source>Dividend</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>FB_Interpolate</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Istwert*</source>
        <translation>Actual value*</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Begrenzung</source>
        <translation>Limitation</translation>
    </message>
    <message>
        <source>X-Achse %1</source>
        <translation>X axis %1</translation>
    </message>
    <message>
        <source>Y-Achse %1</source>
        <translation>Y axis %1</translation>
    </message>
</context>
<context>
    <name>FB_Mathematics_Minimum</name>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
</context>
<context>
    <name>FB_Mathematics_Sun_Position</name>
    <message>
        <source>Korrektur Tag [min]</source>
        <translation>Correction day [min]</translation>
    </message>
    <message>
        <source>Korrektur nacht [min]</source>
        <translation>Correction night [min]</translation>
    </message>
    <message>
        <source>Tag/Nacht</source>
        <translation>Day/night</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Längengrad (dez.)</source>
        <translation>Longitude (dec.)</translation>
    </message>
    <message>
        <source>Breitengrad (dez.)</source>
        <translation>Latitude (dec.)</translation>
    </message>
    <message>
        <source>Zeitzone (1=AT)</source>
        <translation>Time zone (1=AT)</translation>
    </message>
    <message>
        <source>Tag/Nacht (1=Tag)</source>
        <translation>Day/Night (1=Day)</translation>
    </message>
</context>
<context>
    <name>FB_Maximum</name>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
</context>
<context>
    <name>FB_Modulo</name>
    <message>
        <source>Dividend</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>FB_Multiplex</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
</context>
<context>
    <name>FB_Multiplication</name>
    <message>
        <source>Multiplikator</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Multiplikand</source>
        <translation>Multiplicand</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>FB_POW</name>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>FB_RAD</name>
    <message>
        <source>Radikant</source>
        <translation>Radicand</translation>
    </message>
    <message>
        <source>Wurzelexponent</source>
        <translation>Root exponent</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>FB_Subtraction</name>
    <message>
        <source>Minuend</source>
        <translation>Minuend</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Subtrahend</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
</context>
</TS>
