/*
 * Passes each text change on as valueChanged; textChanged also fires for setText, so the receiver
 * must ignore it while loading.
 */
#include "FB_Studio_Properties_LineEdit.h"

FB_Studio_Properties_LineEdit::FB_Studio_Properties_LineEdit(const FB_Studio_Properties::EDITOR& record,
                                                             QWidget* parent)
    : QLineEdit(parent)
    , editor(record)
{
    connect(this, &QLineEdit::textChanged, this, &FB_Studio_Properties_LineEdit::onTextChanged);
}

void FB_Studio_Properties_LineEdit::onTextChanged(const QString&)
{
    emit valueChanged(this);
}
