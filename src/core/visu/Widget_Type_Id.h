#pragma once

// The widget type code stored with every widget. The names follow the widget
// classes (without their "Widget_" prefix), so a class and its code read
// alike; the symbol widget serves several codes, named after the shape each
// one draws.
namespace Widget_Type_Id {
enum : int {
    Text_Static = 0,
    Text_Value = 1,
    Image_Static = 14,
    Image_On_Off = 15,
    Sybols = 17,
    Text_Variable = 18,
    Block_Button_FS = 100,
    Slider_Horizontal = 101,
    Slider_Vertical = 102,
    Input_Value = 103,
    Progress_Hor = 104,
    Progress_Ver = 105,
    Common_Button_Universal = 120,
    Common_Button_GoTo_Page = 121,
    Common_Button_Fix_Values = 122,
    Sybols_Line_Horizontal = 1018,
    Sybols_Line_Vertical = 1019,
    Sybols_Rectangle = 1020,
    Sybols_Circle = 1021,
    Sybols_Triangle = 1023,
    Sybols_Arrow = 1024,
    Block_Clock = 2000,
    Block_Room_Controller = 2001,
    Block_Blinder = 2002,
    Block_Light_Dimm = 2003,
    Block_Set_Value = 2004,
    Block_Value = 2005,
    Block_Weather = 2006,
    Block_GoTo_Page = 2007,
    Block_Page_Caption = 2008,
    Block_Frame = 2009,
    Block_Scene = 2011,
    Block_RGBW = 2012,
    Block_Alarm = 2013,
    Block_System_Menu = 2015,
    Block_DateTime = 2016,
};
} // namespace Widget_Type_Id
