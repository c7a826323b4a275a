#pragma once

// Adds one middle group to the current main group (or to the main group of
// the current middle group) with its row; opens for nothing else.

#include "VariableTreeDialog.h"

namespace Ui {
class Address_New_MIG_DlG;
}

class Address_New_MIG_Dlg : public VariableTreeDialog
{
    Q_OBJECT
public:
    explicit Address_New_MIG_Dlg(Address_Main_Window* parent);
    ~Address_New_MIG_Dlg() override;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

protected:
    bool prepare() override;

private:
    Ui::Address_New_MIG_DlG* ui = nullptr; //!< the form, owned
    int m_main = 0;                        //!< the main group that gets the middle group
};
