#pragma once

// The controller's message lines (text records of kind 0); the studio's page
// button reads "Meldungen: <count>" while there are any.
//
// A right double click with Shift and Control held on the view (beside the
// table) flips a switch of the controller's own (58, "1" or "0"); the view
// keeps the state, also while the link is down and nothing goes out.

#include "DiagnosticRecordView.h"

namespace Ui {
class Diagnostic_Messages;
}

class Diagnostic_Messages : public DiagnosticRecordView
{
    Q_OBJECT

public:
    explicit Diagnostic_Messages(QWidget* parent = nullptr);
    ~Diagnostic_Messages() override;

    int hiddenSwitchOn = 0; //!< state last sent with 58: 0 or 1

protected:
    void writePageButton(QAbstractButton* button, int count) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Ui::Diagnostic_Messages* ui; //!< the form
};
