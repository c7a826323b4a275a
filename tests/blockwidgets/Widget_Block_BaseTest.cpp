// The common frame of the block widgets in the studio: the table of the
// fifteen types with the common parameters in each class's translation
// context, the table against the widget type table and the classes, the designer's block-link menu against real program pages (the
// link copies, the box without a block, a page rebuild while the menu is
// open), the page-link menu, and, through a class of the tests, the PIN step
// and the block data exchange with the controller simulator on loopback.

#include "VisuPageFixture.h"

#include "BlockWidgetTypes.h"
#include "ControlBlockClasses.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "LinkTestSupport.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Simulator_Runtime.h"
#include "Studio_Services.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Block_Base.h"
#include "Widget_Dialog_Input_Code.h"
#include "Widget_Param_Kind.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks the common base of the block widgets, from its type table through the designer menus to
// the messages exchanged with the controller. The table tests build one widget per row and compare
// its parameters, captions and class with the expected ones. The menu tests queue their answers in
// a DialogScript before the right press, because the menu is answered while the press is still
// running, and then read the widget's record. The last group registers a probe class for two
// types, which notes what reaches it by deliver() or from the simulator, and registers the real
// classes again afterwards. Icons are compared as rendered pictures.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Rendered at the same size as the menu icons, so that the same picture compares equal pixel by
// pixel; QIcon has no comparison of its own.
QImage iconImage(const char* path)
{
    return iconImage(QIcon(QString::fromLatin1(path)));
}

// The action of that text in the menu or its submenus; null when none.
QAction* entryOf(const QMenu* menu, const QString& text)
{
    // Depth first, and the first match wins. An action that opens a submenu is searched but never
    // returned: "Erdgeschoss" finds nothing, while "3: Alarmspeicher" below it is found.
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            if (QAction* inner = entryOf(action->menu(), text))
                return inner;
        } else if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// A block widget of the tests, for the type its record names: the common
// parameters and a PIN at 3, a key of its own for block data, and what its
// action and parse hook were asked.
class ProbeBlockWidget : public Widget_Block_Base
{
public:
    // The order counts: the common parameters take the indexes 0 to 2, which leaves 3 for the PIN.
    // That is the PIN index the table gives for the types 2015 and 2016, the two this class is
    // registered for.
    ProbeBlockWidget(Widget_Page* page, const DB_Widget& stored)
        : Widget_Block_Base(page, stored)
    {
        addCommonParams();
        addTextParam(3, QStringLiteral("PIN (4 Zahlen)"), QString(), QString());
    }

    // As the widgets with block data do: asked for only while none is held.
    void runAction() override
    {
        // Counted before the test for held data, so that an action that requests nothing is
        // counted too.
        ++actions;
        if (!blockDataHeld)
            requestBlockData();
    }
    std::string blockDataKey() const override { return key; }
    // As a class whose key changes does: the page is told.
    void setKey(const std::string& newKey)
    {
        // Stored before the notice goes out, so that blockDataKey() already returns the new key to
        // whoever asks during the call.
        key = newKey;
        blockDataKeyChanged();
    }
    bool parseBlockData(std::string_view settingsText) override
    {
        // Copies the characters, because a string_view does not own them. A text is recorded even
        // when the return value then refuses it for being empty.
        taken.emplace_back(settingsText);
        return !settingsText.empty();
    }
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override
    {
        // Noted before the base class decides whether the message concerns it. So `heard` shows
        // what the page passed on, and `taken` shows what got as far as the parse hook.
        if (header)
            heard.push_back(header->command);
        Widget_Block_Base::onNetworkMessage(header, payload);
    }
    // How many messages of the command reached the widget.
    int heardOf(int command) const { return static_cast<int>(std::count(heard.begin(), heard.end(), command)); }

    int actions = 0;                 //!< runAction() calls
    std::string key;                 //!< the block data key; empty: none
    std::vector<std::string> taken;  //!< every settings text handed to the parse hook
    std::vector<int> heard;          //!< the command of every message that reached the widget
};

} // namespace

// ---- The table of the types ----

TEST_F(VisuPageFixture, BlockWidgetTypesCarryTheirRowsAndCommonParameters)
{
    struct Row {
        int typeId;
        int links;
        const char* text;
        int pin;
        const char* english; //!< the English caption of the default text
    };
    // -1 stands for a type without a PIN parameter. The text is the German default as it is
    // stored; an empty one, as for 2009, stays empty in English too.
    const Row rows[] = {
        {2000, 1, "Schaltuhr", -1, "Clock"},
        {2001, 12, "Einzelraumregler", -1, "Room controller"},
        {2002, 6, "Rollo", -1, "Blind"},
        {2003, 2, "Beleuchtung/Dimmer", -1, "Lighting/dimmer"},
        {2004, 1, "Sollwert", -1, "Set point"},
        {2005, 1, "Istwert", -1, "Actual value"},
        {2006, 0, "Wetter", -1, "Weather"},
        {2007, 1, "Seite...", 7, "Page..."},
        {2008, 0, "Seitenüberschrift", -1, "Page title"},
        {2009, 0, "", -1, ""},
        {2011, 4, "Szene", -1, "Scene"},
        {2012, 4, "Farbwähler", -1, "Color picker"},
        {2013, 4, "Alarmspeicher", -1, "Alarm memory"},
        {2015, 0, "Einstellungen", 3, "Settings"},
        {2016, 0, "Uhrzeit", 3, "Time"},
    };
    // A type added to the table fails here until it gets a row above.
    ASSERT_EQ(BlockWidgetTypes::types().size(), std::size(rows)) << "one row per block widget type";
    Widget_Page* page = newPage();
    const std::string background = Widget_Base::themeColorName(QString(), 0).toStdString();
    const std::string font = Widget_Base::themeColorName(QString(), 2).toStdString();
    // Six hexadecimal digits without the leading "#", the form in which the parameters store a
    // colour.
    ASSERT_EQ(background.size(), 6u);
    QTranslator english;
    // Loaded once but installed only for part of each pass, because the first half of every pass
    // expects the German captions.
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));

    for (const Row& row : rows) {
        SCOPED_TRACE(row.typeId);
        const BlockWidgetType* type = BlockWidgetTypes::find(row.typeId);
        ASSERT_NE(type, nullptr);
        EXPECT_STREQ(type->text, row.text);
        EXPECT_EQ(type->pinParam, row.pin);
        // Only the types with a PIN parameter, 2007, 2015 and 2016 in the rows above, may have a
        // pinSlot.
        EXPECT_EQ(type->pinSlot != nullptr, row.pin >= 0);

        auto* widget = qobject_cast<Widget_Block_Base*>(page->createNewWidget(row.typeId, 0, 0));
        ASSERT_NE(widget, nullptr);
        const char* className = WidgetTypeRegistry::find(row.typeId)->className;
        EXPECT_STREQ(widget->metaObject()->className(), className);
        EXPECT_EQ(widget->record.linkCount(), row.links);

        // The common parameters, registered as a class does in its constructor.
        widget->record.parameters.clear();
        widget->addCommonParams();
        ASSERT_GE(widget->record.parameters.size(), 3u);
        const auto& p = widget->record.parameters;
        EXPECT_EQ(p[0].value, row.text);
        EXPECT_EQ(p[0].kind, Param_Text);
        EXPECT_EQ(p[0].caption, "Text");
        EXPECT_EQ(p[1].value, background) << "scheme role 0 without \"#\"";
        EXPECT_EQ(p[1].kind, Param_Color);
        EXPECT_EQ(p[1].caption, "Hintergrund");
        EXPECT_EQ(p[2].value, font) << "scheme role 2 without \"#\"";
        EXPECT_EQ(p[2].caption, "Schrift");
        // Carries the stored parameter values over into the members `text`, `backgroundColor` and
        // `fontColor`, which are compared next.
        widget->applyParams();
        EXPECT_EQ(widget->text, QString::fromUtf8(row.text));
        EXPECT_EQ(widget->backgroundColor, Widget_Base::themeColor(0));
        EXPECT_EQ(widget->fontColor, Widget_Base::themeColor(2));

        // In English the captions come from the class's own context.
        QCoreApplication::installTranslator(&english);
        // The captions are made when the parameters are registered, so the list is emptied and
        // filled again while the translator is installed.
        widget->record.parameters.clear();
        widget->addCommonParams();
        widget->applyParams();
        // Removed before the checks so that a failure cannot leave English behind for the next
        // row. The captions and the widget's text were set before this and keep their English
        // wording.
        QCoreApplication::removeTranslator(&english);
        EXPECT_EQ(widget->record.parameters[0].caption, "Text");
        EXPECT_EQ(widget->record.parameters[1].caption, "Background");
        EXPECT_EQ(widget->record.parameters[2].caption, "Font");
        EXPECT_EQ(widget->record.parameters[0].value, row.text) << "the stored default stays German";
        // Only the shown text is translated: for 2000 the record keeps "Schaltuhr" while the
        // widget shows "Clock".
        EXPECT_EQ(widget->text, QString::fromUtf8(row.english));
        EXPECT_FALSE(widget->hasTextLayout());
    }
}

// The two tables of a block widget agree: the block rows of the widget type
// table are exactly the rows of BlockWidgetTypes, each registers its class,
// and the parameter and link columns name what the class registers.
TEST_F(VisuPageFixture, BlockWidgetRowsMatchTheWidgetTableAndTheirClasses)
{
    std::vector<int> blockRows;
    for (const WidgetType& type : WidgetTypeRegistry::types()) {
        if (type.blockWidget)
            blockRows.push_back(type.typeId);
    }
    std::vector<int> ownRows;
    for (const BlockWidgetType& type : BlockWidgetTypes::types())
        ownRows.push_back(type.typeId);
    // Compares the lists element by element, so both tables must also have the same order, not
    // just the same types.
    EXPECT_EQ(ownRows, blockRows);

    Widget_Page* page = newPage();
    for (const BlockWidgetType& type : BlockWidgetTypes::types()) {
        SCOPED_TRACE(type.typeId);
        const WidgetType* row = WidgetTypeRegistry::find(type.typeId);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(type.create, nullptr);
        EXPECT_EQ(row->create, type.create) << "registered from the row";

        auto* widget = qobject_cast<Widget_Block_Base*>(page->createNewWidget(type.typeId, 0, 0));
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), row->className);
        const auto& parameters = widget->record.parameters;
        const auto captionOf = [&](int index) {
            return index >= 0 && index < static_cast<int>(parameters.size())
                       ? parameters[static_cast<std::size_t>(index)].caption
                       : std::string("<none>");
        };
        if (type.pinParam != BlockWidgetTypes::NoParam) {
            EXPECT_EQ(captionOf(type.pinParam), "PIN (4 Zahlen)");
        }
        if (type.pageParam != BlockWidgetTypes::NoParam) {
            EXPECT_EQ(captionOf(type.pageParam), "Seite");
        }
        if (type.blockIdParam != BlockWidgetTypes::NoParam) {
            const std::string caption = captionOf(type.blockIdParam);
            // The caption of the block id parameter differs between classes, so either of the two
            // is accepted.
            EXPECT_TRUE(caption == "ID" || caption == "Uhr") << caption;
        }
        // Holds in both directions: a type without linkable blocks must not name an id parameter
        // either.
        EXPECT_EQ(type.blocks.empty(), type.blockIdParam == BlockWidgetTypes::NoParam)
            << "a listed block type needs a parameter for its id";
        for (const BlockLinkType& linkType : type.blocks) {
            for (const BlockPortCopy& copy : linkType.copies) {
                // Each copy has to land in a link the widget has. With the four links of 2013 the
                // slots run from 0 to 3.
                EXPECT_GE(copy.slot, 0);
                EXPECT_LT(copy.slot, widget->record.linkCount());
            }
        }
    }
}

// ---- The block-link menu ----

class BlockLinkMenuTest : public VisuPageFixture
{
protected:
    // A failed ASSERT in SetUp() makes the test framework skip the test body, so the tests may use
    // `alarm` without checking it.
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        registerControlBlockClasses();
        visuPage = newPage(QStringLiteral("Bedienung"));
        alarm = qobject_cast<Widget_Block_Base*>(visuPage->createNewWidget(2013, 10, 10));
        ASSERT_NE(alarm, nullptr);
    }

    // Two program pages: "Erdgeschoss" with three other blocks and then an
    // alarm memory without a comment (position 3), "Keller" with one that
    // has a comment. The first one's ports: In 1 and Out 1, Out 2 bound, In 2 not.
    void addAlarmBlocks()
    {
        // The new page becomes the current one, which is why it can be fetched right after the
        // call. The order of the two pages is also the order of the submenus in the menu.
        area()->addProgramPage(QStringLiteral("Erdgeschoss"));
        FB_Page* ground = area()->currentProgramPage();
        // These three take the positions 0 to 2, so the alarm memory made next is at position 3
        // although it is the first of its type.
        for (int i = 0; i < 3; ++i)
            ground->createNewBlock(FB_Type_Id::AND, 40.0f + 120.0f * static_cast<float>(i), 40.0f);
        FB_Base* first = ground->createNewBlock(FB_Type_Id::Alarm_System_Manager, 400, 200);
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->control().inputs.size(), 2u);
        ASSERT_EQ(first->control().outputs.size(), 2u);
        // The address 1/1/2 is passed over on purpose: the second input stays unbound and must
        // reach the widget as 0/0/0.
        first->control().inputs[0].variable = DB_Address_Sub_Group(1, 1, 1, "Ausgelöst", 1, 0);
        first->control().outputs[0].variable = DB_Address_Sub_Group(1, 1, 3, "Status", 5, 0);
        first->control().outputs[1].variable = DB_Address_Sub_Group(1, 1, 4, "Anzahl", 5, 0);
        firstBlock = first;
        firstId = QString::fromStdString(first->control().id);

        area()->addProgramPage(QStringLiteral("Keller"));
        FB_Base* second = area()->currentProgramPage()->createNewBlock(FB_Type_Id::Alarm_System_Manager, 40, 40);
        ASSERT_NE(second, nullptr);
        // With a comment the menu shows "0: Hauptalarm"; without one it falls back to the caption
        // of the type, as in "3: Alarmspeicher".
        second->control().comment = "Hauptalarm";
        secondId = QString::fromStdString(second->control().id);
    }

    // The menus open on the press; the release may find the widget gone.
    static void rightPress(QWidget* target, QPoint at = QPoint(5, 5))
    {
        QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, at);
    }

    Widget_Page* visuPage = nullptr;
    Widget_Block_Base* alarm = nullptr; //!< the 2013 widget, owned by its page
    FB_Base* firstBlock = nullptr;      //!< the alarm memory at position 3
    QString firstId;
    QString secondId;
};

// Takes the link through all its stages: choosing a block, seeing it checked when the menu is
// opened again, and going from the widget to the block's page. The block's own menu is looked at
// as well.
TEST_F(BlockLinkMenuTest, ChoiceStoresTheIdAndCopiesThePortsOfTheBlock)
{
    addAlarmBlocks();
    // A link the choice replaces by the unbound port's 0/0/0.
    ASSERT_EQ(alarm->record.linkCount(), 4);
    // Slot 1 belongs to In 2, the unbound input. Without an old address in it, a link that was
    // never touched would look the same as one that was cleared.
    alarm->record.link(1)->address = DB_Address(9, 9, 9);
    visuPage->setModified(false);
    // The condition this test starts from: the menu has to find blocks that so far exist only on
    // the open pages.
    ASSERT_TRUE(area()->hasModifiedPages(0)) << "the blocks are not stored yet";

    QStringList shown;
    {
        DialogScript script;
        // The two steps answer the two presses below in turn. The first only reads the entries and
        // returns an empty answer, which chooses nothing; the second makes the choice.
        script.step([&](const Dialog_Seam::Request& request) {
            shown = DialogScript::menuTexts(request.menu);
            return Dialog_Seam::Answer{};
        });
        script.menuEntry(QStringLiteral("3: Alarmspeicher"));
        rightPress(alarm);
        rightPress(alarm);
    }
    // In this listing a submenu's title ends with ">" and a separator is "-", so "Erdgeschoss>" is
    // followed by the entries inside it.
    EXPECT_EQ(shown, (QStringList{"Erdgeschoss>", "3: Alarmspeicher", "Keller>", "0: Hauptalarm", "-",
                                  "Gehe zu verknüpftem Element"}))
        << "one submenu per program page, positions among all blocks of the page";
    ASSERT_EQ(alarm->record.parameters.size(), 4u);
    // Parameter 3, the first after the three common ones, holds the id of the linked block, and
    // linkedBlockId has to agree with it.
    EXPECT_EQ(alarm->record.parameters[3].value, firstId.toStdString());
    EXPECT_EQ(alarm->linkedBlockId, firstId);
    ASSERT_EQ(alarm->record.linkCount(), 4);
    EXPECT_EQ(alarm->linkAddress(0), DB_Address(1, 1, 1)) << "In 1";
    EXPECT_EQ(alarm->linkAddress(1), DB_Address()) << "In 2 is unbound: unlinked";
    EXPECT_EQ(alarm->linkAddress(2), DB_Address(1, 1, 3)) << "Out 1";
    EXPECT_EQ(alarm->linkAddress(3), DB_Address(1, 1, 4)) << "Out 2";
    EXPECT_TRUE(visuPage->isModified());

    // Reopened: that block alone is checked.
    {
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& request) {
            const QAction* chosen = entryOf(request.menu, QStringLiteral("3: Alarmspeicher"));
            const QAction* other = entryOf(request.menu, QStringLiteral("0: Hauptalarm"));
            EXPECT_TRUE(chosen && chosen->isCheckable() && chosen->isChecked());
            EXPECT_TRUE(other && other->isCheckable() && !other->isChecked());
            if (chosen && other) {
                // Each entry carries its block's id as data, so the choice does not depend on the
                // text, which may be the same for several blocks.
                EXPECT_EQ(chosen->data().toString(), firstId);
                EXPECT_EQ(other->data().toString(), secondId);
                EXPECT_EQ(iconImage(chosen->icon()), iconImage(":/icons/checkbox_checked.png"));
                EXPECT_EQ(iconImage(other->icon()), iconImage(":/icons/checkbox_unchecked.png"));
            }
            EXPECT_EQ(iconImage(request.menu->actions().at(0)->icon()), iconImage(":/icons/io_input_output.png"));
            return Dialog_Seam::Answer{};
        });
        rightPress(alarm);
    }

    // The block offers the widget on its own right press.
    area()->selectPage(QString::fromStdString(firstBlock->control().pageId));
    QStringList offered;
    {
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& request) {
            offered = DialogScript::menuTexts(request.menu);
            return Dialog_Seam::Answer{};
        });
        // Pressed in the block's value area, after the block's own page has been brought to the
        // front.
        rightPress(firstBlock, firstBlock->valueArea().center().toPoint());
    }
    EXPECT_EQ(offered, (QStringList{"Gehe zu verknüpftem Element>", "Bedienung"}));

    // "Gehe zu verknüpftem Element" shows the linked block's page.
    area()->selectPage(visuPage->pageId());
    {
        DialogScript script;
        script.menuEntry(QStringLiteral("Gehe zu verknüpftem Element"));
        rightPress(alarm);
    }
    EXPECT_EQ(area()->currentPage()->pageId().toStdString(), firstBlock->control().pageId);
}

// One box takes the place of the menu when no program page has a block of the widget's type.
TEST_F(BlockLinkMenuTest, WithoutABlockOfTheTypeTheBoxAndNoChange)
{
    area()->addProgramPage(QStringLiteral("Leer"));
    // The project has a block, just not a fitting one, so the box has to depend on the type and
    // not on whether the pages are empty.
    area()->currentProgramPage()->createNewBlock(FB_Type_Id::AND, 40, 40);
    visuPage->setModified(false);
    // The serialized record takes in every stored field, so one comparison shows that nothing was
    // changed.
    const std::string before = alarm->record.serialize();
    {
        DialogScript script;
        script.step(DialogScript::expectBox(
            Dialog_Seam::Kind::Information,
            QStringLiteral("Keine Funktionsbausteine des Typs \"Alarmspeicher\" vorhanden. Bitte fügen Sie erst den "
                           "entsprechenden Funktionsbaustein hinzu und verknüpfen dann das Bedienelement mit diesem "
                           "Funktionsbaustein.")));
        rightPress(alarm);
        // Exactly one request: the box, and no empty menu before or after it.
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests().at(0).title, Main_Window_Base::programTitle());
    }
    EXPECT_EQ(alarm->record.serialize(), before);
    EXPECT_FALSE(visuPage->isModified());
}

TEST_F(BlockLinkMenuTest, NoMenuInTheOperatingModeNorOutsideTheStudio)
{
    addAlarmBlocks();
    const std::string before = alarm->record.serialize();
    {
        DialogScript none; // any menu or box fails the test
        currentMainWindow()->operatingMode = true;
        rightPress(alarm);
        currentMainWindow()->operatingMode = false;

        // Taken out for a single press and put back at once, because the rest of the test and the
        // teardown work with the services again.
        Studio_Services* services = studioServices();
        setStudioServices(nullptr);
        rightPress(alarm);
        setStudioServices(services);

        // The services are back and the operating mode is off, so here only the left button is the
        // reason that no menu opens.
        QTest::mousePress(alarm, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(alarm, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    EXPECT_EQ(alarm->record.serialize(), before);
}

// The menu is answered after the widget that opened it is gone, so the code behind the press must
// not write through the old widget once the menu returns.
TEST_F(BlockLinkMenuTest, PagesBuiltAnewWhileTheMenuIsOpenWriteNothing)
{
    addAlarmBlocks();
    // Done before the snapshot, so that the project already holds the new widget and
    // stored.at(alarmName) finds its text at the end.
    area()->syncVisuPages(true);
    const std::map<std::string, std::string> stored = storedTexts();
    // Copied now, because the widget and its record do not outlive the rebuild.
    const std::string alarmName = alarm->record.id;
    {
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& request) {
            // The answer is put together first, while the menu can still be read. After
            // syncVisuPages() neither request.menu nor its actions may be used.
            Dialog_Seam::Answer answer;
            answer.action = entryOf(request.menu, QStringLiteral("3: Alarmspeicher"));
            // A page push from the controller: the pages are made again from
            // the project, this widget and its menu go.
            area()->syncVisuPages(false);
            return answer;
        });
        rightPress(alarm);
    }
    EXPECT_EQ(storedTexts(), stored) << "nothing written into the project";
    Widget_Base* rebuilt = widgetNamed(alarmName);
    ASSERT_NE(rebuilt, nullptr);
    // The choice was valid when it was made, yet it must not reach the widget that took the old
    // one's place.
    EXPECT_EQ(rebuilt->record.serialize(), stored.at(alarmName)) << "the new widget is as stored";
}

// ---- The page-link menu ----

TEST_F(VisuPageFixture, PageLinkMenuLinksAPageAndTakesItsTitle)
{
    Widget_Page* own = newPage(QStringLiteral("Start"));
    Widget_Page* tall = newPage(QStringLiteral("Hochformat"));
    // This page has to get the vertical icon in the menu, while "Start" keeps the horizontal one.
    tall->pageRecord().scalingMode = 1;
    auto* button = qobject_cast<Widget_Block_Base*>(own->createNewWidget(2007, 10, 10));
    ASSERT_NE(button, nullptr);
    own->setModified(false);
    const QString back = QString::fromLatin1(Main_Window_Base::backPageId);

    // Filled by each look at the menu. captionEnabled starts as true, so the first check for false
    // fails if the menu was never seen.
    struct Seen {
        QStringList texts;
        bool captionEnabled = true;
        QList<bool> checked;
        QList<QImage> icons;
    } seen;
    // `entry` is captured by copy because the step runs after this call has returned, when a
    // temporary argument is already gone. `seen` outlives the scripts and can be held by
    // reference.
    const auto look = [&](const QString& entry) {
        return [&, entry](const Dialog_Seam::Request& request) {
            seen.texts = DialogScript::menuTexts(request.menu);
            const QAction* caption = entryOf(request.menu, QStringLiteral("Seitentitel übernehmen"));
            seen.captionEnabled = caption && caption->isEnabled();
            seen.checked.clear();
            seen.icons.clear();
            // Walks the first submenu only and leaves out separators. Three items remain: the two
            // pages and the entry for the previous page.
            for (QAction* action : request.menu->actions().at(0)->menu()->actions()) {
                if (action->isSeparator())
                    continue;
                seen.checked << (action->isCheckable() && action->isChecked());
                seen.icons << iconImage(action->icon());
            }
            Dialog_Seam::Answer answer;
            answer.action = entryOf(request.menu, entry);
            return answer;
        };
    };
    const auto rightPress = [&] {
        QTest::mousePress(button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    };

    {
        DialogScript script;
        script.step(look(QStringLiteral("1: Hochformat")));
        rightPress();
    }
    EXPECT_EQ(seen.texts, (QStringList{"Seite>", "0: Start", "1: Hochformat", "-", "Zurück zu vorherigen Seite",
                                       "Verknüpfung mit Seite löschen", "-", "Seitentitel übernehmen"}));
    EXPECT_FALSE(seen.captionEnabled) << "no page linked yet";
    EXPECT_EQ(seen.checked, (QList<bool>{false, false, false}));
    EXPECT_EQ(seen.icons, (QList<QImage>{iconImage(":/icons/page_horizontal.png"),
                                         iconImage(":/icons/page_vertical.png"), iconImage(":/icons/designer.png")}));
    // Parameter 8 keeps the id of the linked page, so at least nine must exist before it is read.
    ASSERT_GE(button->record.parameters.size(), 9u);
    EXPECT_EQ(button->record.parameters[8].value, tall->pageId().toStdString());
    EXPECT_EQ(button->linkedPageId, tall->pageId());
    EXPECT_TRUE(own->isModified());

    // Cleared again, so that taking over the title has to set the flag by itself and not borrow it
    // from the link made before.
    own->setModified(false);
    {
        DialogScript script;
        script.step(look(QStringLiteral("Seitentitel übernehmen")));
        rightPress();
    }
    EXPECT_TRUE(seen.captionEnabled);
    EXPECT_EQ(seen.checked, (QList<bool>{false, true, false})) << "the linked page alone";
    EXPECT_EQ(seen.icons.at(1), iconImage(":/icons/page_vertical_selected.png"));
    // The title of the linked page replaces the widget's text parameter, and the shown text
    // follows without reopening the page.
    EXPECT_EQ(button->record.parameters[0].value, "Hochformat");
    EXPECT_EQ(button->text, "Hochformat");
    EXPECT_TRUE(own->isModified()) << "the new caption is a change to save";

    {
        DialogScript script;
        script.step(look(QStringLiteral("Zurück zu vorherigen Seite")));
        rightPress();
    }
    // The previous-page entry stores a fixed id in the same parameter that otherwise holds a
    // page's id, so choosing it replaces the link to "Hochformat".
    EXPECT_EQ(button->record.parameters[8].value, back.toStdString());
    {
        DialogScript script;
        script.step(look(QStringLiteral("Verknüpfung mit Seite löschen")));
        rightPress();
    }
    // `seen` was filled while the menu was open, before the deletion took effect, so it still
    // shows the old link.
    EXPECT_EQ(seen.checked, (QList<bool>{false, false, true})) << "the previous-page entry was linked";
    EXPECT_EQ(button->record.parameters[8].value, "");
    EXPECT_TRUE(button->linkedPageId.isEmpty());
    {
        DialogScript script;
        // No entry has this text, so entryOf() returns null and the menu closes without a choice.
        // The step is there only to look at it.
        script.step(look(QStringLiteral("nichts")));
        rightPress();
    }
    EXPECT_FALSE(seen.captionEnabled) << "unlinked again";
}

// ---- PIN and block data, through a class of the tests ----

class BlockFrameProbeTest : public VisuPageFixture
{
protected:
    // From here on createNewWidget() makes probes for 2015 and 2016. The registration comes before
    // the page so that no widget of these types is made from the real class.
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        for (int type : {2015, 2016})
            WidgetTypeRegistry::registerClass(type, &createWidgetOf<ProbeBlockWidget>);
        page = newPage();
    }
    void TearDown() override
    {
        // The registry is shared by all tests of the process, so the real classes have to be back
        // before the next test makes a widget.
        registerBlockWidgetClasses();
        VisuPageFixture::TearDown();
    }

    ProbeBlockWidget* probe(int type, const std::string& pin = std::string())
    {
        // dynamic_cast because the probe class has no Q_OBJECT of its own, which qobject_cast
        // would need.
        auto* made = dynamic_cast<ProbeBlockWidget*>(page->createNewWidget(type, 10, 10));
        EXPECT_NE(made, nullptr);
        if (made) {
            made->record.parameters[3].value = pin;
            // Needed after writing the record directly: the PIN in the parameter takes effect only
            // once the parameters are applied.
            made->applyParams();
        }
        return made;
    }
    static void type(Widget_Dialog_Input_Code* keypad, const QString& digits)
    {
        for (QChar digit : digits) {
            // The keys 1 to 9 follow one another from Key_One, and zero has its own constant. "4"
            // gives Key_One + 4 - 1, the fourth key of the row.
            const int key = digit == '0' ? Widget_Dialog_Input_Code::Key_Zero
                                         : Widget_Dialog_Input_Code::Key_One + digit.digitValue() - 1;
            keypad->keyPressed(key);
            keypad->keyReleased(key);
        }
    }
    // The simulator has to listen before the connection is set up and the login runs. The empty
    // script makes any box shown on the way a failure.
    void goOnline()
    {
        startSimulator();
        useConnection(directEntry());
        matchControllerProject();
        DialogScript none;
        logInAndSynchronise();
    }
    int received(int command) const
    {
        int count = 0;
        for (int each : receivedCommands())
            count += each == command ? 1 : 0;
        return count;
    }

    Widget_Page* page = nullptr;
};

// The PIN stands between the click and the action: a click opens the keypad, and only the right
// entry leads to runAction().
TEST_F(BlockFrameProbeTest, PinKeypadComesFirstAndIsMadeOnce)
{
    ProbeBlockWidget* widget = probe(2016, "1234");
    widget->onClick(QPoint(5, 5));
    EXPECT_EQ(widget->actions, 0) << "the keypad first";
    Widget_Dialog_Input_Code* keypad = widget->pinKeypad();
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->expectedCode, "1234");
    type(keypad, "1235");
    EXPECT_EQ(widget->actions, 0) << "a wrong PIN";
    // Calls the keypad's timer step directly after the wrong entry instead of waiting for it, and
    // only then types the next digits.
    keypad->onTimer();
    type(keypad, "1234");
    EXPECT_EQ(widget->actions, 1);

    widget->onClick(QPoint(5, 5));
    EXPECT_EQ(widget->pinKeypad(), keypad) << "made once";
    keypad->entryText.clear(); // as its showing on a page on screen does
    type(keypad, "1234");
    // A second connection made by the second click would run the action twice for this one entry
    // and give 3.
    EXPECT_EQ(widget->actions, 2) << "connected once: one action per entry";

    widget->record.parameters[3].value = "";
    widget->applyParams();
    widget->onClick(QPoint(5, 5));
    // With an empty PIN the click leads straight to the action, although the keypad from before
    // still exists.
    EXPECT_EQ(widget->actions, 3) << "no PIN: at once";
}

// The entry is compared twice: by the keypad with the code it was given when it opened, and by the
// widget with its PIN of the moment. Here "4711" passes the first and fails the second against
// "9999". Type 2016 reports this in a box, 2015 says nothing, and neither runs the action.
TEST_F(BlockFrameProbeTest, SecondComparisonTellsOrIgnoresAWrongEntry)
{
    struct Row {
        const char* name;
        int type;
        bool box;
    };
    for (const Row& row : {Row{"date_and_time_tells", 2016, true}, Row{"system_menu_keeps_silent", 2015, false}}) {
        SCOPED_TRACE(row.name);
        ProbeBlockWidget* widget = probe(row.type, "4711");
        widget->onClick(QPoint(5, 5));
        ASSERT_NE(widget->pinKeypad(), nullptr);
        // The PIN changed while the keypad was up; the keypad takes the old one.
        widget->record.parameters[3].value = "9999";
        widget->applyParams();
        // In the silent row the script stays without steps, so a box appearing there fails the
        // test.
        DialogScript script;
        if (row.box)
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, QStringLiteral("Falsches Passwort")));
        type(widget->pinKeypad(), "4711");
        EXPECT_EQ(widget->actions, 0);
        if (row.box) {
            ASSERT_EQ(script.requests().size(), 1u);
            EXPECT_EQ(script.requests().at(0).title, Main_Window_Base::programTitle());
        }
    }
}

TEST_F(BlockFrameProbeTest, BlockDataKeyMatchesExactly)
{
    ProbeBlockWidget* widget = probe(2016);
    widget->setKey("W1");
    struct Row {
        const char* name;
        std::string payload;
        bool taken;
    };
    // An answer is the key, a semicolon and the settings text. Neither a key that is only a
    // beginning of the other nor an answer without text may be taken. The matching row has to stay
    // last, because data once held stays held and would spoil the check of a row after it.
    const Row rows[] = {
        {"other_key", "W2;a#", false},
        {"shorter_key", "W;a#", false},
        {"longer_key", "W12;a#", false},
        {"key_and_semicolon_only", "W1;", false},
        {"key_alone", "W1", false},
        {"exact_key", "W1;a#", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        widget->taken.clear();
        deliver(Network_Command::Widget_Data, text(row.payload));
        EXPECT_EQ(widget->taken, row.taken ? std::vector<std::string>{"a#"} : std::vector<std::string>{});
        EXPECT_EQ(widget->blockDataHeld, row.taken);
    }
    deliver(Network_Command::Link_Lost);
    EXPECT_FALSE(widget->blockDataHeld) << "the link loss drops the data";

    // A widget with an empty key must not match the empty key in front of the semicolon in ";a#".
    widget->setKey(std::string());
    widget->taken.clear();
    deliver(Network_Command::Widget_Data, text(";a#"));
    deliver(Network_Command::Widget_Data, text("W1;a#"));
    EXPECT_TRUE(widget->taken.empty()) << "a widget without a key takes none";
}

// The page hands an answer only to the widgets of its key, on every page,
// shown or not, and keeps doing so as keys change and widgets come and go;
// every other message still reaches every widget.
TEST_F(BlockFrameProbeTest, AnswerReachesOnlyTheWidgetsOfItsKey)
{
    ProbeBlockWidget* first = probe(2016);
    ProbeBlockWidget* second = probe(2016);
    // Of another type than `second` but with the same key, so one answer has to reach several
    // widgets whatever their type.
    ProbeBlockWidget* twin = probe(2015);
    ProbeBlockWidget* keyless = probe(2016);
    first->setKey("A");
    second->setKey("B");
    twin->setKey("B");
    Widget_Page* otherPage = newPage(QStringLiteral("Andere"));
    auto* elsewhere = dynamic_cast<ProbeBlockWidget*>(otherPage->createNewWidget(2016, 10, 10));
    ASSERT_NE(elsewhere, nullptr);
    // On a page that is not the one the other probes are on, with the same key as `first`.
    elsewhere->setKey("A");

    // The order of the columns in every expected list below. The counts add up over the whole
    // test, so an answer nobody takes repeats the numbers of the line before.
    std::vector<ProbeBlockWidget*> widgets{first, second, twin, keyless, elsewhere};
    // Delivers the answer and compares how many answers each widget heard in all.
    const auto expectAnswers = [&](const std::string& answer, const std::vector<int>& expected) {
        SCOPED_TRACE(answer);
        deliver(Network_Command::Widget_Data, text(answer));
        // Fatal, because the loop uses the same index for both lists and would read past the end
        // of the shorter one.
        ASSERT_EQ(widgets.size(), expected.size());
        for (std::size_t i = 0; i < widgets.size(); ++i)
            EXPECT_EQ(widgets[i]->heardOf(Network_Command::Widget_Data), expected[i]) << "widget " << i;
    };

    expectAnswers("A;1#", {1, 0, 0, 0, 1});
    expectAnswers("B;2#", {1, 1, 1, 0, 1});
    EXPECT_EQ(twin->taken, (std::vector<std::string>{"2#"}));
    // None of the next four answers may reach anyone: a key nobody has, a key without a semicolon,
    // an empty key, and "AB", which merely begins with the key "A".
    expectAnswers("C;3#", {1, 1, 1, 0, 1});
    expectAnswers("A", {1, 1, 1, 0, 1});
    expectAnswers(";A;4#", {1, 1, 1, 0, 1});
    expectAnswers("AB;5#", {1, 1, 1, 0, 1});

    // Answers to "A" must stop coming at once and those to "C" must start, so the page has to drop
    // the old key as well as add the new one.
    first->setKey("C");
    expectAnswers("A;6#", {1, 1, 1, 0, 2});
    expectAnswers("C;7#", {2, 1, 1, 0, 2});
    EXPECT_EQ(first->taken, (std::vector<std::string>{"1#", "7#"}));
    // A widget that had no key so far joins the ones already waiting for "C"; both are served from
    // now on.
    keyless->setKey("C");
    expectAnswers("C;8#", {3, 1, 1, 1, 2});

    // Made after answers have already been delivered, it adds a sixth column to the lists that
    // follow.
    ProbeBlockWidget* added = probe(2016);
    added->setKey("B");
    widgets.push_back(added);
    expectAnswers("B;9#", {3, 2, 2, 1, 2, 1});

    // Taken out of the list before it is deleted, so that the loops never touch a dead widget. The
    // columns after it move up by one.
    widgets.erase(std::find(widgets.begin(), widgets.end(), second));
    delete second;
    // The page must have forgotten the deleted widget by now, or this answer would be handed to a
    // dangling pointer.
    expectAnswers("B;10#", {3, 3, 1, 2, 2});
    EXPECT_EQ(twin->taken, (std::vector<std::string>{"2#", "9#", "10#"}));

    // Messages other than block data go to every widget, with no regard to its key or page.
    deliver(Network_Command::Link_Lost);
    for (ProbeBlockWidget* widget : widgets) {
        EXPECT_EQ(widget->heardOf(Network_Command::Link_Lost), 1);
        EXPECT_FALSE(widget->blockDataHeld) << "the link loss dropped the data of each";
    }
    deliver(Network_Command::Sync_Done);
    for (ProbeBlockWidget* widget : widgets)
        EXPECT_EQ(widget->heardOf(Network_Command::Sync_Done), 1);
}

TEST_F(BlockFrameProbeTest, BlockDataTravelsThroughTheController)
{
    ProbeBlockWidget* widget = probe(2016);
    widget->setKey("W1");
    // Without a connection both calls return false, so the caller learns that nothing was sent.
    EXPECT_FALSE(widget->requestBlockData()) << "not connected";
    EXPECT_FALSE(widget->storeBlockData("a#"));
    goOnline();
    simulator->clearReceived();

    widget->setKey(std::string());
    EXPECT_FALSE(widget->requestBlockData()) << "no key";
    widget->setKey("W1");
    ASSERT_TRUE(widget->storeBlockData("1;2;x#"));
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Widget_Data_Store) == 1; }));
    // Only the first semicolon separates key and text. The later ones belong to the text, and so
    // the simulator holds "1;2;x#" under "W1".
    EXPECT_EQ(receivedText(Network_Command::Widget_Data_Store), "W1;1;2;x#");
    EXPECT_EQ(simulator->runtime().blockData.at("W1"), "1;2;x#");

    // The action asks while no data is held; the controller answers.
    simulator->runtime().blockData["W1"] = "a#";
    // The probe has no PIN, so the click goes straight to runAction(), which requests because
    // nothing is held yet.
    widget->onClick(QPoint(5, 5));
    ASSERT_TRUE(linktest::waitFor([&] { return widget->blockDataHeld; }));
    EXPECT_EQ(received(Network_Command::Widget_Data_Request), 1) << "the keyless request never went out";
    EXPECT_EQ(receivedText(Network_Command::Widget_Data_Request), "W1");
    EXPECT_EQ(widget->taken, (std::vector<std::string>{"a#"}));

    // Three clicks in all, but the middle one falls while data is held. The link loss after it
    // drops the data, so the next click asks again and the total is 2, not 3.
    widget->onClick(QPoint(5, 5));
    deliver(Network_Command::Link_Lost);
    widget->onClick(QPoint(5, 5));
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Widget_Data_Request) == 2; }))
        << "after the link loss the next action asks again";
    ASSERT_TRUE(linktest::waitFor([&] { return widget->blockDataHeld; }));
    EXPECT_EQ(received(Network_Command::Widget_Data_Request), 2) << "none while the data was held";

    // A key the controller does not hold: no answer.
    widget->setKey("unbekannt");
    widget->taken.clear();
    // Drops the data held under the old key. Otherwise runAction() would not ask and the third
    // request would never arrive.
    deliver(Network_Command::Link_Lost);
    widget->onClick(QPoint(5, 5));
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Widget_Data_Request) == 3; }));
    EXPECT_FALSE(widget->blockDataHeld);
}

TEST_F(BlockFrameProbeTest, BlockDataWithoutTerminatingZeroStaysInItsLength)
{
    ProbeBlockWidget* widget = probe(2016);
    widget->setKey("W1");
    goOnline();
    // Exactly 16 bytes: two for the key, one for the semicolon and 13 for the text. No zero
    // follows within the frame, so the text's end has to come from the frame's length.
    const QByteArray sixteen("W1;0123456789ab#", 16);
    // The return value is the number of clients the frame went to, here the studio alone.
    ASSERT_EQ(simulator->sendFrameToAll(Network_Command::Widget_Data, sixteen), 1);
    ASSERT_TRUE(linktest::waitFor([&] { return !widget->taken.empty(); }));
    EXPECT_EQ(widget->taken, (std::vector<std::string>{"0123456789ab#"}));
}
