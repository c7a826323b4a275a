#include "VisuWidgetClasses.h"

#include "ButtonWidgetRules.h"
#include "GoToPageWidgetRules.h"
#include "ImageWidgetRules.h"
#include "TextWidgetRules.h"
#include "ValueWidgetRules.h"

void registerVisuWidgetClasses()
{
    // One line a group of widget classes; each group registers its own rows.
    registerTextWidgetClasses();
    registerValueWidgetClasses();
    registerGoToPageWidgetClasses();
    registerButtonWidgetClasses();
    registerImageWidgetClasses();
}
