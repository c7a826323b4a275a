#pragma once

// The one port connection of the whole studio that waits for its second
// click: every program page and every block read and write the same values,
// so a connection begun on one page may be finished on another.
//
// The blocks are held guarded: a source block that goes away (deleted, its
// page removed or reloaded) leaves no pending connection behind, and a target
// that goes away reads as null.

class FB_Base;

class FB_Page_Pending_Connection
{
public:
    // Sides of a port, as the blocks and the page's link operations pass them.
    enum Side { Input = 0, Output = 1 };

    // 1 while a connection waits for its second port (and its source block
    // still exists), else 0.
    static int active();
    static FB_Base* sourceBlock();
    static int sourceSide();
    static int sourcePort();
    // The block of the last second click; null after a refused one.
    static FB_Base* targetBlock();
    static int targetSide();
    static int targetPort();

    static void setSource(FB_Base* block, int side, int port);
    static void setTarget(FB_Base* block, int side, int port);
    // Only the waiting flag goes; source and target stay.
    static void clearActive();
    // Only the target block goes (a refused second click).
    static void clearTargetBlock();
    // All seven values to 0 or null.
    static void clear();
    // A block in its destructor: the guards clear only after the block's own
    // data is gone, so a repaint in between must already find it forgotten.
    static void forget(const FB_Base* block);
};
