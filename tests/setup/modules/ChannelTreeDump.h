#pragma once

// Generation rows and a text dump of a variable tree, shared by the channel
// variable tests.

#include "ChannelVariableGenerator.h"
#include "DB_Address_Database.h"
#include "DB_Project_File.h"
#include "Korra_Module_Type.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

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

// Generates `rows` into a new project file in a temporary folder, saves and
// reopens it, and expects every variable to read back byte for byte. The
// tree as read back.
inline DB_Address_Database generatedAndReadBack(const std::vector<ChannelVariableGenerator::Row>& rows)
{
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("anlage.zpro")).toStdString();

    DB_Project_File project;
    EXPECT_TRUE(project.open(path.c_str()));
    ChannelVariableGenerator generator(project.addressDatabase());
    for (const ChannelVariableGenerator::Row& row : rows)
        generator.generate(row, false);
    DB_Address_Database generated = project.addressDatabase();
    EXPECT_TRUE(project.save(false));
    EXPECT_TRUE(project.close());

    DB_Project_File reopened;
    EXPECT_TRUE(reopened.open(path.c_str()));
    const DB_Address_Database loaded = reopened.addressDatabase();
    reopened.close();
    EXPECT_EQ(dumpTree(loaded), dumpTree(generated));
    EXPECT_EQ(loaded.countSubGroups(), generated.countSubGroups());
    for (const DB_Address_Main_Group& mainGroup : generated.mainGroups())
        for (const DB_Address_Middle_Group& middleGroup : mainGroup.middleGroups())
            for (DB_Address_Sub_Group variable : middleGroup.variables()) {
                const DB_Address& a = variable.address();
                const DB_Address_Sub_Group* found = loaded.findSubGroup(a.main, a.middle, a.sub);
                EXPECT_NE(found, nullptr) << a.toString('/');
                if (!found)
                    continue;
                DB_Address_Sub_Group copy = *found;
                EXPECT_EQ(copy.serialize(), variable.serialize()) << a.toString('/');
            }
    return loaded;
}
