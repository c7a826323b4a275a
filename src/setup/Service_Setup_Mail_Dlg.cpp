// Placeholder of the mail server dialog until the controller setup is built.
#include "Service_Setup_Mail_Dlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

Service_Setup_Mail_Dlg::Service_Setup_Mail_Dlg(QWidget* parent)
    : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
