/*
 * Fills the block type table for the timer, KNX time and counter blocks. Each entry pairs a type
 * id with createBlockOf instantiated for one class, so the table learns how to make a block and
 * none is constructed here. The instantiations are why the class headers are included.
 */
#include "TimeBlockClasses.h"

#include "BlockTypeRegistry.h"
#include "FB_Clock_Puls.h"
#include "FB_Counter_Average.h"
#include "FB_Counter_CSV_File.h"
#include "FB_Counter_Impulses.h"
#include "FB_Counter_Plus_Minus.h"
#include "FB_Counter_Running_Time.h"
#include "FB_KNX_Time_Server.h"
#include "FB_KNX_Time_Systime.h"
#include "FB_Puls_Modulator.h"
#include "FB_Staircase_Timer.h"
#include "FB_Telegram_Watch.h"
#include "FB_Time_Ticks.h"
#include "FB_Timer_Filter_Digital.h"
#include "FB_Timer_Puls.h"
#include "FB_Timer_TOFF.h"
#include "FB_Timer_TON.h"
#include "FB_Type_Id.h"

void registerTimeBlockClasses()
{
    namespace Id = FB_Type_Id;
    // The pairs go over in one call. Their order carries no meaning, but the pairing does: an id
    // beside the wrong class still compiles, and the table would then hold another block's creator
    // under that id.
    BlockTypeRegistry::registerClasses({
        {Id::Timer_TON, createBlockOf<FB_Timer_TON>},
        {Id::Timer_TOFF, createBlockOf<FB_Timer_TOFF>},
        {Id::Staircase_Timer, createBlockOf<FB_Staircase_Timer>},
        {Id::Timer_Puls, createBlockOf<FB_Timer_Puls>},
        {Id::Time_Ticks, createBlockOf<FB_Time_Ticks>},
        {Id::Timer_Filter_Digital, createBlockOf<FB_Timer_Filter_Digital>},
        {Id::Clock_Puls, createBlockOf<FB_Clock_Puls>},
        {Id::Puls_Modulator, createBlockOf<FB_Puls_Modulator>},
        {Id::Telegram_Watch, createBlockOf<FB_Telegram_Watch>},
        {Id::KNX_Time_Server, createBlockOf<FB_KNX_Time_Server>},
        {Id::KNX_Time_Systime, createBlockOf<FB_KNX_Time_Systime>},
        {Id::Counter_Impulses, createBlockOf<FB_Counter_Impulses>},
        {Id::Counter_Running_Time, createBlockOf<FB_Counter_Running_Time>},
        {Id::Counter_Average, createBlockOf<FB_Counter_Average>},
        {Id::Counter_Plus_Minus, createBlockOf<FB_Counter_Plus_Minus>},
        {Id::Counter_CSV_File, createBlockOf<FB_Counter_CSV_File>},
    });
}
