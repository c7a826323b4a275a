#pragma once
// Text editor of a block parameter: reports every change of its text, keystroke by keystroke.

#include "FB_Studio_Properties.h"

#include <QLineEdit>

class FB_Studio_Properties_LineEdit : public QLineEdit
{
    Q_OBJECT
public:
    FB_Studio_Properties_LineEdit(const FB_Studio_Properties::EDITOR& record, QWidget* parent);

    const FB_Studio_Properties::EDITOR editor; //!< made at creation; its control stays null

signals:
    void valueChanged(FB_Studio_Properties_LineEdit* control);

private slots:
    void onTextChanged(const QString& text);
};
