// The static and the on/off image: their stored parameters, the images they
// take from the project file (also when imported late), which image a live
// value chooses, where the image lands (probed on grabs), the frame's opacity
// and presses passing to the page in the operating mode.

#include "LiveValueFixture.h"

#include "PropertiesPanelProbe.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Image_On_Off.h"
#include "Widget_Image_Static.h"
#include "Widget_Param_Kind.h"

#include <QMouseEvent>

namespace {

// Records the mouse presses that reach the object.
class PressCounter : public QObject
{
public:
    // Filters on an event filter see an event before the object does, and returning false lets it
    // continue, so counting leaves the page's own handling of the press as it was.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
    int presses = 0;
};

// Flat colours: an image filled with one of them keeps that colour when scaled, so pixels of a
// grab can be compared exactly.
const QColor White(Qt::white);
const QColor Red(Qt::red);
const QColor Green(0, 0xc0, 0);

} // namespace

class ImageWidgetTest : public LiveValueFixture
{
};

// A parameter is found by its index in the stored record, so inserting or moving one would make a
// saved value land in another parameter. That is why the unused text and font entries keep their
// places.
TEST_F(ImageWidgetTest, ParameterLayoutsAreTheStoredFormat)
{
    // Both types start with the same frame string. Compared with the frames set further down, the
    // first field is the width and the next four switch the sides, so a new image has no visible
    // frame.
    const QString frame = QStringLiteral("1;0;0;0;0;#232323;0;#f5f5f5");
    struct Row {
        const char* name;
        int type;
        int index;
        int kind;
        const char* caption;
        QString value;
    };
    const Row rows[] = {
        {"static_text_kept_unused", 14, 0, Param_Text, "Text", ""},
        {"static_gap", 14, 1, Param_Filler, "", ""},
        {"static_background", 14, 3, Param_Color, "Hintergrund", "f5f5f5"},
        {"static_font_kept_unused", 14, 4, Param_Color, "Schrift", "232323"},
        {"static_image", 14, 5, Param_Image, "Auswahl", ""},
        {"static_scaling_proportional", 14, 8, Param_Combo, "Skalierung", "1"},
        {"static_frame", 14, 9, Param_Frame, "Rahmen", frame},
        {"static_draw_background", 14, 10, Param_Bool, "Hintergrund", "0"},
        {"on_off_text_off_kept_unused", 15, 0, Param_Text, "Text bei aus", ""},
        {"on_off_background", 15, 3, Param_Color, "Hintergrund", "f5f5f5"},
        {"on_off_image_0", 15, 5, Param_Image, "Auswahl Grafik bei 0", ""},
        {"on_off_image_1", 15, 6, Param_Image, "Auswahl Grafik bei 1", ""},
        {"on_off_scaling_proportional", 15, 9, Param_Combo, "Skalierung", "1"},
        {"on_off_text_on_kept_unused", 15, 10, Param_Text, "Text bei ein", ""},
        {"on_off_gap", 15, 11, Param_Filler, "", ""},
        {"on_off_draw_background", 15, 12, Param_Bool, "Hintergrund zeichnen", "0"},
        {"on_off_frame", 15, 13, Param_Frame, "Rahmen", frame},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new widget per row, so the values compared are the defaults and not something an
        // earlier row left behind.
        Widget_Base* widget = page->createNewWidget(row.type, 0, 0);
        // An assertion rather than an expectation: the next line takes a reference into the
        // vector, and index 13 needs at least 14 entries to be valid.
        ASSERT_GT(widget->record.parameters.size(), static_cast<std::size_t>(row.index));
        const DB_Widget::PARAMETER& p = widget->record.parameters[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(p.kind, row.kind);
        EXPECT_EQ(p.caption, row.caption);
        EXPECT_EQ(QString::fromStdString(p.value), row.value);
    }
    // The table leaves out some indices, such as 2, 6 and 7 of type 14. The totals pin the rest of
    // the layout: indices 0 to 10 for type 14 and 0 to 13 for type 15.
    EXPECT_EQ(page->createNewWidget(14, 0, 0)->record.parameters.size(), 11u);
    EXPECT_EQ(page->createNewWidget(14, 0, 0)->record.linkCount(), 0);
    EXPECT_EQ(page->createNewWidget(15, 0, 0)->record.parameters.size(), 14u);
    EXPECT_EQ(page->createNewWidget(15, 0, 0)->record.linkCount(), 1);
}

TEST_F(ImageWidgetTest, PropertyPanelGroupsAndRows)
{
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    struct Row {
        const char* name;
        int type;
        QStringList outline;
        QList<int> indices;
        int scaling;
    };
    // The outline lists group headings as well as rows, the index list only the rows: eight
    // entries less three headings give the five indices of the static image. The order is that of
    // the panel and not of the record, so 9 comes before 5.
    const Row rows[] = {
        {"static",
         14,
         {"Anzeige+", "Hintergrund 8", "Hintergrund 3", "Rahmen-", " 10", "Grafik+", "Auswahl 9", "Skalierung 5"},
         {3, 10, 9, 5, 8},
         Widget_Image_Static::Param_Scaling},
        {"on_off",
         15,
         {"Anzeige+", "Hintergrund 8", "Hintergrund zeichnen 3", "Rahmen-", " 10", "Grafik+",
          "Auswahl Grafik bei 0 9", "Auswahl Grafik bei 1 9", "Skalierung 5"},
         {3, 12, 13, 5, 6, 9},
         Widget_Image_On_Off::Param_Scaling},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One panel serves both rows of the table, so the second pass also shows that the first
        // widget's rows have been replaced.
        panel->showWidget(made(row.type), true);
        EXPECT_EQ(PropertiesPanelProbe::outline(panel), row.outline);
        EXPECT_EQ(PropertiesPanelProbe::rowIndices(panel), row.indices);
        auto* scaling = PropertiesPanelProbe::editor<Widget_Studio_Properties_Combo>(panel, row.scaling);
        ASSERT_NE(scaling, nullptr);
        // The position in the list corresponds to the stored number: the default "1" of the layout
        // test selects the second entry. Reordering the entries would change what saved projects
        // mean.
        ASSERT_EQ(scaling->count(), 2);
        EXPECT_EQ(scaling->itemText(0), "Wie Bedienelement");
        EXPECT_EQ(scaling->itemText(1), "Proportional");
        EXPECT_EQ(scaling->currentIndex(), 1) << "the default";
    }
}

// The comparison is with exactly zero: -0.5 and 0.3 both count as on. A check for values above
// zero would fail on the first, a conversion to an integer on the second, since 0.3 would become
// 0.
TEST_F(ImageWidgetTest, OnOffShowsTheSecondImageForEveryValueButExactlyZero)
{
    storeImage("aus.png", 50, 50, Red);
    storeImage("ein.png", 50, 50, Green);
    auto* widget = qobject_cast<Widget_Image_On_Off*>(made(15, 10, 10, 100, 100));
    ASSERT_NE(widget, nullptr);
    linkVariable(widget);
    widget->record.parameters[Widget_Image_On_Off::Param_ImageOff].value = "aus.png";
    widget->record.parameters[Widget_Image_On_Off::Param_ImageOn].value = "ein.png";
    // The names were written straight into the record, past the properties panel, so the widget
    // has to be told to take up its parameters before the grab can show an image.
    widget->applyParams();
    EXPECT_EQ(shotOf(widget).pixelColor(50, 50), Red) << "image 0 until a value arrives";

    goOnline();
    struct Row {
        const char* name;
        double value;
        QColor shown;
    };
    // Each row changes the value, so the wait for it is a wait for the telegram.
    const Row rows[] = {
        {"negative", -0.5, Green}, {"zero", 0, Red},  {"fraction", 0.3, Green},
        {"zero_again", 0, Red},    {"seven", 7, Green},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sendValue(row.value);
        // The 50 by 50 image is scaled up to the whole 100 by 100 widget, so the probe at its
        // middle hits the image whichever of the two is shown.
        EXPECT_EQ(shotOf(widget).pixelColor(50, 50), row.shown);
        EXPECT_EQ(widget->state, row.value != 0);
    }
}

// An unset image keeps its place as an empty entry, so the on/off image returns two entries with
// the one for off first. The names are read from the record itself, as no applyParams comes
// between writing and asking.
TEST_F(ImageWidgetTest, ImageListsNameTheChosenImagesEvenWhenEmpty)
{
    Widget_Base* image = made(14);
    Widget_Base* onOff = made(15);
    EXPECT_EQ(image->imageList(), QStringList{""});
    EXPECT_EQ(onOff->imageList(), (QStringList{"", ""})) << "nothing chosen";
    onOff->record.parameters[Widget_Image_On_Off::Param_ImageOn].value = "ein.png";
    image->record.parameters[Widget_Image_Static::Param_Image].value = "logo.png";
    EXPECT_EQ(onOff->imageList(), (QStringList{"", "ein.png"}));
    EXPECT_EQ(image->imageList(), QStringList{"logo.png"});
}

// Takes one widget through three states of its image: a name the project does not have, the same
// name once the file is there, and a file that is no image. The background and frame make it
// visible that the rest is still painted.
TEST_F(ImageWidgetTest, MissingOrBrokenImagesDrawNothingAndAreAskedForAgain)
{
    auto* widget = qobject_cast<Widget_Image_Static*>(made(14, 10, 10, 100, 100));
    ASSERT_NE(widget, nullptr);
    // A reference to the widget's own parameters and not a copy, so the choice made through the
    // panel below shows up here too.
    auto& p = widget->record.parameters;
    p[Widget_Image_Static::Param_DrawBackground].value = "1";
    p[Widget_Image_Static::Param_Background].value = "0000ff";
    p[Widget_Image_Static::Param_Frame].value = "6;1;1;1;1;#000000;0;#f5f5f5";
    widget->applyParams();
    widget->setSelected(true);
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    panel->showWidget(widget, false);
    auto* icon = PropertiesPanelProbe::editor<Widget_Studio_Properties_Icon>(panel, Widget_Image_Static::Param_Image);
    auto* scaling =
        PropertiesPanelProbe::editor<Widget_Studio_Properties_Combo>(panel, Widget_Image_Static::Param_Scaling);
    ASSERT_TRUE(icon && scaling);
    {
        // The answer has to be queued before the click that opens the dialog. The braces end the
        // script's life before the checks that need no dialog.
        DialogScript script;
        script.step(PropertiesPanelProbe::imageChoice("spaeter.png"));
        PropertiesPanelProbe::click(icon->addButton());
    }
    ASSERT_EQ(p[Widget_Image_Static::Param_Image].value, "spaeter.png");
    EXPECT_EQ(widget->image, nullptr) << "not in the project yet";
    EXPECT_EQ(shotOf(widget).pixelColor(50, 50), QColor(Qt::blue)) << "the background is still drawn";
    // The frame is 6 pixels wide, so x = 3 lies within its left side, while the probe at (50, 50)
    // is well inside it and sees only background or image.
    EXPECT_EQ(shotOf(widget).pixelColor(3, 30), QColor(Qt::black)) << "and the frame";

    storeImage("spaeter.png", 10, 10, Red);
    // A repaint uses the image the widget already holds. Storing a file does not tell the widget
    // anything, so the name is not looked up again here.
    widget->update();
    EXPECT_EQ(shotOf(widget).pixelColor(50, 50), QColor(Qt::blue)) << "not before the next parameter change";
    // The default is 1, so choosing 0 is a real change and makes the widget look for its image
    // again. It also stretches the 10 by 10 image over the widget, which brings red to the middle.
    PropertiesPanelProbe::chooseIndex(scaling, 0);
    EXPECT_NE(widget->image, nullptr);
    EXPECT_EQ(shotOf(widget).pixelColor(50, 50), Red);

    // The project stores these bytes without complaint; that they are no image shows only when the
    // widget tries to decode them.
    const unsigned char notAnImage[] = {'G', 'I', 'F', '8', 0, 1, 2};
    ASSERT_TRUE(project().putFile("kaputt.png", notAnImage, sizeof notAnImage));
    p[Widget_Image_Static::Param_Image].value = "kaputt.png";
    // The widget held a good image up to here. The null pointer afterwards shows that a failed
    // load drops the old image instead of leaving it on display.
    widget->setModified();
    EXPECT_EQ(widget->image, nullptr) << "does not decode";
    EXPECT_EQ(shotOf(widget).pixelColor(50, 50), QColor(Qt::blue));
}

TEST_F(ImageWidgetTest, ImagePlacementByScalingAlignmentAndTextCorrection)
{
    storeImage("quer.png", 200, 100, Red);
    auto* widget = qobject_cast<Widget_Image_Static*>(made(14, 10, 10, 200, 200));
    ASSERT_NE(widget, nullptr);
    auto& p = widget->record.parameters;
    p[Widget_Image_Static::Param_Image].value = "quer.png";
    // With its own white background drawn, the widget shows a known colour wherever the image does
    // not reach.
    p[Widget_Image_Static::Param_DrawBackground].value = "1";
    p[Widget_Image_Static::Param_Background].value = "ffffff";
    struct Row {
        const char* name;
        const char* scaling;
        int alignment;
        QPoint correction;
        QRect drawn; //!< the image's pixels, widget coordinates
    };
    const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // The image is 200 by 100 in a widget of 200 by 200, so keeping its proportions leaves 100
    // pixels of height: 50 above and 50 below when centred. A correction of 10 moves the top left
    // corner to (10, 10) and leaves the far corner in place, hence 200 - 10 = 190.
    const Row rows[] = {
        {"proportional_full_width_vertically_centred", "1", centred, {0, 0}, QRect(0, 50, 200, 100)},
        {"proportional_at_the_top", "1", Qt::AlignHCenter | Qt::AlignTop, {0, 0}, QRect(0, 0, 200, 100)},
        {"same_as_widget_stretched", "0", centred, {0, 0}, QRect(0, 0, 200, 200)},
        {"no_alignment_fills_even_when_proportional", "1", 0, {0, 0}, QRect(0, 0, 200, 200)},
        {"correction_moves_the_corner_and_shrinks", "0", centred, {10, 10}, QRect(10, 10, 190, 190)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row sets the scaling, the alignment and both corrections, so nothing carries over
        // from the row before.
        p[Widget_Image_Static::Param_Scaling].value = row.scaling;
        widget->record.textAlignment = row.alignment;
        widget->record.textCorrectionX = row.correction.x();
        widget->record.textCorrectionY = row.correction.y();
        widget->applyParams();
        const QImage shot = shotOf(widget);
        const QRect& r = row.drawn;
        // Two pixels inside every side the image, two outside the page's white.
        for (const QPoint& inside : {r.topLeft() + QPoint(2, 2), r.bottomRight() - QPoint(2, 2),
                                     QPoint(r.left() + 2, r.bottom() - 2), QPoint(r.right() - 2, r.top() + 2)})
            EXPECT_EQ(shot.pixelColor(inside), Red) << inside.x() << "," << inside.y();
        // Points off the widget are skipped. For the centred row (99, 47) and (99, 152) remain;
        // for an image that fills the widget none do, and the inside probes alone decide.
        for (const QPoint& outside : {r.topLeft() - QPoint(2, 2), QPoint(r.center().x(), r.top() - 3),
                                      QPoint(r.center().x(), r.bottom() + 3),
                                      QPoint(r.right() + 3, r.center().y())})
            if (QRect(0, 0, 200, 200).contains(outside)) {
                EXPECT_EQ(shot.pixelColor(outside), White) << outside.x() << "," << outside.y();
            }
    }
}

TEST_F(ImageWidgetTest, OnlyTheOnOffFrameIgnoresTheWidgetsOpacity)
{
    for (int type : {14, 15}) {
        SCOPED_TRACE(type);
        // The offset puts type 14 at x = 10 and type 15 at x = 160, so the two widgets, 100 wide,
        // do not overlap in the grabs.
        Widget_Base* widget = made(type, 10, 10 + (type - 14) * 150, 100, 100);
        // Frame parameter index of the type: a red flat frame, 4 pixels, on every side.
        const int frameIndex = type == 14 ? int{Widget_Image_Static::Param_Frame} : int{Widget_Image_On_Off::Param_Frame};
        widget->record.parameters[static_cast<std::size_t>(frameIndex)].value = "4;1;1;1;1;#ff0000;0;#f5f5f5";
        widget->record.transparency = 50;
        widget->applyParams();
        // The pixel lies in the left side of the frame, which is 4 wide. Red is 255 in the frame
        // and in the white page alike, so only green and blue tell a blended frame (about 255 / 2)
        // from an opaque one.
        const QColor edge = shotOf(widget).pixelColor(1, 50);
        EXPECT_EQ(edge.red(), 255);
        if (type == 15) {
            EXPECT_EQ(edge, Red) << "opaque";
        } else {
            EXPECT_NEAR(edge.green(), 128, 3) << "half way between the red frame and the white page";
            EXPECT_NEAR(edge.blue(), 128, 3);
        }
    }
}

TEST_F(ImageWidgetTest, PressesReachThePageInTheOperatingMode)
{
    studio->show();
    studio->setWorkplace(2);
    Widget_Base* images[] = {made(14, 10, 10), made(15, 300, 10)};
    PressCounter counter;
    page->installEventFilter(&counter);
    for (bool operating : {false, true}) {
        studio->operatingMode = operating;
        for (Widget_Base* widget : images) {
            SCOPED_TRACE(widget->metaObject()->className());
            // Both resets matter in the second round: the designer round has left the widget
            // selected, and a widget still shown in the panel would satisfy the check below
            // without any press.
            widget->setSelected(false);
            area()->visuProperties()->clearWidget();
            counter.presses = 0;
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            // Sent to the image and not to the page. Qt hands a mouse press that a widget ignores
            // on to its parent, which is how the page's filter comes to see it.
            QApplication::sendEvent(widget, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(widget, &release);
            if (operating) {
                EXPECT_EQ(counter.presses, 1) << "the press goes on to the page";
                EXPECT_FALSE(widget->selected);
                EXPECT_EQ(area()->visuProperties()->shownWidget(), widget) << "shown in the properties panel";
            } else {
                EXPECT_EQ(counter.presses, 0) << "the designer takes the press";
                EXPECT_TRUE(widget->selected);
            }
        }
    }
    // The loop ends in the operating mode, so the flag is put back before the fixture is taken
    // down.
    studio->operatingMode = false;
}
