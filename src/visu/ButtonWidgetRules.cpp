/*
 * Builds the frame text that switching buttons start with, turns a stored placement number into Qt
 * alignment flags, and gives the widget type table one factory for each button class. Nothing here
 * keeps state.
 */
#include "ButtonWidgetRules.h"

#include "WidgetTypeRegistry.h"
#include "Widget_Base.h"
#include "Widget_Block_Button_FS.h"
#include "Widget_Common_Button_Fix_Values.h"
#include "Widget_Common_Button_Universal.h"
#include "Widget_Type_Id.h"

#include <QColor>

QString defaultButtonFrame(int width, bool allSides, int type)
{
    const QString side = allSides ? QStringLiteral("1") : QStringLiteral("0");
    // All arguments are filled in one pass, so the single side digit lands in the four %2 places:
    // width 1, no sides, type 1 gives "1;0;0;0;0;<role 2>;1;<role 0>".
    return QStringLiteral("%1;%2;%2;%2;%2;%3;%4;%5")
        .arg(QString::number(width), side, Widget_Base::themeColor(2).name(), QString::number(type),
             Widget_Base::themeColor(0).name());
}

int graphicAlignmentFlags(int alignment)
{
    switch (alignment) {
    case 1:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case 2:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignVCenter;
    }
}

void registerButtonWidgetClasses()
{
    WidgetTypeRegistry::registerClasses({
        {Widget_Type_Id::Block_Button_FS, &createWidgetOf<Widget_Block_Button_FS>},
        {Widget_Type_Id::Common_Button_Universal, &createWidgetOf<Widget_Common_Button_Universal>},
        {Widget_Type_Id::Common_Button_Fix_Values, &createWidgetOf<Widget_Common_Button_Fix_Values>},
    });
}
