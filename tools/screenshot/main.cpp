// Shows the studio window as a user sees it after the start and saves
// pictures of the screen:
//   welcome.png       the welcome workplace with the menu bar and tool bar
//   menu-datei.png    the same with the "Datei" menu open
//   menu-steuerung.png   the same with the "Steuerung" menu open
//   menu-bearbeiten.png  the same with the "Bearbeiten" menu open
//   project.png       the page editors' workplace with every tool bar shown
//   program-page.png  a program page with blocks, two of them selected by a
//                     selection rectangle still being drawn
//   block-palette.png the same with the block palette's search for "zeit" ("time")
//   input-program-page.png, input-visu-page.png, input-received-project.png
//                     the input boxes of a new program page, a new
//                     visualization page and a project from the controller
//   status-connect.png   the status bar while a connect shows its progress
//   setup-knx.png     the interface setup area with the KNX page
//   setup-korra.png   the module system page with three interfaces and their modules
//   setup-korra-menu.png   its context menu on a module
//   setup-korra-param.png   the parameter dialog with a few of its editors
//   diagnostics-messages.png, diagnostics-errors.png
//                     the diagnostics panel with a few controller messages and errors
//   setup-modbus-master.png   the Modbus master page with two polled devices,
//                     a register in its editor
//   setup-modbus-master-device.png   the same with a device in the editor
//   setup-modbus-master-new-register.png   a register just added to that device
//   setup-answer-coming.png, setup-answer-coming-light.png   that page while
//                     a large setup from the controller is still being read,
//                     in the studio's style and in a light one
//   diagnostics-telegrams.png   the diagnostics panel's group telegrams with a
//                     few rows and one variable in the filter
//   program-page-network-out.png, program-page-network-in.png,
//   program-page-control.png   a page of control and network blocks, the
//                     parameters of the network output, the network input and
//                     the room controller in a block properties panel beside it
//   block-csv.png     a page of time and counter blocks, the CSV file block's
//                     rows in the block properties panel
//   program-page-wires.png, program-page-wires-other.png   two linked program
//                     pages: wires forward and back round the blocks, one of
//                     them red under the mouse, and the labels of links to and
//                     from the other page; on the other page a connection
//                     begun on the first one follows the mouse
//   question-link-replace.png   the question when a clicked link replaces a
//                     wire; question-renumber.png the one when a variable in
//                     use is renumbered
//   variable-group.png   the dialog that adds a group of variables, opened
//                     from the menu of the variable window's "+"
//   block-script-export.png, block-script-password.png   the script block's
//                     export refusal and the password question of its import
//   visu-page.png     a visualization page with a background image, static,
//                     value and variable texts, 3D frames and a container
//   visu-properties.png   a page of operating widgets (buttons, value input,
//                     progress bars, sliders, symbols), the universal button
//                     shown in the properties panel
//   visu-keypad.png   the value keypad over that page
//   visu-values.png, visu-values-set-value.png, visu-values-dimmer.png   a
//                     page of block widgets in the operating mode (value
//                     display, set value, light dimmer), then the set value
//                     and the dimmer dialog open over it
//   visu-block-menu.png   an alarm memory widget's block-link menu with the
//                     alarm memory blocks of two program pages
//   visu-clock-menu.png   a page of block widgets: date and time (with
//                     seconds) and the system menu
//   visu-clock-menu-datetime.png, visu-clock-menu-system-menu.png   their
//                     dialogs over that page
//   visu-progress.png a page of progress bars at several values in the
//                     operating mode
//   visu-pin-wrong.png   the PIN keypad over it right after a wrong PIN
//   clock-dialog.png  the runtime clock dialog with a date in December
//   clock-dialog-calendar.png   the same with its calendar open
//   visu-blocks.png   a page of block widgets (scene, alarm memories, room
//                     controller, roller blind, venetian blind, switch clock, weather,
//                     colour picker)
//   visu-blocks-scene.png, visu-blocks-alarm.png, visu-blocks-room.png,
//   visu-blocks-blinds.png, visu-blocks-venetian.png   the scene's, the alarm
//                     memory's, the room controller's and the two blinds'
//                     dialogs over that page
//   visu-blocks-clock-list.png   the switch clock's list of switching times
//   visu-blocks-clock-weekly.png, visu-blocks-clock-yearly.png   a weekly and
//                     a yearly switching time in the entry editor over it
//   visu-blocks-rgbw.png   the colour picker's dialog over that page
//   visu-navigation.png   a page of block widgets (page caption bar, go-to-page
//                     tiles, a frame container holding two of them), the tile
//                     with a live value shown in the properties panel
//   visu-navigation-pin-empty.png, visu-navigation-pin-field.png   the same
//                     with the PIN row of that tile (no PIN) and of the tile
//                     with a PIN in the properties panel
//   visu-navigation-pin.png   the PIN keypad of a go-to-page tile over that page
// Run it on an X server (scripts/screenshot.sh starts a virtual one, with a
// window manager when openbox is installed, so the pictures show the title
// bars the user sees); it uses
// the settings store of the user it runs as, so the script points HOME at a
// scratch folder.
//
//   studio-screenshot <output folder> [language]
//
// With the language "en" the pictures show the English interface and their
// names end in "-en".

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "Address_Properties_SUG.h"
#include "BlockClassFamilies.h"
#include "DB_Connections.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "FB_Studio_New_Control.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "Dev_Main_Pages_Ui_TabBar.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Diagnostic_Events.h"
#include "Diagnostic_Events_FilterTree.h"
#include "Diagnostic_Main_Ui.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Lua_Script.h"
#include "FB_Lua_Script_Editor.h"
#include "FB_Page.h"
#include "FB_Studio_Properties.h"
#include "FB_Type_Id.h"
#include "Item_SubGroup.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Studio.h"
#include "Main_Window_Dev_UI_Edit_Search.h"
#include "Main_Window_Studio_UI.h"
#include "MenuMnemonics.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Korra_BusRead.h"
#include "Service_Setup_Korra_Param.h"
#include "Service_Setup_Modbus_Slave.h"
#include "Service_Setup_Modbus_Slave_DropTree.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"
#include "SetupAnswerReader.h"
#include "Studio_Main_Pages_Ui.h"
#include "VisuBlocksScene.h"
#include "VisuPageScene.h"
#include "Widget_Base.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Page.h"
#include "Widget_Type_Id.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCalendarWidget>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QHostAddress>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QPixmap>
#include <QMouseEvent>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool grabScreen(const QString& path)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "studio-screenshot: cannot save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The block chosen in a block properties panel of its own beside the page;
// `expanded` opens every group of the panel.
bool grabBlockPanel(FB_Base* block, const QString& path, bool expanded = false)
{
    if (block->page())
        block->page()->onProcessClearSelection(nullptr);
    block->setSelected(true);
    FB_Studio_Properties panel;
    panel.resize(420, 640);
    panel.move(560, 80);
    panel.show();
    panel.rebuildParameters(block, true);
    if (expanded) {
        for (QTreeWidget* tree : panel.findChildren<QTreeWidget*>())
            tree->expandAll();
    }
    settle(500);
    return grabScreen(path);
}

// Two polled devices, the first with a few registers.
void fillModbusMaster(DB_Setup_Modbus_MA& master)
{
    master.active = 1;
    const char* names[] = {"Wärmepumpe", "Zähler Halle"};
    for (int d = 0; d < 2; ++d) {
        DB_Setup_Modbus_MA::DEVICE device;
        device.modbusId = d + 1;
        device.deviceNumber = d;
        device.name = names[d];
        device.protocol = d;
        device.ipAddress = "192.168.0.20";
        for (int r = 0; r < (d == 0 ? 3 : 1); ++r) {
            DB_Setup_Modbus_MA::REGISTER entry;
            entry.functionCode = 3;
            entry.registerAddress = 100 + 2 * r;
            entry.registersPerVariable = 2;
            entry.variablesPerRequest = 1;
            entry.dataType = 1;
            entry.comment = r == 0 ? "Vorlauftemperatur" : r == 1 ? "Rücklauftemperatur" : "Leistung";
            device.registers.add(entry);
        }
        master.devices.add(device);
    }
}

bool grabWithMenu(Main_Window_Studio& window, const QString& title, const QString& path)
{
    for (QAction* entry : window.menuBar()->actions()) {
        if (MenuMnemonics::plainText(entry->text()) != title || !entry->menu())
            continue;
        const QRect at = window.menuBar()->actionGeometry(entry);
        entry->menu()->popup(window.menuBar()->mapToGlobal(at.bottomLeft()));
        settle(500);
        const bool ok = grabScreen(path);
        entry->menu()->hide();
        settle(200);
        return ok;
    }
    std::fprintf(stderr, "studio-screenshot: no menu \"%s\"\n", qPrintable(title));
    return false;
}

// A few variables, the bus telegrams of three of them and of an address
// without a variable, and the first variable in the filter.
void fillTelegramMonitor(Main_Window_Studio& window)
{
    DB_Address_Database& variables = currentProject()->addressDatabase();
    variables.addSubGroup(DB_Address_Sub_Group(1, 1, 1, "Licht Flur", DataType_Switch, 0));
    variables.addSubGroup(DB_Address_Sub_Group(1, 1, 2, "Uhrzeit", DataType_Time, 0));
    variables.addSubGroup(DB_Address_Sub_Group(1, 1, 3, "Temperatur Wohnen", DataType_Float16, 1));
    window.variableWindow()->fillTree(false);
    const struct {
        int mode;
        DB_Address group;
        std::vector<unsigned char> value;
    } telegrams[] = {
        {DB_Address_Network_Telegram::Mode_Write, DB_Address(1, 1, 1), {0x01}},
        {DB_Address_Network_Telegram::Mode_Read, DB_Address(1, 1, 3), {}},
        {DB_Address_Network_Telegram::Mode_Response, DB_Address(1, 1, 3), {0x0C, 0x1A}},
        {DB_Address_Network_Telegram::Mode_Write, DB_Address(1, 1, 2), {0x4E, 0x05, 0x00}},
        {DB_Address_Network_Telegram::Mode_Write, DB_Address(4, 2, 17), {0x3F, 0x80}},
    };
    int second = 0;
    for (const auto& t : telegrams) {
        DB_Address_Network_Telegram telegram;
        telegram.setOrigin(5);
        telegram.setMode(t.mode);
        telegram.setSenderAddress(1, 1, 12);
        telegram.setGroupAddress(t.group.main, t.group.middle, t.group.sub);
        telegram.setValueSize(static_cast<int>(t.value.size()));
        std::copy(t.value.begin(), t.value.end(), telegram.valueData());
        Network_Message header;
        header.init(Network_Command::Bus_Telegram, DB_Address_Network_Telegram::Size);
        header.seconds = 1710000000 + second++;
        window.diagnostics()->onNetworkMessage(&header, telegram.data());
    }
    Diagnostic_Events_FilterTree* filter = window.diagnostics()->eventsView()->filterTree();
    new Item_SubGroup(filter, Item_SubGroup::ItemType, variables.findSubGroup(1, 1, 1));
}

// A program page with a few blocks; the mouse draws a selection rectangle
// over two of them and is still held.
void fillProgramPage(Main_Window_Studio& window)
{
    window.pageArea()->addProgramPage(QStringLiteral("Heizung"));
    FB_Page* page = window.pageArea()->programPages().value(0);
    if (!page)
        return;
    page->createNewBlock(FB_Type_Id::Constant_Value, 48, 48);
    page->createNewBlock(FB_Type_Id::Addition, 240, 64);
    page->createNewBlock(FB_Type_Id::Label, 224, 240);
    page->createNewBlock(FB_Type_Id::Comment, 480, 48);
    const QPoint from(200, 40);
    const QPoint to(420, 300);
    QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &press);
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &move);
}

// Text records as the controller sends them, straight into the panel.
void feedTextRecords(Diagnostic_Main_Ui* panel, std::initializer_list<const char*> records)
{
    for (const char* record : records) {
        QByteArray bytes(record);
        bytes.append('\0');
        Network_Message header;
        header.init(Network_Command::Text_Record, bytes.size());
        panel->onNetworkMessage(&header, reinterpret_cast<unsigned char*>(bytes.data()));
    }
    panel->tickViews();
}

// What the scenes share: the window, where the pictures go, the scratch
// folder of the visualization's project and whether every picture was saved.
struct Shots {
    Main_Window_Studio& window;
    QString folder;
    QString suffix;             //!< ".png"; "-en.png" for the English interface
    bool english = false;
    bool ok = true;             //!< every picture so far saved
    QTemporaryDir scratch;      //!< holds the visualization's project file until the end
    bool visuPageShown = false; //!< the visualization's project is open; its scenes run on it

    QString path(const QString& name) const { return folder + QLatin1Char('/') + name + suffix; }
    void record(bool saved) { ok = saved && ok; }
    // The screen as <name><suffix> in the folder.
    void grab(const QString& name) { record(grabScreen(path(name))); }
};

// The welcome workplace, then with the "Datei" and the "Steuerung" menu open.
void welcomeAndMenus(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    shots.grab("welcome");
    shots.record(grabWithMenu(window, shots.english ? QStringLiteral("File") : QStringLiteral("Datei"),
                              shots.path("menu-datei")));
    shots.record(grabWithMenu(window, shots.english ? QStringLiteral("Control") : QStringLiteral("Steuerung"),
                              shots.path("menu-steuerung")));
    shots.record(grabWithMenu(window, shots.english ? QStringLiteral("Edit") : QStringLiteral("Bearbeiten"),
                              shots.path("menu-bearbeiten")));
}

// The page editors' workplace with every tool bar, a program page with a selection rectangle being
// drawn, the block palette searching.
void programPage(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    window.setWorkplace(2);
    window.ui()->toolBarProgram->show();
    window.ui()->toolBarDesigner->show();
    settle(500);
    shots.grab("project");

    fillProgramPage(window);
    settle(500);
    shots.grab("program-page");
    FB_Studio_New_Control* palette = window.pageArea()->palette();
    palette->searchField()->setText(shots.english ? QStringLiteral("time") : QStringLiteral("zeit"));
    palette->Search();
    settle(300);
    shots.grab("block-palette");
    palette->searchField()->clear();
    palette->Search();
}

// input-program-page.png, input-visu-page.png, input-received-project.png:
// the input boxes of a new program page, a new visualization page and a
// project loaded from the controller, as the user gets them (under a window
// manager with its title bar, which must show the whole title); then
// status-connect.png: the status bar while a connect shows its progress.
void inputBoxesAndProgress(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    QString name;
    Dialog_Seam::setHandler([&](const Dialog_Seam::Request& request) {
        if (request.kind == Dialog_Seam::Kind::InputText) {
            const std::unique_ptr<QInputDialog> box = Dialog_Seam::inputBox(request);
            box->show();
            settle(500);
            shots.grab(name);
            box->hide();
            settle(200);
        }
        return Dialog_Seam::Answer(); // Abbrechen: nothing is made
    });
    name = QStringLiteral("input-program-page");
    window.pageArea()->toolButton_add_program_clicked();
    name = QStringLiteral("input-visu-page");
    window.pageArea()->toolButton_add_gui_clicked_hor(false);
    // The name of the received project is asked in the studio window's words.
    name = QStringLiteral("input-received-project");
    Dialog_Seam::getText(&window, QCoreApplication::translate("Main_Window_Studio", "Datei speichern"),
                         QCoreApplication::translate("Main_Window_Studio", "Name"), QLineEdit::Normal,
                         QStringLiteral("Anlage Nord"));
    Dialog_Seam::setHandler({});

    window.ui()->searchLine->setText(QStringLiteral("1/2/3"));
    window.ui()->showProgress(
        QCoreApplication::translate("Main_Window_Studio", "Verbindung hergestellt, lade Daten..."), 18);
    settle(500);
    shots.grab("status-connect");
    window.ui()->hideProgress();
    window.ui()->searchLine->clear();
}

// The page tabs of both kinds with the marker of unsaved pages; the
// tab bar shown as its setting would show it.
void pageTabs(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    window.pageArea()->addVisuPage(QStringLiteral("Übersicht"), 1024, 768);
    window.pageArea()->addProgramPage(QStringLiteral("Licht"));
    window.pageArea()->pageTabBar()->show();
    window.pageArea()->cornerFrame()->show();
    settle(500);
    shots.grab("page-area-tabs");
}

// The interface setup area with the KNX page.
void setupKnx(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    window.setWorkplace(1);
    window.setupContainer()->showSetupPage(0);
    settle(500);
    shots.grab("setup-knx");
}

// The module system of the (unsaved) project: a bus interface, a TCP
// interface and a field-bus master with their modules, the first
// interface chosen; then the context menu of a module.
void moduleSystem(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    DB_Korra& korra = currentProject()->korra();
    korra.active = 1;
    const struct {
        int type;
        const char* name;
        std::vector<int> modules;
    } interfaces[] = {{0, "BUSSCHNITTSTELLE RTU", {2, 3, 24}}, {29, "Halle", {9, 104}}, {31, "Feldbus", {104, 105}}};
    for (const auto& shown : interfaces) {
        DB_Korra::INTERFACE entry;
        entry.type = shown.type;
        entry.active = 1;
        entry.id = shown.type == 0 ? 2 : 255;
        entry.baudIndex = 4;
        entry.tcp = shown.type == 29 ? 1 : 0;
        entry.ipAddress = "192.168.0.30";
        entry.port = 502;
        entry.name = shown.name;
        for (int type : shown.modules) {
            DB_Korra::MODULE module;
            module.type = type;
            module.active = type != 3;
            module.id = 1;
            entry.modules.add(module);
        }
        korra.interfaces.add(entry);
    }
    korra.setText(korra.serialize()); // numbered as the project holds it
    window.setupContainer()->showSetupPage(3);
    auto* korraPage = qobject_cast<Service_Setup_Korra*>(window.setupContainer()->pageWidget(3));
    if (korraPage)
        korraPage->treeWidget()->setCurrentItem(korraPage->treeWidget()->topLevelItem(0));
    settle(500);
    shots.grab("setup-korra");
    if (korraPage) {
        QTreeWidget* tree = korraPage->treeWidget();
        QTreeWidgetItem* module = tree->topLevelItem(1)->child(0);
        tree->setCurrentItem(module);
        QCursor::setPos(tree->viewport()->mapToGlobal(tree->visualItemRect(module).center()));
        Dialog_Seam::setHandler([&](const Dialog_Seam::Request& request) {
            if (request.kind == Dialog_Seam::Kind::PopupMenu && request.menu) {
                request.menu->popup(request.position);
                settle(500);
                shots.grab("setup-korra-menu");
                request.menu->hide();
                settle(200);
            }
            return Dialog_Seam::Answer();
        });
        emit tree->customContextMenuRequested(tree->visualItemRect(module).center());
        Dialog_Seam::setHandler({});
    }
}

// setup-korra-param.png and setup-korra-param-<type>.png: the
// parameter dialogs of an interface, a PWM module, the energy
// meter and a mixed module, of the LED and switch panels, of
// field-bus modules, a room unit, the KMX51 and the Modbus master
// element, under a TCP bus interface with a few modules.
void moduleParameters(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    QTreeWidgetItem bus;
    bus.setText(3, QStringLiteral("29"));
    for (const char* type : {"17", "3", "24", "50", "28"})
        (new QTreeWidgetItem(&bus))->setText(3, QString::fromLatin1(type));
    auto* page = window.setupContainer()->pageWidget(3);
    const struct {
        const char* name;
        int type;
        int module;
        const char* text;
        QRect geometry;
    } dialogs[] = {
        {"", 29, -1, "25;500;", QRect(120, 90, 577, 274)},
        {"-pwm", 13, 0, "1;1;0;0;1;0;0;0;0;1;0;0;0;0;0;0;5000;2550;0;0;10000;0;0;0;1000;3#252#1#;",
         QRect(60, 20, 900, 760)},
        {"-meter", 28, 4, "2.5;5000;", QRect(120, 90, 577, 274)},
        {"-mixed", 24, 2, "1;0;1;3;99;0;9;1;2;5000;10000;0#63#4#;1;", QRect(60, 20, 900, 700)},
        {"-ledpanel", 50, 3, "1;0;0;1;4;0;0;1;0;1;4;5;1;1;1;0;1;7;0;1;0;0;0;-1;0;1;0;1;2;-1;",
         QRect(60, 20, 1180, 760)},
        {"-switchpanel", 52, 3, "0;1;0;1;2;0;0;1;0;1;2;1;1;0;0;1;4;1;0;1;0;0;0;-1;",
         QRect(60, 20, 1180, 760)},
        {"-modbus-master", 152, 0,
         "1;200;1000;1;100;1;1;1;1.5;0;0;0;1;0;0;0;1;200;0;0;0;1;0;3;0;4;0;0;0;1;300;2;0;1;0.1;10;1;1;2;0;0;0;",
         QRect(10, 10, 1260, 780)},
        {"-kmx51", 151, 0, "4;2000;1;2.5;0;1;1;-10;", QRect(60, 20, 700, 760)},
        {"-kmf83", 132, 0, "1;0;1;4;0;2;50;25;10;10;10;10;5;", QRect(60, 20, 760, 560)},
        {"-kmf60", 109, 0, "1;1;0;0;65535;3;", QRect(60, 20, 760, 420)},
        {"-kms55", 148, 0, "1;0;3000;", QRect(120, 90, 577, 274)},
    };
    for (const auto& shown : dialogs) {
        Service_Setup_Korra_Param dialog(page);
        dialog.openParameters(shown.type, QString::fromLatin1(shown.text), &bus,
                              shown.module < 0 ? &bus : bus.child(shown.module));
        dialog.setGeometry(shown.geometry);
        dialog.show();
        settle(500);
        shots.grab(QStringLiteral("setup-korra-param") + shown.name);
    }
}

// setup-korra-busread.png: the modules a bus scan found, one unticked, one unknown.
void busScan(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    Service_Setup_Korra_BusRead found(window.setupContainer()->pageWidget(3));
    found.fillScanList(QStringLiteral("10:1.3;170:1.0;25:2.0;110:1.1;9999:0.9;2600:2.1;"));
    found.treeWidget()->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    found.move(200, 150);
    found.show();
    settle(500);
    shots.grab("setup-korra-busread");
}

// The diagnostics panel with a few controller messages and errors.
void diagnosticsMessages(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    feedTextRecords(window.diagnostics(),
                    {"0:1\t08:00:00\tLaufzeit gestartet\n", "0:2\t08:00:01\tKNX-Schnittstelle verbunden\n",
                     "0:6\t08:00:01\tProgramm geladen: 3 Seiten, 42 Bausteine\n",
                     "1:4\t08:00:05\tKeine Antwort von Slave 3\n", "0:13\t08:00:06\tVisualisierung bereit\n",
                     "1:19\t08:00:09\tModul 2 an Schnittstelle 1 fehlt\n"});
    window.diagnostics()->showPage(Diagnostic_Main_Ui::Messages_Page, true);
    settle(500);
    shots.grab("diagnostics-messages");
    window.diagnostics()->showPage(Diagnostic_Main_Ui::Errors_Page, true);
    settle(500);
    shots.grab("diagnostics-errors");
}

// The Modbus master page with two polled devices, a register and then a device in the editor.
void modbusMaster(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    fillModbusMaster(currentProject()->modbusMaster());
    window.setupContainer()->showSetupPage(1);
    if (auto* tree = window.setupContainer()->pageWidget(1)->findChild<QTreeWidget*>(QStringLiteral("treeWidget"))) {
        tree->expandAll();
        tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    }
    settle(500);
    shots.grab("setup-modbus-master");
    if (auto* tree = window.setupContainer()->pageWidget(1)->findChild<QTreeWidget*>(QStringLiteral("treeWidget")))
        tree->setCurrentItem(tree->topLevelItem(1));
    settle(300);
    shots.grab("setup-modbus-master-device");
    // A register added to that device with the add button's second entry.
    if (auto* add = window.setupContainer()->pageWidget(1)->findChild<QToolButton*>(QStringLiteral("addID"))) {
        Dialog_Seam::setHandler([](const Dialog_Seam::Request& request) {
            Dialog_Seam::Answer answer;
            if (request.kind == Dialog_Seam::Kind::PopupMenu && request.menu)
                answer.action = request.menu->actions().value(1);
            return answer;
        });
        add->click();
        Dialog_Seam::setHandler({});
        settle(300);
        shots.grab("setup-modbus-master-new-register");
    }
}

// setup-answer-coming.png, setup-answer-coming-light.png: the Modbus master
// page while a setup of megabytes from the controller is still being read
// beside the window (the read held on its thread), in the studio's style and
// in Qt's light one. The page's record is given back afterwards.
void modbusMasterAnswerComing(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    SetupAnswerReader* reader = SetupAnswerReader::current();
    if (!reader)
        return;
    DB_Setup_Modbus_MA& master = currentProject()->modbusMaster();
    const DB_Setup_Modbus_MA before = master;
    const bool wasModified = window.isModified();
    DB_Setup_Modbus_MA sent = before;
    while (sent.serialize().size() < SetupAnswerReader::BesideFrom) {
        DB_Setup_Modbus_MA::DEVICE device;
        device.modbusId = static_cast<int>(sent.devices.size()) + 1;
        device.deviceNumber = static_cast<int>(sent.devices.size());
        device.name = "Gerät " + std::to_string(device.modbusId);
        for (int r = 0; r < static_cast<int>(DB_Setup_Modbus_MA::MaxRegisters); ++r) {
            DB_Setup_Modbus_MA::REGISTER entry;
            entry.registerAddress = r;
            entry.comment = "Register " + std::to_string(r);
            device.registers.add(entry);
        }
        sent.devices.add(device);
    }
    auto answer = std::make_shared<std::string>(sent.serialize());

    struct Hold {
        std::mutex mutex;
        std::condition_variable released;
        bool open = false;
    };
    auto hold = std::make_shared<Hold>();
    SetupAnswerReader::setReadHold([hold] {
        std::unique_lock<std::mutex> lock(hold->mutex);
        hold->released.wait(lock, [&] { return hold->open; });
    });
    reader->read(master, *answer, answer);
    // Shown again while the answer is on its way.
    window.setupContainer()->showSetupPage(0);
    window.setupContainer()->showSetupPage(1);
    settle(500);
    shots.grab("setup-answer-coming");

    const QPalette studioPalette = QApplication::palette();
    const QString studioSheet = qApp->styleSheet();
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QApplication::style()->standardPalette());
    settle(500);
    shots.grab("setup-answer-coming-light");
    QApplication::setPalette(studioPalette);
    qApp->setStyleSheet(studioSheet);

    {
        std::lock_guard<std::mutex> lock(hold->mutex);
        hold->open = true;
    }
    hold->released.notify_all();
    SetupAnswerReader::setReadHold({});
    while (reader->reading(master))
        settle(50);
    master = before;
    window.setupContainer()->updateAll(false);
    window.setModified(wasModified);
    settle(300);
}

// The Modbus slave with a few registers, one bound to a variable.
void modbusSlave(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    DB_Setup_Modbus_SL& slave = currentProject()->modbusSlave();
    slave.active = 1;
    slave.slaveId = 1;
    currentProject()->addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 1, "Pumpe Heizung", 1, 1));
    for (int i = 0; i < 6; ++i) {
        DB_Setup_Modbus_SL::REGISTER entry;
        entry.registerAddress = 100 + 2 * i;
        entry.registerCount = i % 2 == 0 ? 1 : 2;
        entry.functionCode = i < 3 ? 3 : 16;
        if (i == 0)
            entry.variable.setAddress(DB_Address_Sub_Group(1, 2, 1).address());
        slave.registers.add(entry);
    }
    window.setupContainer()->showSetupPage(2);
    if (auto* page = qobject_cast<Service_Setup_Modbus_Slave*>(window.setupContainer()->pageWidget(2)))
        page->registerTree()->setCurrentItem(page->registerTree()->topLevelItem(0));
    settle(500);
    shots.grab("setup-modbus-slave");
}

// The diagnostics panel's group telegrams.
void telegrams(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    window.setWorkplace(2);
    fillTelegramMonitor(window);
    window.diagnostics()->showPage(Diagnostic_Main_Ui::Events_Page, true);
    settle(1500);
    shots.grab("diagnostics-telegrams");
}

// Search results: the uses of one variable on a program page.
void searchResults(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    window.pageArea()->addProgramPage(QStringLiteral("Heizung"));
    if (FB_Page* heating = window.pageArea()->currentProgramPage()) {
        const DB_Address_Sub_Group* pump = currentProject()->addressDatabase().findSubGroup(1, 2, 1);
        FB_Base* gate = heating->createNewBlock(FB_Type_Id::AND, 32, 32);
        FB_Base* other = heating->createNewBlock(FB_Type_Id::OR, 320, 32);
        if (pump && gate && other && !gate->control().outputs.empty() && other->control().inputs.size() > 1) {
            gate->control().comment = "Freigabe Pumpe";
            other->control().comment = "Pumpe Heizung";
            gate->control().outputs[0].variable = *pump;
            other->control().inputs[1].variable = *pump;
        }
        window.onEditSearchTriggered(DB_Address(1, 2, 1));
        settle(500);
        shots.grab("diagnostics-search");
    }
}

// Control and network blocks, each in turn chosen in the panel.
void controlBlocks(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    window.pageArea()->addProgramPage(QStringLiteral("Regelung"));
    if (FB_Page* control = !window.pageArea()->programPages().isEmpty() ? window.pageArea()->programPages().last() : nullptr) {
        FB_Base* room = control->createNewBlock(FB_Type_Id::Room_Controller, 32, 32);
        control->createNewBlock(FB_Type_Id::Heat_Cruve, 320, 32);
        FB_Base* input = control->createNewBlock(FB_Type_Id::Networking_Input, 320, 224);
        FB_Base* output = control->createNewBlock(FB_Type_Id::Networking_Output, 320, 384);
        output->setParamText(6, QStringLiteral("geheim"));
        const std::pair<FB_Base*, const char*> shown[] = {
            {output, "program-page-network-out"}, {input, "program-page-network-in"},
            {room, "program-page-control"}};
        for (const auto& [block, name] : shown) {
            control->onProcessClearSelection(nullptr);
            block->setSelected(true);
            FB_Studio_Properties panel;
            panel.rebuildParameters(block, true);
            panel.setGeometry(800, 90, 470, 640);
            panel.show();
            settle(500);
            shots.grab(name);
        }
    }
}

// A page of time and counter blocks, the CSV file block in the panel.
void counterBlocks(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    window.pageArea()->addProgramPage(QStringLiteral("Zähler"));
    if (FB_Page* counters = !window.pageArea()->programPages().isEmpty() ? window.pageArea()->programPages().last() : nullptr) {
        FB_Base* csv = counters->createNewBlock(FB_Type_Id::Counter_CSV_File, 48, 48);
        FB_Base* stairs = counters->createNewBlock(FB_Type_Id::Staircase_Timer, 320, 48);
        counters->createNewBlock(FB_Type_Id::KNX_Time_Server, 320, 200);
        shots.record(grabBlockPanel(csv, shots.path("block-csv")));
        // block-long-comment.png: a comment too long to edit in a line shows
        // its head, read-only.
        stairs->control().comment = "Treppenhaus Nord, Zeitschaltung " + std::string(8000, 'x');
        shots.record(grabBlockPanel(stairs, shots.path("block-long-comment"), true));
    }
}

// block-script.png: a script block with three inputs, two outputs and
// two of them named by the script, chosen in the panel.
void scriptBlock(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    window.pageArea()->addProgramPage(QStringLiteral("Script"));
    if (FB_Page* scripts = !window.pageArea()->programPages().isEmpty() ? window.pageArea()->programPages().last() : nullptr) {
        FB_Base* script = scripts->createNewBlock(FB_Type_Id::Lua_Script, 48, 48);
        scripts->createNewBlock(FB_Type_Id::Lua_Script, 48, 260);
        script->setParamText(1, QStringLiteral("3"));
        script->setParamText(2, QStringLiteral("2"));
        script->setParamText(4, QStringLiteral("geheim"));
        script->setParamText(0, script->paramText(0) + QStringLiteral("sys_alias(\"E2\",\"Vorlauf\")\n"
                                                                      "sys_alias(\"A1\",\"Pumpe\")\n"));
        script->parametersChanged();
        shots.record(grabBlockPanel(script, shots.path("block-script")));
        // block-script-export.png, block-script-password.png: the box that
        // refuses an event filter with a ";" and the password question of
        // a locked script file, drawn as Qt draws them.
        {
            const QString scratchFile = QDir(shots.folder).filePath(QStringLiteral("screenshot.zscr"));
            Dialog_Seam::setHandler([&](const Dialog_Seam::Request& request) {
                Dialog_Seam::Answer answer;
                if (request.kind == Dialog_Seam::Kind::Critical) {
                    QMessageBox box(QMessageBox::Critical, request.title, request.text, QMessageBox::Ok, &window);
                    box.show();
                    settle(300);
                    shots.grab("block-script-export");
                } else if (request.kind == Dialog_Seam::Kind::InputText) {
                    const std::unique_ptr<QInputDialog> input = Dialog_Seam::inputBox(request);
                    input->setTextValue(QStringLiteral("geheim"));
                    input->show();
                    settle(300);
                    shots.grab("block-script-password");
                } else if (request.kind == Dialog_Seam::Kind::SaveFile || request.kind == Dialog_Seam::Kind::OpenFile) {
                    answer.accepted = true;
                    answer.text = scratchFile;
                }
                return answer;
            });
            script->setParamText(3, QStringLiteral("a;b"));
            QMetaObject::invokeMethod(script, "onExport");
            script->setParamText(3, QStringLiteral("1"));
            QMetaObject::invokeMethod(script, "onExport");
            QMetaObject::invokeMethod(script, "onImport");
            Dialog_Seam::setHandler({});
            QDir(shots.folder).remove(QStringLiteral("screenshot.zscr"));
        }
        // script-editor.png: its script window with a console line, a
        // trace line and two watched variables as the controller sends them.
        script->control().comment = "Heizkreis";
        auto* editor = new FB_Lua_Script_Editor(qobject_cast<FB_Lua_Script*>(script));
        editor->setGeometry(80, 60, 1100, 680);
        editor->show();
        editor->onReadScript();
        const std::string& id = script->control().id;
        const std::pair<int, std::string> messages[] = {
            {Network_Command::Script_Console, id + "#Script gestartet"},
            {Network_Command::Text_Record, "12:00:01\tLUA::debug\tVorlauf: 48.5"},
            {Network_Command::Script_Watch, id + "#Vorlauf#48.5"},
            {Network_Command::Script_Watch, id + "#Pumpe#1"},
        };
        for (const auto& [command, text] : messages) {
            Network_Message header;
            header.init(command, static_cast<int>(text.size()) + 1);
            editor->onRuntimeMessage(&header, text.c_str());
        }
        settle(500);
        shots.grab("script-editor");
        editor->hide();
    }
}

// Two linked program pages.
void linkedPages(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    Studio_Main_Pages_Ui* pages = window.pageArea();
    pages->addProgramPage(QStringLiteral("Kessel"));
    pages->addProgramPage(QStringLiteral("Verteilung"));
    FB_Page* boiler = pages->programPages().value(pages->programPages().size() - 2);
    FB_Page* other = pages->programPages().last();
    FB_Base* enable = boiler->createNewBlock(FB_Type_Id::AND, 48, 96);
    FB_Base* any = boiler->createNewBlock(FB_Type_Id::OR, 320, 96);
    FB_Base* toggle = boiler->createNewBlock(FB_Type_Id::XOR, 320, 288);
    FB_Base* pump = other->createNewBlock(FB_Type_Id::AND, 352, 160);
    FB_Base* lamp = other->createNewBlock(FB_Type_Id::OR, 224, 320);
    const DB_Address_Sub_Group release(1, 3, 10, "Freigabe Kessel", DataType_Switch, 0);
    currentProject()->addressDatabase().addSubGroup(release);
    enable->control().outputs[0].variable = release;
    pump->control().inputs[0].variable = release;
    const auto link = [](FB_Base* from, int output, FB_Base* to, int input) {
        from->page()->beginConnection(from, 1, output);
        to->page()->connectPorts(to, 0, input);
    };
    link(enable, 0, any, 0);   // forward, a variable of the tree
    link(any, 0, toggle, 1);   // back round the blocks, an internal connection
    link(toggle, 0, enable, 1);
    link(toggle, 0, lamp, 1);  // to the other page, the same internal connection
    pages->selectPage(boiler->pageId());
    settle(300);
    // The mouse over the output of the OR block: its wire turns red.
    const QPoint over = any->outputRects().at(0).center().toPoint();
    QCursor::setPos(any->mapToGlobal(over));
    QMouseEvent hover(QEvent::MouseMove, over, any->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(any, &hover);
    QToolTip::hideText(); // the port's tip would cover the wire
    boiler->update();
    settle(500);
    shots.grab("program-page-wires");
    any->clearHoveredPorts();
    // A connection begun on the first page, the mouse on the other one.
    boiler->beginConnection(toggle, 1, 0);
    pages->selectPage(other->pageId());
    settle(300);
    QCursor::setPos(other->mapToGlobal(QPoint(300, 100)));
    other->update();
    settle(500);
    shots.grab("program-page-wires-other");
    other->cancelConnection();
    // program-page-cross-label.png: a block beside the lamp where its
    // label "Von Seite: Kessel" goes; the label stays above it.
    FB_Base* neighbour = other->createNewBlock(FB_Type_Id::AND, 64, 304);
    neighbour->show();
    QCursor::setPos(other->mapToGlobal(QPoint(700, 500)));
    other->update();
    settle(500);
    shots.grab("program-page-cross-label");
    // The XOR block chosen: its ports in the port list, one bound
    // to a variable, two to internal connections.
    pages->selectPage(boiler->pageId());
    boiler->onProcessClearSelection(nullptr);
    toggle->control().inputs[0].variable = release;
    toggle->setSelected(true);
    window.showSidePanelTab(1); // the port list sits above the variable window
    window.showElementPanel(0, -1);
    settle(500);
    shots.grab("program-port-list");

    // variable-delete-question.png: deleting the variable that two
    // inputs and an output use asks with their number, as the box shows it.
    Address_Main_Window* variables = window.variableWindow();
    variables->fillTree(false);
    window.showSidePanelTab(1);
    variables->selectAddress(release.address().main, release.address().middle, release.address().sub);
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    if (auto* tree = variables->findChild<QTreeWidget*>())
        tree->setFocus(Qt::OtherFocusReason);
    settle(300);
    Dialog_Seam::setHandler([&](const Dialog_Seam::Request& request) {
        Dialog_Seam::Answer answer;
        answer.button = QMessageBox::No;
        if (request.kind == Dialog_Seam::Kind::Question) {
            Dialog_Seam::Request shown = request;
            shown.parent = &window;
            const std::unique_ptr<QMessageBox> box = Dialog_Seam::messageBox(shown);
            box->show();
            settle(500);
            shots.grab("variable-delete-question");
        }
        return answer;
    });
    variables->onEdit_Delete();
    Dialog_Seam::setHandler({});
}

// program-page-values.png: blocks showing the live values of their
// ports ("Kurzname + Werte"), with the link up (a listener on
// loopback stands in for the controller).
void liveValues(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost, 0);
    DB_Connections::ITEM entry;
    entry.address = "127.0.0.1:" + std::to_string(listener.serverPort());
    entry.user = "root";
    networkClient()->connectToRuntime(&entry);
    for (int i = 0; i < 40 && !networkClient()->isConnected(); ++i)
        settle(50);
    Studio_Main_Pages_Ui* pages = window.pageArea();
    pages->addProgramPage(QStringLiteral("Werte"));
    if (FB_Page* values = pages->currentProgramPage()) {
        DB_Address_Database& tree = currentProject()->addressDatabase();
        const DB_Address_Sub_Group presence(1, 4, 1, "Anwesenheit", DataType_Switch, 0);
        const DB_Address_Sub_Group window1(1, 4, 2, "Fenster", DataType_Switch, 0);
        const DB_Address_Sub_Group room(1, 4, 3, "Raumtemperatur", DataType_Float16, 1);
        const DB_Address_Sub_Group target(1, 4, 4, "Sollwert", DataType_Float16, 1);
        for (const DB_Address_Sub_Group& v : {presence, window1, room, target})
            tree.addSubGroup(v);
        FB_Base* gate = values->createNewBlock(FB_Type_Id::AND, 48, 64);
        gate->control().inputs[0].variable = presence;
        gate->control().inputs[0].value = 1;
        gate->control().inputs[1].variable = window1;
        gate->control().inputs[1].value = 0;
        gate->control().outputs[0].value = 0;
        FB_Base* sum = values->createNewBlock(FB_Type_Id::Addition, 320, 64);
        if (sum->control().inputs.size() >= 2 && !sum->control().outputs.empty()) {
            sum->control().inputs[0].variable = room;
            sum->control().inputs[0].value = 21.5;
            sum->control().inputs[1].variable = target;
            sum->control().inputs[1].value = 0.75;
            sum->control().outputs[0].value = 22.25;
        }
        pages->selectPage(values->pageId());
        pages->setPortLabelMode(1);
        settle(500);
        shots.grab("program-page-values");
        pages->setPortLabelMode(0);
    }
    networkClient()->disconnectFromRuntime();
}

// The visualization page, the designer on it, then the page of operating widgets with the value
// keypad.
void visuPage(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    shots.visuPageShown = fillVisuPage(window, shots.scratch.filePath(QStringLiteral(".~lock.visu.zpro.tmp")));
    if (!shots.visuPageShown)
        return;
    settle(500);
    shots.grab("visu-page");
    showVisuDesigner(window, shots.english ? QStringLiteral("value") : QStringLiteral("wert"));
    settle(500);
    shots.grab("visu-designer");
    if (showVisuWidgets(window)) {
        settle(500);
        shots.grab("visu-properties");
        showValueKeypad(window);
        settle(500);
        shots.grab("visu-keypad");
    }
}

// A page of a value display, a set value and a light dimmer widget, then the
// last two's dialogs. The block widgets get a page of their own; the shots
// after them go on on the page shown before.
void valueBlockWidgets(Shots& shots)
{
    if (!shots.visuPageShown)
        return;
    Main_Window_Studio& window = shots.window;
    Widget_Page* shownBefore = window.pageArea()->currentVisuPage();
    const QString pageBefore = shownBefore ? shownBefore->pageId() : QString();
    if (showValueBlockWidgets(window)) {
        settle(500);
        shots.grab("visu-values");
        showBlockDialog(window, Widget_Type_Id::Block_Set_Value);
        settle(500);
        shots.grab("visu-values-set-value");
        showBlockDialog(window, Widget_Type_Id::Block_Light_Dimm);
        settle(500);
        shots.grab("visu-values-dimmer");
        leaveValueBlockWidgets(window);
        if (!pageBefore.isEmpty())
            window.pageArea()->selectPage(pageBefore);
    }
}

// visu-block-menu.png: an alarm memory widget's block-link menu
// over two program pages with alarm memory blocks.
void blockLinkMenu(Shots& shots)
{
    if (!shots.visuPageShown)
        return;
    Main_Window_Studio& window = shots.window;
    Studio_Main_Pages_Ui* pages = window.pageArea();
    Widget_Page* visu = pages->currentVisuPage();
    if (visu) {
        const QString visuId = visu->pageId();
        for (const char* caption : {"Erdgeschoss", "Keller"}) {
            pages->addProgramPage(QString::fromUtf8(caption));
            FB_Page* program = pages->currentProgramPage();
            program->createNewBlock(FB_Type_Id::AND, 40, 40);
            if (FB_Base* alarm = program->createNewBlock(FB_Type_Id::Alarm_System_Manager, 200, 40))
                alarm->control().comment = caption == std::string("Keller") ? "Hauptalarm" : "";
        }
        pages->selectPage(visuId);
        Widget_Base* alarm = visu->createNewWidget(Widget_Type_Id::Block_Alarm, 620, 420);
        settle(300);
        const QPoint at(20, 20);
        QCursor::setPos(alarm->mapToGlobal(at));
        Dialog_Seam::setHandler([&](const Dialog_Seam::Request& request) {
            if (request.kind == Dialog_Seam::Kind::PopupMenu && request.menu) {
                request.menu->popup(request.position);
                if (QAction* first = request.menu->actions().value(0)) {
                    request.menu->setActiveAction(first);
                    if (first->menu())
                        first->menu()->popup(request.menu->mapToGlobal(
                            request.menu->actionGeometry(first).topRight()));
                }
                settle(500);
                shots.grab("visu-block-menu");
                request.menu->hide();
                settle(200);
            }
            return Dialog_Seam::Answer();
        });
        QMouseEvent press(QEvent::MouseButtonPress, at, alarm->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(alarm, &press);
        Dialog_Seam::setHandler({});
    }
}

// The page caption bar and go-to-page tiles, then the PIN keypad of a tile.
void navigation(Shots& shots)
{
    if (!shots.visuPageShown)
        return;
    Main_Window_Studio& window = shots.window;
    if (showVisuBlocks(window)) {
        settle(500);
        shots.grab("visu-navigation");
        // The shown tile's PIN row, the last one: no PIN set.
        if (Widget_Dev_Properties_Widget* panel = window.pageArea()->visuProperties())
            panel->widgetTree()->scrollToBottom();
        settle(300);
        shots.grab("visu-navigation-pin-empty");
        showVisuBlocksPinTileProperties(window);
        settle(500);
        shots.grab("visu-navigation-pin-field");
        showVisuBlocksPin(window);
        settle(500);
        shots.grab("visu-navigation-pin");
    }
}

// The page of block widgets, their dialogs and the switch clock's list and entry editor.
void blockWidgets(Shots& shots)
{
    if (!shots.visuPageShown)
        return;
    Main_Window_Studio& window = shots.window;
    if (showBlockWidgets(window)) {
        settle(500);
        shots.grab("visu-blocks");
        namespace Id = Widget_Type_Id;
        const std::tuple<int, int, const char*> dialogShots[] = {
            {Id::Block_Scene, 0, "scene"},      {Id::Block_Alarm, 0, "alarm"},   {Id::Block_Room_Controller, 0, "room"},
            {Id::Block_Blinder, 0, "blinds"},   {Id::Block_Blinder, 1, "venetian"}, {Id::Block_RGBW, 0, "rgbw"}};
        for (const auto& [type, which, name] : dialogShots) {
            showBlockDialog(window, type, which);
            if (type == Id::Block_RGBW)
                tintColourPicker(window);
            settle(500);
            shots.grab(QStringLiteral("visu-blocks-") + name);
            window.pageArea()->currentVisuPage()->setOperatingMode(false); // hides the dialog
        }
        for (const auto& [entry, name] : {std::pair<int, const char*>{-1, "list"},
                                          std::pair<int, const char*>{0, "weekly"},
                                          std::pair<int, const char*>{2, "yearly"}}) {
            showSwitchClockList(window, entry);
            settle(500);
            shots.grab(QStringLiteral("visu-blocks-clock-") + name);
            window.pageArea()->currentVisuPage()->setOperatingMode(false); // hides the dialogs
        }
    }
}

// The date and time and the system menu widgets, then their dialogs.
void clockAndMenu(Shots& shots)
{
    if (!shots.visuPageShown)
        return;
    Main_Window_Studio& window = shots.window;
    if (showClockAndMenuWidgets(window)) {
        settle(500);
        shots.grab("visu-clock-menu");
        for (const auto& [type, name] : {std::pair<int, const char*>{Widget_Type_Id::Block_DateTime, "datetime"},
                                         std::pair<int, const char*>{Widget_Type_Id::Block_System_Menu, "system-menu"}}) {
            openBlockDialog(window, type);
            settle(500);
            shots.grab(QStringLiteral("visu-clock-menu-") + name);
            if (Widget_Page* shown = window.pageArea()->currentVisuPage())
                for (Widget_Base* widget : shown->widgets())
                    widget->onModeChanged(0); // hides its dialogs
            settle(200);
        }
    }
}

// Progress bars in the operating mode, then the PIN keypad after a wrong PIN.
void progress(Shots& shots)
{
    if (!shots.visuPageShown)
        return;
    Main_Window_Studio& window = shots.window;
    if (showProgressBars(window)) {
        window.operatingMode = true;
        settle(500);
        shots.grab("visu-progress");
        showWrongPin(window);
        settle(500);
        shots.grab("visu-pin-wrong");
        window.operatingMode = false;
    }
}

// The runtime clock dialog over the window, a fixed date in its editor.
void runtimeClock(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    Service_Setup_Runtime_Clock_Dlg clock(&window);
    clock.show();
    if (auto* edit = clock.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit")))
        edit->setDateTime(QDateTime(QDate(2026, 12, 13), QTime(14, 5)));
    settle(500);
    shots.grab("clock-dialog");
    if (auto* edit = clock.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit"))) {
        // As with a controller connected; opened as the user opens it: the
        // arrow at the editor's right end.
        if (QWidget* group = edit->parentWidget())
            group->setEnabled(true);
        const QPoint arrow(edit->width() - 5, edit->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, arrow, edit->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(edit, &press);
        settle(500);
        shots.grab("clock-dialog-calendar");
        if (QCalendarWidget* calendar = edit->calendarWidget())
            calendar->window()->hide();
    }
}

// question-link-replace.png: a link clicked onto an input that is wired
// already, the question with the count; question-renumber.png: a variable in
// use renumbered in its properties. Both answered Nein.
void linkQuestions(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    Studio_Main_Pages_Ui* pages = window.pageArea();
    pages->addProgramPage(QStringLiteral("Fragen"));
    FB_Page* page = pages->programPages().last();
    FB_Base* first = page->createNewBlock(FB_Type_Id::AND, 48, 96);
    FB_Base* second = page->createNewBlock(FB_Type_Id::OR, 48, 288);
    FB_Base* target = page->createNewBlock(FB_Type_Id::XOR, 352, 160);
    const DB_Address_Sub_Group pump(1, 3, 20, "Pumpe Heizkreis", DataType_Switch, 0);
    currentProject()->addressDatabase().addSubGroup(pump);
    target->control().inputs[1].variable = pump;
    first->page()->beginConnection(first, 1, 0);
    page->connectPorts(target, 0, 0);
    pages->selectPage(page->pageId());
    settle(300);
    const auto answerNo = [&](const char* name) {
        Dialog_Seam::setHandler([&shots, name](const Dialog_Seam::Request& request) {
            Dialog_Seam::Answer answer;
            const std::unique_ptr<QMessageBox> box = Dialog_Seam::messageBox(request);
            box->show();
            settle(300);
            shots.grab(QString::fromLatin1(name));
            box->hide();
            answer.button = QMessageBox::No;
            return answer;
        });
    };
    answerNo("question-link-replace");
    page->beginConnection(second, 1, 0);
    page->connectPorts(target, 0, 0);
    page->cancelConnection();

    Address_Main_Window* variables = window.variableWindow();
    variables->fillTree(false);
    if (QTreeWidgetItem* row = variables->findItem(pump.address().main, pump.address().middle, pump.address().sub)) {
        variables->tree()->clearSelection();
        variables->tree()->setCurrentItem(row);
        row->setSelected(true);
        variables->onAddressProperties();
        if (QDialog* dialog = variables->propertiesDialog()) {
            if (auto* number = dialog->findChild<QSpinBox*>(QStringLiteral("addressValue")))
                number->setValue(21);
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("OkCacel"))) {
                answerNo("question-renumber");
                buttons->button(QDialogButtonBox::Ok)->click();
            }
            dialog->reject();
        }
    }
    Dialog_Seam::setHandler({});
    settle(200);
}

// variable-group.png: "Variablen Gruppe hinzufügen" chosen in the menu of
// the variable window's "+", a variable of the tree current: the dialog as
// it opens. Left with Abbrechen.
void variableGroupDialog(Shots& shots)
{
    Main_Window_Studio& window = shots.window;
    Address_Main_Window* variables = window.variableWindow();
    QTreeWidget* tree = variables->tree();
    variables->fillTree(false);
    window.showSidePanelTab(1);
    QTreeWidgetItem* row = variables->findItem(1, 3, 20);
    if (!row) {
        std::fprintf(stderr, "studio-screenshot: no variable 1/3/20 for the group dialog\n");
        shots.record(false);
        return;
    }
    tree->clearSelection();
    tree->setCurrentItem(row);
    row->setSelected(true);
    tree->scrollToItem(row);
    settle(300);
    const QString entry = shots.english ? QStringLiteral("Add a group of variables")
                                        : QStringLiteral("Variablen Gruppe hinzufügen");
    bool grabbed = false;
    // The menu and then the dialog run their own loops: each is handled from
    // a timer once it is up.
    QTimer::singleShot(400, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* chosen = nullptr;
        for (QAction* action : menu ? menu->actions() : QList<QAction*>())
            if (action->text().remove(QLatin1Char('&')) == entry)
                chosen = action;
        if (!chosen) {
            if (menu)
                menu->close();
            return;
        }
        QTimer::singleShot(600, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                shots.grab("variable-group");
                grabbed = true;
                if (auto* box = qobject_cast<QDialog*>(dialog))
                    box->reject();
            }
        });
        menu->setActiveAction(chosen);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    variables->on_newMAG_clicked();
    settle(200);
    if (!grabbed) {
        std::fprintf(stderr, "studio-screenshot: the group dialog did not open\n");
        shots.record(false);
    }
}

using Scene = void (*)(Shots& shots);

// Every scene in the order it runs; each one goes on from the window as the
// one before left it.
const Scene scenes[] = {
    &welcomeAndMenus,
    &programPage,
    &inputBoxesAndProgress,
    &pageTabs,
    &setupKnx,
    &moduleSystem,
    &moduleParameters,
    &busScan,
    &diagnosticsMessages,
    &modbusMaster,
    &modbusMasterAnswerComing,
    &modbusSlave,
    &telegrams,
    &searchResults,
    &controlBlocks,
    &counterBlocks,
    &scriptBlock,
    &linkedPages,
    &linkQuestions,
    &variableGroupDialog,
    &liveValues,
    &visuPage,
    &valueBlockWidgets,
    &blockLinkMenu,
    &navigation,
    &blockWidgets,
    &clockAndMenu,
    &progress,
    &runtimeClock,
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: studio-screenshot <output folder> [de|en]\n");
        return 2;
    }
    const bool english = argc == 3 && QString::fromLocal8Bit(argv[2]) == QLatin1String("en");
    const QString suffix = english ? QStringLiteral("-en.png") : QStringLiteral(".png");
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "studio-screenshot: cannot create %s\n", argv[1]);
        return 1;
    }

    registerBlockClassFamilies();
    auto* settings = new Main_Settings();
    setMainSettings(settings);
    settings->language = english ? QStringLiteral("en") : QStringLiteral("de");
    // A few recent projects, so the "Datei" menu shows its entries.
    settings->recentProjects = QStringList{QDir::homePath() + "/Anlagen/Haus.zpro",
                                           QDir::homePath() + "/Anlagen/Halle.zpro"};

    bool ok = true;
    {
        Main_Window_Studio window;
        window.resize(1280, 800);
        window.move(0, 0);
        window.show();
        settle(1000);
        // Under a window manager the frame takes its share of the screen: the
        // window keeps whole, status bar included.
        const int frame = window.frameGeometry().height() - window.height();
        if (frame > 0) {
            window.resize(1280, 800 - frame);
            settle(500);
        }
        Shots shots{window, folder, suffix, english, true, {}, false};
        for (Scene scene : scenes)
            scene(shots);
        ok = shots.ok;
    }

    setMainSettings(nullptr);
    delete settings;
    return ok ? 0 : 1;
}
