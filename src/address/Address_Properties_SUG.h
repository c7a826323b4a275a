#pragma once

// The properties of the selected variables: comment, data type, signed flag,
// display decimals, initial value, reading at controller start-up, cyclic
// read period and the connected addresses of all of them, and the sub number
// of a single one. The variable window makes it once and shows it modeless,
// so that variables can be dragged from its tree into the connected list.
//
// Every edit goes into the project's variables at once and redraws their
// rows; Abbrechen (or closing the window) puts the variables back as they
// were loaded, OK keeps them. Putting back marks the project modified as the
// edits did, so a save made while the dialog was open is written over again. A new sub number of a variable in use is asked
// about, and its uses follow it (variableRenumbered). The selection is kept
// as addresses, not as rows: the tree may be rebuilt or rows deleted while
// the dialog is open, and each edit finds the variables and rows anew,
// skipping those that are gone.

#include "DB_Address_Sub_Group.h"
#include "SelectedRows.h"
#include "VariableTreeDialog.h"

#include <QString>

#include <functional>
#include <vector>

namespace Ui {
class Address_Properties_SUG;
}

class Address_Properties_SUG_DropList;
class Item_SubGroup;

class Address_Properties_SUG : public VariableTreeDialog
{
    Q_OBJECT
public:
    explicit Address_Properties_SUG(Address_Main_Window* parent);
    ~Address_Properties_SUG() override;

    // Loads the tree's current selection, then shows the dialog modeless.
    void showForSelection();
    // Fills the form for the tree's current selection; false when the first
    // selected row is no variable of the project (the form stays as it was).
    bool loadSelection();
    // Every selected variable gets the list's addresses, in list order.
    void applyConnectedAddresses();
    // Appends the address unless the list names it already; false when it
    // was not added. A full list says so and refuses it.
    bool appendConnectedAddress(const DB_Address& address);

    Address_Properties_SUG_DropList* connectedList() const { return m_list; }

signals:
    // A variable got another sub number on OK; whoever holds its uses
    // (ports, widgets, slave registers) binds them to the new address.
    void variableRenumbered(DB_Address from, DB_Address to);

public slots:
    void on_comment_textChanged(const QString& text);
    void on_Datatyp_currentIndexChanged(int index);
    void on_Signed_clicked();
    void on_ValViewFormat_currentIndexChanged(int index);
    void on_initialValue_clicked();
    void on_initialValueEdit_textChanged(const QString& text);
    void on_readOnStartup_clicked();
    void on_readCyclicalValue_valueChanged(double value);
    void on_newAddress_clicked();
    void on_deleteAddress_clicked();
    void on_OkCacel_accepted();
    void on_OkCacel_rejected();

    // Puts the variables back as loaded, then closes.
    void reject() override;

protected:
    bool prepare() override;

private:
    using Edit = std::function<void(DB_Address_Sub_Group& variable, Item_SubGroup* row)>;
    // Writes one field into every selected variable (from the first selected
    // row up to the first row of another kind), redraws their rows and marks
    // the window modified. Nothing while the dialog is busy.
    void applyToSelection(const Edit& edit);
    // The same without the busy guard, for callers that hold it.
    void writeSelection(const Edit& edit);
    // The comment label and which of signed and decimals are shown.
    void applyTypeVisibility(int index);
    bool listNames(const DB_Address& address) const;
    // Asked when the variable is in use; true to renumber.
    bool confirmRenumbering(const DB_Address& from, const DB_Address& to);
    // Every selected variable as loaded; the window marked modified when one
    // was not.
    void restoreLoaded();
    std::vector<DB_Address> listAddresses() const;

    bool m_busy = false;                       //!< loading or a slot runs; slots return at once
    int m_loadedSub = 0;                       //!< sub number of the first selected variable at load
    Address_Properties_SUG_DropList* m_list = nullptr; //!< the connected addresses; a child
    SelectedRows m_selection;                  //!< the rows selected at the last load, by address
    bool m_hintPending = true;                 //!< the drag hint has not been shown yet
    std::vector<DB_Address_Sub_Group> m_before; //!< the selected variables as loaded; empty after OK
    Ui::Address_Properties_SUG* ui = nullptr;  //!< the form, owned
};
