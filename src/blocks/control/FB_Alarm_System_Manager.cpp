#include "FB_Alarm_System_Manager.h"

#include "FB_Studio_Properties.h"
#include "GenerationStandIn.h"
#include "LinkedElementsMenu.h"

FB_Alarm_System_Manager::FB_Alarm_System_Manager(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Trigger, QStringLiteral("TR"), tr("Trigger"));
    addInput(In_Reset, QStringLiteral("AR"), tr("Alarm Reset"));
    addOutput(Out_Status, QStringLiteral("ST"), tr("Status"));
    addOutput(Out_Count, QStringLiteral("AZ"), tr("Anzahl"));
    addParameter(Param_Trigger, tr("Trigger Alarm"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Alarm_System_Manager::setupParameterEditors(FB_Studio_Properties* panel)
{
    //: The entries of one list, separated by ";".
    panel->addComboBoxEditorFromList(Param_Trigger, tr("0->1 Steigende Flanke;1->0 Fallende Flanke;Änderung;"
                                                       "Telegramm Wert 1;Telegramm Wert 0;Telegramm"));
}

QString FB_Alarm_System_Manager::helpFile()
{
    return QStringLiteral("mod-alarmanzeige.html");
}

void FB_Alarm_System_Manager::generateVariables()
{
    GenerationStandIn::generate(this);
}

bool FB_Alarm_System_Manager::canGenerateVariables()
{
    return true;
}

void FB_Alarm_System_Manager::mousePressEvent(QMouseEvent* event)
{
    FB_Base::mousePressEvent(event);
    LinkedElementsMenu::offerOnRightPress(this, event);
}
