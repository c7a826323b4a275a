#pragma once

// What a new block of each registered class shows: ports, invertible marks,
// parameters and the editor rows of the block properties panel, written down
// once from the block tables. One generic test compares every row with a
// block made by the page; the families of blocks add their rows here.

#include "BlockTypeRegistry.h"

#include <string>
#include <vector>

class DB_FB_Control;
class FB_Base;
class FB_Page;

struct ExpectedPort {
    std::string shortName; //!< never translated
    std::string label;     //!< German source text
    std::string english = ""; //!< shown in English where the label is no one translated text; "" = translated
};

struct ExpectedParameter {
    std::string label;        //!< German source text; also the row's tool tip
    std::string defaultValue; //!< value text of a new block
    std::string toolTip = ""; //!< German source text; "" = the label
};

enum class EditorKind { SpinBox, CheckBox, ComboBox, LineEdit };

struct ExpectedEditor {
    EditorKind kind;
    int parameter;                    //!< index of the parameter it edits
    int decimals = 0;                 //!< spin box only
    double minimum = 0;               //!< spin box only
    double maximum = 0;               //!< spin box only
    std::string suffix;               //!< spin box only
    std::vector<std::string> entries; //!< combo box only, in order
    bool fixedEntries = false;        //!< combo box only: the entries are never translated
    bool entriesAsOneText = false;    //!< combo box only: translated as one text, then split at ";"
};

struct ExpectedBlockClass {
    int typeId;
    std::string className;   //!< also the translation context of its texts
    std::string caption;     //!< German, context "FB_Base"
    std::string helpFile;    //!< under "program/"
    std::vector<ExpectedPort> inputs;
    std::vector<ExpectedPort> outputs;
    int invertibleInputs;    //!< bit k: input k may be inverted
    int invertibleOutputs;   //!< bit k: output k may be inverted
    std::vector<ExpectedParameter> parameters;
    std::vector<ExpectedEditor> editors; //!< in row order
    BlockCreateFunction create = nullptr; //!< only a class without type id (typeId 0): its constructor
};

// Every family's rows, in one table.
const std::vector<ExpectedBlockClass>& expectedBlockClasses();

// Editor rows as the families' tables write them down.
constexpr int PanelDecimals = 2; //!< the panel's spin box unless the block sets it otherwise
constexpr double PanelMinimum = -4294967295.0;
constexpr double PanelMaximum = 4294967295.0;
ExpectedEditor spinBox(int parameter, int decimals = PanelDecimals, double minimum = PanelMinimum,
                       double maximum = PanelMaximum);
// Entries translated in the block's context.
ExpectedEditor comboBox(int parameter, std::vector<std::string> entries);
// Entries of a fixed list, the same in every language.
ExpectedEditor fixedList(int parameter, std::vector<std::string> entries);
ExpectedEditor checkBox(int parameter);
ExpectedEditor lineEdit(int parameter);
// Entries of one text translated as a whole, the German one split at ";".
ExpectedEditor listComboBox(int parameter, std::vector<std::string> entries);
// A port label the same in every language.
ExpectedPort fixedPort(const std::string& shortName, const std::string& label);

// A default taken from the new block's id: the id without "{", "}" and "-", then ".csv".
constexpr const char* IdFileName = "<block id>.csv";

// The rows of the time, counter and CSV file blocks.
void appendTimeBlockClasses(std::vector<ExpectedBlockClass>& rows);
// The rows of the logic, assignment and KNX telegram blocks.
void appendLogicBlockClasses(std::vector<ExpectedBlockClass>& rows);
// The rows of the control and HVAC, function and command, and network blocks.
void appendControlBlockClasses(std::vector<ExpectedBlockClass>& rows);
// The row of the script block.
void appendScriptBlockClasses(std::vector<ExpectedBlockClass>& rows);
