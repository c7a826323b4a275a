#pragma once

// What the block widgets need to know of their type beyond the widget type
// table of the core (caption, help page, palette place, default size, that it
// is a block widget): one row per block widget type. The common frame
// (Widget_Block_Base) reads it for the common parameters, the PIN step, the
// designer's block-link and page-link menus and the link copies after a block
// was chosen, and registerBlockWidgetClasses() for the classes, so no class
// repeats its row and nothing switches over type ids. The rows name the
// classes' own parameter and link constants and the blocks' port constants.
//
// A new block widget is its class, its row here and its row in the core's
// widget type table (WidgetTypeRegistry, made with BLOCK_WIDGET_ROW).

#include "WidgetTypeRegistry.h"

#include <vector>

class Widget_Block_Base;

// Where a link slot's variable comes from when a block is chosen in the
// block-link menu.
struct BlockPortCopy {
    enum Side {
        Input,  //!< the variable bound to an input of the block
        Output, //!< the variable bound to an output of the block
        Clear,  //!< none: the slot is unlinked (0/0/0)
    };
    int slot;  //!< link slot of the widget
    Side side; //!< which port list, or Clear
    int port;  //!< 0-based index in that list; a port the block lacks leaves the slot as it is
};

// One function block type the block-link menu offers, with the slots it fills.
struct BlockLinkType {
    int blockType;                     //!< FB_Type_Id
    std::vector<BlockPortCopy> copies; //!< applied in this order
};

// The slot connected to the PIN keypad's onAccept().
using BlockPinSlot = void (Widget_Block_Base::*)();

struct BlockWidgetType {
    int typeId;                       //!< Widget_Type_Id::Block_…
    WidgetCreateFunction create;      //!< the class, put into the widget type table by registerBlockWidgetClasses()
    const char* text;                 //!< default of parameter 0 "Text"; source text, context: the class
    int blockIdParam;                 //!< parameter holding the linked block id; NoParam: none
    std::vector<BlockLinkType> blocks; //!< block types the menu lists; the first is named when none exists
    int pageParam;                    //!< parameter "Seite" holding the linked page id; NoParam: none
    int pinParam;                     //!< parameter "PIN (4 Zahlen)"; NoParam: none
    BlockPinSlot pinSlot;             //!< named slot of the keypad's acceptance; null without a PIN

    // The entry of that block type; null when the menu does not list it.
    const BlockLinkType* linkTypeOf(int blockType) const;
};

class BlockWidgetTypes
{
public:
    // Parameter indexes every block widget shares.
    enum CommonParam { Param_Text = 0, Param_Background = 1, Param_Font = 2 };
    // A row's parameter column when the type has no such parameter.
    static constexpr int NoParam = -1;

    // Every row, in ascending type id.
    static const std::vector<BlockWidgetType>& types();
    // The row of that type id, or null.
    static const BlockWidgetType* find(int typeId);
};
