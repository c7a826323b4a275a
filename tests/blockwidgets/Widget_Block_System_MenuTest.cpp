// The system menu widget in the studio: its parameters and designer rows,
// which entries its menu stacks where, and what a press does without an
// operating client (only closing) and with one (ClientSeamFake: the entry's
// operation, then closing).

#include "VisuPageFixture.h"

#include "ClientSeamFake.h"
#include "PropertiesPanelProbe.h"
#include "Widget_Block_System_Menu.h"
#include "Widget_Block_System_Menu_Dialog.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QTranslator>

#include <array>
#include <string>

namespace {

using Menu = Widget_Block_System_Menu_Dialog;

// Follows the menu from its parameters to the effect of a press: setEntries writes the switches
// into the record, open clicks the widget, and the dialog's entryRects tell where each entry's
// button lies. The tests press at these points and look at two results, whether the menu closed
// and which calls the client recorded. Rectangles depend on the switches, so they are read after
// the menu has been opened with them. A test without a ClientSeamFake covers the studio, where
// appClient() is null.
void pressAt(QWidget* target, const QPointF& point)
{
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

} // namespace

class SystemMenuWidgetTest : public VisuPageFixture
{
protected:
    // The base class sets up first, since the page and the studio come from it. If the widget
    // cannot be made, the fatal check here keeps the test body from running on a null pointer.
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        page = newPage();
        studio->show();
        widget = qobject_cast<Widget_Block_System_Menu*>(page->createNewWidget(2015, 10, 10));
        ASSERT_NE(widget, nullptr);
    }

    // Parameters 4 to 7 ("Funktionsleiste", "Verbindung", "Einstellungen", "Beenden").
    void setEntries(const std::array<const char*, 4>& switches)
    {
        // The switches are in the order of the dialog's entries, so entry i belongs to parameter 4
        // + i: settings, entry 2, is parameter 6.
        for (int i = 0; i < 4; ++i)
            widget->record.parameters[static_cast<std::size_t>(4 + i)].value = switches[static_cast<std::size_t>(i)];
        widget->applyParams();
    }
    // Calls onClick directly, so no operating mode is needed. The check is not fatal, so the
    // result can be null.
    Menu* open()
    {
        widget->onClick(QPoint(5, 5));
        Menu* menu = widget->dialog();
        EXPECT_TRUE(menu && menu->isVisible());
        return menu;
    }
    // The grid row the entry's button takes; -1 when it has none.
    static int rowOf(const Menu* menu, int entry)
    {
        const QRectF rect = menu->entryRects[static_cast<std::size_t>(entry)];
        if (rect.isEmpty())
            return -1;
        // Tries each grid row with the column and spans that an entry's button uses; these
        // arguments have to match the dialog's layout.
        for (int row = 0; row < 7; ++row) {
            if (menu->gridRectF(row, 0, 1, 6, -1) == rect)
                return row;
        }
        // The button has a rectangle that fits no row. This differs from -1, so a misplaced button
        // cannot pass for a missing one.
        return -2;
    }
    static std::array<int, 4> rows(const Menu* menu)
    {
        return {rowOf(menu, Menu::Entry_Toolbar), rowOf(menu, Menu::Entry_Connection),
                rowOf(menu, Menu::Entry_Settings), rowOf(menu, Menu::Entry_Exit)};
    }

    Widget_Page* page = nullptr;
    Widget_Block_System_Menu* widget = nullptr; //!< owned by its page
};

TEST_F(SystemMenuWidgetTest, NewWidgetHasItsParametersAndDesignerRows)
{
    const auto& p = widget->record.parameters;
    ASSERT_EQ(p.size(), 8u);
    const char* captions[] = {"Text", "Hintergrund", "Schrift", "PIN (4 Zahlen)", "Systemmenü", "Verbindung",
                              "Einstellungen", "Beenden"};
    // Null stands for the two colours, whose values are not compared here.
    const char* values[] = {"Einstellungen", nullptr, nullptr, "", "1", "1", "1", "0"};
    for (std::size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p[i].caption, captions[i]);
        if (values[i]) {
            EXPECT_EQ(p[i].value, values[i]);
        }
    }
    EXPECT_EQ(widget->record.linkCount(), 0);
    EXPECT_TRUE(widget->showToolbarEntry && widget->showConnectionEntry && widget->showSettingsEntry);
    EXPECT_FALSE(widget->showExitEntry);

    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    panel->showWidget(widget, true);
    // Rows 1 and 2, the colours, are not among the panel's rows.
    EXPECT_EQ(PropertiesPanelProbe::rowIndices(panel), (QList<int>{0, 3, 4, 5, 6, 7}));
    EXPECT_NE(PropertiesPanelProbe::findRow(panel, QStringLiteral("Beenden"), "Menü"), nullptr);
    auto* pin = PropertiesPanelProbe::editor<Widget_Studio_Properties_Text>(panel, 3);
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->pin);
    EXPECT_EQ(pin->placeholderText(), "kein PIN");
    EXPECT_TRUE(pin->displayText().isEmpty()) << "empty: nothing over the placeholder";
}

TEST_F(SystemMenuWidgetTest, MenuStacksTheEntriesThatAreSwitchedOn)
{
    struct Row {
        const char* name;
        std::array<const char*, 4> switches;
        std::array<int, 4> rows; //!< toolbar, connection, settings, exit; -1 none
    };
    // Entries close up without gaps: with the connection off, settings moves from row 2 to row 1,
    // and exit alone takes row 0.
    const Row table[] = {
        {"defaults", {"1", "1", "1", "0"}, {0, 1, 2, -1}},
        {"connection_off", {"1", "0", "1", "0"}, {0, -1, 1, -1}},
        {"all_four", {"1", "1", "1", "1"}, {0, 1, 2, 3}},
        {"exit_alone", {"0", "0", "0", "1"}, {-1, -1, -1, 0}},
        {"none", {"0", "0", "0", "0"}, {-1, -1, -1, -1}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        setEntries(row.switches);
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(rows(menu), row.rows);
        EXPECT_EQ(menu->footerRect, menu->footerButtonRect()) << "the footer is always there";
        EXPECT_FALSE(menu->footerRect.isEmpty());
        // Closed by hand, so the next pass opens the menu anew with its own switches.
        menu->hide();
    }
    EXPECT_EQ(Menu::entryText(Menu::Entry_Toolbar), "Funktionsleiste");
    EXPECT_EQ(Menu::entryText(Menu::Entry_Exit), "Beenden");
}

TEST_F(SystemMenuWidgetTest, InTheStudioEveryPressOnlyCloses)
{
    // The test only means something without a client, so this is checked before any press.
    ASSERT_EQ(appClient(), nullptr);
    setEntries({"1", "1", "1", "1"});
    // The menu is opened anew in each pass, because the press before has closed it.
    for (int entry = 0; entry < Menu::EntryCount; ++entry) {
        SCOPED_TRACE(entry);
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        pressAt(menu, menu->entryRects[static_cast<std::size_t>(entry)].center());
        EXPECT_FALSE(menu->isVisible());
    }
    Menu* menu = open();
    pressAt(menu, menu->footerRect.center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(studio->isVisible()) << "\"Beenden\" ends no studio";
}

TEST_F(SystemMenuWidgetTest, WithTheOperatingClientEachEntryCallsItsOperation)
{
    ClientSeamFake client;
    setEntries({"1", "1", "1", "1"});
    // Indexed by the entry number, so the order has to follow the dialog's entries.
    const char* expected[] = {"onMainToolbarToggle", "onShowSelectConnection", "onShowMainSettings", "closeWindow"};
    for (int entry = 0; entry < Menu::EntryCount; ++entry) {
        SCOPED_TRACE(entry);
        client.calls.clear();
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        pressAt(menu, menu->entryRects[static_cast<std::size_t>(entry)].center());
        // Comparing the whole list shows that the operation ran exactly once and that nothing else
        // was called.
        EXPECT_EQ(client.calls, QStringList{QString::fromLatin1(expected[entry])});
        EXPECT_FALSE(menu->isVisible());
    }

    // The footer, an empty part of the panel and the title strip only close.
    client.calls.clear();
    Menu* menu = open();
    // The four entries take rows 0 to 3, so the middle of row 5 lies on no button.
    const QPointF emptyPart(menu->panelRect.center().x(), menu->gridRectF(5, 0, 1, 6, -1).center().y());
    // The points are taken from the first opening, before the loop starts. They stay valid because
    // the switches do not change between the openings.
    for (const QPointF& point : {menu->footerRect.center(), emptyPart, menu->headerRect.center()}) {
        menu = open();
        pressAt(menu, point);
        EXPECT_FALSE(menu->isVisible());
    }
    EXPECT_TRUE(client.calls.isEmpty());
}

TEST_F(SystemMenuWidgetTest, PressWhereASwitchedOffEntryStoodOnlyCloses)
{
    ClientSeamFake client;
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    // With the default switches settings stands in row 2. Once it and exit are off, only rows 0
    // and 1 are taken, so a rectangle left over from the first opening would show up as a call to
    // onShowMainSettings.
    const QPointF settingsPlace = menu->entryRects[Menu::Entry_Settings].center();
    menu->hide();
    setEntries({"1", "1", "0", "0"});
    menu = open();
    pressAt(menu, settingsPlace);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(client.calls.isEmpty());

    // "Beenden" stood in row 0; switched off, "Verbindung" moved there and answers.
    setEntries({"0", "0", "0", "1"});
    menu = open();
    const QPointF firstRow = menu->entryRects[Menu::Entry_Exit].center();
    menu->hide();
    setEntries({"0", "1", "0", "0"});
    menu = open();
    pressAt(menu, firstRow);
    // The press at the same point now reaches the connection, so the buttons follow the current
    // switches and not those of an earlier opening.
    EXPECT_EQ(client.calls, QStringList{QStringLiteral("onShowSelectConnection")});
}

TEST_F(SystemMenuWidgetTest, HidingTheWidgetHidesTheMenuAndTheFaceIsDrawn)
{
    widget->setGeometryInt(10, 10, 135, 135);
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    widget->hide();
    EXPECT_FALSE(menu->isVisible());
    widget->show();

    // The picture covers just the widget, so the widget's own rectangles can be used as pixel
    // positions, as long as one pixel of the screen is one of the image.
    const QImage shot = page->grab(widget->geometry()).toImage();
    const QRgb background = Widget_Base::themeColor(0).rgb();
    // Counts the pixels that differ from the background, including the soft edges of drawn shapes.
    // The bounds are inclusive because QRect's right and bottom name the last pixel inside. Fonts
    // differ between systems, so the checks below only set lower limits.
    const auto inked = [&](const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += shot.pixel(x, y) != background ? 1 : 0;
        return count;
    };
    EXPECT_GT(inked(widget->largeGearRect), 100) << "the large gear";
    EXPECT_GT(inked(widget->smallGearRect), 10) << "the small gear";
    EXPECT_GT(inked(widget->textRect), 20) << "the caption";
}

TEST_F(SystemMenuWidgetTest, EnglishCaptionsAndEntries)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);
    auto* menu = qobject_cast<Widget_Block_System_Menu*>(page->createNewWidget(2015, 300, 10));
    auto* clock = page->createNewWidget(2016, 300, 200);
    // These texts are translated at the moment of the call, so they are collected while the
    // translator is installed.
    const QStringList entries{Menu::entryText(Menu::Entry_Toolbar), Menu::entryText(Menu::Entry_Connection),
                              Menu::entryText(Menu::Entry_Settings), Menu::entryText(Menu::Entry_Exit)};
    // Removed before the checks, so that a failing one does not leave the translator in place. The
    // captions read below are still English because the records took them over when the widgets
    // were made.
    QCoreApplication::removeTranslator(&english);
    ASSERT_TRUE(menu && clock);
    QStringList captions;
    for (const auto& parameter : menu->record.parameters)
        captions << QString::fromStdString(parameter.caption);
    for (const auto& parameter : clock->record.parameters)
        captions << QString::fromStdString(parameter.caption);
    // The first eight captions belong to the menu, the last five to the clock.
    EXPECT_EQ(captions, (QStringList{"Text", "Background", "Font", "PIN (4 digits)", "System menu", "Connection",
                                     "Settings", "Exit", "Text", "Background", "Font", "PIN (4 digits)", "Seconds"}));
    EXPECT_EQ(entries, (QStringList{"Toolbar", "Connection", "Settings", "Exit"}));
    EXPECT_EQ(menu->text, "Settings");
}
