#pragma once

// The kind of a widget parameter: what its value text holds and which editor
// the designer shows for it. Kept in the widget's record copy, never stored;
// the widget class sets it again every time it is built.
enum Widget_Param_Kind : int {
    Param_Filler = -1, //!< a gap below a registered index, until registered itself
    Param_Bool = 3,    //!< "1" or "0"
    Param_Number = 4,  //!< decimal number
    Param_Combo = 5,   //!< index of the chosen entry
    Param_Format = 6,  //!< a C format for one number, such as "%.1f"
    Param_Text = 7,    //!< free text; "\n" and "\t" typed as two characters
    Param_Color = 8,   //!< hexadecimal colour text
    Param_Image = 9,   //!< name of a project image; empty for none
    Param_Frame = 10,  //!< frame text
};
