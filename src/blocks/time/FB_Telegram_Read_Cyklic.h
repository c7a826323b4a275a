#pragma once

// Reads its variable every "Intervall" seconds. A complete block without a
// type id: the factory never builds it and the palette does not offer it.

#include "FB_Base.h"

class FB_Telegram_Read_Cyklic : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Variable };
    enum { Out_Count };
    enum { Param_Interval };

    FB_Telegram_Read_Cyklic(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    QString helpFile() override;
};
