#pragma once
// Check box editor of a block parameter: reports clicks of the user only, never the panel's own loading.

#include "FB_Studio_Properties.h"

#include <QCheckBox>

class FB_Studio_Properties_Checkbox : public QCheckBox
{
    Q_OBJECT
public:
    FB_Studio_Properties_Checkbox(const FB_Studio_Properties::EDITOR& record, QWidget* parent);

    const FB_Studio_Properties::EDITOR editor; //!< made at creation; its control stays null

signals:
    void valueChanged(FB_Studio_Properties_Checkbox* control);

private slots:
    void onClicked();
};
