#include "FB_Lua_Script_Editor.h"

#include "FB_Lua_Script.h"

FB_Lua_Script_Editor::FB_Lua_Script_Editor(FB_Lua_Script* block)
    : QDialog(block)
{
}

void FB_Lua_Script_Editor::onRuntimeMessage(Network_Message*, const char*)
{
}

void FB_Lua_Script_Editor::onReadScript()
{
}
