#include "Studio_Page_Base.h"

#include "LongTextLine.h"

Studio_Page_Base::Studio_Page_Base(QWidget* parent)
    : QWidget(parent)
{
}

QString Studio_Page_Base::shownCaption()
{
    return LongTextLine::shownLine(caption());
}

void Studio_Page_Base::setRuntimeReady(bool) {}

void Studio_Page_Base::ensureBuilt()
{
    if (m_built)
        return;
    // Set first: building shows the elements, and nothing reached from there
    // may start the build once more.
    m_built = true;
    buildHeldElements();
    emit elementsBuilt();
}
