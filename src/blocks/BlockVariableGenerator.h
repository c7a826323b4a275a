#pragma once

// The one procedure by which a block creates the variables its ports need and
// binds the ports to them. Each generating class describes what it makes in a
// BlockVariableTable (its main group, when it applies the panel's editors and
// one row per variable) and its generateVariables override hands that table
// to BlockVariableGenerator::generate.
//
// The n-th block of a type (program pages in tab order, blocks in list order)
// owns middle group n of its class's main group, named after the block's
// comment; a row's variable lands at sub number `sub` there, or at its fixed
// address. An existing variable takes every field of the generated one but
// keeps its value; groups and variables the table does not name stay.

#include <vector>

class FB_Base;

// One variable of a generating class.
struct GeneratedVariable {
    enum class Side { None, Input, Output };

    // The variable's address: (fixedMain, fixedMiddle, sub) when fixedMain
    // is set, else sub in the block's own middle group.
    int sub = 0;
    int fixedMain = 0;
    int fixedMiddle = 0;
    const char* name = nullptr; //!< the German text, UTF-8
    bool translated = true;      //!< the name goes through the class's translation
    int dataType = 1;            //!< DB_Data_Type code
    Side side = Side::None;      //!< the port bound to the variable, if any
    int port = -1;
};

// What a generating class makes.
struct BlockVariableTable {
    // When the class writes the panel's editors into its parameters first.
    enum class Editors { None, First, AfterGroups };

    int mainGroup = 0;
    const char* mainGroupName = nullptr; //!< stored as written, never translated
    Editors editors = Editors::None;
    std::vector<GeneratedVariable> variables; //!< in generation order
    // A further middle group made before the variables (none when extraMain is 0).
    int extraMain = 0;
    int extraMiddle = 0;
    const char* extraName = nullptr;
};

class BlockVariableGenerator
{
public:
    // The whole generation for the block: when it would replace wires or
    // bindings to other variables, a question naming how many (Nein: nothing
    // changes); operating mode off, the editors applied where the table says
    // so, groups and variables written into the project's variable tree,
    // ports bound (partners left alone on a replaced wire unbound), all of it
    // one undo step; then FB_Base::generateVariables.
    static void generate(FB_Base* block, const BlockVariableTable& table);

    // A variable in the block's own middle group, bound to the port (or to
    // none); its name translated unless `translated` is false.
    static GeneratedVariable input(int sub, const char* name, int dataType, int port, bool translated = true);
    static GeneratedVariable output(int sub, const char* name, int dataType, int port, bool translated = true);
    static GeneratedVariable unbound(int sub, const char* name, int dataType, bool translated = true);
    // The same at a fixed address, shared by every block of the class; the
    // name translated.
    static GeneratedVariable inputAt(int main, int middle, int sub, const char* name, int dataType, int port);
    static GeneratedVariable outputAt(int main, int middle, int sub, const char* name, int dataType, int port);
};
