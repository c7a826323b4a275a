#pragma once

// What the variable tree's rows show, shared by the three kinds of rows and
// by everyone else who shows a variable the same way (the properties dialog,
// the diagnostics' own trees).

#include <QString>

#include <string>

class DB_Address_Sub_Group;
class QTreeWidget;
class QTreeWidgetItem;

class VariableRowText
{
public:
    // The program setting that makes column 0 of middle-group and variable
    // rows show the whole address; off without settings.
    static bool fullAddressDisplay();

    // The value as column 1 shows it, by the data type.
    static QString valueText(const DB_Address_Sub_Group& variable);
    // A number value of a variable of that data type as column 1 shows it:
    // one bit as 0 or 1, floats with the decimals, other numbers whole.
    static QString numberText(int dataType, double value, int decimals);
    // "Konstante", "DPT 1" ... "FLOAT 8", "????" for an unknown code.
    static QString typeName(int code);
    // The long name that lists of data types offer ("DPT 1: Bit schalten
    // (Bit)" ... "Gleitkomma (8 Byte, nur intern)"), in the program's
    // language; "????" for an unknown code.
    static QString typeLongName(int code);
    // "1/2/3"
    static QString address(int main, int middle, int sub);
    // Every connected address followed by ";": "1/2/3;1/2/4;".
    static QString connectedAddresses(const DB_Address_Sub_Group& variable);

    // Whether a row's column-2 text would change the stored name or comment.
    // Stored text that is no valid UTF-8 (older projects, records from the
    // controller) reads the same after decoding and so is never rewritten
    // with the decoded form; a text too long to edit, shown by its head, is
    // never rewritten with that head.
    static bool differs(const QString& shown, const std::string& stored);

    // The sort column of the row's tree, 0 without a tree.
    static int sortColumn(const QTreeWidget* tree);
    // Column texts compared by their character codes, case-sensitive.
    static bool textLess(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column);
    // A number column as it reads: negative numbers read as no number, 0.
    static unsigned unsignedNumber(int number) { return number < 0 ? 0u : static_cast<unsigned>(number); }
};
