#pragma once

// The group telegrams the controller sees; lists nothing yet.

#include "DiagnosticTableView.h"

namespace Ui {
class Diagnostic_Events;
}

class Diagnostic_Events : public DiagnosticTableView
{
    Q_OBJECT

public:
    explicit Diagnostic_Events(QWidget* parent = nullptr);
    ~Diagnostic_Events() override;

private:
    Ui::Diagnostic_Events* ui; //!< the form
};
