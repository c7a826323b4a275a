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
    BlockTypeRegistry::registerClasses({
        {Id::Heat_Cruve, createBlockOf<FB_Heat_Cruve>, "hkl-heizkurve.html"},
        {Id::Mixer_Basic, createBlockOf<FB_Mixer_Basic>, "hkl-mischer-einfach.html"},
        {Id::Room_Controller, createBlockOf<FB_Room_Controller>, "hkl-raumregler.html"},
        {Id::Two_Point_Controller1, createBlockOf<FB_Two_Point_Controller1>, "hkl-zweipunktregler-1.html"},
        {Id::Two_Point_Controller2, createBlockOf<FB_Two_Point_Controller2>, "hkl-zweipunktregler-2.html"},
        {Id::Three_Point_Controller1, createBlockOf<FB_Three_Point_Controller1>, "hkl-dreipunktregler-1-uo.html"},
        {Id::Three_Point_Controller2, createBlockOf<FB_Three_Point_Controller2>, "hkl-dreipunktregler-2-hys.html"},
        {Id::PID_Regulator, createBlockOf<FB_PID_Regulator>, "hkl-pid-regler.html"},
        {Id::Dew_Point, createBlockOf<FB_Dew_Point>, "hkl-taupunkttemperatur.html"},
        {Id::Scene_Basic, createBlockOf<FB_Scene_Basic>, "mod-szene-einfach.html"},
        {Id::Alarm_System_Manager, createBlockOf<FB_Alarm_System_Manager>, "mod-alarmanzeige.html"},
        {Id::Button_Interface, createBlockOf<FB_Button_Interface>, "mod-taster-digital.html"},
        {Id::Sendmail, createBlockOf<FB_Sendmail>, "mod-mailversand.html"},
        {Id::Blinder_Rollo, createBlockOf<FB_Blinder_Rollo>, "mod-rollo-digital.html"},
        {Id::Blinder_Jalousie, createBlockOf<FB_Blinder_Jalousie>, "mod-raffstore-digital.html"},
        {Id::Clock, createBlockOf<FB_Clock>, "zeit-schaltuhr.html"},
        {Id::Networking_Input, createBlockOf<FB_Networking_Input>, "net-netzwerk-eingang.html"},
        {Id::Networking_Output, createBlockOf<FB_Networking_Output>, "net-netzwerk-ausgang.html"},
        {Id::OpenWeatherMap, createBlockOf<FB_OpenWeatherMap>, "net-openweathermap.html"},
    });
}
