#pragma once

// Block widgets that read the project's block records (the switch clock's
// enable and output variables) need them as the program pages show them.
// Storing the program pages into the project costs as much as all their
// blocks, and a page of such widgets asks once per widget when it is shown
// or loaded: the pages are stored at most once per pass of the event loop,
// as nothing can edit a program page before control returns to it.

class ProgramPagesSync
{
public:
    // In the studio, with a program page modified: stores the program pages
    // into the project, unless that was done in this pass of the event loop.
    static void storeModifiedPages();
};
