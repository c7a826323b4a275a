#pragma once
// Placeholder of the variable window until the address database editor is built.

#include "DB_Address_Network_Telegram.h"

#include <QWidget>

class QTreeWidget;

class Address_Main_Window : public QWidget
{
    Q_OBJECT
public:
    explicit Address_Main_Window(QWidget* parent = nullptr);

    // keep false: rebuild the tree from the project; keep true: nothing.
    void fillTree(bool keep);
    // Setting the flag also marks the current main window's project modified.
    void setModified(bool modified);
    bool isModified();
    void updateValue(DB_Address_Network_Telegram telegram);
    // The edit actions are consumed (true) only while the tree has the focus;
    // delete is also consumed while the operating mode is on. Each call is recorded.
    bool onEdit_Delete();
    bool onEdit_Copy();
    bool onEdit_Cut();
    bool onEdit_Paste();
    void onSearchCurrent();
    bool onContextHelp();
    void onODBCImport();

    // The variable tree; a row whose text is "main/middle/sub" stands for a variable.
    QTreeWidget* tree() const { return m_tree; }

private:
    bool m_modified = false;      //!< variable tree changed since it was last sent
    QTreeWidget* m_tree = nullptr; //!< child
};
