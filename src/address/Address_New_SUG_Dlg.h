#pragma once

// Adds a run of variables to the current middle group (or to the middle
// group of the current variable), skipping those that exist; opens for
// nothing else.

#include "VariableTreeDialog.h"

namespace Ui {
class Address_New_SUG_DlG;
}

class Address_New_SUG_Dlg : public VariableTreeDialog
{
    Q_OBJECT
public:
    explicit Address_New_SUG_Dlg(Address_Main_Window* parent);
    ~Address_New_SUG_Dlg() override;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

protected:
    bool prepare() override;

private:
    Ui::Address_New_SUG_DlG* ui = nullptr; //!< the form, owned
    int m_main = 0;                        //!< the middle group that gets the variables
    int m_middle = 0;
};
