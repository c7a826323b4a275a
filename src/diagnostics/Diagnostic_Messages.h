#pragma once

// The controller's message records; lists nothing yet.

#include "DiagnosticTableView.h"

namespace Ui {
class Diagnostic_Messages;
}

class Diagnostic_Messages : public DiagnosticTableView
{
    Q_OBJECT

public:
    explicit Diagnostic_Messages(QWidget* parent = nullptr);
    ~Diagnostic_Messages() override;

private:
    Ui::Diagnostic_Messages* ui; //!< the form
};
