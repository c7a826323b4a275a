/*
 * Runs the registration at most once, on the first call to initStudioResources().
 */
#include "StudioResources.h"

#include <QtGlobal>

void initStudioResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(translations);
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)done;
}
