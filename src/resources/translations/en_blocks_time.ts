<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>FB_Clock_Puls</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Impuls 1</source>
        <translation>Pulse 1</translation>
    </message>
    <message>
        <source>Impuls 2 verzögert</source>
        <translation>Pulse 2 delayed</translation>
    </message>
    <message>
        <source>Impuls Zeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Point in time</translation>
    </message>
    <message>
        <source>Impulszeit</source>
        <translation>Pulse time</translation>
    </message>
</context>
<context>
    <name>FB_Counter_Average</name>
    <message>
        <source>TR</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>DS</source>
        <translation>DS</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>FB_Counter_CSV_File</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Number of inputs</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Rotationen</source>
        <translation>Rotations</translation>
    </message>
    <message>
        <source>Spaltenüberschriften</source>
        <translation>Column headers</translation>
    </message>
    <message>
        <source>Spalte Datum</source>
        <translation>Date column</translation>
    </message>
    <message>
        <source>Spalte Zeit</source>
        <translation>Time column</translation>
    </message>
    <message>
        <source>Formatierung</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Kommazeichen</source>
        <translation>Decimal sign</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Point in time</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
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
        <source>Wartezeit</source>
        <translation>Waiting time</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>TR</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>RT</source>
        <translation>RT</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>ER</source>
        <translation>ER</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Emailversand</source>
        <translation>Email sending</translation>
    </message>
</context>
<context>
    <name>FB_Counter_Impulses</name>
    <message>
        <source>TR</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>ZS</source>
        <translation>ZS</translation>
    </message>
    <message>
        <source>Zählerstand</source>
        <translation>Counter value</translation>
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
        <source>Änderung</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegram</translation>
    </message>
</context>
<context>
    <name>FB_Counter_Plus_Minus</name>
    <message>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>MI</source>
        <translation>MI</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>ZS</source>
        <translation>ZS</translation>
    </message>
    <message>
        <source>Zählerstand</source>
        <translation>Counter value</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>MA</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Init Wert nach Reset</source>
        <translation>Initial value after reset</translation>
    </message>
    <message>
        <source>Reset wenn kleiner Minimum</source>
        <translation>Reset when below minimum</translation>
    </message>
    <message>
        <source>Reset wenn größer Maximum</source>
        <translation>Reset when above maximum</translation>
    </message>
</context>
<context>
    <name>FB_Counter_Running_Time</name>
    <message>
        <source>TR</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>ZS</source>
        <translation>ZS</translation>
    </message>
    <message>
        <source>Zählerstand</source>
        <translation>Counter value</translation>
    </message>
</context>
<context>
    <name>FB_KNX_Time_Server</name>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Zyklisch aktualisieren</source>
        <translation>Update cyclically</translation>
    </message>
</context>
<context>
    <name>FB_KNX_Time_Systime</name>
    <message>
        <source>Zeit*</source>
        <translation>Time*</translation>
    </message>
    <message>
        <source>Datum*</source>
        <translation>Date*</translation>
    </message>
</context>
<context>
    <name>FB_Puls_Modulator</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Pulsweite [%]</source>
        <translation>Pulse width [%]</translation>
    </message>
    <message>
        <source>PWM Impuls</source>
        <translation>PWM pulse</translation>
    </message>
    <message>
        <source>Impulszeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>PWM Pulszeit</source>
        <translation>PWM period</translation>
    </message>
    <message>
        <source>Pulsweite Minimum [%]</source>
        <translation>Pulse width minimum [%]</translation>
    </message>
    <message>
        <source>Pulsweite Maximum [%]</source>
        <translation>Pulse width maximum [%]</translation>
    </message>
</context>
<context>
    <name>FB_Staircase_Timer</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Zeiteinheit</source>
        <translation>Time unit</translation>
    </message>
    <message>
        <source>Nachtriggern</source>
        <translation>Retrigger</translation>
    </message>
    <message>
        <source>Ein/aus wechseln</source>
        <translation>Toggle on/off</translation>
    </message>
    <message>
        <source>Bei Telegramm 0 ausschalten</source>
        <translation>Switch off on telegram 0</translation>
    </message>
    <message>
        <source>0.1 Sekunden</source>
        <translation>0.1 seconds</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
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
        <source>Änderung</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Bei KNX Telegramm</source>
        <translation>On KNX telegram</translation>
    </message>
    <message>
        <source>Bei KNX Telegramm 1=ein/0=aus</source>
        <translation>On KNX telegram 1=on/0=off</translation>
    </message>
</context>
<context>
    <name>FB_Telegram_Read_Cyklic</name>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Interval</translation>
    </message>
</context>
<context>
    <name>FB_Telegram_Watch</name>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Zeit Überwachung</source>
        <translation>Monitoring time</translation>
    </message>
    <message>
        <source>Automatischer Reset</source>
        <translation>Automatic reset</translation>
    </message>
    <message>
        <source>Fehler Anzahl ausgeben</source>
        <translation>Output error count</translation>
    </message>
</context>
<context>
    <name>FB_Telegram_Write_Cyklic</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Valiable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
</context>
<context>
    <name>FB_Time_Ticks</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation>On time</translation>
    </message>
    <message>
        <source>Pausenezeit</source>
        <translation>Pause time</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Zeiteinheit</source>
        <translation>Time unit</translation>
    </message>
    <message>
        <source>0.1 Sekunden</source>
        <translation>0.1 seconds</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
</context>
<context>
    <name>FB_Timer_Filter_Digital</name>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>FB_Timer_Puls</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Zeiteinheit</source>
        <translation>Time unit</translation>
    </message>
    <message>
        <source>Nachtriggern</source>
        <translation>Retrigger</translation>
    </message>
    <message>
        <source>0.1 Sekunden</source>
        <translation>0.1 seconds</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
</context>
<context>
    <name>FB_Timer_TOFF</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Zeiteinheit</source>
        <translation>Time unit</translation>
    </message>
    <message>
        <source>0.1 Sekunden</source>
        <translation>0.1 seconds</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
</context>
<context>
    <name>FB_Timer_TON</name>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Zeiteinheit</source>
        <translation>Time unit</translation>
    </message>
    <message>
        <source>0.1 Sekunden</source>
        <translation>0.1 seconds</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
</context>
</TS>
