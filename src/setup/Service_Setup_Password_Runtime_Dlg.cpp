// Placeholder of the runtime password dialog until the controller setup is built.
#include "Service_Setup_Password_Runtime_Dlg.h"

#include "StandInCalls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Service_Setup_Password_Runtime_Dlg::Service_Setup_Password_Runtime_Dlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    auto* form = new QFormLayout(m_group);
    auto* password = new QLineEdit(m_group);
    password->setEchoMode(QLineEdit::Password);
    auto* confirm = new QLineEdit(m_group);
    confirm->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Neues Passwort"), password);
    form->addRow(tr("Passwort bestätigen"), confirm);
    form->addRow(new QPushButton(tr("Passwort auf Steuerung speichern"), m_group));
    layout->addWidget(m_group);
    auto* close = new QPushButton(tr("Beenden"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close);
}

void Service_Setup_Password_Runtime_Dlg::setOnline(bool online)
{
    m_group->setEnabled(online);
}

void Service_Setup_Password_Runtime_Dlg::onNetworkRead(Network_Message*, unsigned char*)
{
    recordStandInCall("Service_Setup_Password_Runtime_Dlg::onNetworkRead()");
}
