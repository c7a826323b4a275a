#include "TextWidgetRules.h"

#include "Main_Window_Base.h"
#include "Studio_Services.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Base.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Text_Static.h"
#include "Widget_Text_Value.h"
#include "Widget_Text_Variable.h"

#include <QColor>
#include <QMouseEvent>

QString defaultTextFrame()
{
    return QStringLiteral("1;0;0;0;0;%1;0;%2")
        .arg(Widget_Base::themeColor(2).name(), Widget_Base::themeColor(0).name());
}

bool passMouseInOperatingMode(Widget_Base* widget, QMouseEvent* event, bool press)
{
    const Main_Window_Base* window = currentMainWindow();
    if (!window || !window->operatingMode)
        return false;
    event->ignore();
    if (press) {
        Studio_Services* studio = studioServices();
        if (Widget_Dev_Properties_Widget* panel = studio ? studio->widgetProperties() : nullptr)
            panel->showWidget(widget, false);
    }
    return true;
}

void registerTextWidgetClasses()
{
    WidgetTypeRegistry::registerClasses({
        {0, &createWidgetOf<Widget_Text_Static>},
        {1, &createWidgetOf<Widget_Text_Value>},
        {18, &createWidgetOf<Widget_Text_Variable>},
    });
}
