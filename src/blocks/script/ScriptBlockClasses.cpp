/*
 * Enters the script block's type id with its creating function in the table.
 */
#include "ScriptBlockClasses.h"

#include "BlockTypeRegistry.h"
#include "FB_Lua_Script.h"
#include "FB_Type_Id.h"

void registerScriptBlockClasses()
{
    BlockTypeRegistry::registerClasses({
        {FB_Type_Id::Lua_Script, createBlockOf<FB_Lua_Script>},
    });
}
