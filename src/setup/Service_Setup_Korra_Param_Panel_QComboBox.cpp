/*
 * Turns an index change into a signal carrying the combo itself, once the slot has been connected
 * to currentIndexChanged(int).
 */
#include "Service_Setup_Korra_Param_Panel_QComboBox.h"

Service_Setup_Korra_Param_Panel_QComboBox::Service_Setup_Korra_Param_Panel_QComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

Service_Setup_Korra_Param_Panel_QComboBox::~Service_Setup_Korra_Param_Panel_QComboBox() = default;

void Service_Setup_Korra_Param_Panel_QComboBox::onCurrentIndexChanged(int /*index*/)
{
    // The pointer argument picks this class's own signal, not the int one that triggers the slot.
    emit currentIndexChanged(this);
}
