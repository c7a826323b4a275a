// The visualization page in the studio: widgets built from the project and
// stored back into it through a project file, the factory's fallback for
// types without a class, new widgets and palette drops, painting of the
// background, its image and the grid, and the page area's operations that
// find widgets.

#include "VisuPageFixture.h"

#include "DB_Page_Keys.h"
#include "Main_Settings.h"
#include "StudioServicesFake.h"
#include "TestImages.h"
#include "UnknownWidget.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Colour_Scheme.h"
#include "FB_Studio_New_Control.h"
#include "Widget_Page_Background_SV.h"
#include "Widget_Text_Static.h"
#include "Widget_Text_Variable.h"
#include "Widget_Type_Id.h"

#include <QImage>
#include <QScrollArea>
#include <QStackedWidget>
#include <QScrollBar>
#include <QTabWidget>

#include <vector>

class VisuPageTest : public VisuPageFixture
{
};

TEST_F(VisuPageTest, TypesWithoutAClassBecomePlaceholdersThatKeepTheirRecords)
{
    // A widget of a type this program has no class for (a newer version's)
    // is shown as a placeholder; its record, fields this program does not
    // know included, comes back whole with the next save.
    Widget_Page* page = newPage();
    std::vector<std::string> texts;
    // The list mixes numbers within ranges that known types use, such as 1022 and 2010, with one
    // far outside, so the fallback cannot depend on a range check alone.
    for (int type : {16, 1022, 2010, 2014, 31337}) {
        SCOPED_TRACE(type);
        DB_Widget stored = record(page, type, "w" + std::to_string(type));
        // Makes room for the indices 3 and 4 written next.
        stored.parameters.resize(6);
        stored.parameters[3].value = "123456";
        stored.parameters[4].value = "Pumpe";
        // The extra field is appended to the serialized text, as the record has no member for it.
        // The literal is split because a hex escape takes every hex digit that follows: unsplit,
        // the 4 and the 2 would become part of the escape.
        DB_Widget read(stored.serialize() + "@FutureField\x02" "42\x03");
        Widget_Base* widget = page->createWidget(read);
        ASSERT_NE(qobject_cast<UnknownWidget*>(widget), nullptr);
        EXPECT_EQ(widget->record.typeId, type);
        EXPECT_EQ(widget->record.parameters[3].value, "123456");
        EXPECT_FALSE(widget->isHidden());
        texts.push_back(widget->record.serialize());
    }
    page->setModified(true);
    saveAndReopen();

    ASSERT_EQ(area()->visuPages().size(), 1);
    std::size_t i = 0;
    for (int type : {16, 1022, 2010, 2014, 31337}) {
        SCOPED_TRACE(type);
        // Looked up by id, since reopening builds new widgets from the file and the earlier
        // pointers must not be used any more.
        Widget_Base* widget = widgetNamed("w" + std::to_string(type));
        ASSERT_NE(widget, nullptr);
        EXPECT_NE(qobject_cast<UnknownWidget*>(widget), nullptr);
        EXPECT_EQ(widget->record.typeId, type);
        // The counter runs along with the types, so both loops have to list the same numbers in
        // the same order.
        EXPECT_EQ(widget->record.serialize(), texts.at(i++)) << "written back as it was read";
    }
}

// Read as the number its digits start with, the type "abc" would be 0, a
// static text, whose class would put its own values into parameters 4 to 7
// and save the widget as one.
TEST_F(VisuPageTest, ATypeFieldThatHoldsNoNumberIsAPlaceholderAndKeptAsRead)
{
    Widget_Page* page = newPage();
    DB_Widget stored = record(page, Widget_Type_Id::Text_Static, "fremd");
    stored.parameters.resize(8);
    // Every parameter gets a value of its own, "wert0" to "wert7", so a class that overwrote just
    // a few of them would show in the comparison of the whole text.
    for (std::size_t i = 0; i < stored.parameters.size(); ++i)
        stored.parameters[i].value = "wert" + std::to_string(i);
    std::string text = stored.serialize();
    const std::string typeField = formatField(PageKeys::Type(), Widget_Type_Id::Text_Static, -1);
    // Guards the replacement below: std::string::replace throws when it is given npos as the
    // position.
    ASSERT_NE(text.find(typeField), std::string::npos);
    text.replace(text.find(typeField), typeField.size(), formatField(PageKeys::Type(), std::string("abc"), -1));

    DB_Widget read(text);
    auto* widget = qobject_cast<UnknownWidget*>(page->createWidget(read));
    ASSERT_NE(widget, nullptr) << "no static text";
    // The placeholder quotes the type as it stands in the record, not a number made from it.
    EXPECT_EQ(widget->placeholderText(), QStringLiteral("Unbekanntes Element\nTyp \u201eabc\u201c"));
    // Compared once before the save and once after it, so a difference can be put down either to
    // building the widget or to the way through the file.
    EXPECT_EQ(widget->record.serialize(), text);
    page->setModified(true);
    saveAndReopen();

    Widget_Base* reopened = widgetNamed("fremd");
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(qobject_cast<UnknownWidget*>(reopened), nullptr);
    EXPECT_EQ(reopened->record.serialize(), text) << "written back byte for byte";
}

TEST_F(VisuPageTest, NewWidgetsTakeTheirTypesDefaults)
{
    struct Row {
        const char* name;
        int type;
        int width;
        int height;
        int alignment;
    };
    // The alignments are sums of Qt's flags: 132 is 128 + 4, centred both ways; 129 is 128 + 1,
    // left and vertically centred; 65 is 64 + 1, bottom left. The types 1022, 2010 and 4711 share
    // one fallback size of 120 by 42.
    const Row rows[] = {
        {"static_text", 0, 150, 40, 132},        {"value_text", 1, 150, 40, 132},
        {"variable_text", 18, 150, 40, 132},     {"images", 15, 135, 135, 132},
        {"symbols", 17, 120, 80, 132},           {"arrow", 1024, 120, 80, 132},
        {"gap_in_the_symbols", 1022, 120, 42, 132}, {"sliding_button", 100, 310, 40, 129},
        {"horizontal_slider", 101, 320, 40, 132}, {"vertical_bar", 105, 40, 320, 132},
        {"universal_button", 120, 210, 40, 132}, {"fixed_values", 122, 250, 50, 132},
        {"block_value", 2005, 135, 135, 65},     {"block_date_time", 2016, 135, 135, 65},
        {"page_caption", 2008, 200, 40, 132},    {"not_a_block", 2010, 120, 42, 132},
        {"unknown", 4711, 120, 42, 132},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const NewWidgetDefaults defaults = newWidgetDefaults(row.type);
        EXPECT_EQ(defaults.width, row.width);
        EXPECT_EQ(defaults.height, row.height);
        EXPECT_EQ(defaults.textAlignment, row.alignment);
    }

    // Through the page at zoom 2: the pixel position halved, a new braced
    // id, the page's id, the type's size; nothing selected, nothing modified.
    Widget_Page* page = newPage(QStringLiteral("Zoom"), 2.0f);
    // Cleared first, so that the check below speaks only of what createNewWidget does.
    page->setModified(false);
    Widget_Base* widget = page->createNewWidget(Widget_Type_Id::Block_Value, 300, 100);
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(widget->record.x, 150);
    EXPECT_FLOAT_EQ(widget->record.y, 50);
    EXPECT_FLOAT_EQ(widget->record.width, 135);
    EXPECT_EQ(widget->record.textAlignment, 65);
    // The geometry is in pixels while the record is in page units: 150 and 50 times 2 give the
    // position back, and 135 times 2 gives 270.
    EXPECT_EQ(widget->geometry(), QRect(300, 100, 270, 270));
    EXPECT_EQ(widget->record.pageId, page->pageId().toStdString());
    // A UUID in text form has 36 characters, and the two braces make 38.
    EXPECT_EQ(widget->record.id.size(), 38u);
    EXPECT_EQ(widget->record.id.front(), '{');
    EXPECT_FALSE(widget->selected);
    EXPECT_FALSE(page->isModified());
    EXPECT_EQ(page->widgets(), QList<Widget_Base*>{widget});
}

TEST_F(VisuPageTest, PaletteDropsPlaceNewWidgets)
{
    QObject* tree = area()->visuPalette()->tree();
    struct Row {
        const char* name;
        float zoom;
        bool grid;
        int type;
        QPoint at;
        QRectF stored; //!< page units
    };
    // Worked through: 150 / 1.5 = 100. The grid takes 23 up to 30 and 41 up to 50. The page
    // caption ignores the drop point, and the grid widens it from 1023 to 1030. Near the corner
    // 1000 + 150 would pass the page's width of 1024, so x becomes 1024 - 150 = 874 and y becomes
    // 768 - 40 = 728. At zoom 1.5 the limit applies after the division, to 1000 and about 733.
    const Row rows[] = {
        {"zoom_divides_the_position", 1.5f, false, 0, QPoint(150, 75), QRectF(100, 50, 150, 40)},
        {"grid_rounds_up", 1.0f, true, 0, QPoint(23, 41), QRectF(30, 50, 150, 40)},
        {"page_caption_spans_the_page", 1.0f, false, 2008, QPoint(300, 200), QRectF(0, 0, 1023, 40)},
        {"page_caption_at_zoom_with_grid", 1.5f, true, 2008, QPoint(300, 200), QRectF(0, 0, 1030, 40)},
        {"near_the_bottom_right_corner_lands_inside", 1.0f, false, 0, QPoint(1000, 760), QRectF(874, 728, 150, 40)},
        {"inside_at_zoom_too", 1.5f, false, 0, QPoint(1500, 1100), QRectF(874, 728, 150, 40)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings->designerGrid = row.grid ? 1 : 0;
        // A page per row, so that the dropped widget is the only one on it and can be taken as the
        // first.
        Widget_Page* page = newPage(QString::fromLatin1(row.name), row.zoom);
        // Reset after the page is made, so the flag checked at the end can only come from the
        // drop.
        studio->setModified(false);
        ASSERT_TRUE(choosePaletteRow(row.type));
        EXPECT_TRUE(dragAndDrop(page, tree, row.at));
        ASSERT_EQ(page->widgets().size(), 1);
        const DB_Widget& made = page->widgets().first()->record;
        EXPECT_EQ(made.typeId, row.type);
        // The tolerance allows for the rounding of a float position divided by the zoom.
        EXPECT_NEAR(made.x, row.stored.x(), 0.01);
        EXPECT_NEAR(made.y, row.stored.y(), 0.01);
        EXPECT_NEAR(made.width, row.stored.width(), 0.01);
        EXPECT_NEAR(made.height, row.stored.height(), 0.01);
        EXPECT_FALSE(page->widgets().first()->selected);
        EXPECT_TRUE(studio->isModified());
    }
}

TEST_F(VisuPageTest, DragsOtherThanWidgetTypesFromThePaletteAreRefused)
{
    Widget_Page* page = newPage();
    QObject* tree = area()->visuPalette()->tree();
    ASSERT_TRUE(choosePaletteRow(Widget_Studio_New_Control::CategoryItemType));
    EXPECT_FALSE(dragAndDrop(page, tree, QPoint(50, 50))) << "a category";
    // From here on a valid type is chosen, so the refusals that follow are due to the source of
    // the drag or the mode and not to the row.
    ASSERT_TRUE(choosePaletteRow(1));
    EXPECT_FALSE(dragAndDrop(page, area()->palette()->tree(), QPoint(50, 50))) << "another source";
    EXPECT_FALSE(dragAndDrop(page, nullptr, QPoint(50, 50))) << "another program";
    studio->operatingMode = true;
    EXPECT_FALSE(dragAndDrop(page, tree, QPoint(50, 50))) << "the operating mode";
    studio->operatingMode = false;
    EXPECT_TRUE(page->widgets().isEmpty());
    // The same drop as the one just refused, now in the designer. That it succeeds shows the
    // refusals were not caused by the way the test drags.
    EXPECT_TRUE(dragAndDrop(page, tree, QPoint(50, 50)));
    EXPECT_EQ(page->widgets().size(), 1);
}

TEST_F(VisuPageTest, NestedWidgetsComeBackInTheirContainersAndByteForByte)
{
    Widget_Page* page = newPage();
    // The last argument of record names the container: "text" sits in "innen", which sits in
    // "rahmen", "wert" is directly in "rahmen", and "variabel" belongs to the page itself.
    DB_Widget frame = record(page, 2009, "rahmen", 100, 100);
    frame.width = 600;
    frame.height = 400;
    page->createWidget(frame);
    DB_Widget inner = record(page, 2009, "innen", 20, 20, "rahmen");
    page->createWidget(inner);
    DB_Widget text = record(page, 0, "text", 5, 5, "innen");
    page->createWidget(text);
    DB_Widget value = record(page, 1, "wert", 300, 40, "rahmen");
    page->createWidget(value);
    DB_Widget shown = record(page, 18, "variabel", 700, 600);
    Widget_Base* variable = page->createWidget(shown);
    // The entries 14 to 16 (parameters 62 to 73) set.
    for (int n = 14; n <= 16; ++n) {
        const std::string tag = std::to_string(n);
        // The doubled backslash stores the two characters backslash and n, not a line break, so
        // this text also tests that such a sequence passes through the file unchanged.
        variable->record.parameters[Widget_Text_Variable::entryTextParam(n)].value = "Stufe\\n" + tag;
        variable->record.parameters[Widget_Text_Variable::entryValueParam(n)].value = "1" + tag;
        variable->record.parameters[Widget_Text_Variable::entryBackgroundParam(n)].value = "ff00" + tag;
        variable->record.parameters[Widget_Text_Variable::entryFontParam(n)].value = "#0000" + tag;
    }
    // Three entries of four parameters fill the indices 62 to 73, so the highest index 73 requires
    // a size of 74.
    ASSERT_EQ(variable->record.parameters.size(), 74u);
    // Called when all the widgets exist, so that each container named in a record can be found,
    // however deep the nesting.
    page->attachContainers();
    page->setModified(true);
    area()->syncAllPages(true);
    // The texts are kept in a map by id, so the comparisons do not depend on the order in which
    // the widgets are written.
    const std::map<std::string, std::string> stored = storedTexts();
    ASSERT_EQ(stored.size(), 5u);

    saveAndReopen();
    EXPECT_EQ(storedTexts(), stored) << "as read from the file";
    Widget_Base* outer = widgetNamed("rahmen");
    Widget_Base* middle = widgetNamed("innen");
    ASSERT_TRUE(outer && middle && widgetNamed("text") && widgetNamed("wert") && widgetNamed("variabel"));
    EXPECT_EQ(widgetNamed("text")->parentWidget(), middle);
    EXPECT_EQ(middle->parentWidget(), outer);
    EXPECT_EQ(widgetNamed("wert")->parentWidget(), outer);
    EXPECT_EQ(widgetNamed("variabel")->parentWidget(), area()->visuPages().first());
    // The position (5, 5) counts from the corner of "innen" and not of the page, so the offsets of
    // the two containers must not appear in it.
    EXPECT_EQ(widgetNamed("text")->geometry(), QRect(5, 5, 200, 100)) << "placed within its container";
    // Stored again from the live widgets, every record is what was saved.
    area()->syncAllPages(true);
    EXPECT_EQ(storedTexts(), stored);
}

// The id is the key of a stored record. Three live widgets therefore give two records: the second
// "doppelt" replaces the text of the first at index 0 instead of being added behind it.
TEST_F(VisuPageTest, TwoWidgetsOfOneNameLeaveOneRecordTheLaterOne)
{
    Widget_Page* page = newPage();
    DB_Widget first = record(page, 2005, "doppelt", 10, 10);
    page->createWidget(first);
    DB_Widget second = record(page, 2005, "doppelt", 400, 300);
    page->createWidget(second);
    DB_Widget other = record(page, 2005, "anders", 40, 40);
    page->createWidget(other);
    area()->syncAllPages(true);
    const DB_Widget_Page* stored = project().widgetPages().findPage(page->pageId().toStdString());
    // The next lines dereference the pointer, so a page that is not found has to end the test
    // here.
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->widgets.size(), 2u);
    EXPECT_EQ(stored->widgets[0].id, "doppelt");
    EXPECT_FLOAT_EQ(stored->widgets[0].x, 400) << "the later one's text, in the first one's place";
    EXPECT_EQ(stored->widgets[1].id, "anders");
}

TEST_F(VisuPageTest, APageRecordWithoutAnIdKeepsItsWidgets)
{
    // The project is written directly, with neither the page's id nor the pageId of its widgets
    // set. Opening it has to give the page an id and pass that on to both widgets.
    writeProject(QStringLiteral("Ohne.zpro"), [](DB_Project_File& file) {
        DB_Widget_Page page;
        page.caption = "Ohne Kennung";
        file.widgetPages().addPage(page);
        for (const char* name : {"a", "b"}) {
            DB_Widget widget;
            widget.id = name;
            widget.typeId = 2005;
            file.widgetPages().addWidget(widget);
        }
    });
    openDesigner(QStringLiteral("Ohne.zpro"));
    ASSERT_EQ(area()->visuPages().size(), 1);
    Widget_Page* page = area()->visuPages().first();
    const QString id = page->pageId();
    EXPECT_TRUE(id.startsWith('{') && id.size() == 38) << id.toStdString();
    ASSERT_EQ(page->widgets().size(), 2);
    EXPECT_EQ(page->widgets().first()->record.pageId, id.toStdString());

    DialogScript none;
    // Opening the project is followed by no edit, so the change flag is set by hand before saving.
    studio->setModified(true);
    saveProjectFile();
    openDesigner(QStringLiteral("Ohne.zpro"));
    ASSERT_EQ(area()->visuPages().size(), 1);
    // The id is made once and then saved. One generated anew at each opening would differ here,
    // and references to the page would be lost.
    EXPECT_EQ(area()->visuPages().first()->pageId(), id);
    EXPECT_EQ(area()->visuPages().first()->widgets().size(), 2);
}

TEST_F(VisuPageTest, BackgroundImageSizeAndPlace)
{
    // Grid dots are painted in the page as well and could fall on a probed pixel.
    settings->designerGrid = 0;
    const QByteArray png = pngOf(2000, 100, Qt::red);
    ASSERT_TRUE(project().putFile("bild.png", reinterpret_cast<const unsigned char*>(png.constData()), png.size()));
    Widget_Page* page = newPage();
    // A reference to the page's own record. The page takes up changes made through it when
    // applyPageSettings is called.
    DB_Widget_Page& settingsOfPage = page->pageRecord();
    settingsOfPage.backgroundColor = "ffffff";
    settingsOfPage.backgroundImage = "bild.png";
    struct Row {
        const char* name;
        int zoomFlag;
        int keepAspect;
        int alignment;
        QRect drawn;
    };
    // The image is 2000 by 100 and the page 1024 by 768. Fitted to the width the factor is 0.512,
    // which gives a height of 51.2, cut to 51. Centred, the top is (768 - 51.2) / 2 = 358.4, cut
    // to 358; at the bottom it is 716.8, cut to 716. Unscaled, only the 1024 columns that fit are
    // drawn.
    const Row rows[] = {
        {"unscaled_is_cut_to_the_page", 0, 0, 0, QRect(0, 0, 1024, 100)},
        {"scaled_keeping_the_aspect_centred", 1, 1, Qt::AlignVCenter, QRect(0, 358, 1024, 51)},
        {"scaled_keeping_the_aspect_at_the_bottom", 1, 1, Qt::AlignBottom | Qt::AlignVCenter, QRect(0, 716, 1024, 51)},
        {"scaled_over_the_page", 1, 0, 0, QRect(0, 0, 1024, 768)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settingsOfPage.imageZoom = row.zoomFlag;
        settingsOfPage.keepAspect = row.keepAspect;
        settingsOfPage.imageAlignment = row.alignment;
        page->applyPageSettings();
        ASSERT_NE(page->backgroundPixmap(), nullptr);
        const QImage shot = page->grab().toImage();
        const QRect& r = row.drawn;
        // Inside the corners red, just outside white (the page's colour).
        for (const QPoint& inside : {r.topLeft() + QPoint(1, 1), r.bottomRight() - QPoint(1, 1)})
            EXPECT_EQ(shot.pixelColor(inside), QColor(Qt::red)) << inside.x() << "," << inside.y();
        // Probes above the image only where there is page above it: at a top of 0 the point would
        // have a negative y.
        if (r.top() > 1) {
            EXPECT_EQ(shot.pixelColor(QPoint(r.center().x(), r.top() - 2)), QColor(Qt::white));
        }
        if (r.bottom() < 766) {
            EXPECT_EQ(shot.pixelColor(QPoint(r.center().x(), r.bottom() + 2)), QColor(Qt::white));
        }
    }
    EXPECT_EQ(page->imageList(), QStringList{"bild.png"});
    // The page held a valid picture until now, so the null pointer also shows that the old one is
    // not kept when the new name cannot be found.
    settingsOfPage.backgroundImage = "fehlt.png";
    page->applyPageSettings();
    EXPECT_EQ(page->backgroundPixmap(), nullptr) << "an image the project does not have draws nothing";
}

TEST_F(VisuPageTest, ImageRectanglesOfThePageRules)
{
    const QSizeF page(1024, 768);
    const QSize picture(2000, 100);
    struct Row {
        const char* name;
        bool studio;
        bool zoomFlag;
        bool keepAspect;
        int alignment;
        QSizeF zoomed;
        QRect expected;
    };
    // At the bottom, 768 - 100 gives 668. In the client the picture grows by the ratio of the page
    // to its zoomed size, 1024 / 512 = 2, to 4000 by 200, and the rectangle is not cut to the page
    // as it is in the studio.
    const Row rows[] = {
        {"studio_unscaled", true, false, false, 0, page, QRect(0, 0, 1024, 100)},
        {"right_wins_over_centre", true, false, false, Qt::AlignRight | Qt::AlignHCenter, page, QRect(0, 0, 1024, 100)},
        {"bottom_wins_over_centre", true, false, false, Qt::AlignBottom | Qt::AlignVCenter, page,
         QRect(0, 668, 1024, 100)},
        {"client_unscaled_follows_the_page", false, false, false, 0, QSizeF(512, 384), QRect(0, 0, 4000, 200)},
        {"keep_aspect_at_the_top", true, true, true, Qt::AlignHCenter, page, QRect(0, 0, 1024, 51)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(backgroundImageRect(page, picture, row.zoomed, row.studio, row.zoomFlag, row.keepAspect,
                                      row.alignment),
                  row.expected);
    }
    // A tall image bound by the page's height, centred across; the right edge wins.
    EXPECT_EQ(backgroundImageRect(page, QSize(100, 400), page, true, true, true, Qt::AlignHCenter | Qt::AlignVCenter),
              QRect(416, 0, 192, 768));
    // Here the height decides: 768 / 400 = 1.92 makes the picture 192 wide. Centred it starts at
    // (1024 - 192) / 2 = 416, at the right edge at 1024 - 192 = 832, even though the centre flag
    // is set as well.
    EXPECT_EQ(backgroundImageRect(page, QSize(100, 400), page, true, true, true, Qt::AlignRight | Qt::AlignHCenter),
              QRect(832, 0, 192, 768));
}

TEST_F(VisuPageTest, StudioPaintingFrameGridAndOperatingMode)
{
    Widget_Page* page = newPage();
    // Written with a leading # here and without one in other tests; the page accepts both
    // spellings.
    page->pageRecord().backgroundColor = "#203040";
    page->applyPageSettings();
    const QColor fill(0x20, 0x30, 0x40);
    // The page area's host keeps its scroll bars and frame.
    auto* host = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
    // A scroll area places its widget inside a viewport, so the area is the parent of the page's
    // parent. The cast gives null if that nesting changes.
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_NE(host->frameShape(), QFrame::NoFrame);
    settings->designerGrid = 1;
    QImage shot = page->grab().toImage();
    EXPECT_NE(shot.pixelColor(0, 300), fill) << "outlined";
    // The points (10, 10) and (30, 30) lie halfway between dots that are 20 apart, so they show
    // the bare fill while the grid is on.
    EXPECT_EQ(shot.pixelColor(10, 10), fill);
    EXPECT_NE(shot.pixelColor(20, 20), fill) << "a grid dot every 20 pixels";
    EXPECT_EQ(shot.pixelColor(30, 30), fill);
    // Neither the mode nor the grid setting needs applyPageSettings: each grab paints the page
    // again, and the painting reads both at that moment.
    studio->operatingMode = true;
    shot = page->grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 20), fill) << "no grid in the operating mode";
    studio->operatingMode = false;
    settings->designerGrid = 0;
    shot = page->grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 20), fill) << "nor with the setting off";
}

TEST_F(VisuPageTest, GoToElementSelectsTheWidgetOnItsTab)
{
    Widget_Page* first = newPage(QStringLiteral("Erste"));
    DB_Widget a = record(first, 0, "a");
    Widget_Base* other = first->createWidget(a);
    Widget_Page* second = newPage(QStringLiteral("Zweite"));
    DB_Widget frame = record(second, 2009, "rahmen", 10, 700);
    second->createWidget(frame);
    DB_Widget nested = record(second, 1, "ziel", 5, 5, "rahmen");
    Widget_Base* target = second->createWidget(nested);
    second->attachContainers();
    other->setSelected(true);
    // The starting point is the wrong tab with another widget selected, so the jump has to change
    // the page as well as the selection.
    area()->selectPage(first->pageId());

    area()->goToElement(QStringLiteral("ziel"));
    EXPECT_EQ(area()->currentVisuPage(), second);
    EXPECT_TRUE(target->selected);
    // Only the nested widget is selected and not the container around it.
    EXPECT_EQ(second->selectedWidgetList(), QList<Widget_Base*>{target});
    EXPECT_EQ(second->currentElement(), target);
    EXPECT_EQ(area()->panelStack()->currentIndex(), 1) << "the widget side of the element panel";

    area()->goToElement(QStringLiteral("ZIEL"));
    EXPECT_EQ(area()->currentVisuPage(), second) << "ids are compared as they are written";
}

TEST_F(VisuPageTest, WidgetsLinkedToABlockOncePerParameter)
{
    Widget_Page* page = newPage();
    DB_Widget clock = record(page, 2000, "uhr");
    clock.parameters.resize(3);
    // The same block stands in two of the three parameters, which is why this widget is expected
    // twice in the result.
    clock.parameters[0].value = "{block}";
    clock.parameters[2].value = "{block}";
    page->createWidget(clock);
    DB_Widget scene = record(page, 2011, "szene");
    scene.parameters.resize(1);
    // Linked to a different block, so it must not appear in the result.
    scene.parameters[0].value = "{anderer}";
    page->createWidget(scene);
    // This one sits inside the container "uhr", so the search has to reach nested widgets and not
    // just those directly on the page.
    DB_Widget value = record(page, 2005, "wert", 10, 10, "uhr");
    value.parameters.resize(1);
    value.parameters[0].value = "{block}";
    page->createWidget(value);
    page->attachContainers();
    QStringList names;
    for (Widget_Base* widget : area()->widgetsLinkedTo(QStringLiteral("{block}")))
        names << QString::fromStdString(widget->record.id);
    // The list has one entry per link and not per widget, so a caller that goes through it must
    // expect the same pointer more than once.
    EXPECT_EQ(names, (QStringList{"uhr", "uhr", "wert"}));
}


// ---- The page in the operating client (no studio window) ----

class ClientPageTest : public BareWindowHarness
{
protected:
    void SetUp() override
    {
        // The base sets up first. The classes are then registered because this fixture does not
        // build on the one for the studio's pages, and a type without a registered class would
        // become a placeholder.
        BareWindowHarness::SetUp();
        registerTextWidgetClasses();
        registerBlockWidgetClasses();
    }
};

TEST_F(ClientPageTest, HostWithoutBarsAndPageAtItsUnzoomedWidth)
{
    DB_Widget_Page record;
    record.id = "{p}";
    // The fractions show that sizes are cut and not rounded: 800.9 becomes 800 and 600.5 becomes
    // 600.
    record.width = 800.9f;
    record.height = 600.5f;
    record.zoom = 2.5f;
    record.backgroundColor = "102030";
    record.frameColor = "#abcdef";
    // No studio object exists in this test, and that alone makes the host behave as in the client.
    // The zoom of 2.5 in the record is therefore not applied.
    Widget_Page_Background_SV host(nullptr, nullptr, record);
    Widget_Page* page = host.visuPage();
    EXPECT_EQ(host.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(host.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(host.frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(host.widgetResizable());
    EXPECT_EQ(host.alignment(), Qt::AlignCenter);
    EXPECT_FLOAT_EQ(page->zoom(), 1.0f) << "the client starts at zoom 1";
    EXPECT_EQ(page->minimumSize(), QSize(800, 600));
    EXPECT_EQ(page->maximumSize(), QSize(800, 600));
    EXPECT_EQ(host.viewport()->palette().color(QPalette::Window), QColor(0xab, 0xcd, 0xef));
    // The colour in the palette is painted only when the viewport fills its own background, so
    // both are needed for the area around the page to show the frame colour.
    EXPECT_TRUE(host.viewport()->autoFillBackground());
    const QImage shot = page->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0x10, 0x20, 0x30)) << "a plain fill, no outline";
}

TEST_F(ClientPageTest, StudioHostClearsTheSelectionOnAPressBesideThePage)
{
    // Created before the host and never passed to it: its mere existence switches the page to its
    // studio behaviour, as the zoomed size below shows (300 by 200 times 1.5).
    StudioServicesFake studio;
    DB_Widget_Page record;
    record.id = "{p}";
    record.width = 300;
    record.height = 200;
    record.zoom = 1.5f;
    Widget_Page_Background_SV host(nullptr, nullptr, record);
    Widget_Page* page = host.visuPage();
    EXPECT_EQ(page->size(), QSize(450, 300)) << "zoomed in the studio";
    DB_Widget stored;
    stored.id = "w";
    stored.typeId = 2005;
    Widget_Base* widget = page->createWidget(stored);
    widget->setSelected(true);
    // At 800 by 600 the host is larger than the page of 450 by 300, which leaves room beside the
    // page for the press.
    host.resize(800, 600);
    host.show();
    // Makes sure the point is really beside the page; on the page the press would test something
    // else.
    ASSERT_FALSE(page->geometry().contains(QPoint(2, 2)));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent to the viewport, as that is the widget of a scroll area that receives the mouse where
    // the page does not cover it.
    QApplication::sendEvent(host.viewport(), &press);
    EXPECT_FALSE(widget->selected);
}

TEST_F(ClientPageTest, HelpOfTheFirstSelectedWidgetInTheStudio)
{
    StudioServicesFake studio;
    DB_Widget_Page record;
    record.id = "{p}";
    Widget_Page_Background_SV host(nullptr, nullptr, record);
    Widget_Page* page = host.visuPage();
    // The page has to be visible for its help to open, as the last check shows, so without this
    // the calls below would fail for the wrong reason.
    host.show();
    EXPECT_FALSE(page->showElementHelp()) << "nothing selected";
    DB_Widget first;
    first.id = "a";
    first.typeId = Widget_Type_Id::Text_Variable;
    DB_Widget second;
    second.id = "b";
    second.typeId = Widget_Type_Id::Block_Alarm;
    Widget_Base* variable = page->createWidget(first);
    Widget_Base* alarm = page->createWidget(second);
    // Selected in the reverse order of creation. The help that comes up first is still that of the
    // text, so the first selected widget is the one created first and not the one clicked first.
    alarm->setSelected(true);
    variable->setSelected(true);
    EXPECT_TRUE(page->showElementHelp());
    variable->setSelected(false);
    EXPECT_TRUE(page->showElementHelp());
    // The fake records the calls it gets. Two entries in this order also show that the call with
    // nothing selected asked for no help.
    EXPECT_EQ(studio.asked.filter("onHelpContextTriggered"),
              (QStringList{"onHelpContextTriggered(visu/anzeige_text_variabel.html)",
                           "onHelpContextTriggered(visu/block_alarmanzeige.html)"}));
    // The alarm is still selected, so only the hidden page can be the reason for the refusal.
    host.hide();
    EXPECT_FALSE(page->showElementHelp()) << "a page that is not shown";
}
