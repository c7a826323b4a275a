/*
 * A plain QTextEdit under its own type; only the parent is passed on.
 */
#include "FB_Lua_Script_TextEdit.h"

FB_Lua_Script_TextEdit::FB_Lua_Script_TextEdit(QWidget* parent)
    : QTextEdit(parent)
{
}
