// Every kind of edit of a block or widget on a built page reaches the file.
// A save passes a built page by that was not marked since the last save, so
// an edit that changes a record without marking its page would be lost
// silently. Each row opens a real project with every page built, saves once
// (every page stored and unmarked), makes its edit the way the installer
// makes it, saves, and reads the file anew.

#include "StudioWindowHarness.h"

#include "../blocks/PaletteDrag.h"
#include "../blocks/PanelRows.h"
#include "../visu/PropertiesPanelProbe.h"

#include "Address_Main_Window.h"
#include "AddressPanelTree.h"
#include "Address_Main_Window_Tree.h"
#include "Address_Properties_SUG.h"
#include "BlockWidgetClasses.h"
#include "ChangeMarkNet.h"
#include "ControlBlockClasses.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Setup_Modbus_SL.h"
#include "DB_Data_Type.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Diagnostic_Main_Ui.h"
#include "DialogScript.h"
#include "ProjectTables.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Label.h"
#include "FB_Type_Id.h"
#include "GeneralBlockClasses.h"
#include "Item_SubGroup.h"
#include "LogicBlockClasses.h"
#include "Main_Window_Dev_UI_Edit_Search.h"
#include "Network_Command.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Base.h"
#include "TextWidgetRules.h"
#include "Widget_Base.h"
#include "Widget_Block_Clock.h"
#include "Widget_Page.h"
#include "Widget_Studio_New_Control.h"
#include "Widget_Type_Id.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QUuid>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const DB_Address Lamp(1, 1, 1);
const DB_Address Heating(1, 1, 2);
const DB_Address Renumbered(1, 1, 9);

DB_Address_Sub_Group variable(const DB_Address& address, const char* name)
{
    return DB_Address_Sub_Group(address.main, address.middle, address.sub, name, DataType_Switch, 0);
}

// The element of that id on any page of the list; null when gone.
template <class Pages, class Elements>
auto elementIn(Pages& pages, Elements elements, const std::string& id)
{
    using Element = std::remove_reference_t<decltype(*((*pages.begin()).*elements).begin())>;
    for (auto& page : pages) {
        for (Element& element : page.*elements) {
            if (element.id == id)
                return static_cast<const Element*>(&element);
        }
    }
    return static_cast<const Element*>(nullptr);
}
// The block and widget of that id in a project read from a file.
const DB_FB_Control* controlIn(DB_Project_File& project, const std::string& id)
{
    return elementIn(project.fbPages().pages, &DB_FB_Page::controls, id);
}
const DB_Widget* widgetIn(DB_Project_File& project, const std::string& id)
{
    return elementIn(project.widgetPages().pages, &DB_Widget_Page::widgets, id);
}
int controlsOnPage(DB_Project_File& project, const std::string& pageId)
{
    DB_FB_Page* page = project.fbPages().findPage(pageId);
    return page ? static_cast<int>(page->controls.size()) : -1;
}
int widgetsOnPage(DB_Project_File& project, const std::string& pageId)
{
    DB_Widget_Page* page = project.widgetPages().findPage(pageId);
    return page ? static_cast<int>(page->widgets.size()) : -1;
}

// Public throughout: the rows are lambdas of the test's table.
class EditsReachTheFileTest : public StudioWindowHarness
{
public:
    using StudioHarness::deliver;
    using StudioHarness::text;
    using StudioWindowHarness::studio;
    using StudioWindowHarness::ui;

    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        prepareStudio();
    }

    void prepareStudio()
    {
        settings->programGrid = 0;
        settings->autosaveMinutes = 0;
        registerTextWidgetClasses();
        registerLogicBlockClasses();
        registerControlBlockClasses();
        registerBlockWidgetClasses();
        registerGeneralBlockClasses();
    }
    void showStudio()
    {
        createStudio(Ticks::ByTest);
        studio->resize(1400, 900);
        studio->show();
        QApplication::setActiveWindow(studio.get());
    }
    Studio_Main_Pages_Ui* area() const { return studio->pageArea(); }
    void save()
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }

    // Two program pages and two visualization pages, written as another
    // installation would have written them: blocks a, b (input bound to the
    // lamp) and a switch clock k on the first, c (input bound to the
    // heating) on the second; a value widget bound to the lamp on the first
    // visualization page, one bound to the heating and a switch clock
    // widget following k on the second. Returns the file.
    QString writeBase()
    {
        const QString file = path(QStringLiteral("Basis.zpro"));
        DB_Project_File base;
        EXPECT_TRUE(base.open(file.toUtf8().constData())) << base.lastError();
        base.addressDatabase().addSubGroup(variable(Lamp, "Licht"));
        base.addressDatabase().addSubGroup(variable(Heating, "Heizung"));
        lightPage = addPage<DB_FB_Page>(base, base.fbPages(), "Licht");
        heatingPage = addPage<DB_FB_Page>(base, base.fbPages(), "Heizung");
        overviewPage = addPage<DB_Widget_Page>(base, base.widgetPages(), "Übersicht");
        picturePage = addPage<DB_Widget_Page>(base, base.widgetPages(), "Heizung Bild");
        a = addBlock(base, lightPage, FB_Type_Id::AND, 40, DB_Address());
        b = addBlock(base, lightPage, FB_Type_Id::AND, 400, Lamp);
        k = addBlock(base, lightPage, FB_Type_Id::Clock, 40, DB_Address(), 300);
        c = addBlock(base, heatingPage, FB_Type_Id::AND, 40, Heating);
        w1 = addWidget(base, overviewPage, Widget_Type_Id::Text_Value, 40, Lamp);
        w2 = addWidget(base, picturePage, Widget_Type_Id::Text_Value, 40, Heating);
        w3 = addWidget(base, picturePage, Widget_Type_Id::Block_Clock, 300, DB_Address(),
                       {{Widget_Block_Clock::Param_Block_Id, k}});
        base.project().currentPage = lightPage.toStdString();
        EXPECT_TRUE(base.save(false)) << base.lastError();
        base.close();
        return file;
    }
    // A page of the list's kind, last in the tab order.
    template <class Page, class Pages>
    static QString addPage(DB_Project_File& base, Pages& pages, const char* caption)
    {
        Page page;
        page.id = QUuid::createUuid().toString().toStdString();
        page.caption = caption;
        pages.addPage(page);
        base.project().pageOrder.push_back(page.id);
        return QString::fromStdString(page.id);
    }
    // Two inputs, one output; the first input bound to `bound` when set.
    static std::string addBlock(DB_Project_File& base, const QString& page, int type, float x, const DB_Address& bound,
                                float y = 48)
    {
        DB_FB_Control control;
        control.typeId = type;
        control.id = QUuid::createUuid().toString().toStdString();
        control.pageId = page.toStdString();
        control.x = x;
        control.y = y;
        control.inputs.resize(2);
        control.outputs.resize(1);
        if (bound.isSet())
            control.inputs[0].variable = variable(bound, bound == Lamp ? "Licht" : "Heizung");
        base.fbPages().addControl(control);
        return control.id;
    }
    static std::string addWidget(DB_Project_File& base, const QString& page, int type, float x, const DB_Address& linked,
                                 const std::vector<std::pair<int, std::string>>& parameters = {})
    {
        DB_Widget widget;
        widget.typeId = type;
        widget.id = QUuid::createUuid().toString().toStdString();
        widget.pageId = page.toStdString();
        widget.x = x;
        widget.y = 40;
        widget.width = 200;
        widget.height = 60;
        DB_Widget::LINK link;
        link.address = linked;
        widget.addLink(link);
        for (const auto& [index, value] : parameters) {
            if (widget.parameters.size() <= static_cast<std::size_t>(index))
                widget.parameters.resize(static_cast<std::size_t>(index) + 1);
            widget.parameters[static_cast<std::size_t>(index)].value = value;
        }
        base.widgetPages().addWidget(widget);
        return widget.id;
    }

    // A copy of the base file opened in a new studio, every page built, the
    // first program page in front, saved once: no page is marked.
    void openBuilt(const QString& base, const QString& name)
    {
        ASSERT_TRUE(QFile::copy(base, path(name)));
        startOver();
        prepareStudio();
        showStudio();
        openInStudio(name);
        for (Studio_Page_Base* page : area()->heldPages()) {
            area()->selectPage(page->pageId());
            QApplication::processEvents();
        }
        area()->selectPage(lightPage);
        QApplication::processEvents();
        save();
        for (Studio_Page_Base* page : area()->heldPages()) {
            ASSERT_TRUE(page->isBuilt()) << page->caption().toStdString();
            ASSERT_FALSE(page->editedSinceStore()) << page->caption().toStdString();
        }
        for (const std::string& id : {a, b, k, c})
            ASSERT_NE(block(id), nullptr);
        for (const std::string& id : {w1, w2, w3})
            ASSERT_NE(widget(id), nullptr);
    }

    // The file as a new project reads it, through a copy.
    void readBack(const QString& name, const std::function<void(DB_Project_File&)>& check)
    {
        QTemporaryDir dir;
        const QString probe = dir.path() + QStringLiteral("/probe.zpro");
        ASSERT_TRUE(QFile::copy(path(name), probe));
        DB_Project_File read;
        ASSERT_TRUE(read.open(probe.toUtf8().constData())) << read.lastError();
        check(read);
        read.close();
    }

    FB_Base* block(const std::string& id) const
    {
        for (FB_Page* page : area()->programPages()) {
            if (FB_Base* found = page->blockWithId(id))
                return found;
        }
        return nullptr;
    }
    Widget_Base* widget(const std::string& id) const
    {
        for (Widget_Page* page : area()->visuPages()) {
            for (Widget_Base* each : page->widgets()) {
                if (each->record.id == id)
                    return each;
            }
        }
        return nullptr;
    }

    static void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    static void click(QWidget* target, QPoint at = QPoint(8, 8))
    {
        mouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // Pressed at `grip`, moved `by` in two steps, released.
    static void drag(QWidget* target, QPoint grip, QPoint by)
    {
        mouse(target, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        mouse(target, QEvent::MouseMove, grip + by / 2, Qt::LeftButton);
        mouse(target, QEvent::MouseMove, grip + by, Qt::LeftButton);
        mouse(target, QEvent::MouseButtonRelease, grip + by, Qt::NoButton);
    }
    void showVisuPage(const QString& id)
    {
        area()->selectPage(id);
        QApplication::processEvents();
    }
    // "Variablen erzeugen" clicked in the properties panel of the block.
    void generateVariables(const std::string& id)
    {
        click(block(id));
        FB_Studio_Properties* panel = area()->programProperties();
        ASSERT_EQ(panel->shownBlock(), block(id));
        auto* generate = panel->findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
        ASSERT_NE(generate, nullptr);
        DialogScript none;
        generate->click();
    }
    // The variable's row selected in the variable tree, which has the keyboard.
    void selectVariable(const DB_Address& address)
    {
        studio->showSidePanelTab(1);
        Address_Main_Window* variables = studio->variableWindow();
        Item_SubGroup* row = variables->findItem(address.main, address.middle, address.sub);
        ASSERT_NE(row, nullptr);
        variables->tree()->clearSelection();
        variables->tree()->setCurrentItem(row);
        row->setSelected(true);
        variables->tree()->setFocus();
    }

    // The base with a diagnostics display l beside a on the first page, whose
    // format is typed into an editable box.
    QString writeTypingBase()
    {
        const QString file = writeBase();
        DB_Project_File base;
        EXPECT_TRUE(base.open(file.toUtf8().constData())) << base.lastError();
        l = addBlock(base, lightPage, FB_Type_Id::Label, 400, DB_Address(), 300);
        EXPECT_TRUE(base.save(true)) << base.lastError();
        base.close();
        return file;
    }
    // The block's properties panel shows it, its group "Allgemein" open.
    FB_Studio_Properties* showBlock(const std::string& id)
    {
        click(block(id));
        FB_Studio_Properties* panel = area()->programProperties();
        EXPECT_EQ(panel->shownBlock(), block(id));
        if (QTreeWidgetItem* general = blockGroup(panel, QStringLiteral("Allgemein")))
            general->setExpanded(true);
        return panel;
    }
    // The keyboard goes to the field, as a click into it gives it; the field
    // that has it then (a box gives it to its line).
    static QWidget* focus(QWidget* field)
    {
        if (!field)
            return nullptr;
        field->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        return QApplication::focusWidget();
    }
    // The editor of the widget properties row with that caption.
    template <class Editor>
    Editor* widgetRow(const QString& caption) const
    {
        for (QTreeWidget* tree : studio->widgetProperties()->findChildren<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                if ((*it)->text(0) == caption)
                    return qobject_cast<Editor*>(tree->itemWidget(*it, 1));
            }
        }
        return nullptr;
    }

    std::string a, b, k, c, w1, w2, w3, l;
    QString lightPage, heatingPage, overviewPage, picturePage;
    QString rowFile;       //!< the row's project file, in the temporary folder
    float widthBefore = 0; //!< of w1 as opened, page units
    float heightBefore = 0;
};

using Fixture = EditsReachTheFileTest;

struct Row {
    const char* name;
    std::function<void(Fixture&)> edit;
    std::function<void(Fixture&, DB_Project_File&)> check;
};

// Gates and a value widget another installation wrote without the
// parameters of their type take them as their pages are built: the pages
// have them to store, and the next save writes them. Opened again, the
// pages build just what the file holds and leave their saves nothing to
// store, also once marked edited.
TEST_F(EditsReachTheFileTest, ABuildThatFitsItsElementsLeavesThemToTheSave)
{
    const QString base = writeBase();
    const QString name = QStringLiteral("Fremd.zpro");
    ASSERT_TRUE(QFile::copy(base, path(name)));
    const auto buildPages = [this, &name] {
        startOver();
        prepareStudio();
        showStudio();
        openInStudio(name);
        std::vector<Studio_Page_Base*> built;
        for (Studio_Page_Base* page : area()->heldPages()) {
            if (page->pageId() == lightPage || page->pageId() == overviewPage) {
                page->ensureBuilt();
                built.push_back(page);
            }
        }
        return built;
    };
    std::vector<Studio_Page_Base*> pages = buildPages();
    ASSERT_EQ(pages.size(), 2u);
    for (Studio_Page_Base* page : pages)
        EXPECT_TRUE(page->editedSinceStore()) << "fitted: " << page->caption().toStdString();
    save();
    for (Studio_Page_Base* page : pages)
        EXPECT_FALSE(page->editedSinceStore()) << page->caption().toStdString();
    // Written once: the fitted copies are taken as they are written, and the
    // saves after it serialize none of them again.
    save();
    const long long afterFitting = currentProject()->recordsSerializedByLastSave();
    save();
    EXPECT_EQ(afterFitting, currentProject()->recordsSerializedByLastSave());
    readBack(name, [this](DB_Project_File& file) {
        for (const std::string& id : {a, b})
            EXPECT_EQ(controlIn(file, id)->parameterCount(), 3) << id;
        EXPECT_FALSE(widgetIn(file, w1)->parameters.empty());
    });

    {
        DialogScript none;
        studio->onFileCloseTriggered();
    }
    pages = buildPages();
    ASSERT_EQ(pages.size(), 2u);
    for (Studio_Page_Base* page : pages)
        EXPECT_FALSE(page->editedSinceStore()) << "built as stored: " << page->caption().toStdString();
    // Stored again, the elements whose classes gave them port names, tool
    // tips and captions are no change: the save serializes none of them.
    save();
    const long long everySave = currentProject()->recordsSerializedByLastSave();
    for (Studio_Page_Base* page : pages)
        page->setModified(true);
    save();
    EXPECT_EQ(currentProject()->recordsSerializedByLastSave(), everySave);
}

// Typed into a field and neither confirmed with Return nor left with Tab,
// an edit is in the file after Speichern (Strg+S), and Beenden without a
// save asks about it (Ja keeps it): the window takes in what every field
// still holds before it saves or asks. The field keeps the keyboard
// throughout, as it does when the tool bar or the menu is clicked.
TEST_F(EditsReachTheFileTest, InputTypedWithoutReturnIsSavedAndAskedAboutOnQuit)
{
    struct TypedRow {
        const char* name;
        std::function<QWidget*(Fixture&)> field; //!< gives the field the keyboard; the focused widget
        const char* typed;                       //!< over the field's text
        std::function<void(Fixture&, DB_Project_File&)> check;
    };
    const TypedRow rows[] = {
        {"block_comment",
         [](Fixture& t) { return focus(commentEditor(t.showBlock(t.a))); }, "Flur",
         [](Fixture& t, DB_Project_File& file) { EXPECT_EQ(controlIn(file, t.a)->comment, "Flur"); }},
        {"block_parameter_typed_into_an_editable_box",
         [](Fixture& t) { return focus(parameterEditor<QComboBox>(t.showBlock(t.l), FB_Label::Param_Format)); },
         "%.4f",
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_EQ(controlIn(file, t.l)->parameters().at(FB_Label::Param_Format).value, "%.4f");
         }},
        {"block_parameter_spin_box",
         [](Fixture& t) { return focus(parameterEditor<QDoubleSpinBox>(t.showBlock(t.l), FB_Label::Param_Width)); },
         "9",
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_EQ(controlIn(file, t.l)->parameters().at(FB_Label::Param_Width).value, "9");
         }},
        {"block_cyclic_time", [](Fixture& t) { return focus(cyclicEditor(t.showBlock(t.a))); }, "42",
         [](Fixture& t, DB_Project_File& file) { EXPECT_EQ(controlIn(file, t.a)->cyclicPeriod, 42); }},
        {"port_address_cell",
         [](Fixture& t) -> QWidget* {
             click(t.block(t.a));
             FB_Studio_Properties_Address* ports = t.area()->programAddressPanel();
             EXPECT_EQ(ports->shownBlock(), t.block(t.a));
             QTreeWidgetItem* first = ports->tree()->topLevelItem(0);
             if (!first)
                 return nullptr;
             focus(ports->tree());
             emit ports->tree()->itemDoubleClicked(first, FB_Studio_Properties_Address::Col_Address);
             QApplication::processEvents();
             return QApplication::focusWidget();
         },
         "1/1/2",
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_EQ(controlIn(file, t.a)->inputs.at(0).variable.address(), Heating);
         }},
        {"page_start_delay",
         [](Fixture& t) { return focus(startDelayEditor(t.area()->programProperties())); }, "7",
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_EQ(file.fbPages().findPage(t.lightPage.toStdString())->startDelay, 7);
         }},
        {"widget_text",
         [](Fixture& t) {
             t.showVisuPage(t.overviewPage);
             click(t.widget(t.w1), QPoint(20, 10));
             return focus(
                 PropertiesPanelProbe::editor<QLineEdit>(t.studio->widgetProperties(), QStringLiteral("Text")));
         },
         "Diele",
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_EQ(widgetIn(file, t.w1)->parameters.at(0).value, "Diele");
         }},
        {"variable_comment",
         [](Fixture& t) -> QWidget* {
             t.selectVariable(Lamp);
             Address_Main_Window* variables = t.studio->variableWindow();
             variables->onAddressProperties();
             Address_Properties_SUG* dialog = variables->propertiesDialog();
             QApplication::setActiveWindow(dialog);
             return focus(dialog->findChild<QLineEdit*>(QStringLiteral("comment")));
         },
         "Flurlicht",
         [](Fixture&, DB_Project_File& file) {
             EXPECT_EQ(file.addressDatabase().findSubGroup(Lamp.main, Lamp.middle, Lamp.sub)->comment(), "Flurlicht");
         }},
    };
    enum class Ending { Save, Quit };
    const QString base = writeTypingBase();
    for (const TypedRow& row : rows) {
        for (Ending ending : {Ending::Save, Ending::Quit}) {
            SCOPED_TRACE(std::string(row.name) + (ending == Ending::Save ? " saved" : " quit"));
            const QString name =
                QString::fromLatin1(row.name) + (ending == Ending::Save ? QStringLiteral("_s") : QStringLiteral("_q"))
                + QStringLiteral(".zpro");
            ASSERT_NO_FATAL_FAILURE(openBuilt(base, name));
            QWidget* field = row.field(*this);
            ASSERT_NE(field, nullptr);
            ASSERT_EQ(field, QApplication::focusWidget());
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QString::fromLatin1(row.typed));
            ASSERT_EQ(field, QApplication::focusWidget()) << "typed, not left";
            // The keys reach the studio's commands where the window has the
            // keyboard; from another window the tool bar and the menu do.
            const bool keysReachStudio = field->window() == studio.get();
            if (ending == Ending::Save) {
                DialogScript none;
                if (keysReachStudio)
                    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
                else
                    ui().actionFileSave->trigger();
                EXPECT_TRUE(none.requests().empty());
                EXPECT_FALSE(studio->isModified());
                EXPECT_FALSE(studio->windowTitle().endsWith(QLatin1Char('*')));
            } else {
                DialogScript yes;
                yes.button(QMessageBox::Yes);
                // A quit that never comes would leave the loop to this timer.
                QTimer stuck;
                stuck.setSingleShot(true);
                QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
                stuck.start(20000);
                // "Beenden" from the menu: the offscreen platform's key
                // scheme binds no key to quitting.
                QTimer::singleShot(0, studio.get(), [this] { ui().actionFileQuit->trigger(); });
                EXPECT_EQ(QCoreApplication::exec(), 0) << "the program ends";
                EXPECT_EQ(yes.requests().size(), 1u) << "the typed edit is asked about";
                if (!yes.requests().empty()) {
                    EXPECT_EQ(yes.requests().at(0).text, "Datei speichern?");
                }
            }
            readBack(name, [&](DB_Project_File& file) { row.check(*this, file); });
        }
    }
}

// A search typed into the status bar's search line is no edit of the
// project: a save leaves it as typed and runs no search.
TEST_F(EditsReachTheFileTest, ASaveRunsNoSearchStillBeingTyped)
{
    ASSERT_NO_FATAL_FAILURE(openBuilt(writeBase(), QStringLiteral("Suche.zpro")));
    ASSERT_FALSE(studio->diagnostics()->isVisible());
    QWidget* line = focus(ui().searchLine);
    ASSERT_EQ(line, ui().searchLine);
    QTest::keyClicks(line, QStringLiteral("Licht"));
    QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(studio->diagnostics()->isVisible()) << "no search ran";
    EXPECT_EQ(QApplication::focusWidget(), line);
}

// Return in a field whose value is the one stored is no edit: nothing is
// marked, no "*" shows, nothing is sent or saved.
TEST_F(EditsReachTheFileTest, ReturnInAnUnchangedFieldMarksNothing)
{
    struct ReturnRow {
        const char* name;
        std::function<QWidget*(Fixture&)> field;
    };
    const ReturnRow rows[] = {
        {"page_start_delay", [](Fixture& t) { return focus(startDelayEditor(t.area()->programProperties())); }},
        {"block_comment", [](Fixture& t) { return focus(commentEditor(t.showBlock(t.a))); }},
        {"block_cyclic_time", [](Fixture& t) { return focus(cyclicEditor(t.showBlock(t.a))); }},
        {"block_parameter_spin_box",
         [](Fixture& t) { return focus(parameterEditor<QDoubleSpinBox>(t.showBlock(t.l), FB_Label::Param_Width)); }},
        {"widget_position",
         [](Fixture& t) {
             t.showVisuPage(t.overviewPage);
             click(t.widget(t.w1), QPoint(20, 10));
             return focus(t.widgetRow<QDoubleSpinBox>(QStringLiteral("Position X")));
         }},
        {"widget_width",
         [](Fixture& t) {
             t.showVisuPage(t.overviewPage);
             click(t.widget(t.w1), QPoint(20, 10));
             return focus(t.widgetRow<QDoubleSpinBox>(QStringLiteral("Breite")));
         }},
    };
    ASSERT_NO_FATAL_FAILURE(openBuilt(writeTypingBase(), QStringLiteral("Return.zpro")));
    for (const ReturnRow& row : rows) {
        SCOPED_TRACE(row.name);
        area()->selectPage(lightPage);
        QApplication::processEvents();
        QWidget* field = row.field(*this);
        ASSERT_NE(field, nullptr);
        ASSERT_FALSE(studio->isModified());
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(studio->isModified());
        EXPECT_FALSE(studio->windowTitle().endsWith(QLatin1Char('*'))) << studio->windowTitle().toStdString();
        // Nor does the save that takes in what the field holds.
        save();
        for (Studio_Page_Base* page : area()->heldPages())
            EXPECT_FALSE(page->editedSinceStore()) << page->caption().toStdString();
    }
}

TEST_F(EditsReachTheFileTest, EveryEditOfABuiltPageIsInTheFileAfterTheNextSave)
{
    const QString base = writeBase();
    const Row rows[] = {
        {"block_comment_typed_in_the_properties_panel",
         [](Fixture& t) {
             click(t.block(t.a));
             FB_Studio_Properties* panel = t.area()->programProperties();
             ASSERT_EQ(panel->shownBlock(), t.block(t.a));
             PropertiesPanelProbe::typeText(commentEditor(panel), QStringLiteral("Flur"));
             emit commentEditor(panel)->editingFinished();
         },
         [](Fixture& t, DB_Project_File& file) { EXPECT_EQ(controlIn(file, t.a)->comment, "Flur"); }},
        {"block_dragged_with_the_mouse",
         [](Fixture& t) { drag(t.block(t.a), QPoint(8, 8), QPoint(48, 32)); },
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_GT(controlIn(file, t.a)->x, 40.0f);
             EXPECT_GT(controlIn(file, t.a)->y, 48.0f);
         }},
        {"block_moved_with_an_arrow_key",
         [](Fixture& t) {
             click(t.block(t.a));
             QTest::keyClick(t.block(t.a), Qt::Key_Right);
         },
         [](Fixture& t, DB_Project_File& file) { EXPECT_GT(controlIn(file, t.a)->x, 40.0f); }},
        {"wire_drawn_between_two_ports",
         [](Fixture& t) {
             FB_Page* page = t.block(t.b)->page();
             page->beginConnection(t.block(t.a), 1, 0);
             page->connectPorts(t.block(t.b), 0, 1);
         },
         [](Fixture& t, DB_Project_File& file) {
             const std::string wire = controlIn(file, t.a)->outputs.at(0).variable.comment();
             EXPECT_FALSE(wire.empty());
             EXPECT_EQ(controlIn(file, t.b)->inputs.at(1).variable.comment(), wire);
         }},
        {"binding_removed_in_the_port_panel",
         [](Fixture& t) {
             click(t.block(t.b));
             FB_Studio_Properties_Address* ports = t.area()->programAddressPanel();
             ASSERT_EQ(ports->shownBlock(), t.block(t.b));
             QTreeWidgetItem* first = ports->tree()->topLevelItem(0);
             ASSERT_NE(first, nullptr);
             ports->tree()->setFocus();
             ports->tree()->setCurrentItem(first);
             emit ports->tree()->itemClicked(first, FB_Studio_Properties_Address::Col_Remove);
         },
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_FALSE(controlIn(file, t.b)->inputs.at(0).variable.address().isSet());
         }},
        {"variables_generated_for_a_block", [](Fixture& t) { t.generateVariables(t.k); },
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_TRUE(controlIn(file, t.k)->inputs.at(0).variable.address().isSet());
         }},
        {"deleted_block_brought_back_by_undo",
         [](Fixture& t) {
             click(t.block(t.a));
             t.block(t.b)->page()->setFocus();
             t.ui().actionEditDelete->trigger();
             ASSERT_EQ(t.block(t.a), nullptr);
             t.save();
             t.readBack(t.rowFile, [&t](DB_Project_File& file) {
                 EXPECT_EQ(controlIn(file, t.a), nullptr) << "the deletion is saved before the undo";
             });
             t.ui().actionEditUndo->trigger();
             ASSERT_NE(t.block(t.a), nullptr);
         },
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_NE(controlIn(file, t.a), nullptr);
             EXPECT_EQ(controlsOnPage(file, t.lightPage.toStdString()), 3);
         }},
        {"block_pasted",
         [](Fixture& t) {
             click(t.block(t.a));
             t.block(t.b)->page()->setFocus();
             t.ui().actionEditCopy->trigger();
             t.ui().actionEditPaste->trigger();
         },
         [](Fixture& t, DB_Project_File& file) { EXPECT_EQ(controlsOnPage(file, t.lightPage.toStdString()), 4); }},
        {"block_definition_changed_by_the_controller",
         [](Fixture& t) {
             DB_FB_Control changed = t.block(t.c)->control();
             changed.comment = "Vom Regler";
             t.deliver(Network_Command::Block_Changed, Fixture::text(changed.serialize()));
             ASSERT_EQ(t.block(t.c)->control().comment, "Vom Regler");
         },
         [](Fixture& t, DB_Project_File& file) { EXPECT_EQ(controlIn(file, t.c)->comment, "Vom Regler"); }},
        {"widget_text_typed_in_the_properties_panel",
         [](Fixture& t) {
             t.showVisuPage(t.overviewPage);
             click(t.widget(t.w1), QPoint(20, 10));
             auto* line = PropertiesPanelProbe::editor<QLineEdit>(t.studio->widgetProperties(), QStringLiteral("Text"));
             ASSERT_NE(line, nullptr);
             PropertiesPanelProbe::typeText(line, QStringLiteral("Küche"));
         },
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_EQ(widgetIn(file, t.w1)->parameters.at(0).value, "Küche");
         }},
        {"widget_dragged_with_the_mouse",
         [](Fixture& t) {
             t.showVisuPage(t.overviewPage);
             click(t.widget(t.w1), QPoint(20, 10));
             drag(t.widget(t.w1), QPoint(20, 10), QPoint(60, 40));
         },
         [](Fixture& t, DB_Project_File& file) { EXPECT_GT(widgetIn(file, t.w1)->x, 40.0f); }},
        {"widget_resized_by_its_handle",
         [](Fixture& t) {
             t.showVisuPage(t.overviewPage);
             Widget_Base* shown = t.widget(t.w1);
             click(shown, QPoint(20, 10));
             // The handle farthest down and right.
             QPoint corner;
             for (const QRect& handle : shown->handleRects) {
                 if (handle.center().x() + handle.center().y() > corner.x() + corner.y())
                     corner = handle.center();
             }
             drag(shown, corner, QPoint(40, 30));
         },
         [](Fixture& t, DB_Project_File& file) {
             const DB_Widget* stored = widgetIn(file, t.w1);
             EXPECT_TRUE(stored->width != t.widthBefore || stored->height != t.heightBefore);
         }},
        {"widget_dropped_from_the_palette",
         [](Fixture& t) {
             t.showVisuPage(t.overviewPage);
             QTreeWidget* palette = t.area()->visuPalette()->tree();
             for (QTreeWidgetItemIterator it(palette); *it; ++it) {
                 if ((*it)->type() == Widget_Type_Id::Text_Static)
                     palette->setCurrentItem(*it);
             }
             ASSERT_EQ(t.area()->visuPalette()->currentType(), Widget_Type_Id::Text_Static);
             Widget_Page* page = t.widget(t.w1)->page;
             ASSERT_TRUE(dragOntoPage(palette, page, QPoint(400, 300)));
             ASSERT_EQ(page->widgets().size(), 2);
         },
         [](Fixture& t, DB_Project_File& file) { EXPECT_EQ(widgetsOnPage(file, t.overviewPage.toStdString()), 2); }},
        {"clock_widget_following_its_block_bound_anew",
         [](Fixture& t) {
             t.generateVariables(t.k);
             t.save();
             t.showVisuPage(t.picturePage);
             const DB_Address bound = t.block(t.k)->control().inputs.at(0).variable.address();
             ASSERT_TRUE(bound.isSet());
             ASSERT_EQ(t.widget(t.w3)->record.links().at(Widget_Block_Clock::Link_Enable).address, bound);
         },
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_EQ(widgetIn(file, t.w3)->links().at(Widget_Block_Clock::Link_Enable).address,
                       controlIn(file, t.k)->inputs.at(0).variable.address());
         }},
        {"variable_renumbered_bound_on_pages_not_shown",
         [](Fixture& t) {
             t.selectVariable(Heating);
             Address_Main_Window* variables = t.studio->variableWindow();
             variables->onAddressProperties();
             Address_Properties_SUG* dialog = variables->propertiesDialog();
             ASSERT_TRUE(dialog->isVisible());
             dialog->findChild<QSpinBox*>(QStringLiteral("addressValue"))->setValue(Renumbered.sub);
             DialogScript yes;
             yes.button(QMessageBox::Yes);
             dialog->findChild<QDialogButtonBox*>(QStringLiteral("OkCacel"))->button(QDialogButtonBox::Ok)->click();
         },
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_EQ(controlIn(file, t.c)->inputs.at(0).variable.address(), Renumbered);
             EXPECT_EQ(widgetIn(file, t.w2)->links().at(0).address, Renumbered);
         }},
        {"variable_deleted_bound_on_pages_not_shown",
         [](Fixture& t) {
             t.selectVariable(Heating);
             DialogScript yes;
             yes.button(QMessageBox::Yes);
             t.ui().actionEditDelete->trigger();
         },
         [](Fixture& t, DB_Project_File& file) {
             EXPECT_EQ(file.addressDatabase().findSubGroup(Heating.main, Heating.middle, Heating.sub), nullptr);
             // Ports and widgets keep the address of a deleted variable.
             EXPECT_EQ(controlIn(file, t.c)->inputs.at(0).variable.address(), Heating);
             EXPECT_EQ(widgetIn(file, t.w2)->links().at(0).address, Heating);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name) + QStringLiteral(".zpro");
        rowFile = name;
        ASSERT_NO_FATAL_FAILURE(openBuilt(base, name));
        if (Widget_Base* shown = widget(w1)) {
            widthBefore = shown->record.width;
            heightBefore = shown->record.height;
        }
        row.edit(*this);
        save();
        readBack(name, [&](DB_Project_File& file) {
            ASSERT_NE(controlIn(file, a), nullptr);
            ASSERT_NE(controlIn(file, c), nullptr);
            ASSERT_NE(widgetIn(file, w1), nullptr);
            ASSERT_NE(widgetIn(file, w2), nullptr);
            row.check(*this, file);
        });
    }
}

// Where asserts are fatal, as in every test, each save checks the prints it
// trusts and stops the program at a lost mark; the installed program's saves
// do not, which is what the net is for.
class InstalledSaves
{
public:
    InstalledSaves() : m_value(qgetenv(Name)), m_had(qEnvironmentVariableIsSet(Name)) { qunsetenv(Name); }
    ~InstalledSaves()
    {
        if (m_had)
            qputenv(Name, m_value);
    }
    InstalledSaves(const InstalledSaves&) = delete;
    InstalledSaves& operator=(const InstalledSaves&) = delete;

private:
    static constexpr const char* Name = "STUDIO_FATAL_ASSERTS";
    QByteArray m_value;
    bool m_had;
};

// Edits that missed their marks: the Modbus slave setup written through a handle
// kept across two saves, a block and a widget of built pages changed past
// their pages' marks. The next Speichern writes none of them and clears the
// "*"; the net after it gives the window its "*" back without any action of
// the user, names each in the trace log, and the close asks and writes them.
TEST_F(EditsReachTheFileTest, WhatMissedItsMarkGetsTheStarBackAndTheCloseWritesIt)
{
    const InstalledSaves installed;
    const QString base = writeBase();
    const QString name = QStringLiteral("Netz.zpro");
    ASSERT_NO_FATAL_FAILURE(openBuilt(base, name));
    DB_Setup_Modbus_SL* slave = &currentProject()->modbusSlave();
    save();
    save();
    slave->active = 1;
    block(a)->control().comment = "Netz";
    widget(w1)->record.y = 321;
    // Another edit's "*" (a page moved in the tab order, say) has the user
    // save: this save trusts what it saved before.
    studio->setModified(true);
    testing::internal::CaptureStdout();
    save();
    ASSERT_FALSE(studio->isModified());
    readBack(name, [this](DB_Project_File& file) {
        EXPECT_EQ(std::as_const(file).modbusSlave().active, 0) << "the save writes what missed its mark";
        EXPECT_NE(controlIn(file, a)->comment, "Netz");
    });

    // Events run as they do in the installed program; the limit only keeps
    // a failure from hanging.
    QElapsedTimer waited;
    waited.start();
    while (!studio->isModified() && waited.elapsed() < 60000)
        QTest::qWait(10);
    while (!studio->changeMarkNet().upToDate() && waited.elapsed() < 60000)
        QTest::qWait(10);
    const std::string trace = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(studio->isModified()) << "no \"*\" for what missed its mark";
    EXPECT_EQ(studio->changeMarkNet().recordsFound(), 1);
    EXPECT_EQ(studio->changeMarkNet().pagesFound(), 2);
    EXPECT_NE(trace.find(std::string("a record of the ") + projectTableRole(ProjectTable::ModbusSlave)
                         + " table changed past its mark"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("an element of page " + lightPage.toStdString() + " changed past the page's mark"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("an element of page " + overviewPage.toStdString() + " changed past the page's mark"),
              std::string::npos)
        << trace;

    {
        DialogScript yes;
        yes.button(QMessageBox::Yes);
        studio->onFileCloseTriggered();
        ASSERT_EQ(yes.requests().size(), 1u);
        EXPECT_EQ(yes.requests().at(0).text, QStringLiteral("Datei speichern?"));
    }
    readBack(name, [this](DB_Project_File& file) {
        EXPECT_EQ(std::as_const(file).modbusSlave().active, 1);
        EXPECT_EQ(controlIn(file, a)->comment, "Netz");
        EXPECT_EQ(widgetIn(file, w1)->y, 321.0f);
    });
}

} // namespace
