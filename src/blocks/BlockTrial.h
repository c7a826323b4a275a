#pragma once

// What an edit of a block's parameters would make of its record (the ports a
// count adds or removes), found without showing or sending anything: the edit
// is made on the block and taken back before control returns to the event
// loop, and while it runs FB_Base::parametersChanged neither marks the page
// nor sends the definition. So a question about the edit's consequences can
// be asked before anything changes.
//
//     const DB_FB_Control after = BlockTrial::outcome(block, [&](FB_Base* b) { b->setParamText(0, text); });

#include "DB_FB_Control.h"

#include <functional>

class FB_Base;

class BlockTrial
{
public:
    // The block's record after `edit` and the block's parametersChanged; the
    // block is as it was again when this returns.
    static DB_FB_Control outcome(FB_Base* block, const std::function<void(FB_Base*)>& edit);
    // A trial is running: the block's change is not a change of the project.
    static bool running();
};
