#pragma once

// What the comparator blocks share: two values compared into one result, and
// the hysteresis of the four ordered comparisons. The block classes pass their
// texts translated, so each translates them in its own context.

class FB_Base;
class FB_Studio_Properties;
class QString;
class QStringList;

namespace ComparatorPorts {

enum { In_Value1, In_Value2 };
enum { Out_Result };
enum { Param_Hysteresis, Param_Type };

// W1 and W2 compared into A1.
void declareValues(FB_Base* block, const QString& value1, const QString& value2, const QString& result);
// "Hysterese" (default "0.0") and its type (default "0", the first entry).
void declareHysteresis(FB_Base* block, const QString& hysteresisLabel, const QString& typeLabel);
// The hysteresis spin box left at the panel's range and decimals, and the
// type combo box with the entries in order.
void addHysteresisEditors(FB_Studio_Properties* panel, const QStringList& typeEntries);

} // namespace ComparatorPorts
