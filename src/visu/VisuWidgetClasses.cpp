#include "VisuWidgetClasses.h"

#include "GoToPageWidgetRules.h"
#include "ButtonWidgetRules.h"
#include "ImageWidgetRules.h"
#include "TextWidgetRules.h"

void registerVisuWidgetClasses()
{
    // One line a group of widget classes; each group registers its own rows.
    registerTextWidgetClasses();
    registerGoToPageWidgetClasses();
    registerButtonWidgetClasses();
    registerImageWidgetClasses();
}
