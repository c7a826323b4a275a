#pragma once

// The frames of the controller's Modbus slave interface.

#include "DiagnosticFrameMonitor.h"

namespace Ui {
class Diagnostic_MODBUS_Slave;
}

class Diagnostic_MODBUS_Slave : public DiagnosticFrameMonitor
{
    Q_OBJECT

public:
    explicit Diagnostic_MODBUS_Slave(QWidget* parent = nullptr);
    ~Diagnostic_MODBUS_Slave() override;

private:
    Ui::Diagnostic_MODBUS_Slave* ui; //!< the form
};
