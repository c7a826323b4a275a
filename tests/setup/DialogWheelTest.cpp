// The wheel in the dialogs of the program: over a box the user did not click
// into it changes nothing (the serial port's baud rate and parity stayed
// behind a careless turn), over the focused box it turns. Nothing here
// installs a wheel rule: the bare main window the dialogs open over brings it
// along, as the studio's and the operating client's windows do.

#include "Address_ChangeValue_Dlg.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "Service_Setup_Mail_Dlg.h"
#include "Service_Setup_Serial_Port_Dlg.h"
#include "StudioHarness.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// One notch of the wheel over `target` (down for -1), as Qt hands it on.
void turnWheel(QWidget* target, int notches)
{
    const QPointF inside(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(inside, target->mapToGlobal(inside.toPoint()), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}

// What a box shows, whatever kind of box it is.
std::string shown(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText().toStdString();
    return qobject_cast<QAbstractSpinBox*>(box)->text().toStdString();
}

class DialogWheelTest : public BareWindowHarness
{
};

} // namespace

TEST_F(DialogWheelTest, OnlyTheFocusedBoxTurns)
{
    struct Box {
        const char* name; //!< object name
        int notches;      //!< a turn that changes it from its first value
    };
    struct Row {
        const char* name;
        std::function<QDialog*()> make;
        std::vector<Box> boxes;
    };
    const std::vector<Row> rows = {
        {"serial_port_dialog", [] { return new Service_Setup_Serial_Port_Dlg; }, {{"Baudrate", -1}, {"Parity", -1}, {"Stopbits", -1}}},
        {"mail_dialog", [] { return new Service_Setup_Mail_Dlg; }, {{"comboBox_typ", -1}}},
        {"variable_value_dialog",
         [] {
             auto* dialog = new Address_ChangeValue_Dlg;
             DB_Address_Sub_Group variable;
             variable.setDataType(DataType_Percent);
             dialog->setVariable(variable);
             return dialog;
         },
         {{"spinBox_SetValue_Integer", 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<QDialog> dialog(row.make());
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // Where the focus is while the mouse passes over the boxes.
        QWidget* ok = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->isVisible() && !ok)
                ok = button;
        }
        ASSERT_NE(ok, nullptr);
        for (const Box& entry : row.boxes) {
            SCOPED_TRACE(entry.name);
            auto* box = dialog->findChild<QWidget*>(QString::fromLatin1(entry.name));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible() && box->isEnabled());
            ok->setFocus();
            ASSERT_TRUE(ok->hasFocus());
            const std::string before = shown(box);
            turnWheel(box, entry.notches);
            turnWheel(box, -entry.notches);
            turnWheel(box, entry.notches);
            EXPECT_EQ(shown(box), before) << "the mouse only passed over it";
            EXPECT_TRUE(ok->hasFocus()) << "nor does the wheel take the focus";

            box->setFocus();
            ASSERT_TRUE(box->hasFocus());
            turnWheel(box, entry.notches);
            EXPECT_NE(shown(box), before) << "clicked into, it turns";
        }
    }
}
