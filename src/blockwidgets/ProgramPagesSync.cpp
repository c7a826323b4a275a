/*
 * Modified program pages are stored at most once per event loop pass: a flag blocks repeats until
 * a zero-delay timer clears it back in the loop.
 */
#include "ProgramPagesSync.h"

#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"

#include <QTimer>

namespace {

bool storedInThisPass = false;

} // namespace

void ProgramPagesSync::storeModifiedPages()
{
    Studio_Services* studio = studioServices();
    Studio_Main_Pages_Ui* area = studio ? studio->pageArea() : nullptr;
    if (!area || storedInThisPass || !area->hasModifiedPages(0))
        return;
    area->syncProgramPages(true);
    storedInThisPass = true;
    QTimer::singleShot(0, [] { storedInThisPass = false; });
}
