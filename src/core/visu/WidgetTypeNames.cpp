#include "WidgetTypeNames.h"

#include "WidgetTypeRegistry.h"

#include <QCoreApplication>

QString widgetTypeName(int id)
{
    if (const WidgetType* row = WidgetTypeRegistry::find(id))
        return QCoreApplication::translate("Widget_Base", row->name);
    return QStringLiteral("Error Unknown");
}

bool isBlockType(int id)
{
    const int bit = id - 2000;
    return bit >= 0 && bit <= 16 && ((0x1BBFF >> bit) & 1) != 0;
}
