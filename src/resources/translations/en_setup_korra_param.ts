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
    <message>
        <source>Relaiszustand (Vorgabe)</source>
        <translation>Default relay state</translation>
    </message>
    <message>
        <source>Timeout [0.1sec]</source>
        <translation>Timeout [0.1sec]</translation>
    </message>
    <message>
        <source>Monoflop timeout [1ms]</source>
        <translation>Monoflop timeout [1ms]</translation>
    </message>
    <message>
        <source>PWM Mode %1</source>
        <translation>PWM mode %1</translation>
    </message>
    <message>
        <source>Default on/off %1</source>
        <translation>Default on/off %1</translation>
    </message>
    <message>
        <source>Default PWM %1</source>
        <translation>Default PWM %1</translation>
    </message>
    <message>
        <source>Period 1-48000 ms</source>
        <translation>Period 1-48000 ms</translation>
    </message>
    <message>
        <source>Period 100-48000 ms</source>
        <translation>Period 100-48000 ms</translation>
    </message>
    <message>
        <source>Wandlerverhältnis</source>
        <translation>Transformer ratio</translation>
    </message>
    <message>
        <source>Abfrageintervall</source>
        <translation>Polling interval</translation>
    </message>
    <message>
        <source>Zähler löschen</source>
        <translation>Clear counters</translation>
    </message>
    <message>
        <source>XI %1</source>
        <translation>XI %1</translation>
    </message>
    <message>
        <source>Analogausgang %1</source>
        <translation>Analog output %1</translation>
    </message>
    <message>
        <source>Analogausgang AO %1</source>
        <translation>Analog output AO %1</translation>
    </message>
    <message>
        <source>Defaultwerte AO %1 (Timeout)[mV]</source>
        <translation>Default value AO %1 (timeout)[mV]</translation>
    </message>
    <message>
        <source>Monoflop</source>
        <translation>Monoflop</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Default Uout %1 (Timeout)[mV]</source>
        <translation>Default Uout %1 (timeout)[mV]</translation>
    </message>
    <message>
        <source>DI 1-8 Digitaleingang</source>
        <translation>DI 1-8 digital input</translation>
    </message>
    <message>
        <source>DI 1-8 Monoflop</source>
        <translation>DI 1-8 monoflop</translation>
    </message>
    <message>
        <source>DI 1-8 Zähler</source>
        <translation>DI 1-8 counter</translation>
    </message>
    <message>
        <source>N/PTC %1</source>
        <translation>N/PTC %1</translation>
    </message>
    <message>
        <source>Analogeingang AI %1</source>
        <translation>Analog input AI %1</translation>
    </message>
    <message>
        <source>Defaultwerte AO %1 (Timeout)[uA]</source>
        <translation>Default value AO %1 (timeout)[uA]</translation>
    </message>
    <message>
        <source>DI 1-4 Digitaleingang</source>
        <translation>DI 1-4 digital input</translation>
    </message>
    <message>
        <source>DI 1-4 Monoflop</source>
        <translation>DI 1-4 monoflop</translation>
    </message>
    <message>
        <source>DI 1-4 Zähler</source>
        <translation>DI 1-4 counter</translation>
    </message>
    <message>
        <source>01: Widerstand[0,1 Ohm]</source>
        <translation>01: Resistance[0.1 Ohm]</translation>
    </message>
    <message>
        <source>03: PT1000 [0,1°C]</source>
        <translation>03: PT1000 [0.1°C]</translation>
    </message>
    <message>
        <source>04: NI1000 [0,1°C]</source>
        <translation>04: NI1000 [0.1°C]</translation>
    </message>
    <message>
        <source>05: NI1000TK5000 [0,1°C]</source>
        <translation>05: NI1000TK5000 [0.1°C]</translation>
    </message>
    <message>
        <source>06: Siemens T1 [0,1°C]</source>
        <translation>06: Siemens T1 [0.1°C]</translation>
    </message>
    <message>
        <source>09: PT100 [0,1°C]</source>
        <translation>09: PT100 [0.1°C]</translation>
    </message>
    <message>
        <source>10: KTY81-110 [0,1°C]</source>
        <translation>10: KTY81-110 [0.1°C]</translation>
    </message>
    <message>
        <source>11: KTY81-210 [0,1°C]</source>
        <translation>11: KTY81-210 [0.1°C]</translation>
    </message>
    <message>
        <source>12: Widerstand 0-65535 [1 Ohm]</source>
        <translation>12: Resistance 0-65535 [1 Ohm]</translation>
    </message>
    <message>
        <source>13: Widestand 0-655,35 [10 Ohm]</source>
        <translation>13: Resistance 0-655.35 [10 Ohm]</translation>
    </message>
    <message>
        <source>14: Widerstand 0-6,5535 [100 Ohm]</source>
        <translation>14: Resistance 0-6.5535 [100 Ohm]</translation>
    </message>
    <message>
        <source>15: NTC5k [0,1°C]</source>
        <translation>15: NTC5k [0.1°C]</translation>
    </message>
    <message>
        <source>16: NTC10k [0,1°C]</source>
        <translation>16: NTC10k [0.1°C]</translation>
    </message>
    <message>
        <source>17: NTC20k [0,1°C]</source>
        <translation>17: NTC20k [0.1°C]</translation>
    </message>
    <message>
        <source>18: NTC1k8 [0,1°C]</source>
        <translation>18: NTC1k8 [0.1°C]</translation>
    </message>
    <message>
        <source>99: DIGITAL</source>
        <translation>99: DIGITAL</translation>
    </message>
    <message>
        <source>0-20000uA</source>
        <translation>0-20000uA</translation>
    </message>
    <message>
        <source>0-20.000mA</source>
        <translation>0-20.000mA</translation>
    </message>
    <message>
        <source>Ein/aus</source>
        <translation>On/off</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>PT/NI %1</source>
        <translation>PT/NI %1</translation>
    </message>
    <message>
        <source>Timeout [0.1sec] AO</source>
        <translation>Timeout [0.1sec] AO</translation>
    </message>
    <message>
        <source>Timeout Sollwert</source>
        <translation>Setpoint timeout</translation>
    </message>
    <message>
        <source>Timeout Sollwert AO</source>
        <translation>Setpoint timeout AO</translation>
    </message>
    <message>
        <source>Timeout Sollwert AO %1</source>
        <translation>Setpoint timeout AO %1</translation>
    </message>
    <message>
        <source>Timeout Sollwert DO</source>
        <translation>Setpoint timeout DO</translation>
    </message>
    <message>
        <source>LED invertiert</source>
        <translation>LED inverted</translation>
    </message>
    <message>
        <source>Periodendauer [0.1sec]</source>
        <translation>Period [0.1sec]</translation>
    </message>
    <message>
        <source>Zähler 16 Bit</source>
        <translation>Counter 16 bit</translation>
    </message>
    <message>
        <source>Intervall lesen</source>
        <translation>Read interval</translation>
    </message>
    <message>
        <source>invertierb.LED DI</source>
        <translation>invertible LED DI</translation>
    </message>
    <message>
        <source>invertierb.LED DO</source>
        <translation>invertible LED DO</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Zähler 32 Bit</source>
        <translation>Counter 32 bit</translation>
    </message>
    <message>
        <source>LED grün</source>
        <translation>LED green</translation>
    </message>
    <message>
        <source>LED rot</source>
        <translation>LED red</translation>
    </message>
    <message>
        <source>PWM Frequenz</source>
        <translation>PWM frequency</translation>
    </message>
    <message>
        <source>Integrationszeit</source>
        <translation>Integration time</translation>
    </message>
    <message>
        <source>Variable %1 verwenden</source>
        <translation>Use variable %1</translation>
    </message>
    <message>
        <source>Anzahl Text Variablen</source>
        <translation>Number of text variables</translation>
    </message>
    <message>
        <source>Ausleseintervall Temperatur</source>
        <translation>Temperature read interval</translation>
    </message>
    <message>
        <source>User Variablen</source>
        <translation>User variables</translation>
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
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Reserve 1</source>
        <translation>Reserve 1</translation>
    </message>
    <message>
        <source>Reserve 2</source>
        <translation>Reserve 2</translation>
    </message>
    <message>
        <source>Reserve 3</source>
        <translation>Reserve 3</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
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
        <source>Funktionscode</source>
        <translation>Function code</translation>
    </message>
    <message>
        <source>Byte-Reihenfolge (nur lesen)</source>
        <translation>Byte order (read only)</translation>
    </message>
    <message>
        <source>Anz. Block (nur lesen)</source>
        <translation>Block count (read only)</translation>
    </message>
    <message>
        <source>Timeout Sollwert %1</source>
        <translation>Setpoint timeout %1</translation>
    </message>
    <message>
        <source>Zählerstand 32 Bit</source>
        <translation>Counter reading 32 bit</translation>
    </message>
    <message>
        <source>LED invertiert DI</source>
        <translation>LED inverted DI</translation>
    </message>
    <message>
        <source>LED invertiert TR</source>
        <translation>LED inverted TR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Betriebszeit 32 Bit</source>
        <translation>Operating time 32 bit</translation>
    </message>
    <message>
        <source>Summenstand 32 Bit</source>
        <translation>Total count 32 bit</translation>
    </message>
    <message>
        <source>Timeout Wert %1</source>
        <translation>Timeout value %1</translation>
    </message>
    <message>
        <source>invertierb.LED</source>
        <translation>invertible LED</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>0-10V</source>
        <translation>0-10V</translation>
    </message>
    <message>
        <source>4-20mA</source>
        <translation>4-20mA</translation>
    </message>
    <message>
        <source>Digital pull down</source>
        <translation>Digital pull down</translation>
    </message>
    <message>
        <source>Digital pull up</source>
        <translation>Digital pull up</translation>
    </message>
    <message>
        <source>T1S</source>
        <translation>T1S</translation>
    </message>
    <message>
        <source>PT1000</source>
        <translation>PT1000</translation>
    </message>
    <message>
        <source>-100,00 bis 555,35°C</source>
        <translation>-100.00 to 555.35°C</translation>
    </message>
    <message>
        <source>-327,68 bis +327,67°C</source>
        <translation>-327.68 to +327.67°C</translation>
    </message>
    <message>
        <source>-200,0 bis 800,0°C</source>
        <translation>-200.0 to 800.0°C</translation>
    </message>
    <message>
        <source>Feuchte 1 %</source>
        <translation>Humidity 1 %</translation>
    </message>
    <message>
        <source>Feuchte 0.01 %</source>
        <translation>Humidity 0.01 %</translation>
    </message>
    <message>
        <source>Nein;Ja</source>
        <translation>No;Yes</translation>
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
