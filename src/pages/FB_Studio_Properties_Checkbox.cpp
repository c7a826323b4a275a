/*
 * Passes a click on as valueChanged with the control itself, so the receiver can read from its
 * editor record which parameter is meant.
 */
#include "FB_Studio_Properties_Checkbox.h"

FB_Studio_Properties_Checkbox::FB_Studio_Properties_Checkbox(const FB_Studio_Properties::EDITOR& record,
                                                             QWidget* parent)
    : QCheckBox(QString(), parent)
    , editor(record)
{
    connect(this, &QCheckBox::clicked, this, &FB_Studio_Properties_Checkbox::onClicked);
}

void FB_Studio_Properties_Checkbox::onClicked()
{
    emit valueChanged(this);
}
