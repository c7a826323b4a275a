#pragma once

// Sends a value, or a read request, to the group address of one variable
// on the controller. The variable window makes it once, hands it a copy of
// the variable before each use and shows it modeless; the dialog changes
// only its own copy, never the project. The page of the form follows the
// variable's data type; what is sent follows the page shown.

#include "DB_Address_Sub_Group.h"

#include <QDialog>

namespace Ui {
class Address_ChangeValue_Dlg;
}

class QShowEvent;

class Address_ChangeValue_Dlg : public QDialog
{
    Q_OBJECT
public:
    // The pages of the form's stack.
    enum Page { Page_Bit = 0, Page_Integer = 1, Page_Float = 2, Page_String = 3, Page_Date = 4, Page_Time = 5 };

    explicit Address_ChangeValue_Dlg(QWidget* parent = nullptr);
    ~Address_ChangeValue_Dlg() override;

    void setVariable(const DB_Address_Sub_Group& variable) { m_variable = variable; }
    const DB_Address_Sub_Group& variable() const { return m_variable; }

    // Shows the variable: address, page and range by its data type, value.
    void loadVariable();

public slots:
    void on_intOnOff_pressed();
    void on_intOnOff_released();
    void on_FloatOnOff_pressed();
    void on_FloatOnOff_released();
    void on_Int1_clicked();
    void on_Int0_clicked();
    void on_setBit1_clicked();
    void on_setBit0_clicked();
    void on_Float1_clicked();
    void on_Float0_clicked();
    void on_sendValue_clicked();
    void on_readValue_clicked();
    void on_setBitOnOff_pressed();
    void on_setBitOnOff_released();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The "1" and "0" buttons: the shown page's input takes the value, which
    // is then sent as "Senden" sends it.
    void sendNumber(int value);
    // The shown page's input into the variable's value bytes.
    void takeInput();
    void sendTelegram(int mode);

    Ui::Address_ChangeValue_Dlg* ui = nullptr; //!< the form, owned
    DB_Address_Sub_Group m_variable;           //!< the dialog's own copy of the variable
    bool m_loading = false;                    //!< loadVariable is running
};
