#pragma once

// Inverts each of its "Anzahl Ein-Ausgänge" inputs onto the output of the
// same number; the pairs are named 01, 02, ...

#include "FB_Base.h"

class FB_INV : public FB_Base
{
    Q_OBJECT
public:
    enum { Param_Count };

    FB_INV(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the pairs from the count and lays the block out.
    void applyPortRule();
};
