#pragma once

// Renames the selected main groups and renumbers the first one; its middle
// groups and variables move with it.

#include "SelectedRows.h"
#include "VariableTreeDialog.h"

#include <QString>

namespace Ui {
class Address_Properties_MAG_Dlg;
}

class Address_Properties_MAG_Dlg : public VariableTreeDialog
{
    Q_OBJECT
public:
    explicit Address_Properties_MAG_Dlg(Address_Main_Window* parent);
    ~Address_Properties_MAG_Dlg() override;

public slots:
    void on_Cancel_clicked();
    void on_Ok_clicked();

protected:
    bool prepare() override;

private:
    Ui::Address_Properties_MAG_Dlg* ui = nullptr; //!< the form, owned
    SelectedRows m_selection;                     //!< the rows selected when it opened
    QString m_loadedName;                         //!< the first group's name when it opened
    int m_loadedNumber = 0;                       //!< the first group's number when it opened
};
