/*
 * Passes a change of the current entry on as valueChanged with the control itself.
 */
#include "FB_Studio_Properties_ComboBox.h"

FB_Studio_Properties_ComboBox::FB_Studio_Properties_ComboBox(const FB_Studio_Properties::EDITOR& record,
                                                             QWidget* parent)
    : QComboBox(parent)
    , editor(record)
{
    // This signal also comes when code changes the index, so the receiver must ignore it while
    // loading.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FB_Studio_Properties_ComboBox::onCurrentIndexChanged);
    connect(this, &QComboBox::editTextChanged, this, &FB_Studio_Properties_ComboBox::onEditTextChanged);
}

void FB_Studio_Properties_ComboBox::onCurrentIndexChanged(int)
{
    emit valueChanged(this);
}

void FB_Studio_Properties_ComboBox::onEditTextChanged(const QString&)
{
}
