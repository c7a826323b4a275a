#include "Studio_Page_Base.h"

Studio_Page_Base::Studio_Page_Base(QWidget* parent)
    : QWidget(parent)
{
}

void Studio_Page_Base::setRuntimeReady(bool) {}
