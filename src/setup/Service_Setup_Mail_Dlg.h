#pragma once
// Placeholder of the mail server dialog until the controller setup is built.

#include <QDialog>

class Service_Setup_Mail_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Service_Setup_Mail_Dlg(QWidget* parent = nullptr);
};
