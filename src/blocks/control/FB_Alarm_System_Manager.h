#pragma once

// The alarm memory: collects alarms on its trigger until reset and reports
// their state and number. Visualization widgets link to it; a right press in
// its value area offers them. It generates its variables
// (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Alarm_System_Manager : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger, In_Reset };
    enum { Out_Status, Out_Count };
    enum { Param_Trigger };

    FB_Alarm_System_Manager(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    void generateVariables() override;
    bool canGenerateVariables() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
