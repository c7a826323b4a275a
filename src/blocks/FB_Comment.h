#pragma once

// A free text on the program page: the block comment and the "Text"
// parameter in a grey rounded box, at least "Breite" x "Höhe" units.

#include "FB_Base.h"

class FB_Comment : public FB_Base
{
    Q_OBJECT
public:
    enum { Param_Width, Param_Text, Param_Height, Param_Alignment };

    FB_Comment(FB_Page* page, DB_FB_Control* control);

    void updateBlockGeometry() override;
    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

    // The comment and the text, backslash-n as line breaks, backslash-t as tabs.
    QString commentText() const;
    // 0 left, 1 centred, 2 right, anything else no horizontal flag; always
    // vertically centred with tabs expanded.
    int alignmentFlags() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
