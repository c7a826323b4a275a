/*
 * Connects type ids with block classes, so that a page can build a block knowing only its id. Each
 * row pairs an id with the createBlockOf instance for one class; registering builds no block
 * itself. The classes must be complete where the template is used, which is why every block header
 * is included.
 */
#include "LogicBlockClasses.h"

#include "BlockTypeRegistry.h"
#include "FB_AND.h"
#include "FB_Assign_To_1_1_Digital.h"
#include "FB_Assign_To_1_N_Digital.h"
#include "FB_Assign_To_1_N_Digital_Value.h"
#include "FB_INV.h"
#include "FB_Init_Variable.h"
#include "FB_Input_Switch.h"
#include "FB_Manual_Automatic.h"
#include "FB_OR.h"
#include "FB_Output_Switch.h"
#include "FB_Room_Section.h"
#include "FB_SetReset.h"
#include "FB_Telegram_Gate.h"
#include "FB_Telegram_Input.h"
#include "FB_Telegram_Output.h"
#include "FB_Type_Id.h"
#include "FB_XOR.h"

// FB_Assign_To_1_N_KNX_Value, FB_Assign_To_1_N_KNX and FB_Assign_To_1_1_KNX
// have no type id: they are never registered, so no page builds one.
void registerLogicBlockClasses()
{
    namespace Id = FB_Type_Id;
    // A new block class needs its include above and a row here. The pairing is by hand: a row with
    // the id of one block and the class of another would compile and build the wrong block.
    BlockTypeRegistry::registerClasses({
        {Id::INV, createBlockOf<FB_INV>},
        {Id::AND, createBlockOf<FB_AND>},
        {Id::OR, createBlockOf<FB_OR>},
        {Id::XOR, createBlockOf<FB_XOR>},
        {Id::SetReset, createBlockOf<FB_SetReset>},
        {Id::Assign_To_1_1_Digital, createBlockOf<FB_Assign_To_1_1_Digital>},
        {Id::Assign_To_1_N_Digital, createBlockOf<FB_Assign_To_1_N_Digital>},
        {Id::Assign_To_1_N_Digital_Value, createBlockOf<FB_Assign_To_1_N_Digital_Value>},
        {Id::Input_Switch, createBlockOf<FB_Input_Switch>},
        {Id::Output_Switch, createBlockOf<FB_Output_Switch>},
        {Id::Manual_Automatic, createBlockOf<FB_Manual_Automatic>},
        {Id::Telegram_Input, createBlockOf<FB_Telegram_Input>},
        {Id::Telegram_Output, createBlockOf<FB_Telegram_Output>},
        {Id::Telegram_Gate, createBlockOf<FB_Telegram_Gate>},
        {Id::Room_Section, createBlockOf<FB_Room_Section>},
        {Id::Init_Variable, createBlockOf<FB_Init_Variable>},
    });
}
