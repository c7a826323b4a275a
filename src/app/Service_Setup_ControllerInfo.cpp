// Placeholder of the controller information dialog until it is built.
#include "Service_Setup_ControllerInfo.h"

#include "StandInCalls.h"

#include <QPushButton>
#include <QVBoxLayout>

Service_Setup_ControllerInfo::Service_Setup_ControllerInfo(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* close = new QPushButton(tr("Beenden"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close);
}

void Service_Setup_ControllerInfo::onNetworkRead(Network_Message*, unsigned char*)
{
    recordStandInCall(QStringLiteral("Service_Setup_ControllerInfo::onNetworkRead()"));
}
