#include "GoToPageWidgetRules.h"

#include "WidgetTypeRegistry.h"
#include "Widget_Common_Button_GoTo_Page.h"

void registerGoToPageWidgetClasses()
{
    WidgetTypeRegistry::registerClasses({
        {121, &createWidgetOf<Widget_Common_Button_GoTo_Page>},
    });
}
