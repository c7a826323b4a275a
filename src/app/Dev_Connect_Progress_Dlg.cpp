// Placeholder of the connect progress dialog until the connection dialogs are built.
#include "Dev_Connect_Progress_Dlg.h"

Dev_Connect_Progress_Dlg::Dev_Connect_Progress_Dlg(QWidget* parent)
    : QDialog(parent)
{
}

void Dev_Connect_Progress_Dlg::start() {}
