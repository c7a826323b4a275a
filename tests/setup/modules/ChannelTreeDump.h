#pragma once

// Generation rows and a text dump of a variable tree, shared by the channel
// variable tests.

#include "ChannelVariableGenerator.h"
#include "DB_Address_Database.h"
#include "Korra_Module_Type.h"

#include <QString>

inline ChannelVariableGenerator::Row moduleRow(int type, const QString& parameters, int position = 1,
                                               int interfacePosition = 0, int interfaceType = korra_type::KMI52)
{
    ChannelVariableGenerator::Row row;
    row.type = type;
    row.interfaceType = interfaceType;
    row.interfacePosition = interfacePosition;
    row.position = position;
    row.parameters = parameters;
    return row;
}

// Groups with their names, then one line per variable: address, comment
// (a tab follows, so trailing blanks show), data type, decimals, signed flag;
// tree order.
inline QString dumpTree(const DB_Address_Database& tree)
{
    QString out;
    for (const DB_Address_Main_Group& mainGroup : tree.mainGroups()) {
        out += QStringLiteral("%1 %2\n").arg(mainGroup.main()).arg(QString::fromStdString(mainGroup.name()));
        for (const DB_Address_Middle_Group& middleGroup : mainGroup.middleGroups()) {
            out += QStringLiteral("  %1/%2 %3\n")
                       .arg(middleGroup.main())
                       .arg(middleGroup.middle())
                       .arg(QString::fromStdString(middleGroup.name()));
            for (const DB_Address_Sub_Group& variable : middleGroup.variables())
                out += QStringLiteral("    %1\t%2\t%3\t%4\t%5\n")
                           .arg(QString::fromStdString(variable.address().toString('/')))
                           .arg(QString::fromStdString(variable.comment()))
                           .arg(variable.dataType())
                           .arg(variable.displayFormat())
                           .arg(variable.signedFlag());
        }
    }
    return out;
}
