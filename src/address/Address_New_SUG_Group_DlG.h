#pragma once

// Adds, in one step, a main group, a middle group and a numbered run of
// variables of one data type. Groups and variables that exist take the new
// names, comments, data type and signed flag and keep everything else.

#include "VariableTreeDialog.h"

namespace Ui {
class Address_New_SUG_Group_DlG;
}

class Address_New_SUG_Group_DlG : public VariableTreeDialog
{
    Q_OBJECT
public:
    explicit Address_New_SUG_Group_DlG(Address_Main_Window* parent);
    ~Address_New_SUG_Group_DlG() override;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    // "Vorzeichen" only for the counter types, which read signed or unsigned.
    void on_subGroupPropDatatyp_currentIndexChanged(int index);

protected:
    bool prepare() override;

private:
    Ui::Address_New_SUG_Group_DlG* ui = nullptr; //!< the form, owned
};
