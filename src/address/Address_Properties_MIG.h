#pragma once

// Renames the selected middle groups and renumbers the first one within its
// main group; its variables move with it.

#include "SelectedRows.h"
#include "VariableTreeDialog.h"

#include <QString>

namespace Ui {
class Address_Properties_MIG;
}

class Address_Properties_MIG : public VariableTreeDialog
{
    Q_OBJECT
public:
    explicit Address_Properties_MIG(Address_Main_Window* parent);
    ~Address_Properties_MIG() override;

public slots:
    void on_Ok_clicked();
    void on_Cancel_clicked();

protected:
    bool prepare() override;

private:
    Ui::Address_Properties_MIG* ui = nullptr; //!< the form, owned
    SelectedRows m_selection;                 //!< the rows selected when it opened
    QString m_loadedName;                     //!< the group's name when it opened
    int m_loadedNumber = 0;                   //!< the group's middle number when it opened
};
