// The frame container in the studio: its stored frame built from the colour
// scheme, what it paints (probed on grabs as the operating mode shows it,
// without the designer's outline), its panel, and the widgets dropped onto
// it from the palette that stay its children in the project file.

#include "VisuPageFixture.h"

#include "PropertiesPanelProbe.h"
#include "Widget_Block_Frame.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Param_Kind.h"

#include <QImage>

#include <string>

// Gives a test a page in a known colour with one small frame on it. The painting tests change the
// stored parameters, take a picture with shot() and compare single pixels, x from 0 to 59 and y
// from 0 to 39.
class FrameContainerTest : public VisuPageFixture
{
protected:
    // Written without "#", as the page record stores it; a test that needs a QColor puts the "#"
    // in front.
    static constexpr const char* PageColour = "3366cc";

    void SetUp() override
    {
        VisuPageFixture::SetUp();
        page = newPage();
        page->pageRecord().backgroundColor = PageColour;
        page->applyPageSettings();
        frame = qobject_cast<Widget_Block_Frame*>(page->createNewWidget(2009, 100, 100));
        ASSERT_NE(frame, nullptr);
        frame->setGeometryInt(100, 100, 60, 40);
    }
    void TearDown() override
    {
        // Done before the base class's TearDown, while the studio is still there to be reset.
        studio->operatingMode = false;
        VisuPageFixture::TearDown();
    }

    // Stores the frame text and has the widget read it. Its fields are the line width, four flags
    // for the sides, the line colour, the type (1 raised, 0 flat) and the colour for the raised
    // edges.
    void setFrame(const std::string& text)
    {
        frame->record.parameters.at(Widget_Block_Frame::Param_Frame).value = text;
        frame->applyParams();
    }
    // The frame as the page shows it in the operating mode.
    QImage shot() const
    {
        // The operating mode is on just for the grab, which keeps the designer's outline out of
        // the picture. Grabbing from the page includes its background, so a transparent frame
        // shows the page colour.
        studio->operatingMode = true;
        const QImage image = page->grab(frame->geometry()).toImage();
        studio->operatingMode = false;
        return image;
    }

    Widget_Page* page = nullptr;
    Widget_Block_Frame* frame = nullptr; //!< 60 x 40 at (100, 100), owned by the page
};

TEST_F(FrameContainerTest, NewFrameIsRaisedAndShadedFromTheSchemeBackground)
{
    // The scheme's names come without "#", while the stored value has QColor's form, lower case
    // with "#".
    const QString background = "#" + Widget_Base::themeColorName(QString(), 0).toLower();
    const QString lines = "#" + Widget_Base::themeColorName(QString(), 2).toLower();
    ASSERT_EQ(frame->record.parameters.size(), 4u);
    const DB_Widget::PARAMETER& stored = frame->record.parameters[3];
    // This Param_Frame is the kind of the parameter; Widget_Block_Frame::Param_Frame, used
    // elsewhere here, is its index in the list.
    EXPECT_EQ(stored.kind, Param_Frame);
    EXPECT_EQ(stored.caption, "Rahmen");
    EXPECT_EQ(stored.value, ("1;0;0;0;0;" + lines + ";1;" + background).toStdString()) << "QColor names, with \"#\"";
    EXPECT_EQ(frame->record.parameters[0].value, "") << "no text";
    EXPECT_EQ(frame->record.linkCount(), 0);
    EXPECT_EQ(frame->frame.type, 1);
    EXPECT_EQ(frame->frame.width, 1);
    EXPECT_EQ(frame->frame.colour3D, Widget_Base::themeColor(0)) << "the scheme colour, not an invalid one";
    EXPECT_EQ(frame->frame.lineColour, Widget_Base::themeColor(2));

    const QImage image = shot();
    const QColor fill = Widget_Base::themeColor(0);
    const QColor light = fill.lighter(150);
    const QColor dark = fill.darker(200);
    // With a black scheme background the lighter and the darker shade would both be black, and the
    // edge checks below could not tell the sides apart.
    ASSERT_NE(light, dark);
    EXPECT_EQ(image.pixel(30, 0), light.rgb()) << "top edge";
    EXPECT_EQ(image.pixel(0, 20), light.rgb()) << "left edge";
    EXPECT_EQ(image.pixel(30, 39), dark.rgb()) << "bottom edge";
    EXPECT_EQ(image.pixel(59, 20), dark.rgb()) << "right edge";
    // Row 1 already has the fill colour, so the light edge covers row 0 alone.
    EXPECT_EQ(image.pixel(30, 1), fill.rgb()) << "one pixel wide";
    EXPECT_EQ(image.pixel(30, 20), fill.rgb()) << "the background";
    EXPECT_EQ(image.pixel(58, 38), fill.rgb());
}

TEST_F(FrameContainerTest, TransparentFrameDrawsOnlyItsLines)
{
    frame->record.transparency = 0;
    frame->applyParams();
    const QImage image = shot();
    const QColor pageColour(QStringLiteral("#") + QLatin1String(PageColour));
    EXPECT_EQ(image.pixel(30, 20), pageColour.rgb()) << "the page shows through";
    // The pixel just inside the corner shows the page colour as well, so the lines are still one
    // pixel wide without a background.
    EXPECT_EQ(image.pixel(1, 1), pageColour.rgb());
    EXPECT_EQ(image.pixel(30, 0), Widget_Base::themeColor(0).lighter(150).rgb());
    EXPECT_EQ(image.pixel(30, 39), Widget_Base::themeColor(0).darker(200).rgb());
}

TEST_F(FrameContainerTest, FlatFrameDrawsTheFlaggedSidesOnly)
{
    struct Row {
        const char* name;
        const char* text;
        bool top, bottom, left, right;
    };
    // The line colour is red and the last colour green, so a side drawn in the wrong one is
    // noticed. The second row leaves out the "#" and must give the same picture as the first.
    const Row rows[] = {
        {"bottom_only", "1;0;0;0;1;#ff0000;0;#00ff00", false, true, false, false},
        {"bottom_only_written_by_the_scheme", "1;0;0;0;1;ff0000;0;00ff00", false, true, false, false},
        {"left_and_top", "1;1;0;1;0;#ff0000;0;#00ff00", true, false, true, false},
        {"no_side_draws_nothing", "1;0;0;0;0;#ff0000;0;#00ff00", false, false, false, false},
        {"width_0_draws_nothing", "0;1;1;1;1;#ff0000;0;#00ff00", false, false, false, false},
    };
    const QColor fill = Widget_Base::themeColor(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setFrame(row.text);
        const QImage image = shot();
        // A side is drawn when its edge pixel turned red-ish; else it is the background.
        const auto redAt = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return c != fill && c.red() > c.green() && c.red() > c.blue();
        };
        // Looks at the middle of each side, away from the corners where a neighbouring side's line
        // ends. Either of the two outermost pixels may carry the line, and a side without its flag
        // must show red in neither.
        EXPECT_EQ(redAt(30, 0) || redAt(30, 1), row.top);
        EXPECT_EQ(redAt(30, 39) || redAt(30, 38), row.bottom);
        EXPECT_EQ(redAt(0, 20) || redAt(1, 20), row.left);
        EXPECT_EQ(redAt(59, 20) || redAt(58, 20), row.right);
        EXPECT_EQ(image.pixel(30, 20), fill.rgb()) << "the inside stays the background";
    }
}

TEST_F(FrameContainerTest, PanelOffersTheFrameAlone)
{
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    panel->showWidget(frame, true);
    EXPECT_EQ(PropertiesPanelProbe::outline(panel).value(0), "Rahmen-") << "collapsed";
    // The frame has four parameters, but this is the one that gets a row in the panel.
    EXPECT_EQ(PropertiesPanelProbe::rowIndices(panel), QList<int>{Widget_Block_Frame::Param_Frame});
    EXPECT_FALSE(frame->hasTextLayout());
}

TEST_F(FrameContainerTest, WidgetsDroppedOntoItStayItsChildren)
{
    // Enlarged from 60 x 40, because the second drop lands at (200, 100) inside the frame.
    frame->setGeometryInt(100, 100, 400, 300);
    const std::string frameName = frame->record.id;
    QObject* palette = area()->visuPalette()->tree();
    ASSERT_TRUE(choosePaletteRow(1));
    ASSERT_TRUE(dragAndDrop(frame, palette, QPoint(20, 20)));
    ASSERT_TRUE(choosePaletteRow(2007));
    ASSERT_TRUE(dragAndDrop(frame, palette, QPoint(200, 100)));
    const QList<Widget_Base*> held = frame->childWidgets();
    // Fatal, because the next lines take both entries from the list.
    ASSERT_EQ(held.size(), 2);
    // The names are copied as strings, since after saveAndReopen() the test looks the widgets up
    // again by name and no longer uses the old pointers.
    const std::string first = held.at(0)->record.id;
    const std::string second = held.at(1)->record.id;
    EXPECT_TRUE(page->isModified());

    saveAndReopen();
    Widget_Base* reopened = widgetNamed(frameName);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(qobject_cast<Widget_Block_Frame*>(reopened));
    for (const std::string& name : {first, second}) {
        SCOPED_TRACE(name);
        Widget_Base* inner = widgetNamed(name);
        ASSERT_NE(inner, nullptr);
        // Checks the link twice: as the container's name in the stored record and as the parent in
        // the rebuilt widget tree.
        EXPECT_EQ(inner->record.containerId, frameName);
        EXPECT_EQ(inner->parentWidget(), reopened);
    }
    EXPECT_EQ(widgetNamed(second)->record.typeId, 2007);
}
