// Placeholder of the block properties' address panel until the page editor is built.
#include "FB_Studio_Properties_Address.h"

#include "StandInCalls.h"

FB_Studio_Properties_Address::FB_Studio_Properties_Address(QWidget* parent)
    : QWidget(parent)
{
}

void FB_Studio_Properties_Address::onEdit_Delete()
{
    recordStandInCall("FB_Studio_Properties_Address::onEdit_Delete()");
}
