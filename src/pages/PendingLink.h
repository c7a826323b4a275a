#pragma once
// Placeholder of the program page's port links until the page editor draws
// them: the one link waiting for its second port (shared by every program
// page and every block), and the rules that finish and remove links. The
// page editor's link drawing takes this state over; the blocks keep calling
// the same FB_Page operations.
//
// Tests that read its state; the change that replaces it turns them into
// checks of the drawn links:
//   tests/blocks/FB_Base_InteractionTest.cpp
//   tests/pages/PendingLinkTest.cpp

#include <QCoreApplication>

class FB_Base;
class FB_Page;

class PendingLink
{
    Q_DECLARE_TR_FUNCTIONS(FB_Page)
public:
    // Sides of a port, as the page's link operations take them.
    enum Side { Input = 0, Output = 1 };

    // A link waits for its second port.
    static bool isActive();
    // The port clicked first; null / 0 while none was.
    static FB_Base* sourceBlock();
    static int sourceSide();
    static int sourcePort();
    // The block of the last second click; null after a refused one.
    static FB_Base* targetBlock();

    // Starts a link at the port: the page shows the cross cursor and repaints.
    static void begin(FB_Page* page, FB_Base* block, int side, int port);
    // Forgets everything; the page shows the arrow and repaints.
    static void cancel(FB_Page* page);
    // Only the waiting flag goes; the source stays (a second click on the
    // source block, a double click).
    static void clearActive();
    // Forgets everything, the cursor untouched (a new page).
    static void reset();
    // A block going away takes its part of the link with it, so no later
    // click reaches a destroyed block.
    static void forgetBlock(const FB_Base* block);

    // Finishes the waiting link on this port of a block of `page`: an
    // output joins an input (either way round) of another block. Wrong sides
    // or the source block itself are refused with a box and the link keeps
    // waiting. A bound port gives its variable to the other (the first
    // clicked wins when both are bound); two unbound ports share an internal
    // connection variable, joining the first port's one when it has one.
    // Both blocks and the page repaint, the page is marked modified.
    static void connect(FB_Page* page, FB_Base* block, int side, int port);
    // Unbinds the port; an internal connection is removed from every port of
    // the page's blocks that carries it. The page is marked modified.
    static void deleteLink(FB_Page* page, FB_Base* block, int side, int port);
    // The port's variable is an internal connection variable.
    static bool isInternalPort(const FB_Base* block, bool output, int port);
};
