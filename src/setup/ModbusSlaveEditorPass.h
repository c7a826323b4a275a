#pragma once

// What the Modbus slave page's entry editor makes of a row when the row is
// shown in it and left: the values it shows for the row's column texts (the
// address clamped to its box, a data type outside its list choosing
// nothing, a code outside the list showing as the first, a count that is no
// entry keeping the count shown before) and the texts it stores back. The
// editor loads and stores through these, and a paste of thousands of rows
// gives each the texts the editor gave it, shown and left in turn, without
// a widget.

#include <QString>
#include <QStringList>

class ModbusSlaveEditorPass
{
public:
    // The editor's ranges and lists, as the form sets them up.
    struct Limits {
        int dataTypes = 0; //!< entries of the data type list
        int addressMin = 0, addressMax = 0;
        QStringList counts; //!< the entries of registers per variable
    };

    // What the entry editor holds.
    struct Row {
        int dataType = -1;   //!< list position, -1 none
        double factor = 0;   //!< as the column reads, before the editor rounds it
        QString factorText;  //!< the row's factor as a factor left alone is stored
        int address = 0;
        int functionIndex = 0; //!< position in the function code list
        QString count;       //!< the chosen count's text
        bool countShown = true; //!< the code is not 6, whose register count is fixed
    };

    // `texts` are a row's column texts, indexed by the page's columns.
    // `shownCount` is the count the editor showed before.
    static Row shown(const QString* texts, const Limits& limits, const QString& shownCount);
    // The texts the editor stores into a row. A factor it did not change
    // keeps every digit of the row it was loaded from.
    static void store(QString* texts, const Row& row, bool factorEdited);
    // A row shown in the editor and left again: its texts as the editor
    // stores them. `shownCount` is the count the editor shows, and afterwards
    // the one it shows then.
    static void pass(QString* texts, const Limits& limits, QString& shownCount);
};
