#pragma once

// A fixed value on its one output. The value is kept twice: as parameter
// "Konstante" and, after a "#", as the block comment.

#include "FB_Base.h"

class FB_Constant_Value : public FB_Base
{
    Q_OBJECT
public:
    enum { Out_Value };
    enum { Param_Value, Param_Width };

    FB_Constant_Value(FB_Page* page, DB_FB_Control* control);

    void updateBlockGeometry() override;
    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

    // The block comment without its "#".
    QString shownValue() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
