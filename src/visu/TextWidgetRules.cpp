/*
 * Gives text widgets their starting frame, their factories in the widget type table and a shared
 * event filter for the operating mode. The filter sees mouse events before the widget does, and it
 * either lets them through or swallows them and shows the pressed widget in the properties panel.
 */
#include "TextWidgetRules.h"

#include "Main_Window_Base.h"
#include "Studio_Services.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Base.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Text_Static.h"
#include "Widget_Text_Value.h"
#include "Widget_Text_Variable.h"
#include "Widget_Type_Id.h"

#include <QColor>
#include <QEvent>
#include <QObject>

QString defaultTextFrame()
{
    return QStringLiteral("1;0;0;0;0;%1;0;%2")
        .arg(Widget_Base::themeColor(2).name(), Widget_Base::themeColor(0).name());
}

namespace {

// One filter serves every text widget; it keeps no state.
class OperatingModeMouseRule : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        // Looked up at each event, so switching the mode takes effect without installing or
        // removing the filter.
        const Main_Window_Base* window = currentMainWindow();
        if (!window || !window->operatingMode)
            return false;
        // Taken from the widget but left unaccepted, so it goes on to the parent.
        event->ignore();
        if (type == QEvent::MouseButtonPress) {
            Studio_Services* studio = studioServices();
            // The cast relies on passMouseInOperatingMode() being the one place that installs this
            // filter, and it accepts only a Widget_Base.
            if (Widget_Dev_Properties_Widget* panel = studio ? studio->widgetProperties() : nullptr)
                panel->showWidget(static_cast<Widget_Base*>(watched), false);
        }
        // True keeps the event from the widget's own handlers.
        return true;
    }
};

} // namespace

void passMouseInOperatingMode(Widget_Base* widget)
{
    // Created on the first call and shared afterwards; installing a filter does not hand its
    // ownership to the widget.
    static OperatingModeMouseRule rule;
    widget->installEventFilter(&rule);
}

void registerTextWidgetClasses()
{
    WidgetTypeRegistry::registerClasses({
        {Widget_Type_Id::Text_Static, &createWidgetOf<Widget_Text_Static>},
        {Widget_Type_Id::Text_Value, &createWidgetOf<Widget_Text_Value>},
        {Widget_Type_Id::Text_Variable, &createWidgetOf<Widget_Text_Variable>},
    });
}
