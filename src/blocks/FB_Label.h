#pragma once

// Shows the live value of its one input, formatted by "Formatierung".

#include "FB_Base.h"

class FB_Label : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Value };
    enum { Param_Format, Param_Width };

    FB_Label(FB_Page* page, DB_FB_Control* control);

    void updateBlockGeometry() override;
    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;
    void onRuntimeMessage(Network_Message* message, const char* payload) override;

    // The input's value through the format (a refused or empty format shows
    // the value with six significant digits); lays the block out again when
    // the text changed.
    void updateDisplayText();
    const QString& displayText() const { return m_displayText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_displayText; //!< what the block shows
};
