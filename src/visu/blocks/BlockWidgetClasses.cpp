/*
 * Ties the type number of a stored block widget to a function that builds the matching class. Only
 * function pointers are handed over, so no widget is created here. The numbers are the same ones
 * that key the rows in BlockWidgetTypes.cpp, and a new block widget needs an entry in both places.
 */
#include "BlockWidgetClasses.h"

#include "WidgetTypeRegistry.h"
#include "Widget_Block_Alarm.h"
#include "Widget_Block_Blinder.h"
#include "Widget_Block_Clock.h"
#include "Widget_Block_DateTime.h"
#include "Widget_Block_Frame.h"
#include "Widget_Block_GoTo_Page.h"
#include "Widget_Block_Light_Dimm.h"
#include "Widget_Block_Page_Caption.h"
#include "Widget_Block_RGBW.h"
#include "Widget_Block_Room_Controller.h"
#include "Widget_Block_Scene.h"
#include "Widget_Block_Set_Value.h"
#include "Widget_Block_System_Menu.h"
#include "Widget_Block_Value.h"
#include "Widget_Block_Weather.h"

void registerBlockWidgetClasses()
{
    // Stored widgets are recognised by these numbers, so a number must not be moved to another
    // class; the gaps in the sequence are no mistake.
    WidgetTypeRegistry::registerClasses({
        {2000, &createWidgetOf<Widget_Block_Clock>},
        {2001, &createWidgetOf<Widget_Block_Room_Controller>},
        {2002, &createWidgetOf<Widget_Block_Blinder>},
        {2003, &createWidgetOf<Widget_Block_Light_Dimm>},
        {2004, &createWidgetOf<Widget_Block_Set_Value>},
        {2005, &createWidgetOf<Widget_Block_Value>},
        {2006, &createWidgetOf<Widget_Block_Weather>},
        {2007, &createWidgetOf<Widget_Block_GoTo_Page>},
        {2008, &createWidgetOf<Widget_Block_Page_Caption>},
        {2009, &createWidgetOf<Widget_Block_Frame>},
        {2011, &createWidgetOf<Widget_Block_Scene>},
        {2012, &createWidgetOf<Widget_Block_RGBW>},
        {2013, &createWidgetOf<Widget_Block_Alarm>},
        {2015, &createWidgetOf<Widget_Block_System_Menu>},
        {2016, &createWidgetOf<Widget_Block_DateTime>},
    });
}
