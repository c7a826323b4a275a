#pragma once

// The icons of the variable tree's rows. A rebuild gives thousands of rows
// one of five icons; each is loaded once and shared, so a row holds a
// reference instead of a picture of its own.

class QIcon;
class QTreeWidgetItem;

class VariableRowIcons
{
public:
    enum Kind { None, Persistent, Settings, MainGroup, MiddleGroup, SubGroup };

    // Main group 1068 holds the variables the controller keeps over a restart.
    static constexpr int PersistentMain = 1068;

    static Kind forMainGroup(int main);
    static Kind forMiddleGroup(int main, int middle);
    static Kind forAddress(int main, int middle, int sub);

    // The shared icon; a null icon for None.
    static const QIcon& icon(Kind kind);
    // Gives column 0 of the row that icon; None takes an icon away.
    static void apply(QTreeWidgetItem* row, Kind kind);
};
