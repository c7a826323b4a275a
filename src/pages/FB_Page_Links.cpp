// FB_Page: linking block ports by two clicks, removing links, and drawing
// every link of the page as a wire or as a label naming the other page.
#include "FB_Page.h"

#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page_Pending_Connection.h"
#include "FB_Page_Undo.h"
#include "LinkEdit.h"
#include "Main_Window_Base.h"
#include "PortLinkIndex.h"
#include "PortLinkRules.h"
#include "Studio_Main_Pages_Ui.h"
#include "ValueEncoding.h"
#include "WirePaths.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QUuid>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

using Pending = FB_Page_Pending_Connection;

// The port of a block's record, or null when the block has no such port.
DB_FB_Control::PORT* portOf(FB_Base* block, int side, int port)
{
    if (!block || port < 0)
        return nullptr;
    auto& list = side == Pending::Output ? block->control().outputs : block->control().inputs;
    if (static_cast<std::size_t>(port) >= list.size())
        return nullptr;
    return &list[static_cast<std::size_t>(port)];
}

void unbind(DB_FB_Control::PORT& port)
{
    port.variable = DB_Address_Sub_Group();
}

// A port's hit rectangle in whole pixels; an empty one when there is none.
QRect portRect(const FB_Base* block, bool output, int port)
{
    const QList<QRectF>& rects = output ? block->outputRects() : block->inputRects();
    return port >= 0 && port < rects.size() ? rects.at(port).toRect() : QRect();
}

const QColor HoveredColour(Qt::red);

} // namespace

void FB_Page::noteBlockMadeOrGone()
{
    ++m_blockGeneration;
    PortLinkIndex::noteChanged();
}

// ---- Connecting and removing ----

void FB_Page::beginConnection(FB_Base* block, int side, int port)
{
    Pending::setSource(block, side, port);
    setCursor(Qt::CrossCursor);
    update();
}

void FB_Page::cancelConnection()
{
    Pending::clear();
    update();
    setCursor(Qt::ArrowCursor);
}

void FB_Page::connectPorts(FB_Base* block, int side, int port)
{
    Pending::setTarget(block, side, port);
    if (side == Pending::sourceSide()) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Verbindungen sind nur zwischen Ausgang->Eingang und Eingang->Ausgang möglich."),
                                 QMessageBox::Ok);
        Pending::clearTargetBlock();
        return;
    }
    FB_Base* source = Pending::sourceBlock();
    if (block == source) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Baustein Quelle und Ziel dürfen nicht gleich sein"), QMessageBox::Ok);
        Pending::clearTargetBlock();
        return;
    }
    DB_FB_Control::PORT* first = portOf(source, Pending::sourceSide(), Pending::sourcePort());
    DB_FB_Control::PORT* second = portOf(block, side, port);
    if (!first || !second) {
        // A source gone meanwhile, or a port index the block does not have: nothing to link.
        Pending::clearTargetBlock();
        return;
    }
    // The first-clicked port's variable wins when both are bound.
    DB_Address_Sub_Group forFirst = first->variable;
    DB_Address_Sub_Group forSecond = second->variable;
    if (first->variable.address().isSet()) {
        forSecond = first->variable;
    } else if (second->variable.address().isSet()) {
        forFirst = second->variable;
    } else {
        const std::string& existing = first->variable.comment();
        const std::string name = !existing.empty() && isInternalConnection(existing)
                                     ? existing
                                     : internalConnectionMarker() + QUuid::createUuid().toString().toStdString();
        forFirst = DB_Address_Sub_Group();
        forFirst.setComment(name);
        forSecond = forFirst;
    }
    // A port holds one link: the one it gives up for the new one (a wire, a
    // variable) is asked about with the count, and the whole link, with the
    // partners left linked to nothing, is one undo step.
    LinkEdit edit(this);
    if (!(forFirst == first->variable))
        edit.bind(source, Pending::sourceSide() == Pending::Output, Pending::sourcePort(), forFirst);
    if (!(forSecond == second->variable))
        edit.bind(block, side == Pending::Output, port, forSecond);
    if (!edit.confirm(this, tr("Verbindung trotzdem herstellen?"))) {
        // Declined like a refused pair: nothing changes and the link keeps
        // waiting for another port.
        Pending::clearTargetBlock();
        return;
    }
    edit.apply();
    block->update();
    if (FB_Base* stillThere = Pending::sourceBlock()) // the box let events run
        stillThere->update();
    cancelConnection();
    setModified(true);
    update();
}

void FB_Page::deleteLink(FB_Base* block, int side, int port)
{
    DB_FB_Control::PORT* target = portOf(block, side, port);
    if (!target)
        return;
    // The removal is one undo step that links every port it unbinds again.
    FB_Page_Undo::Step step(this);
    block->recordUndoState();
    const std::string name = target->variable.comment();
    if (!isInternalConnection(name)) {
        target->variable.setComment(std::string());
        unbind(*target);
    } else {
        // Only this page: the same connection on other pages keeps its name.
        const auto carries = [&name](const DB_FB_Control::PORT& port) { return port.variable.comment() == name; };
        for (FB_Base* each : qAsConst(blocks)) {
            const DB_FB_Control& record = each->control();
            if (std::none_of(record.inputs.begin(), record.inputs.end(), carries)
                && std::none_of(record.outputs.begin(), record.outputs.end(), carries))
                continue;
            each->recordUndoState();
            for (std::vector<DB_FB_Control::PORT>* list : {&each->control().inputs, &each->control().outputs}) {
                for (DB_FB_Control::PORT& other : *list) {
                    if (carries(other))
                        unbind(other);
                }
            }
            each->update();
        }
        unbind(*target); // also when the block is not (yet) in the page's list
    }
    block->update();
    setModified(true);
    update();
}

bool isInternalConnectionPort(FB_Base* block, bool output, int port)
{
    const DB_FB_Control::PORT* found = portOf(block, output ? Pending::Output : Pending::Input, port);
    return found && isInternalConnection(found->variable.comment());
}

// ---- Drawing ----

void FB_Page::drawLinks(QPainter* painter, const QRect& area, LinkParts parts)
{
    // Painting a page needs its blocks.
    ensureBuilt();
    painter->setOpacity(1.0);
    const bool labelsOnly = parts == LinkParts::CrossPageLabels;
    if (!labelsOnly)
        drawPendingConnection(painter);
    // Pages not built yet take part with their held controls: a label to
    // another page needs only its caption, and is no reason to build it.
    const QList<FB_Page*> pages = pageArea ? pageArea->heldProgramPages() : QList<FB_Page*>{this};
    const int painted = pages.indexOf(this);
    if (painted < 0)
        return;
    if (!m_linkIndex)
        m_linkIndex = std::make_unique<PortLinkIndex>();
    const bool operating = FB_Base::isOperatingMode();
    for (const PortLinkIndex::Pair& pair : m_linkIndex->pairsFor(pages, painted)) {
        FB_Base* source = pair.source;
        FB_Base* target = pair.target;
        // Ports dropped since the links were found (the change had not
        // marked the page yet) are skipped rather than read.
        if (static_cast<std::size_t>(pair.input) >= pair.targetControl->inputs.size()
            || (target && pair.input >= target->inputRects().size())
            || static_cast<std::size_t>(pair.output) >= pair.sourceControl->outputs.size()
            || (source && pair.output >= source->outputRects().size()))
            continue;
        const DB_FB_Control::PORT& input = pair.targetControl->inputs[static_cast<std::size_t>(pair.input)];
        QPen pen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        if (operating && input.value != 0) // a value that is not a number is not 0 either
            pen.setColor(Qt::green);
        if ((source && source->hoveredOutput() == pair.output) || (target && target->hoveredInput() == pair.input)) {
            pen.setColor(HoveredColour);
            pen.setWidth(6);
        }
        painter->setPen(pen);
        if (pair.sourcePage == painted && pair.targetPage == painted) {
            if (!labelsOnly)
                drawConnection(painter, source, pair.output, target, pair.input, area);
        } else if (pair.targetPage == painted) {
            drawCrossPageLink(painter, target, false, pair.input,
                              tr("Von Seite: %1").arg(pages.at(pair.sourcePage)->shownCaption().trimmed()), area);
        } else {
            drawCrossPageLink(painter, source, true, pair.output,
                              tr("Zur Seite: %1").arg(pages.at(pair.targetPage)->shownCaption().trimmed()), area);
        }
    }
}

void FB_Page::drawPendingConnection(QPainter* painter)
{
    FB_Base* source = Pending::sourceBlock();
    if (!Pending::active() || !source)
        return;
    const bool output = Pending::sourceSide() == Pending::Output;
    QPoint start(0, 0);
    if (source->page() == this)
        start = WirePaths::pendingStart(portRect(source, output, Pending::sourcePort()), source->pos(), output);
    const QPoint end = mapFromGlobal(QCursor::pos());
    painter->save();
    painter->setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(WirePaths::pendingPath(start, end, output));
    painter->restore();
}

void FB_Page::drawConnection(QPainter* painter, FB_Base* source, int output, FB_Base* target, int input,
                             const QRect& area)
{
    const QRect out = portRect(source, true, output);
    const QRect in = portRect(target, false, input);
    const bool inverted = target->control().inputs[static_cast<std::size_t>(input)].inverted;
    const QPolygon path = WirePaths::linkPath(
        WirePaths::outputEnd(out, source->pos()),
        WirePaths::inputEnd(in, target->pos(), inverted, target->unit(), target->halfUnit()), source->geometry(),
        target->geometry(), output, input);
    // A wire outside the part being repainted costs the painter nothing to skip.
    if (!area.isNull() && !path.boundingRect().adjusted(-4, -4, 4, 4).intersects(area))
        return;
    painter->drawPolyline(path);
}

void FB_Page::drawCrossPageLink(QPainter* painter, FB_Base* block, bool atOutput, int port, const QString& text,
                                const QRect& area)
{
    const QFont font = FB_Base::portFont(block->unit());
    const int textWidth = QFontMetrics(font).boundingRect(text).width();
    const WirePaths::CrossPageLabel label =
        WirePaths::crossPageLabel(portRect(block, atOutput, port), block->pos(), atOutput, textWidth);
    if (!area.isNull() && !label.box.united(QRect(label.stub.p1(), label.stub.p2()).normalized()).adjusted(-2, -2, 2, 2).intersects(area))
        return;
    painter->save();
    painter->setFont(font);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::white);
    painter->drawRect(label.box);
    painter->drawText(label.box, Qt::AlignCenter, text);
    painter->setPen(QPen(Qt::white, 2));
    painter->drawLine(label.stub);
    painter->restore();
}
