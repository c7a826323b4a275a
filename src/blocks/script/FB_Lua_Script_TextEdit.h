#pragma once

// The script text of the script editor. A variable dragged out of the
// variable window drops its group address text ("main/middle/sub") at the
// drop point, as any text drop does.

#include <QTextEdit>

class FB_Lua_Script_TextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit FB_Lua_Script_TextEdit(QWidget* parent = nullptr);
};
