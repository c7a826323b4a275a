/*
 * Hands each table row's type id and create function to the widget registry.
 */
#include "BlockWidgetClasses.h"

#include "BlockWidgetTypes.h"
#include "WidgetTypeRegistry.h"

void registerBlockWidgetClasses()
{
    for (const BlockWidgetType& row : BlockWidgetTypes::types())
        WidgetTypeRegistry::registerClass(row.typeId, row.create);
}
