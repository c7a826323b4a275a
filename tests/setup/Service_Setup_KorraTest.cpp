/*
 * Exercises the Korra setup page from both ends: a DB_Korra record is loaded into tree items whose
 * text columns hold the settings, and the items are turned back into a record. updateData(false)
 * builds the tree from the project and updateData(true) rebuilds the record from it. In between,
 * selecting an item fills the editors, and the editors write their columns back, either at once or
 * when the entry is left or saved. Boxes and menus are answered by a DialogScript, which must be
 * filled before the call that opens them. The last group drives the same page through the studio's
 * navigation, so leaving a page and a delivery from the controller are covered too.
 */
#include "DB_Korra.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "KorraPageHarness.h"
#include "KorraTree.h"
#include "Network_Message.h"
#include "Service_Setup_Korra.h"
#include "SetupAreaHarness.h"
#include "StudioResources.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <vector>

namespace {

using Col = KorraTreeColumn;

// QIcon has no comparison of its own, so icons are compared as rendered pixels. 24 by 24 is also
// the icon size the tree uses.
QImage iconImage(const QIcon& icon)
{
    // Both sides of a comparison must go through this same size, otherwise equal icons would give
    // different images.
    return icon.pixmap(24, 24).toImage();
}

// Compares the mark in the given column with the checked picture from the resources.
bool showsChecked(const QTreeWidgetItem* item, int column)
{
    const QImage checked = iconImage(QIcon(QStringLiteral(":/icons/checkbox_checked.png")));
    // Two null images compare equal. Without the null check, a resource that failed to load would
    // match an item without an icon and the test would pass for nothing.
    return !checked.isNull() && iconImage(item->icon(column)) == checked;
}

// Not the opposite of showsChecked(): an item with no icon, or with some other icon, fails both.
// That is why the tests ask for the mark they expect instead of negating the other helper.
bool showsUnchecked(const QTreeWidgetItem* item, int column)
{
    const QImage unchecked = iconImage(QIcon(QStringLiteral(":/icons/checkbox_unchecked.png")));
    return !unchecked.isNull() && iconImage(item->icon(column)) == unchecked;
}

using KorraPageTest = KorraPageHarness;

} // namespace

// ---------------------------------------------------------------------------
// Form and tree

TEST_F(KorraPageTest, TheTreeShowsCodeNumberAndIdUnderItsHeader)
{
    // Column titles and captions are the German source texts; the English ones are checked in the
    // translation test further down.
    EXPECT_EQ(page->objectName(), "Service_Setup_Korra");
    EXPECT_EQ(page->windowTitle(), "IO Bus");
    EXPECT_EQ(page->toolTip(), "IO hinzufügen");
    ASSERT_EQ(tree()->columnCount(), Col::Count);
    const QTreeWidgetItem* header = tree()->headerItem();
    EXPECT_EQ(header->text(Col::InterfaceCode), "Schnittstelle");
    EXPECT_EQ(header->text(Col::ModuleCode), "IO");
    EXPECT_EQ(header->text(Col::BusId), "ID");
    for (int column = 0; column < Col::Count; ++column) {
        // Checks both directions: a visible column that got hidden fails, and so does a storage
        // column that became visible. Columns 0, 1, 5 and 8 are the two codes, the number and the
        // bus id; the rest carry data without being shown.
        const bool shown = column == 0 || column == 1 || column == 5 || column == 8;
        EXPECT_EQ(tree()->isColumnHidden(column), !shown) << column;
    }
    EXPECT_EQ(tree()->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(tree()->iconSize(), QSize(24, 24));
    EXPECT_TRUE(tree()->alternatingRowColors());
    EXPECT_TRUE(tree()->rootIsDecorated());
    for (const char* hidden : {"BusmasterName", "label_cpu_comment", "IOName", "label_IO_Name", "Up", "Down"})
        EXPECT_TRUE(editor<QWidget>(hidden)->isHidden()) << hidden;
    // An upper bound instead of an exact height, so a flatter frame still passes.
    EXPECT_LE(editor<QFrame>("frame_Background_aktiv")->maximumHeight(), 40);
    EXPECT_EQ(tree()->topLevelItemCount(), 0) << "the project's record is empty";
    EXPECT_EQ(mainPage(), "None") << "after a load nothing is shown";
}

TEST_F(KorraPageTest, EditorRangesAndItems)
{
    // One row per spin box, found by object name, with the limits it must have. A limit narrower
    // than the stored values would change a record just by showing and storing it, because a spin
    // box clamps what it is given.
    struct Row {
        const char* name;
        int minimum;
        int maximum;
    };
    const Row rows[] = {
        {"BusmasterId", 0, 255},
        {"BusmasterZyclCount", 0, 32768},
        {"BusmasterUpdateOutputsZycl", 0, 65535},
        {"spinBox_Telegram_Sleeptime", 0, 2000},
        {"spinBox_timeout_read", 0, 5000},
        {"spinBoxTCPPort", 0, 65535}, // every port, also those a loaded record holds beyond 64000
        {"IOZyclCount", 0, 32768},
        {"FieldbusID", 0, 255},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* spin = page->findChild<QSpinBox*>(QLatin1String(row.name));
        // Ends the whole test when an editor is missing, since the next lines dereference it. The
        // trace above puts the editor's name into the message.
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->minimum(), row.minimum);
        EXPECT_EQ(spin->maximum(), row.maximum);
    }
    EXPECT_EQ(editor<QSpinBox>("BusmasterUpdateOutputsZycl")->suffix(), " s");
    EXPECT_EQ(editor<QSpinBox>("spinBox_Telegram_Sleeptime")->suffix(), " ms");

    QStringList rates;
    for (int i = 0; i < editor<QComboBox>("comboBox_Baudrate")->count(); ++i)
        rates << editor<QComboBox>("comboBox_Baudrate")->itemText(i);
    // The order matters beyond the display, because the record stores the index and not the rate:
    // 9600 is stored as 3 and 115.200 as 7. A rate inserted in the middle would change the meaning
    // of stored records.
    EXPECT_EQ(rates, (QStringList{"1200", "2400", "4800", "9600", "19.200", "38.400", "57.600", "115.200"}));
    QStringList parities;
    for (int i = 0; i < editor<QComboBox>("Parity")->count(); ++i)
        parities << editor<QComboBox>("Parity")->itemText(i);
    // Stored by index as well: "gerade" is 1 and "ungerade" is 2.
    EXPECT_EQ(parities, (QStringList{"keine", "gerade", "ungerade"}));
}

// ---------------------------------------------------------------------------
// Record and items

TEST_F(KorraPageTest, RecordThroughItemsAndBackIsByteForByteTheSame)
{
    // Goes through the fill and read methods directly, without updateData(), so a failure here
    // points to the column mapping and not to loading or saving.
    DB_Korra original = sampleRecord();
    const std::string text = original.serialize();

    for (const DB_Korra::INTERFACE& entry : original.interfaces) {
        // The constructor appends the item to the tree, which then owns it. The second argument is
        // the item type that tells interfaces and modules apart.
        auto* interfaceItem = new QTreeWidgetItem(tree(), KorraTreeItem::Interface);
        page->fillInterfaceItem(interfaceItem, entry);
        for (const DB_Korra::MODULE& module : entry.modules)
            page->fillModuleItem(new QTreeWidgetItem(interfaceItem, KorraTreeItem::Module), module);
    }
    QTreeWidgetItem* kitchen = tree()->topLevelItem(0);
    EXPECT_EQ(kitchen->text(Col::InterfaceCode), "KMI51");
    EXPECT_EQ(kitchen->text(Col::Name), "Küche");
    EXPECT_EQ(kitchen->text(Col::SpareText), "x;y");
    EXPECT_EQ(kitchen->child(1)->text(Col::ModuleCode), "KMA51");
    // An interface shows its code in the first column and a module in the second. Each leaves the
    // other's column empty, and the active mark sits beside the code.
    EXPECT_TRUE(kitchen->child(1)->text(Col::InterfaceCode).isEmpty());
    EXPECT_TRUE(kitchen->text(Col::ModuleCode).isEmpty());
    EXPECT_TRUE(showsChecked(kitchen, Col::InterfaceCode));
    EXPECT_TRUE(showsUnchecked(kitchen->child(1), Col::ModuleCode));
    EXPECT_TRUE(showsUnchecked(tree()->topLevelItem(1), Col::InterfaceCode));

    // The items describe interfaces and modules only. The record's own active flag has no item, so
    // it is carried over by hand for the comparison.
    DB_Korra back;
    back.active = original.active;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        DB_Korra::INTERFACE entry;
        page->interfaceFromItem(tree()->topLevelItem(i), entry);
        for (int j = 0; j < tree()->topLevelItem(i)->childCount(); ++j) {
            DB_Korra::MODULE module;
            page->moduleFromItem(tree()->topLevelItem(i)->child(j), module);
            // Modules go into the entry before the entry goes into the record, so the interface is
            // complete when it is added. add() reports failure by its result, which must not be
            // ignored here.
            ASSERT_TRUE(entry.modules.add(module));
        }
        ASSERT_TRUE(back.interfaces.add(entry));
    }
    // The text comparison covers what is stored, including order and separators such as the one
    // inside "x;y"; the second comparison covers the record's own equality.
    EXPECT_EQ(back.serialize(), text);
    EXPECT_EQ(back, original);
}

TEST_F(KorraPageTest, ReadingItemsIsLenientAndIgnoresTheCodeColumns)
{
    // Each row gives the text of the type column and the number that must be read from it.
    // Unreadable and negative text gives 0, surrounding blanks are ignored, and a number too large
    // for an int stops at 2147483647.
    struct Row {
        const char* name;
        const char* typeText;
        int type;
    };
    const Row rows[] = {
        {"plain", "29", 29},
        {"no_number", "KMI53", 0},
        {"negative", "-4", 0},
        {"blanks_around", " 7 ", 7},
        {"beyond_int", "99999999999", 2147483647},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Lives on the stack and belongs to no tree, so reading an item must not depend on one.
        QTreeWidgetItem item(KorraTreeItem::Interface);
        // A number in the code column that would itself be a valid type. If the type were read
        // from here, every row would give 31 and fail.
        item.setText(Col::InterfaceCode, QStringLiteral("31"));
        item.setText(Col::Type, QString::fromLatin1(row.typeText));
        // The same leniency applies to the port, which must come out as 0.
        item.setText(Col::Port, QStringLiteral("abc"));
        item.setText(Col::IpAddress, QStringLiteral("Gerät"));
        DB_Korra::INTERFACE entry;
        page->interfaceFromItem(&item, entry);
        EXPECT_EQ(entry.type, row.type);
        EXPECT_EQ(entry.port, 0);
        // The address is taken as text without checking its form, and the umlaut must arrive as
        // UTF-8.
        EXPECT_EQ(entry.ipAddress, "Gerät");
    }
}

TEST_F(KorraPageTest, NewItemsTakeTheirTypesDefaults)
{
    // Columns 0 to 17 of a new item.
    struct Row {
        // Used for the trace only; the choice between interface and module is made by the next
        // field.
        const char* name;
        bool module;
        int type;
        std::vector<const char*> columns;
    };
    // Types differ mainly in bus id, rate index, timing and port. Type 0 starts with bus id 2 and
    // no port, while type 29 starts with 255 and port 502. Type 7 has no values of its own, so its
    // bus id stays empty. Module rows end after the bus id, and their remaining columns must stay
    // empty.
    const Row rows[] = {
        {"bus_interface", false, 0, {"KMI51", "", "BUSSCHNITTSTELLE RTU", "0", "", "", "", "1", "2", "", "4", "0", "20", "50", "", "", "", "0"}},
        {"controller_unit", false, 1, {"KMI52", "", "REGELGERÄT KMI52", "1", "", "", "100", "1", "1", "", "7", "0", "0", "0", "", "", "", "0"}},
        {"tcp_interface", false, 29, {"KMI53", "", "BUSSCHNITTSTELLE TCP", "29", "", "", "", "1", "255", "", "7", "0", "20", "50", "", "502", "", "0"}},
        {"second_tcp_interface", false, 30, {"KMI54", "", "BUSSCHNITTSTELLE TCP", "30", "", "", "", "1", "255", "", "7", "0", "20", "50", "", "502", "", "0"}},
        {"field_bus_master", false, 31, {"KMI55", "", "FELDBUS IO SCHNITTSTELLE", "31", "", "", "0", "1", "255", "", "4", "0", "20", "50", "", "502", "", "0"}},
        {"gateway", false, 32, {"KMI56", "", "Sorvan TCP GATEWAY (NUR IMAGE BIS 1B)", "32", "", "", "", "1", "255", "", "7", "0", "0", "0", "127.0.0.1", "502", "1", "0"}},
        {"no_override", false, 7, {"KMD53", "", "8 DIGITALEINGÄNGE 24V, 4DO-R DIGITALAUSGÄNGE (HANDEBENE)", "7", "", "", "", "1", "", "", "7", "0", "0", "0", "", "", "", "0"}},
        {"digital_module", true, 2, {"", "KMD51", "16 DIGITALEINGÄNGE 24V", "2", "", "1", "0", "1", "1", "", "", "", "", "", "", "", "", ""}},
        {"universal_inputs", true, 3, {"", "KMA51", "16 UNIVERSALEINGÄNGE", "3", "", "1", "20", "1", "1", "", "", "", "", "", "", "", "", ""}},
        {"analog_4_20", true, 20, {"", "KMA55", "4 ANALOGEINGÄNGE 4-20mA, 4 ANALOGAUSGÄNGE 4-20mA", "20", "", "1", "20", "1", "1", "", "", "", "", "", "", "", "", ""}},
        {"mixed_module", true, 24, {"", "KMM51", "4 DIGIALEINGÄNGE 4 UNIVERSALEINGÄNGE, 2 ANALOG AUSGÄNGE, 2 DIGITALAUSGÄNGE", "24", "", "1", "0", "1", "1", "", "", "", "", "", "", "", "", ""}},
        {"energy_meter", true, 28, {"", "KME51", "ENERGIEZÄHLER", "28", "", "1", "20", "1", "1", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from an empty tree. The module rows expect number 1, which holds only
        // while the module is the first one below its interface.
        tree()->clear();
        QTreeWidgetItem* item = nullptr;
        if (row.module) {
            // A module needs an interface to hang on; type 0 serves as a plain parent.
            QTreeWidgetItem* bus = page->addInterfaceItem(0);
            ASSERT_NE(bus, nullptr);
            item = page->addModuleItem(bus, row.type);
        } else {
            item = page->addInterfaceItem(row.type);
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->type(), row.module ? KorraTreeItem::Module : KorraTreeItem::Interface);
        // Guards the indexed access below: a row with too few columns would be read past its end.
        ASSERT_EQ(row.columns.size(), std::size_t(Col::Count));
        for (int column = 0; column < Col::Count; ++column)
            EXPECT_EQ(item->text(column), QString::fromUtf8(row.columns[column])) << "column " << column;
        EXPECT_TRUE(showsChecked(item, row.module ? Col::ModuleCode : Col::InterfaceCode));
        // The new item becomes current and selected, so the editors address it straight away.
        EXPECT_EQ(tree()->currentItem(), item);
        EXPECT_TRUE(item->isSelected());
    }
}

TEST_F(KorraPageTest, AddingAnInterfaceMarksButDoesNotNumberAddingAModuleDoesBoth)
{
    // Three interfaces are added first and no module, because numbering is expected to start only
    // with the first module.
    resetModified();
    QTreeWidgetItem* first = page->addInterfaceItem(0);
    page->addInterfaceItem(29);
    QTreeWidgetItem* third = page->addInterfaceItem(0);
    EXPECT_TRUE(page->isModified()) << "a new entry is an edit like any other";
    // Adding interfaces has marked the page modified, yet the number column is still empty.
    EXPECT_TRUE(first->text(Col::Number).isEmpty());
    resetModified();

    // The first module goes below the first interface and the other three below the third, so the
    // second one stays without children.
    page->addModuleItem(first, 2);
    page->addModuleItem(third, 2);
    page->addModuleItem(third, 9);
    QTreeWidgetItem* last = page->addModuleItem(third, 3);
    EXPECT_TRUE(page->isModified());
    EXPECT_TRUE(third->isExpanded());
    EXPECT_EQ(tree()->currentItem(), last);
    QStringList numbers;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        numbers << tree()->topLevelItem(i)->text(Col::Number);
        for (int j = 0; j < tree()->topLevelItem(i)->childCount(); ++j)
            numbers << tree()->topLevelItem(i)->child(j)->text(Col::Number);
    }
    // Read in tree order: interfaces count from 0 over the whole tree, modules from 1 within their
    // interface. So "0", "1" is the first interface with its module, "1" is the second without
    // any, and "2", "1", "2", "3" is the third with its three.
    EXPECT_EQ(numbers, (QStringList{"0", "1", "1", "2", "1", "2", "3"}));
}

TEST_F(KorraPageTest, WhatTheRecordCannotHoldIsRefusedWithABox)
{
    // A second controller unit.
    {
        // The first controller unit must be accepted, otherwise the refusal below would prove
        // nothing.
        ASSERT_NE(page->addInterfaceItem(1), nullptr);
        DialogScript script;
        script.button(QMessageBox::Ok);
        // A refusal returns null and leaves the tree as it was, so callers have to check the
        // result.
        EXPECT_EQ(page->addInterfaceItem(1), nullptr);
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests().at(0).kind, Dialog_Seam::Kind::Information);
        EXPECT_EQ(script.requests().at(0).text, "Schnittstelle bereits vorhanden.");
        EXPECT_EQ(script.requests().at(0).title, Main_Window_Base::programTitle());
        EXPECT_EQ(script.requests().at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(tree()->topLevelItemCount(), 1);
    }

    // Other kinds any number of times.
    for (int type : {0, 29, 29, 30, 31, 32, 0})
        ASSERT_NE(page->addInterfaceItem(type), nullptr) << type;
    // One controller unit from the block above plus the seven added here. Types 0 and 29 occur
    // twice, so only the controller unit is limited to one.
    EXPECT_EQ(tree()->topLevelItemCount(), 8);

    // A record as full as it can be: 32 interfaces, 1,024 modules on the second.
    DB_Korra full;
    full.active = 1;
    for (int i = 0; i < 32; ++i) {
        DB_Korra::INTERFACE entry;
        // Alternates 0 and 29 and avoids type 1, which the page accepts only once.
        entry.type = i % 2 ? 29 : 0;
        // The condition on i fills the second interface only; for the others the loop ends before
        // its first pass.
        for (int j = 0; i == 1 && j < 1024; ++j) {
            DB_Korra::MODULE module;
            module.type = 2;
            ASSERT_TRUE(entry.modules.add(module));
        }
        ASSERT_TRUE(full.interfaces.add(entry));
    }
    // The record is set directly and loaded, which reaches the limits without selecting and
    // numbering over a thousand new items one after the other.
    project().korra() = full;
    page->updateData(false);
    ASSERT_EQ(tree()->topLevelItemCount(), 32);
    QTreeWidgetItem* bus = tree()->topLevelItem(1);
    ASSERT_EQ(bus->childCount(), 1024);
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        EXPECT_EQ(page->addInterfaceItem(0), nullptr);
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests().at(0).text, "Höchstens 32 Schnittstellen möglich.");
        EXPECT_EQ(tree()->topLevelItemCount(), 32);
    }
    {
        DialogScript script;
        // Two answers, because each of the two refused calls below opens its own box. The requests
        // are then checked in the same order.
        script.button(QMessageBox::Ok).button(QMessageBox::Ok);
        EXPECT_EQ(page->addModuleItem(bus, 2), nullptr);
        // Aimed at an interface without modules, so the refusal can come only from the unknown
        // type and not from a full list.
        EXPECT_EQ(page->addModuleItem(tree()->topLevelItem(2), -1), nullptr);
        ASSERT_EQ(script.requests().size(), 2u);
        EXPECT_EQ(script.requests().at(0).text, "Höchstens 1024 Module je Schnittstelle möglich.");
        EXPECT_EQ(script.requests().at(1).text, "Unbekannte Module können nicht hinzugefügt werden.");
        EXPECT_EQ(bus->childCount(), 1024);
        EXPECT_EQ(tree()->topLevelItem(2)->childCount(), 0);
    }
    ASSERT_NE(page->addModuleItem(tree()->topLevelItem(2), 2), nullptr) << "another interface has room";

    // Everything the tree holds survives a save and a load.
    page->updateData(true);
    // The module added last is included: the second interface still has 1024 modules and the third
    // now has one.
    EXPECT_EQ(project().korra().interfaces.size(), 32u);
    EXPECT_EQ(project().korra().interfaces.at(1)->modules.size(), 1024u);
    EXPECT_EQ(project().korra().interfaces.at(2)->modules.size(), 1u);
    // Reads the serialized text back, so the limits also hold for the stored form and not just in
    // memory.
    DB_Korra reread;
    reread.setText(project().korra().serialize());
    EXPECT_EQ(reread, project().korra());
}

// ---------------------------------------------------------------------------
// Showing and storing the editors

TEST_F(KorraPageTest, TheControllerUnitAlwaysStoresBusIdOneAndTheFastestRate)
{
    // Both columns start with values other than the expected ones. Finding 1 and 7 later proves
    // that they were written and not merely left alone.
    QTreeWidgetItem* unit = interfaceWith(1, {{Col::BusId, "5"}, {Col::BaudIndex, "2"}});
    QTreeWidgetItem* other = interfaceWith(0);
    click(unit);
    EXPECT_EQ(mainPage(), "CPU");
    // Index 7 is the last entry of the rate list, 115.200. The box is also locked, so the user
    // cannot choose another rate.
    EXPECT_EQ(editor<QComboBox>("comboBox_Baudrate")->currentIndex(), 7);
    EXPECT_FALSE(editor<QComboBox>("comboBox_Baudrate")->isEnabled());
    // Choosing another entry is what stores the editors into the entry being left; the checks on
    // the unit below depend on this click.
    click(other);
    EXPECT_EQ(tree()->currentItem(), other);
    EXPECT_EQ(unit->text(Col::BusId), "1");
    EXPECT_EQ(unit->text(Col::BaudIndex), "7");
    EXPECT_EQ(unit->text(Col::Tcp), "1");
    EXPECT_TRUE(editor<QComboBox>("comboBox_Baudrate")->isEnabled()) << "enabled again for another kind";
}

TEST_F(KorraPageTest, TheInterfacePanelFollowsTheType)
{
    // tcpColumn is the text the entry starts with and the other fields are what the panel must
    // show. The cycle and bus id flags each cover the editor together with its label.
    struct Row {
        const char* name;
        int type;
        const char* tcpColumn;
        const char* cpuPage;
        bool kindBox;
        bool timing;
        bool cycle;
        bool busId;
        bool tcpChecked;
    };
    // Only types 0 and 31 let the column decide between RTU and TCP, and an empty column reads as
    // RTU. Types 1, 29, 30 and 32 show TCP even where the column holds "0".
    const Row rows[] = {
        {"bus_interface_never_set_reads_rtu", 0, "", "Schnittstelle", true, true, true, true, false},
        {"bus_interface_tcp", 0, "1", "Schnittstelle", true, true, true, true, true},
        {"controller_unit", 1, "0", "Emty", false, false, false, false, true},
        {"tcp_interface", 29, "0", "IP", true, true, true, false, true},
        {"second_tcp_interface", 30, "", "IP", true, true, true, false, true},
        {"field_bus_master_rtu", 31, "0", "Schnittstelle", true, true, false, false, false},
        {"field_bus_master_tcp", 31, "1", "IP", true, true, false, false, true},
        {"gateway", 32, "0", "Emty", false, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tree()->clear();
        // Every row starts from the same look, since parts left over from the previous row could
        // otherwise hide a setting that is not made.
        click(interfaceWith(0)); // from the look of a plain bus interface
        click(interfaceWith(row.type, {{Col::Tcp, row.tcpColumn}}));
        EXPECT_EQ(mainPage(), "CPU");
        EXPECT_EQ(cpuPage(), row.cpuPage);
        // isHidden() reports the widget's own state, so the result does not depend on whether the
        // stacked page around it is the current one.
        EXPECT_EQ(!editor<QGroupBox>("groupBox_CPU_Typ")->isHidden(), row.kindBox);
        EXPECT_EQ(!editor<QGroupBox>("groupBox_CPU_Timing")->isHidden(), row.timing);
        EXPECT_EQ(!editor<QSpinBox>("BusmasterZyclCount")->isHidden(), row.cycle);
        EXPECT_EQ(!editor<QWidget>("label_cpu_priority")->isHidden(), row.cycle);
        EXPECT_EQ(!editor<QSpinBox>("BusmasterId")->isHidden(), row.busId);
        EXPECT_EQ(!editor<QWidget>("label_cpu_id")->isHidden(), row.busId);
        EXPECT_EQ(editor<QRadioButton>("BusmasterTCP")->isChecked(), row.tcpChecked);
        EXPECT_EQ(editor<QRadioButton>("BusmasterRTU")->isChecked(), !row.tcpChecked);
    }

    // A type without its own look keeps the last one.
    tree()->clear();
    // The gateway comes first because its look differs from that of a plain bus interface. If type
    // 7 then still shows it, nothing was switched.
    click(interfaceWith(32));
    click(interfaceWith(7));
    EXPECT_EQ(cpuPage(), "Emty");
    EXPECT_TRUE(editor<QGroupBox>("groupBox_CPU_Typ")->isHidden());
}

TEST_F(KorraPageTest, AModuleShowsTheFieldBusIdOnlyForFieldBusTypes)
{
    // One parent for all rows; the modules pile up below it, which does no harm as each row clicks
    // its own.
    QTreeWidgetItem* bus = interfaceWith(29);
    struct Row {
        const char* name;
        int type;
        const char* ioPage;
    };
    // The field-bus types run from 100 to 153, both included. 50 and 154 lie outside the range and
    // must show the empty page.
    const Row rows[] = {
        {"korra_module", 2, "Empty"},
        {"energy_meter", 28, "Empty"},
        {"panel", 50, "Empty"},
        {"first_field_bus", 100, "Feldbus"},
        {"field_bus", 104, "Feldbus"},
        {"last_field_bus", 153, "Feldbus"},
        {"beyond", 154, "Empty"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Korra::MODULE entry;
        entry.type = row.type;
        entry.id = 42;
        entry.pollCycle = 3;
        entry.active = 0;
        auto* module = new QTreeWidgetItem(bus, KorraTreeItem::Module);
        page->fillModuleItem(module, entry);
        // A row below a collapsed parent has no place on the screen, so the parent is opened
        // before the click.
        bus->setExpanded(true);
        click(module);
        EXPECT_EQ(mainPage(), "IO");
        EXPECT_EQ(ioPage(), row.ioPage);
        // The id is loaded into the editor for every type, also where its page is not shown.
        // Storing writes this editor back, so a value left over from another module would
        // otherwise end up here.
        EXPECT_EQ(editor<QSpinBox>("FieldbusID")->value(), 42);
        EXPECT_EQ(editor<QSpinBox>("IOZyclCount")->value(), 3);
        EXPECT_FALSE(editor<QCheckBox>("IOActive")->isChecked());
    }
}

TEST_F(KorraPageTest, ShowingAndStoringKeepsEveryPortAndClampsTheBusId)
{
    // The port lies above 64000 but within the editor's range and must survive. Bus id 300 is
    // above the editor's limit of 255 and must come back as 255.
    QTreeWidgetItem* tcp = interfaceWith(0, {{Col::Port, "65000"}, {Col::BusId, "300"}, {Col::SpareText, "x;y"},
                                             {Col::IpAddress, "10.0.0.9"}, {Col::Parity, "2"}});
    QTreeWidgetItem* other = interfaceWith(0);
    resetModified();
    // Filling the editors changes their values, and that must not be taken for input by the user.
    click(tcp);
    EXPECT_EQ(editor<QSpinBox>("spinBoxTCPPort")->value(), 65000);
    EXPECT_FALSE(page->isModified()) << "showing an entry changes nothing";
    // Leaving the entry stores it. The port, the address, the parity and the spare text come back
    // unchanged, and the clamped bus id makes this an edit.
    click(other);
    EXPECT_EQ(tcp->text(Col::Port), "65000");
    EXPECT_EQ(tcp->text(Col::BusId), "255");
    EXPECT_EQ(tcp->text(Col::SpareText), "x;y");
    EXPECT_EQ(tcp->text(Col::IpAddress), "10.0.0.9");
    EXPECT_EQ(tcp->text(Col::Parity), "2");
    EXPECT_TRUE(page->isModified()) << "the clamped bus id is what the next commit writes";
}

TEST_F(KorraPageTest, StoringWritesEveryColumnAlsoOfHiddenEditors)
{
    QTreeWidgetItem* gateway = interfaceWith(32, {{Col::BaudIndex, "3"}, {Col::TelegramSpacing, "40"}});
    click(gateway);
    editor<QSpinBox>("spinBox_timeout_read")->setValue(70); // hidden for a gateway, no slot of its own
    editor<QLineEdit>("BusmasterName")->setText(QStringLiteral("Tor"));
    // Called directly, so the result does not depend on the selection changing.
    page->storeEditors(gateway);
    EXPECT_EQ(gateway->text(Col::ReadTimeout), "70");
    // The values the entry started with come back through editors that a gateway does not show. If
    // showing skipped those editors, storing would overwrite these columns with leftovers.
    EXPECT_EQ(gateway->text(Col::TelegramSpacing), "40");
    EXPECT_EQ(gateway->text(Col::BaudIndex), "3");
    EXPECT_EQ(gateway->text(Col::Name), "Tor");
    EXPECT_EQ(gateway->text(Col::Tcp), "1");
    EXPECT_EQ(gateway->text(Col::BusId), "255");

    // A module keeps its field-bus id although its page does not show it.
    auto* module = new QTreeWidgetItem(gateway, KorraTreeItem::Module);
    module->setText(Col::Type, QStringLiteral("2"));
    module->setText(Col::BusId, QStringLiteral("9"));
    gateway->setExpanded(true);
    click(module);
    EXPECT_EQ(ioPage(), "Empty");
    // The editor sits on a page that is not shown, yet its value replaces the 9 when the module is
    // stored.
    editor<QSpinBox>("FieldbusID")->setValue(11);
    page->storeEditors(module);
    EXPECT_EQ(module->text(Col::BusId), "11");

    // Null is allowed and means that there is no entry; the page then goes back to showing
    // nothing.
    page->storeEditors(nullptr);
    EXPECT_EQ(mainPage(), "None");
}

// ---------------------------------------------------------------------------
// Editor slots

TEST_F(KorraPageTest, EditorsWriteTheirColumnIntoTheSelectedEntry)
{
    // Two interfaces, so the test can also show that the unselected one stays as it was.
    QTreeWidgetItem* bus = page->addInterfaceItem(0);
    QTreeWidgetItem* tcp = page->addInterfaceItem(29);
    click(bus);
    resetModified();

    auto* baud = editor<QComboBox>("comboBox_Baudrate");
    baud->setFocus();
    // Looked up by its text but stored by its index, which is 3 for 9600.
    baud->setCurrentIndex(baud->findText(QStringLiteral("9600")));
    EXPECT_EQ(bus->text(Col::BaudIndex), "3");
    EXPECT_TRUE(page->isModified());

    editor<QComboBox>("Parity")->setCurrentIndex(1);
    EXPECT_EQ(bus->text(Col::Parity), "1");
    auto* cycle = editor<QSpinBox>("BusmasterZyclCount");
    // Selects the old value so that the typed digits replace it instead of being added to it.
    cycle->selectAll();
    QTest::keyClicks(cycle, QStringLiteral("12"));
    // Written without Return or a change of focus, unlike the address further down.
    EXPECT_EQ(bus->text(Col::PollCycle), "12");
    editor<QSpinBox>("BusmasterUpdateOutputsZycl")->setValue(30);
    EXPECT_EQ(bus->text(Col::OutputRefresh), "30");
    editor<QSpinBox>("BusmasterId")->setValue(12);
    EXPECT_EQ(bus->text(Col::BusId), "12");

    // Active box: the column and the mark in column 0.
    auto* active = editor<QCheckBox>("BusmasterActive");
    // New entries start active, so the first tick switches the entry off and the second one on
    // again.
    ASSERT_TRUE(active->isChecked());
    tick(active);
    EXPECT_EQ(bus->text(Col::Active), "0");
    EXPECT_TRUE(showsUnchecked(bus, Col::InterfaceCode));
    tick(active);
    EXPECT_EQ(bus->text(Col::Active), "1");
    EXPECT_TRUE(showsChecked(bus, Col::InterfaceCode));

    // The shown line edit writes when editing ends.
    click(tcp);
    // Remembered now, to show at the end that a port typed for the other interface did not land
    // here.
    const QString busPort = bus->text(Col::Port);
    EXPECT_EQ(cpuPage(), "IP");
    auto* address = editor<QLineEdit>("lineEdit_IPAddress_addr");
    address->setFocus();
    QTest::keyClicks(address, QStringLiteral("192.168.1.20"));
    EXPECT_TRUE(tcp->text(Col::IpAddress).isEmpty()) << "not while typing";
    // Return ends the editing, and only then does the address reach the column. Half-typed
    // addresses therefore never get into the entry.
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(tcp->text(Col::IpAddress), "192.168.1.20");
    auto* port = editor<QSpinBox>("spinBoxTCPPort");
    port->setValue(64500);
    EXPECT_EQ(tcp->text(Col::Port), "64500");
    EXPECT_EQ(bus->text(Col::Port), busPort) << "only the selected entry";
}

TEST_F(KorraPageTest, ModuleEditorsWriteOnlyModules)
{
    QTreeWidgetItem* bus = page->addInterfaceItem(0);
    QTreeWidgetItem* module = page->addModuleItem(bus, 3);
    click(module);
    // Interfaces and modules keep their poll cycle in the same column, each with an editor of its
    // own. The slots therefore have to look at the kind of the selected item, and this value shows
    // whether the interface was touched by mistake.
    const QString busCycle = bus->text(Col::PollCycle);
    resetModified();
    editor<QSpinBox>("IOZyclCount")->setValue(5);
    EXPECT_EQ(module->text(Col::PollCycle), "5");
    tick(editor<QCheckBox>("IOActive"));
    EXPECT_EQ(module->text(Col::Active), "0");
    EXPECT_TRUE(showsUnchecked(module, Col::ModuleCode));
    EXPECT_TRUE(showsChecked(bus, Col::InterfaceCode)) << "the interface keeps its mark";
    // The name is written as soon as the text changes, without the end of editing that the address
    // waits for.
    editor<QLineEdit>("IOName")->setText(QStringLiteral("Flur"));
    EXPECT_EQ(module->text(Col::Name), "Flur");
    EXPECT_TRUE(page->isModified());

    // An interface editor changed while a module is selected leaves the module alone.
    editor<QSpinBox>("BusmasterZyclCount")->setValue(77);
    EXPECT_EQ(module->text(Col::PollCycle), "5");
    EXPECT_EQ(bus->text(Col::PollCycle), busCycle);
}

TEST_F(KorraPageTest, KindButtonsSwitchPagesAndWriteTheTcpColumn)
{
    QTreeWidgetItem* bus = page->addInterfaceItem(0);
    click(bus);
    resetModified();
    // The starting value, so that the switch to 255 below is a visible change.
    ASSERT_EQ(bus->text(Col::BusId), "2");

    // Choosing TCP does more than switch the page: it also sets the bus id to 255, in the editor
    // and in the column.
    tick(editor<QRadioButton>("BusmasterTCP"));
    EXPECT_EQ(cpuPage(), "IP");
    EXPECT_FALSE(editor<QRadioButton>("BusmasterRTU")->isChecked());
    EXPECT_EQ(editor<QSpinBox>("BusmasterId")->value(), 255);
    EXPECT_EQ(bus->text(Col::BusId), "255");
    EXPECT_EQ(bus->text(Col::Tcp), "1");
    EXPECT_TRUE(page->isModified());

    resetModified();
    tick(editor<QRadioButton>("BusmasterRTU"));
    EXPECT_EQ(cpuPage(), "Schnittstelle");
    EXPECT_FALSE(editor<QRadioButton>("BusmasterTCP")->isChecked());
    EXPECT_EQ(bus->text(Col::Tcp), "0");
    // Going back to RTU does not restore the former id 2; the 255 set by the switch to TCP stays.
    EXPECT_EQ(bus->text(Col::BusId), "255");
    EXPECT_TRUE(page->isModified());
}

TEST_F(KorraPageTest, NothingSelectedNothingWritten)
{
    QTreeWidgetItem* bus = page->addInterfaceItem(0);
    click(bus);
    // Clearing the selection leaves the current item in place. The slots must therefore go by the
    // selection: by the current item they would still write into this interface.
    tree()->clearSelection();
    const QStringList before = texts(bus);
    resetModified();
    editor<QSpinBox>("BusmasterZyclCount")->setValue(9);
    editor<QComboBox>("comboBox_Baudrate")->setCurrentIndex(1);
    tick(editor<QCheckBox>("BusmasterActive"));
    EXPECT_EQ(texts(bus), before);
    // The mark is an icon and not part of the compared texts, so it needs a check of its own.
    EXPECT_TRUE(showsChecked(bus, Col::InterfaceCode));
    EXPECT_FALSE(page->isModified());
}

// ---------------------------------------------------------------------------
// The page on the project

TEST_F(KorraPageTest, LoadBuildsTheTreeSaveRebuildsTheRecord)
{
    project().korra() = sampleRecord();
    // The reference for both halves of the test: showing entries must leave it as it is, editing
    // one must not.
    const std::string stored = project().korra().serialize();
    page->updateData(false);
    EXPECT_TRUE(editor<QCheckBox>("Active")->isChecked());
    EXPECT_TRUE(editor<QFrame>("frame_Background")->isEnabled());
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_EQ(tree()->topLevelItem(0)->childCount(), 3);
    EXPECT_TRUE(tree()->topLevelItem(0)->isExpanded());
    // The second interface has number 1 because interfaces count from 0, while the third module of
    // the first one has number 3.
    EXPECT_EQ(tree()->topLevelItem(1)->text(Col::Number), "1");
    EXPECT_EQ(tree()->topLevelItem(0)->child(2)->text(Col::Number), "3");
    EXPECT_FALSE(page->isModified());

    // Showing every entry and saving changes nothing.
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        click(*it);
    // Each click above stored the entry it left, and saving stores the one still shown. With that,
    // every entry of the record has gone through the editors once.
    page->updateData(true);
    EXPECT_EQ(project().korra().serialize(), stored);
    EXPECT_FALSE(page->isModified());

    // One edited setting: the record changes and the page is modified.
    click(tree()->topLevelItem(0));
    editor<QSpinBox>("spinBox_Telegram_Sleeptime")->setValue(35); // reaches the entry when saved
    page->updateData(true);
    EXPECT_EQ(project().korra().interfaces.at(0)->telegramSpacing, 35);
    // The save does not clear the mark, since the record now differs from the one that was loaded.
    // After the save without a change above the page stayed unmodified.
    EXPECT_TRUE(page->isModified());
    // After a save the snapshot follows the record, so it matches the text just written and no
    // longer the loaded one.
    EXPECT_EQ(page->snapshot, project().korra().serialize());
}

TEST_F(KorraPageTest, ARecordFromTheControllerReplacesTheTree)
{
    // Something for the incoming record to replace: one interface with one module, where the
    // sample has three interfaces.
    QTreeWidgetItem* bus = page->addInterfaceItem(0);
    page->addModuleItem(bus, 2);

    project().korra() = sampleRecord();
    Network_Message header;
    header.init(Network_Command::Setup_Korra, 0);
    page->onNetworkRead(&header, nullptr);
    // Inside the link handler only the record is read; the page follows
    // from the event loop.
    EXPECT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_TRUE(page->itemsPending());
    // Runs the event loop until the page has taken over the record. Checking the tree without this
    // wait would still find the old entry.
    ASSERT_TRUE(linktest::waitFor([&] { return !page->itemsPending(); }));
    EXPECT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_EQ(tree()->topLevelItem(0)->text(Col::Name), "Küche");
    // Adding the interface had been an edit, but the tree now equals the record received, so
    // nothing is left to save.
    EXPECT_FALSE(page->isModified());
}

TEST_F(KorraPageTest, TheActiveBoxSwitchesTheModuleSystemAndTheEditingArea)
{
    // Starts switched off, where the area has to be locked from the load on.
    project().korra().active = 0;
    page->updateData(false);
    auto* active = editor<QCheckBox>("Active");
    auto* area = editor<QFrame>("frame_Background");
    ASSERT_FALSE(active->isChecked());
    EXPECT_FALSE(area->isEnabled());

    // The box writes to the project's record at once, without a save in between.
    tick(active);
    EXPECT_EQ(project().korra().active, 1);
    EXPECT_TRUE(area->isEnabled());
    EXPECT_TRUE(page->isModified());

    // The operating mode locks the area but not the box.
    window->operatingMode = true;
    page->setOperatingMode(true);
    // The module system was switched on just above, so the area would be open; it is the operating
    // mode that locks it.
    EXPECT_FALSE(area->isEnabled());
    EXPECT_TRUE(active->isEnabled());
    window->operatingMode = false;

    tick(active);
    EXPECT_EQ(project().korra().active, 0);
    EXPECT_FALSE(area->isEnabled());
}

TEST(KorraPageEnglishTest, TheFormTheHeaderAndTheBoxesAreTranslated)
{
    // The translation file is read from a resource path, so the resources have to be there before
    // load() runs.
    initStudioResources();
    QTranslator english; // removes itself from the application when it goes
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed before the page is built, so the texts it sets up during construction come out in
    // English. That is also why this test makes its own page instead of using the harness.
    QCoreApplication::installTranslator(&english);

    // Declared before the page and therefore destroyed after it, so the page never outlives the
    // container it was given.
    Dev_Service_Setup_Main_Ui container;
    Service_Setup_Korra page(&container);
    EXPECT_EQ(page.windowTitle(), "IO bus");
    EXPECT_EQ(page.findChild<QPushButton*>(QStringLiteral("GenerateVar"))->text(), "Create all variables");
    EXPECT_EQ(page.findChild<QComboBox*>(QStringLiteral("Parity"))->itemText(2), "odd");
    EXPECT_EQ(page.treeWidget()->headerItem()->text(KorraTreeColumn::InterfaceCode), "Interface");

    // The first controller unit is accepted without a box; the second one brings up the message to
    // be checked.
    ASSERT_NE(page.addInterfaceItem(1), nullptr);
    DialogScript script;
    script.button(QMessageBox::Ok);
    EXPECT_EQ(page.addInterfaceItem(1), nullptr);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests().at(0).text, "Interface already present.");

    // The menus and the generation question.
    QStringList contextMenu;
    // Runs while the menu is open, when its actions can be read. The default answer picks none of
    // them, so no command is started.
    script.step([&](const Dialog_Seam::Request& request) {
        for (QAction* action : request.menu->actions())
            contextMenu << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return Dialog_Seam::Answer();
    });
    // Stands in for a right click, since the tree's policy is to ask for a custom menu through
    // this signal.
    emit page.treeWidget()->customContextMenuRequested(QPoint());
    EXPECT_EQ(contextMenu, (QStringList{"Parameters", "Create variables", "Detect existing IO modules", "-",
                                        "Add IO module", "-", "Delete"}));
    QStringList addMenu;
    script.step([&](const Dialog_Seam::Request& request) {
        addMenu = DialogScript::menuTexts(request.menu);
        return Dialog_Seam::Answer();
    });
    page.findChild<QAbstractButton*>(QStringLiteral("AddPort"))->click();
    // Stops here if no menu came up, because first() on an empty list is not allowed.
    ASSERT_FALSE(addMenu.isEmpty());
    EXPECT_EQ(addMenu.first(), "Interface>");
    QStringList buttons;
    script.step([&](const Dialog_Seam::Request& request) {
        // If something other than a message box opens, the list stays empty and the comparison
        // below fails instead of the test crashing.
        auto* box = qobject_cast<QMessageBox*>(request.dialog);
        if (box) {
            buttons << box->text();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
        }
        return Dialog_Seam::Answer();
    });
    page.findChild<QAbstractButton*>(QStringLiteral("GenerateVar"))->click();
    // Sorted because the order of the buttons in a box depends on the platform. The question
    // itself is in the list too and lands between "Cancel" and "No".
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Delete existing variables first?", "No", "Yes"}));
}

// ---------------------------------------------------------------------------
// The page in the studio, reached through the navigation

using KorraSetupAreaTest = SetupAreaHarness;

TEST_F(KorraSetupAreaTest, AnEditedSettingReachesTheProjectWhenAnotherInterfaceIsChosen)
{
    // The project is written to a file and opened from there, so the record takes the same way as
    // a user's project.
    writeProject(QStringLiteral("Anlage.zpro"), [](DB_Project_File& file) { file.korra() = sampleRecord(); });
    openInStudio();
    const std::string stored = project().korra().serialize();
    // Cleared so that the later checks see only changes made by this test and not what opening may
    // have left behind.
    studio->setModified(false);

    choose(3);
    // The page is addressed by its position in the navigation. The cast gives null if another page
    // sits at 3, and the next line stops the test then.
    auto* page = qobject_cast<Service_Setup_Korra*>(setup().pageWidget(3));
    ASSERT_NE(page, nullptr);
    QTreeWidget* tree = page->treeWidget();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(KorraTreeColumn::Name), "Küche");

    // Chosen again without a change: nothing changes.
    choose(0);
    choose(3);
    // Leaving stores the page and coming back loads it again. Neither may alter the record or mark
    // the project as modified.
    EXPECT_EQ(project().korra().serialize(), stored);
    EXPECT_FALSE(studio->isModified());

    // Makes the second interface current without a click, so the value set next belongs to it.
    tree->setCurrentItem(tree->topLevelItem(1));
    page->findChild<QSpinBox*>(QStringLiteral("spinBox_timeout_read"))->setValue(120);
    // The read timeout is not written while it is being changed; leaving the page carries it into
    // the entry and on into the project.
    choose(0);
    EXPECT_EQ(project().korra().interfaces.at(1)->readTimeout, 120);
    // The neighbouring port has gone through its editor as well and must not have been cut to a
    // smaller limit.
    EXPECT_EQ(project().korra().interfaces.at(1)->port, 65000);
    EXPECT_TRUE(studio->isModified());

    // The controller's setup replaces the tree of the page, shown or not.
    choose(3);
    // A record unlike the project's: one entry of type 1 with only type and name set.
    DB_Korra controller;
    DB_Korra::INTERFACE unit;
    unit.type = 1;
    unit.name = "Regelgerät";
    ASSERT_TRUE(controller.interfaces.add(unit));
    deliver(Network_Command::Setup_Korra, text(controller.serialize()));
    // The three interfaces of the project are gone, so the delivered record replaces the tree
    // instead of being added to it.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(KorraTreeColumn::Name), "Regelgerät");
    // The record sent no code, only the type; the page looks up KMI52 from type 1.
    EXPECT_EQ(tree->topLevelItem(0)->text(KorraTreeColumn::InterfaceCode), "KMI52");
}
