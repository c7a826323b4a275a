#pragma once

// The controller's error records; lists nothing yet.

#include "DiagnosticTableView.h"

namespace Ui {
class Diagnostic_Errors;
}

class Diagnostic_Errors : public DiagnosticTableView
{
    Q_OBJECT

public:
    explicit Diagnostic_Errors(QWidget* parent = nullptr);
    ~Diagnostic_Errors() override;

private:
    Ui::Diagnostic_Errors* ui; //!< the form
};
