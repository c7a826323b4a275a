#pragma once

// What the blocks whose ports follow a count or type parameter share: reading
// the count, keeping it within its limits, naming the run of ports and the
// count editor of addition, minimum and maximum.

#include <climits>
#include <functional>

class FB_Base;
class FB_Studio_Properties;
class QString;

namespace CountedPorts {

enum class Side { Inputs, Outputs };

// Addition, average, minimum and maximum have at least two inputs.
constexpr int FewestInputs = 2;
// The average stops at the largest count any input rule offers.
constexpr int MostAverageInputs = 128;
// Addition and average name inputs E1 to E9, then by the bare number.
constexpr int NamedInputs = 9;
// Minimum and maximum name every input "E" and its number.
constexpr int NeverBare = INT_MAX;

// A count as the C library's atoi reads it: leading blanks, an optional sign
// and the leading digits ("2.7" reads 2); a text without leading digits reads
// 0. Where atoi is undefined, beyond the int range, the count stops at the
// end of the range.
int readCount(const QString& text);

// The count in that parameter of the block. Below the minimum, or above a
// positive maximum, the limit it met is stored back as its text, so the
// definition the controller gets matches the ports.
int boundedCount(FB_Base* block, int parameter, int minimum, int maximum = 0);

// The number of variable ports the multiplexer and demultiplexer types give:
// 8, 2 and 4 for the types 0, 1 and 2, none for any other type.
int portsOfType(const QString& typeText);

// Removes the ports of that side from firstPort + `count` on, then names
// ports firstPort to firstPort + count - 1: the k-th of them gets
// shortName(k) and labelFormat with k + labelOffset. No more ports than the
// block base takes (FB_Base::MaxPortsPerSide).
void namePortRun(FB_Base* block, Side side, int count, const std::function<QString(int)>& shortName,
                 const QString& labelFormat, int labelOffset, int firstPort = 0);
// The same from port 0 with the label of port k from label(k).
void namePortRun(FB_Base* block, Side side, int count, const std::function<QString(int)>& shortName,
                 const std::function<QString(int)>& label);

// The short name of port k in a numbered run: the prefix and k + 1, from
// port `bareFrom` on (0-based) the bare number.
QString numberedShortName(const QString& prefix, int k, int bareFrom);

// Short names prefix + (k + 1), from port `bareFrom` on (0-based) the bare number.
std::function<QString(int)> numberedNames(const QString& prefix, int bareFrom);

// The invertible mark of the first `ports` ports; a mark holds no more than
// 32 ports.
int firstPortsMask(int ports);

// Inputs E1, E2, ... labelled labelFormat with 1, 2, ...; from input
// `bareFrom` on (0-based) the short name is the bare number.
void numberInputs(FB_Base* block, int count, const QString& labelFormat, int bareFrom);

// The input count of addition, minimum and maximum: whole numbers 2 to 32.
void addInputCountEditor(FB_Studio_Properties* panel, int parameter);

// A count editor for whole numbers from fewest to most.
void addCountEditor(FB_Studio_Properties* panel, int parameter, int fewest, int most);

} // namespace CountedPorts
