<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>KorraPanelFrame</name>
    <message>
        <source>DIRCTRL</source>
        <translation>DIRCTRL</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
</context>
<context>
    <name>Service_Setup_Korra_Param</name>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Widerstand [0,1 Ohm]</source>
        <translation>Resistance [0.1 Ohm]</translation>
    </message>
    <message>
        <source>NI1000 Temperatur [0,1°C]</source>
        <translation>NI1000 temperature [0.1°C]</translation>
    </message>
    <message>
        <source>Ni1000TK5000 Temperatur [0,1°C]</source>
        <translation>Ni1000TK5000 temperature [0.1°C]</translation>
    </message>
    <message>
        <source>PT1000 auf 1/10 Temperatur [0,1°C]</source>
        <translation>PT1000 to 1/10 temperature [0.1°C]</translation>
    </message>
    <message>
        <source>Siemens T1[0,1°C]</source>
        <translation>Siemens T1[0.1°C]</translation>
    </message>
    <message>
        <source>0-10,000V [1mV]</source>
        <translation>0-10.000V [1mV]</translation>
    </message>
    <message>
        <source>Widerstand 0..6553,5 [0,1 Ohm]</source>
        <translation>Resistance 0..6553.5 [0.1 Ohm]</translation>
    </message>
    <message>
        <source>PT1000 [0,1°C]</source>
        <translation>PT1000 [0.1°C]</translation>
    </message>
    <message>
        <source>NI1000 [0,1°C]</source>
        <translation>NI1000 [0.1°C]</translation>
    </message>
    <message>
        <source>NI1000TK5000 [0,1°C]</source>
        <translation>NI1000TK5000 [0.1°C]</translation>
    </message>
    <message>
        <source>Siemens TS1 [0,1°C]</source>
        <translation>Siemens TS1 [0.1°C]</translation>
    </message>
    <message>
        <source>PT100 [0,1°C]</source>
        <translation>PT100 [0.1°C]</translation>
    </message>
    <message>
        <source>KTY81-110 [0,1°C]</source>
        <translation>KTY81-110 [0.1°C]</translation>
    </message>
    <message>
        <source>KTY81-210 [0,1°C]</source>
        <translation>KTY81-210 [0.1°C]</translation>
    </message>
    <message>
        <source>Digitaleingang</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>0-10000mV</source>
        <translation>0-10000mV</translation>
    </message>
    <message>
        <source>0-10.000V</source>
        <translation>0-10.000V</translation>
    </message>
    <message>
        <source>0-100%</source>
        <translation>0-100%</translation>
    </message>
    <message>
        <source>Zählerdaten wirklich löschen?</source>
        <translation>Really delete the counter data?</translation>
    </message>
</context>
<context>
    <name>Service_Setup_Korra_Param_Korra_Led</name>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>ROT</source>
        <translation>RED</translation>
    </message>
    <message>
        <source>GRÜN</source>
        <translation>GREEN</translation>
    </message>
    <message>
        <source>INV</source>
        <translation>INV</translation>
    </message>
</context>
</TS>
