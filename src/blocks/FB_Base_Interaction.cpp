// FB_Base: what a block does with the mouse, the keyboard and variables
// dragged onto it, and the tool tips of its ports.
#include "FB_Base.h"

#include "Address_Drag_Seam.h"
#include "BlockMoveRules.h"
#include "DB_Address_Database.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "FB_Page.h"
#include "FB_Page_Pending_Connection.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "LinkEdit.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"
#include "Utf8Text.h"
#include "ValueEncoding.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cstddef>

namespace {

// A port's tip shows the head of its variable's comment: a comment of
// megabytes (a damaged file) would make a tip the size of the screen and
// hold the window while it is laid out.
constexpr int TipCharacters = 500;
constexpr int TipLines = 10;

bool programGridOn()
{
    const Main_Settings* settings = mainSettings();
    return settings && settings->programGrid != 0;
}

// Main groups of variables that only one output may drive.
bool isSingleDriverGroup(int main)
{
    return main >= 2000 && main <= 2255;
}

} // namespace

// ---- Mouse ----

void FB_Base::mousePressEvent(QMouseEvent* event)
{
    // Program pages live only in the studio.
    if (!studioServices())
        return;
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        leftPress(event);
    else if (event->button() == Qt::RightButton)
        rightPress();
    update();
    if (m_page)
        m_page->update();
}

void FB_Base::leftPress(QMouseEvent* event)
{
    Studio_Services* studio = studioServices();
    FB_Studio_Properties_Address* portTree = m_pageArea ? m_pageArea->programAddressPanel() : nullptr;
    if (portTree)
        portTree->showBlock(this, false);
    studio->showSidePanelTab(1);
    if (FB_Studio_Properties* properties = m_pageArea ? m_pageArea->programProperties() : nullptr)
        properties->rebuildParameters(this, false);
    studio->showElementPanel(0, 1);

    // Shift or Control grows the selection; a press on a selected block keeps
    // the others selected, so the group can be dragged.
    const bool growSelection = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (!growSelection && !m_selected && m_page)
        m_page->onProcessClearSelection(this);
    m_pressPosition = event->pos();
    m_snapReference = event->pos();
    m_pressed = true;
    // Selecting is no edit: only a drag that follows records the blocks.
    setSelected(true);

    m_hoveredOutput = outputPortAt(event->pos().x(), event->pos().y());
    m_hoveredInput = inputPortAt(event->pos().x(), event->pos().y());
    const bool output = m_hoveredOutput >= 0;
    const int port = output ? m_hoveredOutput : m_hoveredInput;
    if (port < 0)
        return;
    if (m_page && !isOperatingMode()) {
        const int side = output ? FB_Page_Pending_Connection::Output : FB_Page_Pending_Connection::Input;
        if (!FB_Page_Pending_Connection::active())
            m_page->beginConnection(this, side, port);
        else if (FB_Page_Pending_Connection::sourceBlock() == this)
            FB_Page_Pending_Connection::clearActive(); // a port is never linked to its own block
        else
            m_page->connectPorts(this, side, port);
    }
    if (portTree) {
        portTree->showBlock(this, false);
        portTree->selectPort(output, port);
    }
}

void FB_Base::rightPress()
{
    if (m_page)
        m_page->onProcessClearSelection(this);
    const bool operating = isOperatingMode();
    if (!operating) {
        // The ports under the mouse as its last move found them.
        const int input = m_hoveredInput;
        const int output = m_hoveredOutput;
        if (input >= 0)
            rightPressOnPort(false, input);
        if (output >= 0)
            rightPressOnPort(true, output);
    }
    setSelected(true);
    if (!operating)
        studioServices()->showElementPanel(0, 1);
}

void FB_Base::rightPressOnPort(bool output, int port)
{
    const std::size_t count = output ? m_control.outputs.size() : m_control.inputs.size();
    if (port < 0 || static_cast<std::size_t>(port) >= count)
        return;
    const int side = output ? FB_Page_Pending_Connection::Output : FB_Page_Pending_Connection::Input;
    const int mask = output ? m_invertibleOutputs : m_invertibleInputs;
    const bool invertible = port < 32 && ((static_cast<unsigned>(mask) >> port) & 1u) != 0;
    if (!invertible) {
        if (m_page)
            m_page->deleteLink(this, side, port);
        return;
    }
    if (!isInternalConnectionPort(this, output, port)) {
        invertPort(output, port);
        return;
    }
    QMenu menu(this);
    QAction* remove = menu.addAction(QIcon(QStringLiteral(":/icons/remove_cancel.png")), tr("Verknüpfung löschen"));
    QAction* invert = menu.addAction(QIcon(QStringLiteral(":/icons/io_output.png")),
                                     output ? tr("Ausgang invertieren") : tr("Eingang invertieren"));
    QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    if (chosen == remove && m_page)
        m_page->deleteLink(this, side, port);
    else if (chosen == invert)
        invertPort(output, port);
}

void FB_Base::invertPort(bool output, int port)
{
    FB_Page_Undo::Step step(m_page);
    recordUndoState();
    DB_FB_Control::PORT& target = (output ? m_control.outputs : m_control.inputs)[static_cast<std::size_t>(port)];
    target.inverted = !target.inverted;
    updateBlockGeometry();
    if (m_page) {
        m_page->setModified(true);
        m_page->update();
    }
}

void FB_Base::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The press before it began or finished a link; a double click leaves none waiting.
    if (event->button() == Qt::LeftButton && FB_Page_Pending_Connection::active() && !isOperatingMode())
        FB_Page_Pending_Connection::clearActive();
}

void FB_Base::mouseMoveEvent(QMouseEvent* event)
{
    if (!studioServices())
        return;
    const QPoint point = event->pos();
    if (FB_Page_Pending_Connection::active() && m_page)
        m_page->update();
    if (!m_moving && m_pressed && m_hoveredInput < 0 && m_hoveredOutput < 0 && !FB_Page_Pending_Connection::active()
        && BlockMoveRules::startsDrag(m_pressPosition, point)) {
        m_moving = true;
        // The whole drag is one edit, recorded when it ends.
        if (m_page && m_page->undo)
            m_page->undo->beginMove(m_page->selectedBlocks());
    }
    if (m_moving) {
        // The block moves under the pointer, so in its own coordinates the
        // offset from the press point is the distance since the last step.
        const QPoint offset = point - m_pressPosition;
        if (!programGridOn()) {
            moveSelectedBy(offset);
        } else if (BlockMoveRules::gridStepDue(m_snapReference, point, zoom())) {
            moveSelectedBy(offset);
            m_snapReference = m_pressPosition;
        }
    }
    if (event->buttons() == Qt::NoButton && hoverAt(point)) {
        if (m_page)
            m_page->update();
        updatePortToolTip();
    }
    const bool overPort = m_hoveredInput >= 0 || m_hoveredOutput >= 0;
    setCursor(overPort && !isOperatingMode() ? Qt::CrossCursor : Qt::ArrowCursor);
}

void FB_Base::moveSelectedBy(QPoint offset)
{
    const QList<FB_Base*> selected = m_page ? m_page->selectedBlocks() : QList<FB_Base*>{this};
    QList<QPoint> corners;
    for (const FB_Base* block : selected)
        corners.append(block->pos());
    offset = BlockMoveRules::offsetInsidePage(corners, offset);
    for (FB_Base* block : selected)
        block->moveTo(static_cast<float>(block->x() + offset.x()), static_cast<float>(block->y() + offset.y()));
    for (FB_Base* block : selected) {
        block->growPageFor(static_cast<float>(block->x()), static_cast<float>(block->y()),
                           static_cast<float>(block->width()), static_cast<float>(block->height()));
    }
    if (m_page)
        m_page->update();
    if (Main_Window_Base* window = currentMainWindow())
        window->setModified(true);
}

void FB_Base::mouseReleaseEvent(QMouseEvent*)
{
    if (m_moving && m_page) {
        m_page->updateMinimumSize();
        if (m_page->undo)
            m_page->undo->endMove();
        // Marked once the drag is over: marking finds the page's links anew,
        // too much for every step of the pointer. A save passes a page by
        // that was not marked since the last one.
        m_page->setModified(true);
    }
    if (m_page)
        m_page->update();
    update();
    m_hoveredInput = -1;
    m_hoveredOutput = -1;
    m_pressed = false;
    m_moving = false;
}

bool FB_Base::hoverAt(const QPoint& point)
{
    const int input = inputPortAt(point.x(), point.y());
    const int output = outputPortAt(point.x(), point.y());
    const bool changed = input != m_hoveredInput || output != m_hoveredOutput;
    m_hoveredInput = input;
    m_hoveredOutput = output;
    return changed;
}

// ---- Keyboard ----

void FB_Base::keyPressEvent(QKeyEvent* event)
{
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        // Other keys go on to the page's holders: Ctrl+Tab steps the page tabs.
        event->ignore();
        return;
    }
    if (!m_page || isOperatingMode())
        return;
    const QList<FB_Base*> selected = m_page->selectedBlocks();
    if (selected.isEmpty())
        return;
    const bool grid = programGridOn();
    const float step = BlockMoveRules::arrowKeyStep(grid, zoom());
    // Keys pressed one after the other on the same blocks are one move.
    FB_Page_Undo::Step edit(m_page, FB_Page_Undo::Step::KeyMove);
    for (FB_Base* block : selected)
        block->recordUndoState();
    for (FB_Base* block : selected) {
        float x = std::max(0.0f, static_cast<float>(block->x()) + static_cast<float>(dx) * step);
        float y = std::max(0.0f, static_cast<float>(block->y()) + static_cast<float>(dy) * step);
        if (grid) {
            x = m_page->snapToGrid(x);
            y = m_page->snapToGrid(y);
        }
        block->moveTo(x, y);
        block->growPageFor(x, y, static_cast<float>(block->width()), static_cast<float>(block->height()));
    }
    m_page->setModified(true);
    m_page->update();
}

// ---- Variables dropped from the variable window ----

void FB_Base::dragEnterEvent(QDragEnterEvent* event)
{
    if (!studioServices())
        return;
    if (Address_Drag_Seam::isFromAddressTree(event) && Address_Drag_Seam::currentAddress(nullptr)) {
        event->acceptProposedAction();
        m_addressDragOver = true;
    }
    update();
}

void FB_Base::dragMoveEvent(QDragMoveEvent* event)
{
    // The block under the drag shows the port a drop would bind; it is
    // selected (with the panels following) only when a drop binds something,
    // so a drag passing over blocks or a refused drop leaves the selection
    // and the panels as they were.
    const bool changed = dropTargetAt(event->pos());
    if (changed)
        updatePortToolTip();
    const bool overPort = m_hoveredInput >= 0 || m_hoveredOutput >= 0;
    const bool operating = isOperatingMode();
    setCursor(overPort && !operating ? Qt::CrossCursor : Qt::ArrowCursor);
    // Beside every port a drop would bind nothing: the forbidden cursor says
    // so. In the operating mode the drop explains itself.
    if (overPort || operating)
        event->acceptProposedAction();
    else
        event->ignore();
    update();
}

bool FB_Base::dropTargetAt(const QPoint& point)
{
    // A port takes a variable on its whole half of its row: marker, name and value.
    const auto rowAt = [&point](const QList<QRectF>& rects, qreal left, qreal width) {
        for (int i = 0; i < rects.size(); ++i) {
            const QRectF& r = rects.at(i);
            if (QRectF(left, r.top(), width, r.height()).contains(point))
                return i;
        }
        return -1;
    };
    const qreal half = width() / 2.0;
    const int input = rowAt(m_inputRects, 0, half);
    const int output = rowAt(m_outputRects, half, width() - half);
    const bool changed = input != m_hoveredInput || output != m_hoveredOutput;
    m_hoveredInput = input;
    m_hoveredOutput = output;
    return changed;
}

void FB_Base::dragLeaveEvent(QDragLeaveEvent*)
{
    m_addressDragOver = false;
    m_hoveredInput = -1;
    m_hoveredOutput = -1;
    update();
}

void FB_Base::dropEvent(QDropEvent* event)
{
    Studio_Services* studio = studioServices();
    if (!studio || !Address_Drag_Seam::isFromAddressTree(event))
        return;
    if (isOperatingMode()) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Nur möglich wenn Bedienmodus ausgeschaltet ist."), QMessageBox::Ok);
        m_addressDragOver = false;
        update();
        return;
    }
    // The tree's current row, never the drag's text, names the variable.
    DB_Address address;
    const DB_Address_Sub_Group* variable = nullptr;
    DB_Project_File* project = currentProject();
    if (project && Address_Drag_Seam::currentAddress(&address))
        variable = project->addressDatabase().findSubGroup(address.main, address.middle, address.sub);
    dropTargetAt(event->pos());
    const bool onInput = m_hoveredInput >= 0 && static_cast<std::size_t>(m_hoveredInput) < m_control.inputs.size();
    const bool onOutput =
        m_hoveredOutput >= 0 && static_cast<std::size_t>(m_hoveredOutput) < m_control.outputs.size();
    if (!variable || (!onInput && !onOutput)) {
        // Nothing to bind: refused, and the block stays as it was.
        m_addressDragOver = false;
        event->ignore();
        update();
        return;
    }
    FB_Studio_Properties_Address* portTree = m_pageArea ? m_pageArea->programAddressPanel() : nullptr;
    // A port already linked elsewhere is asked about; the drop binds as one undo step.
    const auto bind = [&](bool output, int port) {
        LinkEdit edit(m_page);
        edit.bind(this, output, port, *variable);
        if (!edit.confirm(this, tr("Variable trotzdem zuordnen?"), false)) {
            m_addressDragOver = false;
            event->ignore();
            update();
            return false;
        }
        if (m_page)
            m_page->onProcessClearSelection(this);
        setSelected(true);
        // The keyboard leaves the variable tree for the block, as after a click.
        setFocus(Qt::OtherFocusReason);
        edit.apply();
        if (portTree) {
            portTree->showBlock(this, false);
            portTree->selectPort(output, port);
        }
        updatePortToolTip();
        return true;
    };
    if (onInput) {
        if (!bind(false, m_hoveredInput))
            return;
    } else {
        if (isSingleDriverGroup(address.main)
            && !outputPortsBoundTo(address.main, address.middle, address.sub).isEmpty()) {
            studio->onEditSearchTriggered(address);
            Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                     tr("Variable bereits mit Ausgang verknüpft, eine Variable kann nur mit "
                                        "einem Ausgang verknüpft werden."),
                                     QMessageBox::Ok);
            m_addressDragOver = false;
            update();
            return;
        }
        if (!bind(true, m_hoveredOutput))
            return;
    }
    m_addressDragOver = false;
    update();
    event->acceptProposedAction();
}

// ---- Tool tips ----

QString FB_Base::portToolTip(const DB_FB_Control::PORT& port)
{
    // Names and comments come from files and the controller: shown as text, never as markup.
    QString text = QStringLiteral("<b>[%1] %2 (%3)</b><br>")
                       .arg(QString::fromStdString(port.shortName).toHtmlEscaped(),
                            QString::fromStdString(port.label).toHtmlEscaped(),
                            QString::number(port.value, 'f', 6));
    const std::string& comment = port.variable.comment();
    if (!comment.empty() && !isInternalConnection(comment))
        text += shownPart(comment, TipCharacters, TipLines).toHtmlEscaped() + QStringLiteral("<br>");
    const DB_Address address = port.variable.address();
    if (address.isSet())
        text += QString::fromStdString(address.toString()) + QStringLiteral("<br>");
    return text;
}

QString FB_Base::updatePortToolTip()
{
    QString text;
    if (m_hoveredInput >= 0 && static_cast<std::size_t>(m_hoveredInput) < m_control.inputs.size())
        text = QStringLiteral("<br><br>") + portToolTip(m_control.inputs[static_cast<std::size_t>(m_hoveredInput)]);
    else if (m_hoveredOutput >= 0 && static_cast<std::size_t>(m_hoveredOutput) < m_control.outputs.size())
        text = QStringLiteral("<br><br>") + portToolTip(m_control.outputs[static_cast<std::size_t>(m_hoveredOutput)]);
    if (text != m_lastToolTip)
        QToolTip::showText(QCursor::pos() + QPoint(m_unit, 0), text, this);
    m_lastToolTip = text;
    return text;
}
