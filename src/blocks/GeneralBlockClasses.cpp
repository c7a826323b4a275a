/*
 * Registers a creation function for each of three block classes under its type id, so that the
 * registry can map ids to classes.
 */
#include "GeneralBlockClasses.h"

#include "BlockTypeRegistry.h"
#include "FB_Comment.h"
#include "FB_Constant_Value.h"
#include "FB_Label.h"
#include "FB_Type_Id.h"

void registerGeneralBlockClasses()
{
    BlockTypeRegistry::registerClass(FB_Type_Id::Comment, createBlockOf<FB_Comment>);
    BlockTypeRegistry::registerClass(FB_Type_Id::Constant_Value, createBlockOf<FB_Constant_Value>);
    BlockTypeRegistry::registerClass(FB_Type_Id::Label, createBlockOf<FB_Label>);
}
