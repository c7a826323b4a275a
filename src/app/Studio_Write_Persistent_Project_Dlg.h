#pragma once
// Placeholder of the transfer dialog until the transfer to the controller is built.

#include <QDialog>

class Network_Message;

class Studio_Write_Persistent_Project_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Studio_Write_Persistent_Project_Dlg(QWidget* parent = nullptr);

    void onNetworkMessage(Network_Message* message, unsigned char* payload);
};
