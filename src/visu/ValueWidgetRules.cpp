/*
 * Supplies what value widgets have in common: a raised default frame, the lookup from a link slot
 * to the project's variable, the conversion from raw to displayed number, and the class
 * registration. The lookup reads the current project at each call, so its result follows a change
 * of project.
 */
#include "ValueWidgetRules.h"

#include "DB_Address_Database.h"
#include "DB_Project_File.h"
#include "Main_Window_Base.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Base.h"
#include "Widget_Input_Value.h"
#include "Widget_Progress_Hor.h"
#include "Widget_Progress_Ver.h"
#include "Widget_Slider_Horizontal.h"
#include "Widget_Slider_Vertical.h"
#include "Widget_Type_Id.h"

#include <QColor>

QString defaultRaisedFrame()
{
    return QStringLiteral("1;1;1;1;1;%1;1;%2")
        .arg(Widget_Base::themeColor(2).name(), Widget_Base::themeColor(0).name());
}

DB_Address_Sub_Group* linkedVariable(const Widget_Base* widget, int slot)
{
    DB_Project_File* project = currentProject();
    const DB_Address address = widget->linkAddress(slot);
    // Callers must expect null here, also while no project is open.
    if (!project || !address.isSet())
        return nullptr;
    return project->addressDatabase().getSubGroup(address.main, address.middle, address.sub);
}

double displayedValueOf(double raw, double factor, double offset)
{
    // Division comes before the offset: raw 50, factor 2, offset 5 shows 20. With factor 0 the
    // same value shows 45.
    return (factor != 0.0 ? raw / factor : raw) - offset;
}

void registerValueWidgetClasses()
{
    WidgetTypeRegistry::registerClasses({
        {Widget_Type_Id::Slider_Horizontal, &createWidgetOf<Widget_Slider_Horizontal>},
        {Widget_Type_Id::Slider_Vertical, &createWidgetOf<Widget_Slider_Vertical>},
        {Widget_Type_Id::Input_Value, &createWidgetOf<Widget_Input_Value>},
        {Widget_Type_Id::Progress_Hor, &createWidgetOf<Widget_Progress_Hor>},
        {Widget_Type_Id::Progress_Ver, &createWidgetOf<Widget_Progress_Ver>},
    });
}
