#pragma once

// Would have the controller run the command in "Befehl" on its trigger. It
// has no type id: the factory never builds it and the palette never offers
// it, so no project can make the controller run a command through it.

#include "FB_Base.h"

class FB_Sysem_Call : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger };
    enum { Out_Instances };
    enum { Param_Trigger_Type, Param_Command };

    FB_Sysem_Call(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    QString helpFile() override;
};
