/*
 * Ties the type id of the go-to-page button to the factory that creates its widget.
 */
#include "GoToPageWidgetRules.h"

#include "WidgetTypeRegistry.h"
#include "Widget_Common_Button_GoTo_Page.h"
#include "Widget_Type_Id.h"

void registerGoToPageWidgetClasses()
{
    WidgetTypeRegistry::registerClasses({
        {Widget_Type_Id::Common_Button_GoTo_Page, &createWidgetOf<Widget_Common_Button_GoTo_Page>},
    });
}
