/*
 * Checks a drag in two stages: on entry only its source and that it carries an address, on the
 * drop also that the current project holds that variable. Only a drop that passes both replaces
 * the stored address, which a later click uses to select the row.
 */
#include "Address_Main_Window_AddressDrop.h"

#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Project_File.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>

Address_Main_Window_AddressDrop::Address_Main_Window_AddressDrop(QWidget* parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
    setStyleSheet(QStringLiteral("background-color: #232323;"));
    setToolTip(tr("Variablen vom Adressfenster in dieses Fenster ziehen"));
}

Address_Main_Window_AddressDrop::~Address_Main_Window_AddressDrop() = default;

void Address_Main_Window_AddressDrop::dragEnterEvent(QDragEnterEvent* event)
{
    if (Address_Drag_Seam::isFromAddressTree(event) && Address_Drag_Seam::currentAddress(nullptr))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Address_Main_Window_AddressDrop::dropEvent(QDropEvent* event)
{
    DB_Address dropped;
    if (!Address_Drag_Seam::isFromAddressTree(event) || !Address_Drag_Seam::currentAddress(&dropped)) {
        event->ignore();
        return;
    }
    // Accepted before the project lookup, so a variable the project lacks still ends as an
    // accepted drop, but text, colour and stored address stay as they were and no signal goes out.
    event->acceptProposedAction();
    const DB_Project_File* project = currentProject();
    if (!project || !project->addressDatabase().findSubGroup(dropped.main, dropped.middle, dropped.sub))
        return;
    m_address = dropped;
    setText(QString::fromStdString(dropped.toString()));
    setStyleSheet(QStringLiteral("background-color: green;"));
    // Emitted last, so a directly connected slot already reads the new variable from address().
    emit addressDroppded(dropped);
}

void Address_Main_Window_AddressDrop::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    Studio_Services* studio = studioServices();
    // Before the first drop this asks for 0/0/0; selectAddress changes nothing when no such row
    // exists.
    if (Address_Main_Window* variables = studio ? studio->variableWindow() : nullptr)
        variables->selectAddress(m_address.main, m_address.middle, m_address.sub);
}
