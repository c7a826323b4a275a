// Placeholder of the runtime clock dialog until the controller setup is built.
#include "Service_Setup_Runtime_Clock_Dlg.h"

#include "StandInCalls.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

Service_Setup_Runtime_Clock_Dlg::Service_Setup_Runtime_Clock_Dlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(m_group);
    groupLayout->addWidget(new QDateTimeEdit(QDateTime::currentDateTime(), m_group));
    layout->addWidget(m_group);
    auto* close = new QPushButton(tr("Beenden"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close);
}

void Service_Setup_Runtime_Clock_Dlg::setOnline(bool online)
{
    m_group->setEnabled(online);
}

void Service_Setup_Runtime_Clock_Dlg::onNetworkRead(Network_Message*, unsigned char*)
{
    recordStandInCall("Service_Setup_Runtime_Clock_Dlg::onNetworkRead()");
}
