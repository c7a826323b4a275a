// Pages of an opened project are built when first needed: the open builds
// the shown page only, a page shown later is complete, a page never shown is
// saved as it was opened, and what works on the records (search, checks,
// transfer) gives the same results whether the pages were shown or not.

#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search.h"
#include "Diagnostic_Search_DropTree.h"
#include "DialogScript.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "Main_Window_Studio.h"
#include "PageTableRows.h"
#include "PortLinkIndex.h"
#include "StudioNotifier.h"
#include "StudioWindowHarness.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Base.h"
#include "TextWidgetRules.h"
#include "ThreadClock.h"
#include "Widget_Base.h"
#include "Widget_Page.h"
#include "Widget_Text_Value.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidgetItem>
#include <QUuid>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

const DB_Address Lamp(1, 1, 1);
const DB_Address Heating(1, 1, 2);
const DB_Address Blinds(1, 1, 3);
const DB_Address Missing(9, 9, 9); // no variable of the project

class PagesBuiltWhenNeededTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        registerTextWidgetClasses();
        showStudio();
    }

    void showStudio()
    {
        createStudio(Ticks::ByTest);
        studio->resize(1400, 900);
        studio->show();
    }

    Studio_Main_Pages_Ui* area() const { return studio->pageArea(); }
    Diagnostic_Search* search() const { return studio->diagnostics()->searchView(); }

    static DB_Address_Sub_Group variable(const DB_Address& address)
    {
        return DB_Address_Sub_Group(address.main, address.middle, address.sub, "Licht", DataType_Float32, 1);
    }
    // A block with three inputs and two outputs; the listed ports bound.
    static void block(FB_Page* page, float x, const std::vector<std::tuple<bool, int, DB_Address>>& bindings)
    {
        DB_FB_Control control;
        control.typeId = FB_Type_Id::AND;
        control.id = QUuid::createUuid().toString().toStdString();
        control.pageId = page->pageId().toStdString();
        control.x = x;
        control.y = 48;
        control.inputs.resize(3);
        control.outputs.resize(2);
        for (const auto& [output, port, address] : bindings)
            (output ? control.outputs : control.inputs)[static_cast<std::size_t>(port)].variable = variable(address);
        page->createBlock(&control)->show();
    }
    FB_Page* programPage(const QString& caption)
    {
        area()->addProgramPage(caption);
        return area()->currentProgramPage();
    }
    Widget_Page* visuPage(const QString& caption, const DB_Address& linked)
    {
        area()->addVisuPage(caption, 1024, 768);
        Widget_Page* page = area()->currentVisuPage();
        Widget_Base* widget = page->createNewWidget(1, 20, 20);
        widget->record.link(0)->address = linked;
        widget->applyParams();
        return page;
    }

    // Three program pages with wires on a page and across pages, two
    // visualization pages with a value each; the first program page is
    // current. Saved and closed; returns the file.
    QString writeProject()
    {
        const QString file = openInStudio("Gross.zpro");
        for (const DB_Address& address : {Lamp, Heating, Blinds})
            project().addressDatabase().addSubGroup(variable(address));
        FB_Page* first = programPage("Licht");
        block(first, 40, {{true, 0, Lamp}});
        block(first, 400, {{false, 0, Lamp}});
        FB_Page* second = programPage("Heizung");
        block(second, 40, {{false, 0, Lamp}, {false, 1, Heating}, {true, 0, Blinds}});
        FB_Page* third = programPage("Jalousie");
        block(third, 40, {{true, 0, Heating}, {false, 2, Missing}});
        block(third, 400, {{true, 0, Lamp}});
        visuPage("Übersicht", Lamp);
        visuPage("Heizung", Heating);
        area()->selectPage(first->pageId());
        DialogScript none;
        studio->onFileSaveTriggered();
        EXPECT_FALSE(studio->isModified());
        studio->onFileCloseTriggered();
        return file;
    }

    // The studio anew with the project opened in it.
    void reopen(const QString& name = QStringLiteral("Gross.zpro"))
    {
        startOver();
        registerTextWidgetClasses();
        showStudio();
        openInStudio(name);
        QApplication::processEvents();
    }

    QStringList builtCaptions() const
    {
        QStringList built;
        for (Studio_Page_Base* page : area()->heldPages()) {
            if (page->isBuilt())
                built << page->caption();
        }
        return built;
    }
    Studio_Page_Base* pageCalled(const QString& caption) const
    {
        for (Studio_Page_Base* page : area()->heldPages()) {
            if (page->caption() == caption)
                return page;
        }
        return nullptr;
    }

    // Every row of the search list as "type|column 0|...|column 6".
    QStringList rows() const
    {
        QStringList all;
        const QTreeWidget* list = search()->resultList();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            QStringList cells{QString::number(row->type())};
            for (int column = 0; column < Diagnostic_Search::ColumnCount; ++column)
                cells << row->text(column);
            all << cells.join('|');
        }
        return all;
    }

    // What the searches, the checks and the transfer give on the open project.
    struct Results {
        std::vector<std::string> transferred; //!< the records the transfer sends, in its order
        QStringList uses;
        QStringList invalid;
        QStringList multiple;
        bool modified = true;
    };
    Results results()
    {
        Results got;
        // The transfer sends what the editors wrote into the model.
        studio->syncEditors(true);
        for (DB_FB_Page& page : project().fbPages().pages) {
            got.transferred.push_back(page.serialize());
            for (DB_FB_Control& control : page.controls)
                got.transferred.push_back(control.serialize());
        }
        for (DB_Widget_Page& page : project().widgetPages().pages) {
            got.transferred.push_back(page.serialize());
            for (DB_Widget& widget : page.widgets)
                got.transferred.push_back(widget.serialize());
        }
        got.modified = area()->isAnyPageModified();
        search()->searchGroupAddress(Lamp.main, Lamp.middle, Lamp.sub);
        got.uses = rows();
        search()->checkValidAddresses();
        got.invalid = rows();
        DialogScript none; // "none found" would be said in a box
        search()->checkMultipleOutputs();
        got.multiple = rows();
        return got;
    }
};

TEST_F(PagesBuiltWhenNeededTest, TheOpenBuildsOnlyTheShownPage)
{
    writeProject();
    reopen();
    ASSERT_TRUE(area()->isVisible());
    EXPECT_EQ(area()->heldPages().size(), 5);
    EXPECT_EQ(builtCaptions(), QStringList{"Licht"});
    auto* shown = qobject_cast<FB_Page*>(pageCalled("Licht"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->blocks.size(), 2);
    auto* held = qobject_cast<FB_Page*>(pageCalled("Jalousie"));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->heldControls().size(), 2u);
    // Held where the project keeps them: an open copies no page's blocks.
    const DB_FB_Page* stored = currentProject()->fbPages().findPage(held->pageId().toStdString());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(&held->heldControls(), &stored->controls.records());
    // Titles, marks and the navigation read the pages without building them.
    EXPECT_FALSE(area()->isAnyPageModified());
    EXPECT_EQ(area()->modifiedMarker(), " ");
    studio->rebuildNavigationTree();
    EXPECT_EQ(builtCaptions(), QStringList{"Licht"});
    // Ticks and telegrams find nothing to do on the pages not built; no page
    // is on the tick list, as the shown one is a program page.
    EXPECT_TRUE(area()->tickPages().empty());
    studio->passTick(100);
    studio->passTick(1000);
    DB_Address_Network_Telegram telegram;
    telegram.setMode(DB_Address_Network_Telegram::Mode_Write);
    telegram.setGroupAddress(Heating.main, Heating.middle, Heating.sub);
    studio->onNetworkReadSlot(telegram);
    EXPECT_EQ(builtCaptions(), QStringList{"Licht"});
    // The block limit counts the held blocks too, still without building.
    EXPECT_EQ(shown->countBlocksOfType(FB_Type_Id::AND), 5);
    EXPECT_EQ(builtCaptions(), QStringList{"Licht"});
    // A walk over the program pages builds them.
    EXPECT_EQ(area()->programPages().size(), 3);
    EXPECT_EQ(builtCaptions(), (QStringList{"Licht", "Heizung", "Jalousie"}));
}

TEST_F(PagesBuiltWhenNeededTest, APageShownForTheFirstTimeIsComplete)
{
    writeProject();
    reopen();
    // The live value arrives while the page is not built: the variable
    // takes it, the page has no widget to tell.
    DB_Address_Sub_Group sent = variable(Heating);
    sent.setValue(21);
    DB_Address_Network_Telegram telegram;
    telegram.fromVariable(sent, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);
    studio->onNetworkReadSlot(telegram);
    EXPECT_TRUE(area()->tickPages().empty());

    auto* visu = qobject_cast<Widget_Page*>(area()->heldPages().at(4));
    ASSERT_NE(visu, nullptr);
    ASSERT_EQ(visu->caption(), "Heizung");
    ASSERT_FALSE(visu->isBuilt());
    area()->selectPage(visu->pageId());
    EXPECT_TRUE(visu->isBuilt());
    EXPECT_TRUE(visu->isVisible());
    ASSERT_EQ(area()->tickPages().size(), 1) << "built, the page takes ticks";
    EXPECT_EQ(area()->tickPages().front().data(), visu);
    ASSERT_EQ(visu->widgets().size(), 1);
    auto* value = qobject_cast<Widget_Text_Value*>(visu->widgets().first());
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->isVisible());
    EXPECT_EQ(value->valueText, "21") << value->valueText.toStdString();
    EXPECT_FALSE(visu->isModified());

    // The middle program page, with a wire from the shown first page and one
    // from the third, which stays unbuilt: both labels are found.
    auto* second = qobject_cast<FB_Page*>(pageCalled("Heizung"));
    auto* third = qobject_cast<FB_Page*>(pageCalled("Jalousie"));
    area()->selectPage(second->pageId());
    EXPECT_TRUE(second->isBuilt());
    EXPECT_FALSE(third->isBuilt());
    ASSERT_EQ(second->blocks.size(), 1);
    const DB_FB_Control& control = second->blocks.first()->control();
    EXPECT_EQ(control.inputs.at(0).variable.address(), Lamp);
    EXPECT_EQ(control.inputs.at(1).variable.address(), Heating);
    EXPECT_TRUE(second->blocks.first()->isVisible());
    EXPECT_FALSE(second->isModified());
    // Painting the page draws the labels of pages not built yet.
    EXPECT_FALSE(second->grab().isNull());
    EXPECT_FALSE(third->isBuilt());

    const auto pairsOf = [&] {
        PortLinkIndex index;
        std::vector<std::tuple<int, int, int, int, int, int>> found;
        const QList<FB_Page*> pages = area()->heldProgramPages();
        for (const PortLinkIndex::Pair& pair : index.pairsFor(pages, pages.indexOf(second)))
            found.emplace_back(pair.sourcePage, pair.sourceIndex, pair.output, pair.targetPage, pair.targetIndex,
                               pair.input);
        return found;
    };
    const auto unbuilt = pairsOf();
    // Its first input from "Licht" and "Jalousie", its second from "Jalousie".
    EXPECT_EQ(unbuilt.size(), 3u);
    area()->programPages(); // builds every program page
    EXPECT_TRUE(third->isBuilt());
    EXPECT_EQ(pairsOf(), unbuilt);
}

TEST_F(PagesBuiltWhenNeededTest, APageNeverShownIsSavedAsItWasOpened)
{
    const QString file = writeProject();
    const auto before = pageTableRows(file);
    ASSERT_EQ(before.at(projectTableRole(ProjectTable::FbControls)).size(), 5u);
    ASSERT_EQ(before.at(projectTableRole(ProjectTable::Widgets)).size(), 2u);
    reopen();
    ASSERT_EQ(builtCaptions(), QStringList{"Licht"});
    DialogScript none;
    studio->setModified(true);
    studio->onFileSaveTriggered();
    EXPECT_FALSE(studio->isModified());
    EXPECT_EQ(builtCaptions(), QStringList{"Licht"});
    EXPECT_EQ(pageTableRows(file), before);
}

// Building a page is no change either: it refreshes no marker, no page
// title and no navigation column, so its cost does not grow with the other
// pages, and the navigation shows no page changed.
TEST_F(PagesBuiltWhenNeededTest, BuildingAPageTellsNobodyOfAChange)
{
    writeProject();
    reopen();
    QStringList told;
    StudioNotifier* notifier = studio->notifier();
    QObject::connect(notifier, &StudioNotifier::pageModifiedChanged, [&] { told << "marker"; });
    QObject::connect(notifier, &StudioNotifier::pageTitlesChanged, [&] { told << "titles"; });
    auto* third = qobject_cast<FB_Page*>(pageCalled("Jalousie"));
    ASSERT_NE(third, nullptr);
    ASSERT_FALSE(third->isBuilt());
    third->ensureBuilt();
    EXPECT_EQ(third->blocks.size(), 2);
    auto* visu = qobject_cast<Widget_Page*>(pageCalled("Übersicht"));
    ASSERT_NE(visu, nullptr);
    visu->ensureBuilt();
    EXPECT_EQ(visu->widgets().size(), 1);
    EXPECT_EQ(told, QStringList());
    EXPECT_FALSE(third->isModified());
    EXPECT_FALSE(studio->isModified());
    // A block made by the user still marks its page and the project.
    third->createNewBlock(FB_Type_Id::AND, 40, 200);
    EXPECT_TRUE(third->isModified());
    EXPECT_TRUE(studio->isModified());
    EXPECT_TRUE(told.contains("titles"));
    EXPECT_EQ(area()->modifiedMarker(), "*");
}

// The blocks are made straight from the project's records: each block keeps
// a copy of its own, without the text read, and the project's records stay
// as the open read them, each with its print.
TEST_F(PagesBuiltWhenNeededTest, BuildingAPageLeavesTheProjectsRecordsAsRead)
{
    writeProject();
    reopen();
    auto* third = qobject_cast<FB_Page*>(pageCalled("Jalousie"));
    ASSERT_NE(third, nullptr);
    ASSERT_FALSE(third->isBuilt());
    const DB_FB_Page* stored = currentProject()->fbPages().findPage(third->pageId().toStdString());
    ASSERT_NE(stored, nullptr);
    const std::vector<DB_FB_Control> before = stored->controls.records();
    ASSERT_EQ(before.size(), 2u);
    for (const DB_FB_Control& control : stored->controls.records()) {
        ASSERT_FALSE(control.recordText().empty());
        ASSERT_TRUE(control.trustsStoredPrint());
    }

    third->ensureBuilt();
    ASSERT_EQ(third->blocks.size(), 2);
    stored = currentProject()->fbPages().findPage(third->pageId().toStdString());
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->controls.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        const DB_FB_Control& control = stored->controls.records()[i];
        EXPECT_EQ(control, before[i]);
        EXPECT_EQ(control.recordText(), before[i].recordText());
        EXPECT_TRUE(control.trustsStoredPrint());
        const DB_FB_Control& made = third->blocks.at(static_cast<int>(i))->control();
        EXPECT_TRUE(made.storesSameAs(control));
        EXPECT_TRUE(made.recordText().empty()) << "the text read is not copied into the block";
    }
}

// Looking is no change: showing pages, searching and checking, in either
// order, leave the project unmarked, and the file as it was.
TEST_F(PagesBuiltWhenNeededTest, ShowingSearchingAndCheckingMarkNothingChanged)
{
    const QString file = writeProject();
    const auto before = pageTableRows(file);
    const auto showEveryPage = [this] {
        for (Studio_Page_Base* page : area()->heldPages()) {
            area()->selectPage(page->pageId());
            QApplication::processEvents();
            EXPECT_FALSE(studio->isModified()) << "shown: " << page->caption().toStdString();
        }
    };
    const auto searchAndCheck = [this] {
        search()->searchGroupAddress(Lamp.main, Lamp.middle, Lamp.sub);
        search()->searchText(QStringLiteral("Licht"));
        search()->searchConnection(QStringLiteral("Licht"));
        search()->checkValidAddresses();
        DialogScript none; // "none found" would be said in a box
        search()->checkMultipleOutputs();
        QApplication::processEvents();
        EXPECT_FALSE(studio->isModified());
    };
    struct Row {
        const char* name;
        bool showFirst;
    };
    for (const Row& row : {Row{"shown_then_searched", true}, Row{"searched_then_shown", false}}) {
        SCOPED_TRACE(row.name);
        reopen();
        ASSERT_FALSE(studio->isModified());
        if (row.showFirst) {
            showEveryPage();
            searchAndCheck();
        } else {
            searchAndCheck();
            showEveryPage();
        }
        EXPECT_EQ(builtCaptions().size(), 5);
        EXPECT_FALSE(studio->isModified());
        EXPECT_FALSE(area()->isAnyPageModified());
        EXPECT_EQ(area()->modifiedMarker(), " ");
        // Saved anyway: the pages write what the file held.
        DialogScript none;
        studio->setModified(true);
        studio->onFileSaveTriggered();
        EXPECT_EQ(pageTableRows(file), before);
        studio->onFileCloseTriggered();
    }
    // Quitting after only looking asks nothing.
    reopen();
    showEveryPage();
    searchAndCheck();
    DialogScript none; // a "Datei speichern?" question fails here
    EXPECT_TRUE(studio->close());
}

TEST_F(PagesBuiltWhenNeededTest, RecordsGiveTheSameResultsWithPagesNeverShown)
{
    writeProject();
    reopen();
    ASSERT_EQ(builtCaptions(), QStringList{"Licht"});
    const Results unshown = results();
    studio->setModified(false);
    studio->onFileCloseTriggered();

    reopen();
    for (Studio_Page_Base* page : area()->heldPages())
        area()->selectPage(page->pageId());
    ASSERT_EQ(builtCaptions().size(), 5);
    const Results shown = results();

    EXPECT_EQ(unshown.transferred, shown.transferred);
    EXPECT_EQ(unshown.transferred.size(), 3u + 5u + 2u + 2u);
    EXPECT_EQ(unshown.modified, shown.modified);
    EXPECT_FALSE(shown.modified);
    EXPECT_EQ(unshown.uses, shown.uses);
    EXPECT_EQ(unshown.uses.size(), 5) << unshown.uses.join('\n').toStdString();
    EXPECT_EQ(unshown.invalid, shown.invalid);
    EXPECT_FALSE(unshown.invalid.isEmpty());
    EXPECT_EQ(unshown.multiple, shown.multiple);
    EXPECT_FALSE(unshown.multiple.isEmpty());
}

// The check reads a visualization page never shown from its records, and
// names a missing link by the caption the widget's class gives the link, as
// the built page does.
TEST_F(PagesBuiltWhenNeededTest, TheCheckReadsAVisualizationPageNeverShown)
{
    openInStudio("Fehlt.zpro");
    project().addressDatabase().addSubGroup(variable(Lamp));
    FB_Page* first = programPage("Licht");
    visuPage("Anzeige", Missing);
    area()->selectPage(first->pageId());
    DialogScript none;
    studio->onFileSaveTriggered();
    studio->onFileCloseTriggered();

    reopen("Fehlt.zpro");
    ASSERT_EQ(builtCaptions(), QStringList{"Licht"});
    EXPECT_EQ(search()->checkValidAddresses(), 1);
    const QStringList unshown = rows();
    EXPECT_EQ(builtCaptions(), QStringList{"Licht"}) << "the check builds no page";
    ASSERT_EQ(unshown.size(), 1);
    EXPECT_TRUE(unshown.first().contains(QStringLiteral("|Istwert: Variable fehlt|"))) << unshown.first().toStdString();
    // The widget made to learn the captions went again.
    auto* page = qobject_cast<Widget_Page*>(pageCalled("Anzeige"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->widgets().isEmpty());
    EXPECT_EQ(page->heldWidgets().size(), 1u);

    area()->selectPage(page->pageId());
    ASSERT_TRUE(page->isBuilt());
    EXPECT_EQ(page->widgets().size(), 1);
    search()->checkValidAddresses();
    EXPECT_EQ(rows(), unshown);
    EXPECT_FALSE(studio->isModified());
}

// A file of long texts (a damaged file's or a controller's): a block comment
// of 1 MB, ten block parameters of 200 kB, a widget's text and format of 1 MB
// each and its factor and offset of 64 kB. Opening it, showing its pages and
// saving it never hold the window long, and the save keeps every text whole.
// (Each text alone held the window for hundreds of milliseconds when it was
// laid out whole; far larger files are the benchmark's, since a save of
// megabytes is bound by the fresh memory it touches, whose cost varies with
// the machine's state.)
TEST_F(PagesBuiltWhenNeededTest, LongTextsNeverHoldTheWindowAndAreSavedWhole)
{
    const std::string comment(1 << 20, 'k');
    const std::string parameter(200 * 1024, 'p');
    const std::string label(1 << 20, 't');
    const std::string number(64 * 1024, 'n');
    const QString file = path(QStringLiteral("Lang.zpro"));
    {
        DB_Project_File written;
        ASSERT_TRUE(written.open(file.toUtf8().constData()));
        DB_FB_Page program;
        program.id = "{programm}";
        program.caption = "Programm";
        written.fbPages().addPage(program);
        DB_FB_Control block;
        block.typeId = FB_Type_Id::Addition;
        block.id = "{block}";
        block.pageId = program.id;
        block.x = 40;
        block.y = 40;
        block.comment = comment;
        for (int i = 0; i < 10; ++i)
            block.addParameter({"P" + std::to_string(i), parameter, ""});
        written.fbPages().addControl(block);
        DB_Widget_Page visu;
        visu.id = "{bild}";
        visu.caption = "Bild";
        written.widgetPages().addPage(visu);
        DB_Widget widget;
        widget.typeId = 1;
        widget.id = "{widget}";
        widget.pageId = visu.id;
        for (int i = 0; i < 4; ++i)
            widget.parameters.push_back({"T" + std::to_string(i), i < 2 ? label : number, ""});
        written.widgetPages().addWidget(widget);
        ASSERT_TRUE(written.save(false));
    }

    // What the window does after each step runs before the next one.
    const auto settle = [] {
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 50)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    WindowHoldProbe probe;
    openInStudio(QStringLiteral("Lang.zpro"));
    settle();
    area()->selectPage(QStringLiteral("{bild}"));
    settle();
    area()->selectPage(QStringLiteral("{programm}"));
    settle();
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    settle();
    EXPECT_LE(probe.longest(), WindowHoldLimitMs) << "the texts held the window " << probe.longest() << " ms";
    EXPECT_FALSE(studio->isModified());
    studio->onFileCloseTriggered();

    DB_Project_File saved;
    ASSERT_TRUE(saved.open(file.toUtf8().constData()));
    ASSERT_EQ(saved.fbPages().pages.size(), 1u);
    ASSERT_EQ(saved.fbPages().pages[0].controls.size(), 1u);
    DB_FB_Control& block = saved.fbPages().pages[0].controls[0];
    EXPECT_TRUE(block.comment == comment) << "the comment is saved whole";
    ASSERT_EQ(block.parameterCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(block.parameter(i)->value == parameter) << i;
    ASSERT_EQ(saved.widgetPages().pages.size(), 1u);
    ASSERT_EQ(saved.widgetPages().pages[0].widgets.size(), 1u);
    const DB_Widget& widget = saved.widgetPages().pages[0].widgets[0];
    ASSERT_GE(widget.parameters.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(widget.parameters[i].value == (i < 2 ? label : number)) << i;
}

} // namespace
