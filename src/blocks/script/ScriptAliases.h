#pragma once

// The port labels a script gives itself with its sys_alias calls. A call
// names its port by the first argument ("E3" the third input, "A2" the second
// output) and gives the label as the second, as in
//
//   sys_alias("E1","Vorlauf")
//
// The reading is deliberately plain and mirrors how the controller's editor
// inserts the call: one call per line, nothing after a "--" counts, exactly
// two arguments, double quotes dropped and blanks kept. Lines that do not
// fit are skipped without a word.

#include <QString>

#include <vector>

namespace ScriptAliases {

struct PortAlias {
    bool output;   //!< false an input, true an output
    int port;      //!< 0-based index, below the count of its side
    QString label; //!< the second argument without its double quotes
};

// Every alias of the script for a block with that many inputs and outputs,
// in line order; a later one for the same port wins when they are applied
// in order. A first argument holding both "E" and "A" names an input and an
// output.
std::vector<PortAlias> find(const QString& script, int inputs, int outputs);

} // namespace ScriptAliases
