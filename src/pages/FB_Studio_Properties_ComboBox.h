#pragma once
// Choice editor of a block parameter: reports every change of its current entry.

#include "FB_Studio_Properties.h"

#include <QComboBox>

class FB_Studio_Properties_ComboBox : public QComboBox
{
    Q_OBJECT
public:
    FB_Studio_Properties_ComboBox(const FB_Studio_Properties::EDITOR& record, QWidget* parent);

    const FB_Studio_Properties::EDITOR editor; //!< made at creation; its control stays null

signals:
    void valueChanged(FB_Studio_Properties_ComboBox* control);

private slots:
    void onCurrentIndexChanged(int index);
    // Typing into an editable box reports nothing: the text reaches the block
    // when another entry is chosen or the editors are applied.
    void onEditTextChanged(const QString& text);
};
