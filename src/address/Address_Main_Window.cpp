// Placeholder of the variable window until the address database editor is built.
#include "Address_Main_Window.h"

#include "Main_Window_Base.h"
#include "StandInCalls.h"

Address_Main_Window::Address_Main_Window(QWidget* parent)
    : QWidget(parent)
{
}

void Address_Main_Window::fillTree(bool keep)
{
    recordStandInCall(QStringLiteral("Address_Main_Window::fillTree(%1)").arg(keep ? "true" : "false"));
}

void Address_Main_Window::setModified(bool modified)
{
    m_modified = modified;
    if (modified && currentMainWindow())
        currentMainWindow()->setModified(true);
}

bool Address_Main_Window::isModified()
{
    return m_modified;
}

void Address_Main_Window::updateValue(DB_Address_Network_Telegram)
{
    recordStandInCall("Address_Main_Window::updateValue()");
}

bool Address_Main_Window::onEdit_Delete()
{
    return currentMainWindow() && currentMainWindow()->operatingMode;
}

bool Address_Main_Window::onEdit_Copy()
{
    return false;
}

bool Address_Main_Window::onEdit_Cut()
{
    return false;
}

bool Address_Main_Window::onEdit_Paste()
{
    return false;
}

void Address_Main_Window::onSearchCurrent()
{
    recordStandInCall("Address_Main_Window::onSearchCurrent()");
}

bool Address_Main_Window::onContextHelp()
{
    return false;
}

void Address_Main_Window::onODBCImport()
{
    recordStandInCall("Address_Main_Window::onODBCImport()");
}
