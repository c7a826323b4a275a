#include "BlockTrial.h"

#include "FB_Base.h"

namespace {

bool trialRunning = false;

} // namespace

DB_FB_Control BlockTrial::outcome(FB_Base* block, const std::function<void(FB_Base*)>& edit)
{
    if (!block)
        return DB_FB_Control();
    const bool outer = trialRunning;
    trialRunning = true;
    const DB_FB_Control before = block->control();
    edit(block);
    block->parametersChanged();
    DB_FB_Control after = block->control();
    // The class lays its ports out from the restored parameters again, so
    // whatever it keeps beside the record follows too.
    block->control() = before;
    block->parametersChanged();
    block->control() = before;
    trialRunning = outer;
    return after;
}

bool BlockTrial::running()
{
    return trialRunning;
}
