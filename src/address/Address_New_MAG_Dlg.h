#pragma once

// Adds one main group: proposes the first free number from 400 on (or the
// one after the current main group) and adds the group with its row.

#include "VariableTreeDialog.h"

namespace Ui {
class Address_New_MAG_DlG;
}

class Address_New_MAG_Dlg : public VariableTreeDialog
{
    Q_OBJECT
public:
    explicit Address_New_MAG_Dlg(Address_Main_Window* parent);
    ~Address_New_MAG_Dlg() override;

public slots:
    void on_button_accepted();
    void on_button_rejected();

protected:
    bool prepare() override;

private:
    Ui::Address_New_MAG_DlG* ui = nullptr; //!< the form, owned
};
