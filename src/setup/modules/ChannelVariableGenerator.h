#pragma once

// Makes the variables of one interface or module of the module-system setup
// in the project's variable tree: main group 2000 + the interface's place,
// one middle group per module (0 for the interface's own variables), one
// variable per channel of the type's layout (ChannelLayout). A variable that
// exists already keeps everything the user gave it but its data type and
// decimals, which follow the module's settings (and, for a Modbus register,
// its signed flag, which follows the register entry).

#include <QString>

#include <string>

class DB_Address_Database;
class DB_Address_Sub_Group;

class ChannelVariableGenerator
{
public:
    // One row of the setup tree as generation reads it.
    struct Row {
        int type = 0;              //!< type id of the row
        int interfaceType = 0;     //!< type id of its interface; the row's own for an interface row
        int interfacePosition = 0; //!< 0-based place of the interface in the tree
        int position = 0;          //!< module: 1-based place under its interface; unused for an interface
        bool isInterface = false;  //!< the row is the interface itself
        QString parameters;        //!< ";"-separated parameter fields of the row
    };

    static constexpr int FirstMainGroup = 2000;

    explicit ChannelVariableGenerator(DB_Address_Database& tree);

    // Creates the groups of the row and merges its channel variables into
    // them; with `deleteFirst` the row's middle group goes first, with every
    // variable in it. An interface without channels of its own only names its
    // main group.
    void generate(const Row& row, bool deleteFirst);

    // Stores `record`: an existing variable at its address takes only the
    // data type and decimals, a missing one is added as it is. The stored
    // variable; it lives until the tree changes.
    DB_Address_Sub_Group* merge(DB_Address_Sub_Group record);

    // `format` with %1 replaced by `number` and %2 by `suffix`.
    static std::string comment(const char* format, int number, const char* suffix);

private:
    void makeChannels(int type, int main, int middle, const QString& parameters, bool emptyGroup);

    DB_Address_Database& m_tree;
};
