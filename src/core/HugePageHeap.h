#pragma once

// The process's heap in huge pages. On a virtual machine every page fault
// is dear, and a project with a setup record of megabytes touches fresh
// memory by the tens of megabytes at each commit and save (the record's
// text, its scrambled form, the database's page cache): a page fault per
// 4 KiB held the window for hundreds of milliseconds. The C library puts
// its heap into huge pages where the system grants them on request, a
// fault per 2 MiB, but reads that wish only as a program starts.

namespace HugePageHeap {

// Starts the program anew, once, with the C library asked for huge pages
// (GLIBC_TUNABLES glibc.malloc.hugetlb=1), unless the environment already
// says how. Returns when it cannot, or when this start is the new one.
// Call first in main(), before any thread or window exists.
void restartWithIt(char** argv);

} // namespace HugePageHeap
