/*
 * Builds a demo page of block tiles and then puts the studio into the further states the pictures
 * show. showVisuBlocks stores two drawn icons and one address with a value in the current project,
 * places the widgets, applies their parameters and leaves one tile selected. On the way it keeps
 * the tile with the PIN in pinTile, which the two later functions read. It therefore has to run
 * first; while pinTile is null the others return without doing anything.
 */
#include "VisuBlocksScene.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Main_Window_Studio.h"
#include "Studio_Main_Pages_Ui.h"
#include "Widget_Base.h"
#include "Widget_Block_Base.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dialog_Input_Code.h"
#include "Widget_Page.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTreeWidget>

namespace {

// A simple house or arrow symbol in one colour on a transparent square.
QByteArray symbolPng(bool house, const QColor& colour)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the fill is what makes the area around the symbol
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    QPainterPath path;
    if (house) {
        path.moveTo(32, 6);
        path.lineTo(60, 32);
        path.lineTo(52, 32);
        path.lineTo(52, 58);
        path.lineTo(12, 58);
        path.lineTo(12, 32);
        path.lineTo(4, 32);
        path.closeSubpath();
    } else {
        path.moveTo(40, 8);
        path.lineTo(16, 32);
        path.lineTo(40, 56);
        path.lineTo(48, 48);
        path.lineTo(32, 32);
        path.lineTo(48, 16);
        path.closeSubpath();
    }
    painter.drawPath(path);
    // Drawing has to be finished, and the image released by the painter, before it is encoded.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The new widget only gets a position from createNewWidget; its size comes from the second call.
Widget_Base* place(Widget_Page* page, int type, float x, float y, float w, float h)
{
    Widget_Base* widget = page->createNewWidget(type, x, y);
    widget->setGeometryF(x, y, w, h);
    return widget;
}

// Changes only the record, so it belongs before the applyParams pass. The index must not be
// negative, because the cast would turn it into a huge position.
void setParam(Widget_Base* widget, int index, const char* value)
{
    widget->record.parameters[static_cast<std::size_t>(index)].value = value;
}

Widget_Base* pinTile = nullptr; //!< the tile with the PIN, on the page of the pictures

} // namespace

bool showVisuBlocks(Main_Window_Studio& window)
{
    DB_Project_File* project = currentProject();
    if (!project)
        return false;
    for (const auto& [name, house] : {std::pair<const char*, bool>{"haus.png", true}, {"zurueck.png", false}}) {
        const QByteArray png = symbolPng(house, QColor(0x0b, 0x98, 0xcd));
        project->putFile(name, reinterpret_cast<const unsigned char*>(png.constData()), png.size());
    }
    DB_Address_Sub_Group* power =
        project->addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 0, 7, "Leistung", DataType_Float32, 1));
    // A null group only skips the value; the page is still built.
    if (power)
        power->setValue(1.84);

    Studio_Main_Pages_Ui* area = window.pageArea();
    area->addVisuPage(QStringLiteral("Bausteine"), 1024, 768);
    Widget_Page* page = area->currentVisuPage();
    if (!page)
        return false;
    const float width = page->pageRecord().width;
    Widget_Base* caption = place(page, 2008, 0, 0, width - 1, 50);
    setParam(caption, 0, "Wohnen");
    setParam(caption, 5, "zurueck.png");
    setParam(caption, 3, "haus.png");

    Widget_Base* home = place(page, 2007, 20, 80, 135, 135);
    setParam(home, 0, "Übersicht");
    setParam(home, 3, "haus.png");
    Widget_Base* value = place(page, 2007, 175, 80, 135, 135);
    setParam(value, 0, "Heizung");
    setParam(value, 3, "haus.png");
    setParam(value, 4, "%.1f kW");
    // The same three numbers as the group "Leistung" added above, which ties the tile to it.
    value->record.link(0)->address = DB_Address(1, 0, 7);
    pinTile = place(page, 2007, 330, 80, 135, 135);
    setParam(pinTile, 0, "Technik\\ngeschützt");
    setParam(pinTile, 7, "1234");

    // A frame container holding two tiles.
    Widget_Base* frame = place(page, 2009, 20, 240, 445, 175);
    for (int i = 0; i < 2; ++i) {
        Widget_Base* inner = place(page, 2007, 0, 0, 135, 135);
        inner->record.containerId = frame->record.id;
        // These offsets replace the 0, 0 given to place: the tiles land at x = 20 and x = 175, and
        // with a width of 135 that leaves a gap of 20.
        inner->record.x = 20.0f + 155.0f * static_cast<float>(i);
        inner->record.y = 20.0f;
        setParam(inner, 0, i == 0 ? "Küche" : "Bad");
    }
    // Runs once all parameters, links and container ids are in the records.
    for (Widget_Base* widget : page->widgets())
        widget->applyParams();
    page->attachContainers();
    value->onLinkValueChanged(0, 1.84);

    area->selectPage(page->pageId());
    value->setSelected(true);
    window.showWidgetProperties(value);
    window.showElementPanel(1, 1);
    return true;
}

void showVisuBlocksPinTileProperties(Main_Window_Studio& window)
{
    if (!pinTile || !pinTile->page)
        return;
    // showVisuBlocks leaves another tile selected, so the selection is emptied first.
    pinTile->page->onProcessClearSelection(nullptr);
    pinTile->setSelected(true);
    window.showWidgetProperties(pinTile);
    window.showElementPanel(1, 1);
    // The PIN row is the last one.
    if (Widget_Dev_Properties_Widget* panel = window.pageArea()->visuProperties())
        panel->widgetTree()->scrollToBottom();
}

void showVisuBlocksPin(Main_Window_Studio& window)
{
    // The cast also yields null for a null pinTile, so one test covers both cases.
    auto* tile = qobject_cast<Widget_Block_Base*>(pinTile);
    if (!tile)
        return;
    // Operating mode is on just for this click and is switched off again right after it.
    window.operatingMode = true;
    tile->onClick(QPoint(10, 10));
    window.operatingMode = false;
    if (Widget_Dialog_Input_Code* keypad = tile->pinKeypad())
        keypad->entryText = QStringLiteral("12");
}
