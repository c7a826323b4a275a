#pragma once

// Adds, in one step, a main group, a middle group and a numbered run of
// variables of one data type. Groups and variables that exist take the new
// names, comments, data type and signed flag and keep everything else; so
// that OK does not rename them unasked, the name fields show the names of
// the groups the numbers name.

#include "VariableTreeDialog.h"

#include <QString>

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
    // While the numbers name an existing main or middle group, its name
    // field shows that group's name; for a number that is free it shows the
    // form's preset again. A text the installer typed into a field stays,
    // whatever the numbers.
    void showGroupNames();

    Ui::Address_New_SUG_Group_DlG* ui = nullptr; //!< the form, owned
    QString m_mainPreset;   //!< the form's text of `magComment`, for a main group that is new
    QString m_middlePreset; //!< the form's text of `migComment`, for a middle group that is new
    QString m_mainShown;    //!< what showGroupNames() last put into `magComment`
    QString m_middleShown;  //!< what showGroupNames() last put into `migComment`
};
