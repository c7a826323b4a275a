#pragma once

// What the logic and assignment blocks share beyond the counted ports of the
// calculation blocks: the editors of and and or (and, with more inputs, of
// exclusive or), the numbered outputs of the 1-N assignments and the
// input/output pairs of the inversion and the 1-1 assignments. Texts come
// translated from the block class, so each class keeps its own context.

#include <functional>

class FB_Base;
class FB_Studio_Properties;
class QString;

namespace LogicPorts {

// And, or and exclusive or: the input count, then the two output values.
enum { Param_Count, Param_First_Value, Param_Second_Value };

// Gates have at least two inputs; assignments and inversion one.
constexpr int FewestGateInputs = 2;
constexpr int FewestAssigned = 1;
// And, or, the selectors and the 1-1 pairs name ports E1 to E9 (A1 to A9),
// the 1-N assignments A1 to A10, then by the bare number.
constexpr int NamedGatePorts = 9;
constexpr int NamedAssignedOutputs = 10;

// The parameters of a gate: the count ("2") and the two output values
// ("0", "1"), with their labels in the block's order.
void declareGateParameters(FB_Base* block, const QString& countLabel, const QString& firstValueLabel,
                           const QString& secondValueLabel);

// The count (whole numbers 2 to mostInputs) and the two output values.
void addGateEditors(FB_Studio_Properties* panel, int mostInputs);

// Re-creates a gate's inputs from its count (raised to 2 and stored back
// when below): E1, E2, ..., from input `bareFrom` (0-based) on the bare
// number. Returns the invertible mark of every input.
int nameGateInputs(FB_Base* block, const QString& labelFormat, int bareFrom);

// The pair count of the inversion and the 1-1 assignment: whole numbers 1 to 128.
void addPairCountEditor(FB_Studio_Properties* panel, int parameter);

// Outputs A1 to A10, then 11, 12, ..., labelled labelFormat with 1, 2, ...
void numberAssignedOutputs(FB_Base* block, int count, const QString& labelFormat);

// `count` pairs of input k and output k, the rest of both sides removed;
// labelled inputLabel and outputLabel with k + 1.
void namePairs(FB_Base* block, int count, const std::function<QString(int)>& inputName,
               const std::function<QString(int)>& outputName, const QString& inputLabel,
               const QString& outputLabel);

// Pairs E1/A1 to E9/A9, then by the bare number.
void numberPairs(FB_Base* block, int count, const QString& inputLabel, const QString& outputLabel);

} // namespace LogicPorts
