// Placeholder of the transfer dialog until the transfer to the controller is built.
#include "Studio_Write_Persistent_Project_Dlg.h"

Studio_Write_Persistent_Project_Dlg::Studio_Write_Persistent_Project_Dlg(QWidget* parent)
    : QDialog(parent)
{
}

void Studio_Write_Persistent_Project_Dlg::onNetworkMessage(Network_Message*, unsigned char*) {}
