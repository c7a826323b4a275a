#pragma once

// The frames of the controller's Modbus master interface.

#include "DiagnosticFrameMonitor.h"

namespace Ui {
class Diagnostic_MODBUS_Master;
}

class Diagnostic_MODBUS_Master : public DiagnosticFrameMonitor
{
    Q_OBJECT

public:
    explicit Diagnostic_MODBUS_Master(QWidget* parent = nullptr);
    ~Diagnostic_MODBUS_Master() override;

private:
    Ui::Diagnostic_MODBUS_Master* ui; //!< the form
};
