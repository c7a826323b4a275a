/*
 * Answers two questions about a widget type by looking up its row; an unknown id counts as no
 * block widget.
 */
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
    const WidgetType* row = WidgetTypeRegistry::find(id);
    return row && row->blockWidget;
}
