/*
 * Ties block type ids to the functions that create the matching block objects. The single function
 * hands one list of pairs to BlockTypeRegistry, which holds the shared table. Registration is an
 * explicit call rather than a side effect of linking, so these types are not in the table until
 * the function has run.
 */
#include "ControlBlockClasses.h"

#include "BlockTypeRegistry.h"
#include "FB_Alarm_System_Manager.h"
#include "FB_Blinder_Jalousie.h"
#include "FB_Blinder_Rollo.h"
#include "FB_Button_Interface.h"
#include "FB_Clock.h"
#include "FB_Dew_Point.h"
#include "FB_Heat_Cruve.h"
#include "FB_Mixer_Basic.h"
#include "FB_Networking_Input.h"
#include "FB_Networking_Output.h"
#include "FB_OpenWeatherMap.h"
#include "FB_PID_Regulator.h"
#include "FB_Room_Controller.h"
#include "FB_Scene_Basic.h"
#include "FB_Sendmail.h"
#include "FB_Three_Point_Controller1.h"
#include "FB_Three_Point_Controller2.h"
#include "FB_Two_Point_Controller1.h"
#include "FB_Two_Point_Controller2.h"
#include "FB_Type_Id.h"

// FB_Sysem_Call has no row: it would have the controller run a command.
void registerControlBlockClasses()
{
    namespace Id = FB_Type_Id;
    // Each row pairs an id with a createBlockOf instance for one class, which is why every class
    // header is included above. The factories are interchangeable as table entries, so a row that
    // pairs an id with the wrong class would still compile. A new block needs both its include and
    // its row here.
    BlockTypeRegistry::registerClasses({
        {Id::Heat_Cruve, createBlockOf<FB_Heat_Cruve>},
        {Id::Mixer_Basic, createBlockOf<FB_Mixer_Basic>},
        {Id::Room_Controller, createBlockOf<FB_Room_Controller>},
        {Id::Two_Point_Controller1, createBlockOf<FB_Two_Point_Controller1>},
        {Id::Two_Point_Controller2, createBlockOf<FB_Two_Point_Controller2>},
        {Id::Three_Point_Controller1, createBlockOf<FB_Three_Point_Controller1>},
        {Id::Three_Point_Controller2, createBlockOf<FB_Three_Point_Controller2>},
        {Id::PID_Regulator, createBlockOf<FB_PID_Regulator>},
        {Id::Dew_Point, createBlockOf<FB_Dew_Point>},
        {Id::Scene_Basic, createBlockOf<FB_Scene_Basic>},
        {Id::Alarm_System_Manager, createBlockOf<FB_Alarm_System_Manager>},
        {Id::Button_Interface, createBlockOf<FB_Button_Interface>},
        {Id::Sendmail, createBlockOf<FB_Sendmail>},
        {Id::Blinder_Rollo, createBlockOf<FB_Blinder_Rollo>},
        {Id::Blinder_Jalousie, createBlockOf<FB_Blinder_Jalousie>},
        {Id::Clock, createBlockOf<FB_Clock>},
        {Id::Networking_Input, createBlockOf<FB_Networking_Input>},
        {Id::Networking_Output, createBlockOf<FB_Networking_Output>},
        {Id::OpenWeatherMap, createBlockOf<FB_OpenWeatherMap>},
    });
}
