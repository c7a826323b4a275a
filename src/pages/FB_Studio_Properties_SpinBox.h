#pragma once
// Number editor of a block parameter: reports every change of its value.

#include "FB_Studio_Properties.h"

#include <QDoubleSpinBox>

class FB_Studio_Properties_SpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    FB_Studio_Properties_SpinBox(const FB_Studio_Properties::EDITOR& record, QWidget* parent);

    const FB_Studio_Properties::EDITOR editor; //!< made at creation; its control stays null

signals:
    void valueChanged(FB_Studio_Properties_SpinBox* control);

private slots:
    void onValueChanged(double value);
};
