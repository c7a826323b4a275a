#pragma once

// The two three-point controllers share their parameters and editors: the
// control period and the watched temperature range. The classes pass their
// labels translated, so each translates them in its own context.

class FB_Base;
class FB_Studio_Properties;
class QString;

namespace ThreePointParameters {

enum { Param_Period, Param_Watch_Minimum, Param_Watch_Maximum };

// "Regelzeit", "Temperaturüberwachung Minimum" and "... Maximum", each "0".
void declare(FB_Base* block, const QString& period, const QString& watchMinimum, const QString& watchMaximum);
// Seconds without decimals, then the two temperatures with one decimal.
void addEditors(FB_Studio_Properties* panel);

} // namespace ThreePointParameters
