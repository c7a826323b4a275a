/*
 * Passes a new number on as valueChanged; Qt also emits it for setValue, so the receiver must
 * ignore it while loading.
 */
#include "FB_Studio_Properties_SpinBox.h"

FB_Studio_Properties_SpinBox::FB_Studio_Properties_SpinBox(const FB_Studio_Properties::EDITOR& record,
                                                           QWidget* parent)
    : QDoubleSpinBox(parent)
    , editor(record)
{
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &FB_Studio_Properties_SpinBox::onValueChanged);
}

void FB_Studio_Properties_SpinBox::onValueChanged(double)
{
    emit valueChanged(this);
}
