#pragma once
// Placeholder of the connect progress dialog until the connection dialogs are built.

#include <QDialog>

class Dev_Connect_Progress_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Dev_Connect_Progress_Dlg(QWidget* parent = nullptr);

    void start();
};
