#pragma once

// Stand-in of the script block's editor window until the editor itself is
// built: the block already keeps a pointer to its editor and passes the
// controller's messages on to it, but nothing creates one yet, so the
// pointer stays null and the block opens no window.
//
// No test reads this stand-in; the change that builds the editor replaces
// the class with the real window.

#include <QDialog>

class FB_Lua_Script;
class Network_Message;

class FB_Lua_Script_Editor : public QDialog
{
    Q_OBJECT
public:
    // A child of the block, destroyed with it.
    explicit FB_Lua_Script_Editor(FB_Lua_Script* block);

    // Console lines, watched variables and trace lines for this block.
    void onRuntimeMessage(Network_Message* message, const char* payload);

public slots:
    // Loads the script from the block.
    void onReadScript();
};
