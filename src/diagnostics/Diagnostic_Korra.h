#pragma once

// The frames of the controller's module bus.

#include "DiagnosticFrameMonitor.h"

namespace Ui {
class Diagnostic_Korra;
}

class Diagnostic_Korra : public DiagnosticFrameMonitor
{
    Q_OBJECT

public:
    explicit Diagnostic_Korra(QWidget* parent = nullptr);
    ~Diagnostic_Korra() override;

private:
    Ui::Diagnostic_Korra* ui; //!< the form
};
