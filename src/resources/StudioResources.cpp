#include "StudioResources.h"

#include <QtGlobal>

void initStudioResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    (void)done;
}
