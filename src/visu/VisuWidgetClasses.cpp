#include "VisuWidgetClasses.h"

#include "ImageWidgetRules.h"
#include "TextWidgetRules.h"

void registerVisuWidgetClasses()
{
    // One line a group of widget classes; each group registers its own rows.
    registerTextWidgetClasses();
    registerImageWidgetClasses();
}
