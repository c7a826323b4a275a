#pragma once
// Placeholder of the controller information dialog until it is built.

#include <QDialog>

class Network_Message;

class Service_Setup_ControllerInfo : public QDialog
{
    Q_OBJECT
public:
    explicit Service_Setup_ControllerInfo(QWidget* parent = nullptr);

    void onNetworkRead(Network_Message* header, unsigned char* payload);
};
