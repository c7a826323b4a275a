<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>FB_AND</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Wert Ausgang aus</source>
        <translation>Output off value</translation>
    </message>
    <message>
        <source>Wert Ausgang ein</source>
        <translation>Output on value</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
</context>
<context>
    <name>FB_Assign_To_1_1_Digital</name>
    <message>
        <source>Anzahl Ein-Ausgänge</source>
        <translation>Number of inputs/outputs</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
</context>
<context>
    <name>FB_Assign_To_1_1_KNX</name>
    <message>
        <source>Anzahl Ein-Ausgänge</source>
        <translation>Number of inputs/outputs</translation>
    </message>
    <message>
        <source>Nur KNX Write</source>
        <translation>KNX write only</translation>
    </message>
    <message>
        <source>Ausgänge immer akt.</source>
        <translation>Always update outputs</translation>
    </message>
    <message>
        <source>Ausgänge auch ohne Änderung am Eingang aktualisieren</source>
        <translation>Update the outputs even when the input has not changed</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
</context>
<context>
    <name>FB_Assign_To_1_N_Digital</name>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
</context>
<context>
    <name>FB_Assign_To_1_N_Digital_Value</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>0-&gt;1 Steigende Flanke;1-&gt;0 Fallende Flanke;Änderung</source>
        <translation>0-&gt;1 Rising edge;1-&gt;0 Falling edge;Change</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
</context>
<context>
    <name>FB_Assign_To_1_N_KNX</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Nur KNX Write</source>
        <translation>KNX write only</translation>
    </message>
    <message>
        <source>Ausgänge immer akt.</source>
        <translation>Always update outputs</translation>
    </message>
    <message>
        <source>Ausgänge auch ohne Änderung am Eingang aktualisieren</source>
        <translation>Update the outputs even when the input has not changed</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
</context>
<context>
    <name>FB_Assign_To_1_N_KNX_Value</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Flankenwechsel</source>
        <translation>Any edge</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>Freigabe*</source>
        <translation>Enable*</translation>
    </message>
    <message>
        <source>Wert*</source>
        <translation>Value*</translation>
    </message>
</context>
<context>
    <name>FB_INV</name>
    <message>
        <source>Anzahl Ein-Ausgänge</source>
        <translation>Number of inputs/outputs</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
</context>
<context>
    <name>FB_Init_Variable</name>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Verzögerung in s</source>
        <translation>Delay in s</translation>
    </message>
</context>
<context>
    <name>FB_Input_Switch</name>
    <message>
        <source>Auswahl Eingang</source>
        <translation>Input selection</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
</context>
<context>
    <name>FB_Manual_Automatic</name>
    <message>
        <source>Betriebsart*</source>
        <translation>Operating mode*</translation>
    </message>
    <message>
        <source>0 Auto</source>
        <translation>0 Auto</translation>
    </message>
    <message>
        <source>1 Handb. ein</source>
        <translation>1 Manual on</translation>
    </message>
    <message>
        <source>2 Handb. aus</source>
        <translation>2 Manual off</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>FB_OR</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Wert Ausgang aus</source>
        <translation>Output off value</translation>
    </message>
    <message>
        <source>Wert Ausgang ein</source>
        <translation>Output on value</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
</context>
<context>
    <name>FB_Output_Switch</name>
    <message>
        <source>Auswahl Ausgang</source>
        <translation>Output selection</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
</context>
<context>
    <name>FB_Room_Section</name>
    <message>
        <source>Anzahl Trennwandschalter</source>
        <translation>Number of partition switches</translation>
    </message>
    <message>
        <source>Filter in s</source>
        <translation>Filter in s</translation>
    </message>
    <message>
        <source>Trennwandschalter</source>
        <translation>Partition switch</translation>
    </message>
    <message>
        <source>(1=Zu)</source>
        <translation>(1=closed)</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
</context>
<context>
    <name>FB_SetReset</name>
    <message>
        <source>Setzen</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Rücksetzten</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Setzen/Rücksetzten</source>
        <translation>Set/reset</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zustand speichern</source>
        <translation>Keep state</translation>
    </message>
    <message>
        <source>Letzte Änderung hat Vorrang;Setzen hat Vorrang;Rücksetzen hat Vorrang</source>
        <translation>Last change has priority;Set has priority;Reset has priority</translation>
    </message>
</context>
<context>
    <name>FB_Telegram_Gate</name>
    <message>
        <source>Bei FG ein Ausgang setzen</source>
        <translation>Set output on enable</translation>
    </message>
</context>
<context>
    <name>FB_Telegram_Input</name>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Impulszeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>Nur KNX Write</source>
        <translation>KNX write only</translation>
    </message>
    <message>
        <source>Ausgang ein/aus verwenden</source>
        <translation>Use output on/off</translation>
    </message>
    <message>
        <source>Nur Ausgang ein senden</source>
        <translation>Send output on only</translation>
    </message>
    <message>
        <source>Wert Ausgang ein</source>
        <translation>Output on value</translation>
    </message>
    <message>
        <source>Wert Ausgang aus</source>
        <translation>Output off value</translation>
    </message>
</context>
<context>
    <name>FB_Telegram_Output</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Ausgang ein/aus verwenden</source>
        <translation>Use output on/off</translation>
    </message>
    <message>
        <source>Nur Wert ein</source>
        <translation>On value only</translation>
    </message>
    <message>
        <source>Wert Ausgang ein</source>
        <translation>Output on value</translation>
    </message>
    <message>
        <source>Wert Ausgang aus</source>
        <translation>Output off value</translation>
    </message>
</context>
<context>
    <name>FB_XOR</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Wert Ausgang ein</source>
        <translation>Output on value</translation>
    </message>
    <message>
        <source>Wert Ausgang aus</source>
        <translation>Output off value</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
</context>
</TS>
