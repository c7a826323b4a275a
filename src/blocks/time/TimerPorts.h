#pragma once

// What the time, counter and CSV file blocks share: the trigger, time,
// output and remaining-time ports of the four timers, the time unit and the
// spin boxes of numbers and of times in seconds. The block classes pass their
// texts translated, so each translates them in its own context.

class FB_Base;
class FB_Studio_Properties;
class QComboBox;
class QDoubleSpinBox;
class QString;
class QStringList;

namespace TimerPorts {

enum { In_Trigger, In_Time };
enum { Out_Output, Out_Remaining };

// TR and ZT in, A1 and RZ out.
void declareTimer(FB_Base* block, const QString& trigger, const QString& time, const QString& output,
                  const QString& remaining);
// "Zeiteinheit", seconds ("1") for a new block; the unit of the block's time inputs.
void declareUnit(FB_Base* block, int parameter, const QString& label);
// The unit list "0.1 Sekunden", "Sekunden", "Minuten", "Stunden", its
// entries in order.
QComboBox* addUnitEditor(FB_Studio_Properties* panel, int parameter, const QStringList& entries);
// A time in seconds: the panel's range, the decimals given and " s".
QDoubleSpinBox* addSecondsEditor(FB_Studio_Properties* panel, int parameter, int decimals = 0);
// A number without unit: the panel's range and the decimals given.
QDoubleSpinBox* addNumberEditor(FB_Studio_Properties* panel, int parameter, int decimals = 0);
// Selects the entry whose index the text names; entry 0 for a text that
// names none (the text itself stays as it is stored).
void selectEntry(QComboBox* combo, const QString& text);

} // namespace TimerPorts
