#pragma once

// How the controller sends e-mail: through its internal mail server or a
// user-defined SMTP server. The dialog reads the project's mail record when it
// opens; OK writes the whole record back and, while the link is up, sends it
// (210, then 211), changed or not. Cancel leaves the record as it was.
//
// The SMTP password is the controller's login at that server, so it is stored
// and sent as typed; the field only masks it on screen, and it is never logged.

#include <QDialog>

namespace Ui {
class Service_Setup_Mail_Dlg;
}

class Service_Setup_Mail_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Service_Setup_Mail_Dlg(QWidget* parent = nullptr);
    ~Service_Setup_Mail_Dlg() override;

    // save: editors into the project's mail record, then sent to the
    // controller; otherwise the record into the editors.
    void updateData(bool save);

    // The port field's text as the record stores it: an unsigned decimal
    // number, 0 for anything else.
    static int portFromText(const QString& text);

private slots:
    void on_buttonBox_accepted();
    void on_comboBox_typ_activated(int index);

private:
    Ui::Service_Setup_Mail_Dlg* ui = nullptr; //!< the form, owned
};
