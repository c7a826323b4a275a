#pragma once

// One row of a module type's parameter table: a field of the parameter string
// (or a caption or button that stands between the editors), with the editor
// that edits it and its place in the dialog's editor grid. The builder and
// the reader in KorraParameterEditors.h are the only code that interprets
// rows, so a new type is rows, not code.

#include "KorraParameterLists.h"

enum class KorraFieldKind {
    Flag,          //!< check box; "1" or "0"
    Choice,        //!< combo box over a list; the option's index
    Code,          //!< combo box over a code list; the option's code
    Number,        //!< spin box; the integer
    Tenths,        //!< seconds with one decimal; written as tenths
    Real,          //!< real spin box; the value as a short point-decimal text
    Percent,       //!< 0 to 100 % with two decimals; written as hundredths
    Hundredths,    //!< a real with two decimals written as hundredths, no suffix
    Mask,          //!< channel-mask frame; the unsigned mask
    RelayDefaults, //!< the relay-defaults frame below the editors; the unsigned mask
    LedMap,        //!< the LED frame below the editors; "red#green#invert#"
    Reserved,      //!< no editor; always "0"
    LedPanel,      //!< the 32-LED panel frame; the whole string
    SwitchPanel,   //!< the switch panel frame; the whole string
    PotPanel,      //!< the potentiometer panel frame; the whole string
    Label,         //!< a caption between the editors; no field
    CounterReset,  //!< the energy meter's counter reset button; no field
};

struct KorraFieldRow {
    int field = -1;            //!< field number in the string; -1 for a Label, a button or a panel
    const char* caption = "";  //!< untranslated; "%1" stands for `number`
    int number = 0;            //!< channel number put into the caption; 0 for none
    KorraFieldKind kind = KorraFieldKind::Reserved;
    KorraOptionList list = KorraOptionList::None; //!< options of a Choice or Code
    int count = 0;             //!< channels of a Mask, relays, LEDs
    double minimum = 0;        //!< narrowed range; minimum == maximum: the kind's own
    double maximum = 0;
    int decimals = -1;         //!< of a real editor; -1 for the kind's own. A Tenths row
                               //!< with decimals is edited in a general real spin box
    const char* suffix = "";   //!< untranslated unit after the value
    const char* defaultValue = "0"; //!< the text of a field the string lacks
    int row = 0;               //!< grid place; frames have fixed places of their own
    int column = 0;
    int span = 4;              //!< column span; 4 is the full width
    bool hidden = false;       //!< built and loaded but never shown, so written back as read
    int writeCodeField = -1;   //!< a function-code Choice; while it holds a writing code
                               //!< (index 2 or 3) this field is written "1"

    // True for rows that stand for a field of their own in the string.
    bool isField() const { return field >= 0; }
};
