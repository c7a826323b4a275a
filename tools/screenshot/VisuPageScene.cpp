/*
 * Builds visualisation pages filled with sample widgets and opens dialogs over them. A typical
 * builder adds a page, makes it current, places widgets by type number, fills their records,
 * applies the parameters and then hands in live values directly, through onLinkValueChanged or a
 * field. The remaining functions take whatever page is current, so they must follow the builder
 * whose widgets they look for. fillVisuPage also registers the widget classes and opens the
 * project, so it comes before the others. showValueBlockWidgets switches operating mode on, and
 * leaveValueBlockWidgets switches it off again.
 */
#include "VisuPageScene.h"

#include "BlockWidgetClasses.h"
#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Main_Window_Studio.h"
#include "Studio_Main_Pages_Ui.h"
#include "VisuWidgetClasses.h"
#include "Widget_Base.h"
#include "Widget_Base_Slider.h"
#include "Widget_Block_Alarm.h"
#include "Widget_Block_Base.h"
#include "Widget_Block_Blinder.h"
#include "Widget_Block_Clock.h"
#include "Widget_Block_Clock_Dialog_List.h"
#include "Widget_Block_DateTime.h"
#include "Widget_Block_Room_Controller.h"
#include "Widget_Block_RGBW.h"
#include "Widget_Block_RGBW_Dialog.h"
#include "Widget_Block_Weather.h"
#include "Widget_Dialog_Base.h"
#include "Widget_Dialog_Input_Code.h"
#include "Widget_Dialog_Input_Value.h"
#include "Widget_Page.h"
#include "Widget_Progress_Base.h"
#include "Widget_Studio_New_Control.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

#include <utility>

namespace {

// A plain floor plan on a light gradient.
QByteArray floorPlanPng()
{
    // The pixels start undefined; the gradient below covers the whole rectangle, so none of them
    // stays that way.
    QImage image(1200, 420, QImage::Format_RGB32);
    QPainter painter(&image);
    // Both ends have x = 0, so the colour changes only from top to bottom.
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0x3a, 0x4a, 0x5c));
    sky.setColorAt(1, QColor(0x1c, 0x24, 0x2e));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(QColor(0x8f, 0xb8, 0xd8), 4));
    // The outline ends at x = 60 + 1080 = 1140 and y = 60 + 300 = 360, which is where the inner
    // walls stop.
    painter.drawRect(60, 60, 1080, 300);
    painter.drawLine(460, 60, 460, 360);
    painter.drawLine(800, 60, 800, 240);
    painter.drawLine(800, 240, 1140, 240);
    // Ends the drawing before the image is read for encoding.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Position goes in with the creation, size with the geometry call, so callers get a widget that
// already has its final rectangle.
Widget_Base* place(Widget_Page* page, int type, float x, float y, float w, float h)
{
    Widget_Base* widget = page->createNewWidget(type, x, y);
    widget->setGeometryF(x, y, w, h);
    return widget;
}

// Parameters are stored as text, numbers and switches included. The widget is told about them by
// applyParams, so a call made after that needs another applyParams.
void setParam(Widget_Base* widget, int index, const char* value)
{
    widget->record.parameters[static_cast<std::size_t>(index)].value = value;
}

} // namespace

// Returns false before any page is added when there is no current project or the scratch file
// cannot be opened.
bool fillVisuPage(Main_Window_Studio& window, const QString& scratchProjectFile)
{
    // Both sets of classes are registered before the first widget is created by its type number.
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();
    DB_Project_File* project = currentProject();
    if (!project || !project->open(scratchProjectFile.toUtf8().constData()))
        return false;
    const QByteArray png = floorPlanPng();
    // Stored under the same name that the page settings use below; the two strings must stay
    // equal.
    project->putFile("grundriss.png", reinterpret_cast<const unsigned char*>(png.constData()), png.size());
    DB_Address_Sub_Group* temperature =
        project->addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 0, 1, "Raumtemperatur", DataType_Float32, 1));
    // Without a group the value is left out and the page is built all the same.
    if (temperature)
        temperature->setValue(21.46);

    Studio_Main_Pages_Ui* area = window.pageArea();
    area->addVisuPage(QStringLiteral("Erdgeschoss"), 1024, 768);
    Widget_Page* page = area->currentVisuPage();
    // A reference, so the assignments below change the page's own record; applyPageSettings
    // follows once they are all made.
    DB_Widget_Page& settings = page->pageRecord();
    settings.backgroundImage = "grundriss.png";
    settings.imageZoom = 1;
    settings.keepAspect = 1;
    settings.imageAlignment = Qt::AlignHCenter;
    page->applyPageSettings();

    // A caption in a raised frame, a value, two states and a sunken label.
    Widget_Base* caption = place(page, 0, 20, 20, 420, 50);
    setParam(caption, 0, "Erdgeschoss");
    setParam(caption, 6, "70");
    setParam(caption, 7, "2;1;1;1;1;#5a5a5a;1;#c8c8c8");
    Widget_Base* value = place(page, 1, 20, 90, 420, 34);
    // The alignment is a field of the record and not one of the numbered parameters.
    value->record.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    setParam(value, 0, "Raumtemperatur");
    setParam(value, 1, "%.1f °C");
    setParam(value, 10, "1");
    setParam(value, 12, "1;1;1;1;1;#0b98cd;0;#f5f5f5");
    // Address 1/0/1 is the group "Raumtemperatur" added above, so this number has to change
    // together with that one.
    value->record.link(0)->address = DB_Address(1, 0, 1);
    Widget_Base* state = place(page, 18, 20, 150, 200, 40);
    setParam(state, 1, "Aus");
    setParam(state, 10, "Heizung ein");
    setParam(state, 12, "2e7d32");
    setParam(state, 13, "ffffff");
    setParam(state, 0, "1;0;0;0;0;#232323;2;#9e9e9e");
    state->onLinkValueChanged(0, 1);
    Widget_Base* idle = place(page, 18, 240, 150, 200, 40);
    setParam(idle, 1, "Lüftung aus");
    Widget_Base* sunken = place(page, 0, 20, 210, 200, 40);
    setParam(sunken, 0, "Technik");
    setParam(sunken, 6, "60");
    setParam(sunken, 3, "0b98cd");
    setParam(sunken, 4, "ffffff");
    setParam(sunken, 7, "2;1;1;1;1;#5a5a5a;2;#0b98cd");
    // A frame container with a text nested in it.
    Widget_Base* frame = place(page, 2009, 470, 20, 200, 170);
    Widget_Base* nested = place(page, 0, 480, 120, 180, 40);
    // The frame has to be placed first, because its id is what links the text to it.
    nested->record.containerId = frame->record.id;
    setParam(nested, 0, "Im Rahmen");
    setParam(nested, 6, "60");
    // Replaces the page position used for placing: 480 on the page less the frame's 470 gives 10.
    nested->record.x = 10;
    nested->record.y = 120;
    for (Widget_Base* widget : page->widgets())
        widget->applyParams();
    // Comes after the loop and after the container ids are set, since those ids say which widget
    // belongs in which frame.
    page->attachContainers();
    area->selectPage(page->pageId());
    return true;
}

// Selects the first widget and each frame container, so on the page from fillVisuPage both the
// caption and the frame are marked. Then it filters the palette by the search text.
void showVisuDesigner(Main_Window_Studio& window, const QString& search)
{
    Studio_Main_Pages_Ui* area = window.pageArea();
    Widget_Page* page = area->currentVisuPage();
    if (!page)
        return;
    for (Widget_Base* widget : page->widgets()) {
        // Calling first() is fine here, as the loop body does not run for an empty list.
        if (widget->record.typeId == 2009 || widget == page->widgets().first())
            widget->setSelected(true);
    }
    window.showElementPanel(1, 0);
    Widget_Studio_New_Control* palette = area->visuPalette();
    palette->searchField()->setText(search);
    // Called explicitly, so the filtering does not depend on the text change triggering it.
    palette->onSearch();
}

bool showVisuWidgets(Main_Window_Studio& window)
{
    Studio_Main_Pages_Ui* area = window.pageArea();
    area->addVisuPage(QStringLiteral("Bedienung"), 1024, 768);
    Widget_Page* page = area->currentVisuPage();
    if (!page)
        return false;
    // Kept in a variable because it is the widget selected and shown in the properties panel at
    // the end.
    Widget_Base* universal = place(page, 120, 20, 20, 200, 60);
    place(page, 122, 240, 20, 250, 60);
    place(page, 100, 20, 100, 310, 40);
    place(page, 103, 20, 160, 310, 50);
    Widget_Base* progress = place(page, 104, 20, 230, 310, 40);
    Widget_Base* level = place(page, 105, 520, 100, 60, 260);
    place(page, 101, 20, 290, 310, 40);
    place(page, 102, 600, 100, 60, 260);
    place(page, 17, 360, 100, 70, 70);
    place(page, 1019, 440, 100, 70, 70);
    place(page, 1021, 360, 190, 70, 70);
    for (Widget_Base* widget : page->widgets())
        widget->applyParams();
    // Live values follow the applyParams loop, so they meet widgets that already have their
    // parameters.
    progress->onLinkValueChanged(0, 60);
    level->onLinkValueChanged(0, 35);
    area->selectPage(page->pageId());
    universal->setSelected(true);
    window.showWidgetProperties(universal);
    window.showElementPanel(1, 1);
    return true;
}

// Needs a current page with at least one widget; the keypad is made for the first one in the list.
void showValueKeypad(Main_Window_Studio& window)
{
    Widget_Page* page = window.pageArea()->currentVisuPage();
    if (!page || page->widgets().isEmpty())
        return;
    auto* keypad = new Widget_Dialog_Input_Value(page->widgets().first());
    // The entry is filled in before the dialog is shown, with no key presses involved.
    keypad->entryText = QStringLiteral("21.5");
    keypad->showDialog(true, 0.98f);
}

bool showProgressBars(Main_Window_Studio& window)
{
    Studio_Main_Pages_Ui* area = window.pageArea();
    // Small enough to show whole beside the panels, and the keypad over it.
    area->addVisuPage(QStringLiteral("Füllstände"), 660, 400);
    Widget_Page* page = area->currentVisuPage();
    if (!page)
        return false;
    // One row of the table below: what to place and where, then the value, the text in front of it
    // and the direction.
    struct Bar {
        int type;
        float x, y, w, h;
        double value;
        const char* text;
        bool inverted;
    };
    // Four bars of type 104 lie one below another from x = 20, and two of type 105 stand beside
    // them from x = 420. Each type has one inverted bar.
    const Bar bars[] = {
        {104, 20, 20, 360, 44, 25, "", false},          {104, 20, 80, 360, 44, 50, "Speicher ", false},
        {104, 20, 140, 360, 44, 80, "Puffer ", true},   {104, 20, 200, 360, 30, 100, "", false},
        {105, 420, 20, 60, 300, 35, "", false},         {105, 500, 20, 60, 300, 70, "", true},
    };
    for (const Bar& bar : bars) {
        Widget_Base* widget = place(page, bar.type, bar.x, bar.y, bar.w, bar.h);
        setParam(widget, 3, bar.text);
        setParam(widget, 5, bar.inverted ? "1" : "0");
        // Each bar is applied on its own here, before its value is set.
        widget->applyParams();
        if (auto* progress = qobject_cast<Widget_Progress_Base*>(widget)) {
            // The value is written straight into the field, so updatePercent has to be called by
            // hand to bring the percentage in line with it.
            progress->value = bar.value;
            progress->updatePercent();
        }
    }
    area->selectPage(page->pageId());
    return true;
}

// Tiles are 135 wide and start every 155, at 20, 175, 330 and 485, which leaves gaps of 20. The
// last column ends at 620 on a page 660 wide. A new tile should keep to this grid.
bool showBlockWidgets(Main_Window_Studio& window)
{
    Studio_Main_Pages_Ui* area = window.pageArea();
    area->addVisuPage(QStringLiteral("Bausteine"), 660, 565);
    Widget_Page* page = area->currentVisuPage();
    if (!page)
        return false;
    place(page, 2011, 20, 20, 135, 135);
    Widget_Base* quiet = place(page, 2013, 175, 20, 135, 135);
    Widget_Base* alarm = place(page, 2013, 330, 20, 135, 135);
    Widget_Base* warning = place(page, 2013, 485, 20, 135, 135);
    setParam(warning, 0, "Störung\\nLüftung");
    auto* clock = qobject_cast<Widget_Block_Clock*>(place(page, 2000, 485, 175, 135, 135));
    // Reaches only the tiles placed so far. Those placed further down each call applyParams
    // themselves, after their own parameters are set.
    for (Widget_Base* widget : page->widgets())
        widget->applyParams();
    if (clock) {
        // Linked to a block's enable, enabled, with three switching times.
        clock->record.link(Widget_Block_Clock::Link_Enable)->address = DB_Address(1, 0, 9);
        clock->onLinkValueChanged(Widget_Block_Clock::Link_Enable, 1);
        // The adjacent literals join into one string in which "#" closes each entry, so every line
        // must keep its own "#".
        clock->settings.parse("1/0/0/0/0/6/30/1.000000/0/1/1/1/1/1/0/Zeit/#"
                              "1/0/0/0/0/22/0/0.000000/1/1/1/1/1/1/1/Zeit/#"
                              "1/1/24/12/0/17/45/1.000000/1/1/1/1/1/1/1/Zeit/#"
                              "1/0/0/0/0/8/15/1.000000/1/0/0/0/0/0/1/Zeit/#");
    }
    // The three alarm tiles get status 0, 1 and 2. The one with status 0 is given no count.
    quiet->onLinkValueChanged(Widget_Block_Alarm::Link_Status, 0);
    alarm->onLinkValueChanged(Widget_Block_Alarm::Link_Status, 1);
    alarm->onLinkValueChanged(Widget_Block_Alarm::Link_Count, 3);
    warning->onLinkValueChanged(Widget_Block_Alarm::Link_Status, 2);
    warning->onLinkValueChanged(Widget_Block_Alarm::Link_Count, 12);

    // A room controller in comfort mode, heating released.
    Widget_Base* room = place(page, 2001, 20, 175, 135, 135);
    setParam(room, 0, "Wohnzimmer");
    setParam(room, Widget_Block_Room_Controller::Param_Block_Id, "raumregler");
    room->applyParams();
    // Each slot gets its own address, counted from one: slot 0 is 4/0/1, slot 1 is 4/0/2 and so on
    // up to Link_Count.
    for (int slot = 0; slot < Widget_Block_Room_Controller::Link_Count; ++slot)
        room->record.link(slot)->address = DB_Address(4, 0, 1 + slot);
    // Pairs of slot and value, named by constant, so the table does not depend on how the slots
    // are numbered. A slot missing here still has its address from the loop above, but gets no
    // value.
    const std::pair<int, double> roomValues[] = {
        {Widget_Block_Room_Controller::Link_Mode, 1},
        {Widget_Block_Room_Controller::Link_Comfort, 21},
        {Widget_Block_Room_Controller::Link_Standby, 19},
        {Widget_Block_Room_Controller::Link_Room_Temperature, 21.54},
        {Widget_Block_Room_Controller::Link_Heating_Release, 1},
        {Widget_Block_Room_Controller::Link_Active_Set_Point, 20.5},
    };
    for (const auto& [slot, value] : roomValues)
        room->onLinkValueChanged(slot, value);

    // A roller blind and a venetian blind (its lamella slots linked).
    for (const bool venetian : {false, true}) {
        Widget_Base* blind = place(page, 2002, venetian ? 330 : 175, 175, 135, 135);
        setParam(blind, 0, venetian ? "Jalousie\\nSüd" : "Rollo Küche");
        // The number of linked slots separates the two kinds. The roller blind gets 4/1/1 to
        // 4/1/3, the venetian blind 4/2/1 to 4/2/6.
        const int linked = venetian ? 6 : 3;
        for (int slot = 0; slot < linked; ++slot)
            blind->record.link(slot)->address = DB_Address(4, venetian ? 2 : 1, 1 + slot);
        // The addresses are in place before this call and the values come after it.
        blind->applyParams();
        // Both kinds receive the same four values; just their links and captions differ.
        blind->onLinkValueChanged(Widget_Block_Blinder::Link_Height, 35);
        blind->onLinkValueChanged(Widget_Block_Blinder::Link_Lamella, 60);
        blind->onLinkValueChanged(Widget_Block_Blinder::Link_Height_Actual, 35);
        blind->onLinkValueChanged(Widget_Block_Blinder::Link_Lamella_Actual, 60);
        if (auto* blinder = qobject_cast<Widget_Block_Blinder*>(blind)) {
            // The set values equal the actual ones reported above, 35 and 60, so neither blind has
            // a difference between wanted and reached position.
            blinder->heightSet = 35;
            blinder->lamellaSet = 60;
        }
    }

    // A weather tile with the record its block would send: 4.2 m/s, 21.46 °C.
    if (auto* weather = qobject_cast<Widget_Block_Weather*>(place(page, 2006, 20, 330, 135, 135))) {
        weather->applyParams();
        // Parsed directly into the settings, after the parameters have been applied. The fields
        // are told apart by position, so an empty or dropped one would shift those after it.
        weather->settings.parse("0#Stadt#800#Clear#01d#21.46#20.9#19#23.5#1015#48#10000#4.2#240#0#0#0#0#0#");
    }
    // A colour picker of an RGBW light (white linked) showing orange.
    if (auto* picker = qobject_cast<Widget_Block_RGBW*>(place(page, 2012, 175, 330, 135, 135))) {
        // The white slot only needs an address here; it is given no value.
        picker->record.link(Widget_Block_RGBW::Link_White)->address = DB_Address(1, 1, 4);
        picker->applyParams();
        // Full red, about half as much green and no blue mix to orange.
        picker->onLinkValueChanged(Widget_Block_RGBW::Link_Red, 100);
        picker->onLinkValueChanged(Widget_Block_RGBW::Link_Green, 55);
        picker->onLinkValueChanged(Widget_Block_RGBW::Link_Blue, 0);
    }
    area->selectPage(page->pageId());
    return true;
}

bool showClockAndMenuWidgets(Main_Window_Studio& window)
{
    Studio_Main_Pages_Ui* area = window.pageArea();
    area->addVisuPage(QStringLiteral("Bausteine"), 600, 420);
    Widget_Page* page = area->currentVisuPage();
    if (!page)
        return false;
    auto* clock = qobject_cast<Widget_Block_DateTime*>(place(page, 2016, 40, 40, 135, 135));
    Widget_Base* menu = place(page, 2015, 200, 40, 135, 135);
    // Both tiles are required, so a failed cast of the clock ends the scene before anything is
    // set.
    if (!clock || !menu)
        return false;
    // A constant moment, 5 March 2024 at 14:07:09, in place of the current time.
    clock->dateTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    setParam(clock, 4, "1");
    setParam(menu, 7, "1");
    for (Widget_Base* widget : page->widgets())
        widget->applyParams();
    area->selectPage(page->pageId());
    return true;
}

// Shows how the keypad answers a complete but wrong entry. It needs a current page with a widget
// to attach to.
void showWrongPin(Main_Window_Studio& window)
{
    Widget_Page* page = window.pageArea()->currentVisuPage();
    if (!page || page->widgets().isEmpty())
        return;
    auto* keypad = new Widget_Dialog_Input_Code(page->widgets().first());
    // Set before the keys are pressed, so that there is a code to compare the entry with.
    keypad->expectedCode = QStringLiteral("1234");
    keypad->showDialog(true, 0.98f);
    // Four presses match the length of "1234", but one repeated key cannot give four different
    // digits.
    for (int i = 0; i < 4; ++i)
        keypad->keyPressed(Widget_Dialog_Input_Code::Key_One);
}

namespace {

// The block widget of the page of that type id, the first (0), second (1)...
// of them; null when the page has no such one.
Widget_Block_Base* blockWidget(Main_Window_Studio& window, int typeId, int which = 0)
{
    Widget_Page* page = window.pageArea()->currentVisuPage();
    if (!page)
        return nullptr;
    for (Widget_Base* widget : page->widgets()) {
        // The counter drops only when the type matches, because && stops earlier otherwise. With
        // which = 1 the first match lowers it to 0 and the second is returned. The cast can still
        // give null if the match is not a block widget.
        if (widget->record.typeId == typeId && which-- == 0)
            return qobject_cast<Widget_Block_Base*>(widget);
    }
    return nullptr;
}

// Stores the address and hands the value to the widget at once, without going through the address
// database. Callers use it after applyParams.
void linkTo(Widget_Base* widget, int slot, const DB_Address& address, double value)
{
    widget->record.link(slot)->address = address;
    widget->onLinkValueChanged(slot, value);
}

} // namespace

bool showValueBlockWidgets(Main_Window_Studio& window)
{
    DB_Project_File* project = currentProject();
    Studio_Main_Pages_Ui* area = window.pageArea();
    // Small enough that the dialogs fit into the page area of the picture.
    area->addVisuPage(QStringLiteral("Wohnen"), 660, 410);
    Widget_Page* page = area->currentVisuPage();
    if (!page || !project)
        return false;
    // A reference to the project's own database, so the groups added here stay in the project
    // after the scene.
    DB_Address_Database& variables = project->addressDatabase();
    variables.addSubGroup(DB_Address_Sub_Group(1, 0, 2, "Licht Wohnen", DataType_Switch, 1));
    variables.addSubGroup(DB_Address_Sub_Group(1, 0, 3, "Licht Wohnen Dimmwert", DataType_Percent, 1));
    variables.addSubGroup(DB_Address_Sub_Group(1, 0, 4, "Sollwert Wohnen", DataType_Float32, 1));

    Widget_Base* display = place(page, 2005, 20, 20, 135, 135);
    setParam(display, 0, "Raumtemperatur\\nWohnen");
    setParam(display, 3, "%.1f °C");
    Widget_Base* setPoint = place(page, 2004, 175, 20, 135, 135);
    setParam(setPoint, 0, "Heizung");
    setParam(setPoint, 3, "15");
    setParam(setPoint, 4, "28");
    setParam(setPoint, 5, "0.5");
    setParam(setPoint, 6, "%.1f °C");
    Widget_Base* dimmer = place(page, 2003, 330, 20, 135, 135);
    setParam(dimmer, 0, "Wohnen");
    // All three tiles get their parameters first; the links and values follow.
    for (Widget_Base* widget : page->widgets())
        widget->applyParams();
    // Address 1/0/1 is not among the groups added above; it is the temperature group that
    // fillVisuPage puts into the project.
    linkTo(display, 0, DB_Address(1, 0, 1), 21.46);
    linkTo(setPoint, 0, DB_Address(1, 0, 4), 21.5);
    linkTo(dimmer, 0, DB_Address(1, 0, 2), 1);
    // The dimmer uses two slots: slot 0 for the switch at 1/0/2 and slot 1 for the percentage at
    // 1/0/3.
    linkTo(dimmer, 1, DB_Address(1, 0, 3), 65);
    area->selectPage(page->pageId());
    // The window and the page each keep their own mode, so both are switched. They stay on after
    // the return, for the dialogs opened next, until leaveValueBlockWidgets is called.
    window.operatingMode = true;
    page->setOperatingMode(true);
    return true;
}

// Clicks every widget of that type, not just the first, so a type used twice on the page gets two
// clicks. The point lies near the top left corner, inside the tile.
void openBlockDialog(Main_Window_Studio& window, int typeId)
{
    Widget_Page* page = window.pageArea()->currentVisuPage();
    if (!page)
        return;
    for (Widget_Base* widget : page->widgets()) {
        if (widget->record.typeId == typeId)
            widget->onClick(QPoint(5, 5));
    }
}

// Hides the dialogs of all widgets on the page first, so that one left from an earlier picture
// does not cover the new one.
void showBlockDialog(Main_Window_Studio& window, int typeId, int which)
{
    Widget_Page* page = window.pageArea()->currentVisuPage();
    if (!page)
        return;
    for (Widget_Base* widget : page->widgets()) {
        for (Widget_Dialog_Base* dialog : widget->dialogs) {
            // Entries of the list can be null and are skipped.
            if (dialog)
                dialog->hideDialog();
        }
    }
    // Runs the action directly instead of sending a click. If there is no such tile, the dialogs
    // stay hidden and nothing opens.
    if (Widget_Block_Base* widget = blockWidget(window, typeId, which))
        widget->runAction();
}

// A negative entry shows the list alone; zero or more also opens the detail of that entry.
void showSwitchClockList(Main_Window_Studio& window, int entry)
{
    auto* clock = qobject_cast<Widget_Block_Clock*>(blockWidget(window, 2000));
    if (!clock)
        return;
    // The list is opened before list() is used for the detail.
    clock->openList();
    if (entry >= 0)
        clock->list()->openDetail(entry);
}

void tintColourPicker(Main_Window_Studio& window)
{
    auto* picker = qobject_cast<Widget_Block_RGBW*>(blockWidget(window, 2012));
    // Null when there is no such tile or it has no dialog, so the picker's dialog has to be opened
    // before this call.
    Widget_Block_RGBW_Dialog* dialog = picker ? picker->dialog() : nullptr;
    if (!dialog)
        return;
    dialog->pickedColor = QColor(255, 140, 0);
    // Set before the slider line, which works out its position from currentColor.
    dialog->currentColor = dialog->pickedColor;
    dialog->lightnessSlider->setValue(lightnessSliderValue(dialog->currentColor));
    dialog->whiteSlider->setValue(70);
    // The colours were written straight into the fields, so a repaint is requested here.
    dialog->update();
}

// Undoes both switches made by showValueBlockWidgets. The window's flag is cleared even when there
// is no current page.
void leaveValueBlockWidgets(Main_Window_Studio& window)
{
    window.operatingMode = false;
    if (Widget_Page* page = window.pageArea()->currentVisuPage())
        page->setOperatingMode(false);
}
