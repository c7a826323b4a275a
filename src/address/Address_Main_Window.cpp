// Placeholder of the variable window until the address database editor is built.
#include "Address_Main_Window.h"

#include "DB_Address.h"
#include "Main_Window_Base.h"
#include "StandInCalls.h"
#include "Studio_Services.h"

#include <QTreeWidget>
#include <QVBoxLayout>

Address_Main_Window::Address_Main_Window(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    layout->addWidget(m_tree);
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
    recordStandInCall("Address_Main_Window::onEdit_Delete()");
    return (currentMainWindow() && currentMainWindow()->operatingMode) || m_tree->hasFocus();
}

bool Address_Main_Window::onEdit_Copy()
{
    recordStandInCall("Address_Main_Window::onEdit_Copy()");
    return m_tree->hasFocus();
}

bool Address_Main_Window::onEdit_Cut()
{
    recordStandInCall("Address_Main_Window::onEdit_Cut()");
    return m_tree->hasFocus();
}

bool Address_Main_Window::onEdit_Paste()
{
    recordStandInCall("Address_Main_Window::onEdit_Paste()");
    return m_tree->hasFocus();
}

void Address_Main_Window::onSearchCurrent()
{
    recordStandInCall("Address_Main_Window::onSearchCurrent()");
    QTreeWidgetItem* row = m_tree->currentItem();
    if (!m_tree->hasFocus() || !row)
        return;
    const DB_Address address = parseGroupAddress(row->text(0).toStdString());
    Studio_Services* studio = studioServices();
    if (address.isSet() && studio)
        studio->onEditSearchTriggered(address);
}

bool Address_Main_Window::onContextHelp()
{
    if (!m_tree->hasFocus())
        return false;
    openContextHelp(QStringLiteral("allgemein/variablen.html"));
    return true;
}

void Address_Main_Window::onODBCImport()
{
    recordStandInCall("Address_Main_Window::onODBCImport()");
}
