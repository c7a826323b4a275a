// The fixed rows of the designer's properties panel in the studio: the page
// rows (caption, scaling, size with its proportional rule, colours and the
// background image) and the layout rows of every widget (transparency,
// position and size, text alignment and correction), driven through their
// real editors, down to the project file saved and opened again.

#include "VisuPageFixture.h"

#include "Main_Settings.h"
#include "TestWidget.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dev_Select_Images_Dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSlider>
#include <QSpinBox>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <functional>
#include <string>
#include <vector>

namespace {

// A widget class that draws no text: no text layout rows.
class NoTextWidget : public TestWidget
{
public:
    using TestWidget::TestWidget;
    // A widget that answers false here makes the panel hide its "Textausrichtung" row when it is
    // shown; everything else behaves as in TestWidget, so a test can tell the two cases apart by
    // this answer alone.
    bool hasTextLayout() override { return false; }
};

// Captions of the tree: each top-level row as "caption:type" followed by its children's captions.
QStringList treeCaptions(const QTreeWidget* tree, int topLevelRows)
{
    QStringList captions;
    // The first limit cuts the list to the rows a test asks for, so rows standing after them do
    // not disturb the comparison. The second one ends the loop on a tree with fewer rows: the list
    // is then shorter and the comparison fails, instead of a null item being read.
    for (int i = 0; i < topLevelRows && i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = tree->topLevelItem(i);
        // The item type goes into the string so that one comparison checks both. A page row with
        // type 0 reads "Größe:0", a widget row with type 1 reads "Größe/Position:1"; the children
        // carry their caption alone.
        captions << QStringLiteral("%1:%2").arg(top->text(0)).arg(top->type());
        for (int c = 0; c < top->childCount(); ++c)
            captions << top->child(c)->text(0);
    }
    return captions;
}

QStringList comboItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

class PropertiesRowsTest : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        // With the grid at 0 the position and size boxes step by 1. The setting is read when a
        // widget is shown, so it has to stand before a test selects one.
        settings->designerGrid = 0;
        studio->setWorkplace(2);
        studio->show();
        page = newPage();
        panel = area()->visuProperties();
        // Loads the page's record into the rows. The size rows also take their remembered width
        // and height from it, so a test may change a size right away and get a proportional
        // partner.
        panel->showPage();
        // Comes last, so that whatever creating and showing the page did to the flag is wiped out
        // and a later isModified() speaks for the test's own edits.
        page->setModified(false);
    }

    // The editor of a row, found by the captions of its top-level row and its own.
    template <typename Editor>
    Editor* editor(QTreeWidget* tree, const QString& top, const QString& row) const
    {
        // Both captions are needed, since a row's own caption is not unique: "Proportional" stands
        // under "Größe" and under "Hintergrundgrafik", and "Horizontal" under "Hintergrundgrafik"
        // and, in the other tree, "Textausrichtung". The captions are the German ones, so the
        // lookup works only on a panel built without the English translation.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* group = tree->topLevelItem(i);
            if (group->text(0) != top)
                continue;
            for (int c = 0; c < group->childCount(); ++c) {
                // The editor sits in column 1, beside the caption. If it is of another class than
                // asked for, the cast gives null and no failure is recorded here; only a missing
                // row reports itself. Check the pointer where the editor's class is in doubt.
                if (group->child(c)->text(0) == row)
                    return qobject_cast<Editor*>(tree->itemWidget(group->child(c), 1));
            }
        }
        ADD_FAILURE() << "no row " << row.toStdString() << " under " << top.toStdString();
        return nullptr;
    }
    template <typename Editor>
    Editor* pageRow(const QString& top, const QString& row) const
    {
        return editor<Editor>(panel->pageTree(), top, row);
    }
    template <typename Editor>
    Editor* widgetRow(const QString& top, const QString& row) const
    {
        return editor<Editor>(panel->widgetTree(), top, row);
    }
    QSpinBox* pageWidth() const { return pageRow<QSpinBox>("Größe", "Breite"); }
    QSpinBox* pageHeight() const { return pageRow<QSpinBox>("Größe", "Höhe"); }
    QCheckBox* proportional() const { return pageRow<QCheckBox>("Größe", "Proportional"); }
    QDoubleSpinBox* geometry(const char* row) const { return widgetRow<QDoubleSpinBox>("Größe/Position", row); }
    QComboBox* textBox(const char* row) const { return widgetRow<QComboBox>("Textausrichtung", row); }
    QSpinBox* correction(const char* row) const { return widgetRow<QSpinBox>("Textausrichtung", row); }
    QPushButton* imageButton(int index) const
    {
        // The row's editor is a frame holding two buttons: index 0 opens the image dialog, index 1
        // removes the image. They are told apart by their order among the frame's children alone,
        // so adding a button in front of them shifts both. An index out of range gives null.
        QWidget* frame = pageRow<QWidget>("Hintergrundgrafik", "Grafik");
        return frame ? frame->findChildren<QPushButton*>().value(index) : nullptr;
    }

    // A test widget of that size at (x, y) page units.
    TestWidget* place(const std::string& name, float x, float y, float w = 200, float h = 100)
    {
        // The helper record() is given no size, so width and height are set on its result before
        // the widget is built from it. applyParams() then brings the widget to the stored place
        // and size, which the pixel checks on x(), pos() and geometry() rely on.
        DB_Widget stored = record(page, 0, name, x, y);
        stored.width = w;
        stored.height = h;
        auto* widget = new TestWidget(page, stored);
        widget->show();
        widget->applyParams();
        return widget;
    }
    // The widgets selected, the first one shown, the page unmodified.
    void select(const std::vector<Widget_Base*>& widgets)
    {
        // The old selection goes first, as otherwise widgets of an earlier call would stay
        // selected and take part in the next edit. The order of the list matters: the first one
        // selected stays the one the panel shows while the others join it.
        page->onProcessClearSelection(nullptr);
        for (Widget_Base* widget : widgets)
            widget->setSelected(true);
        // The list must hold at least one widget, because front() of an empty vector is undefined.
        // A failed ASSERT leaves only this helper, not the test that called it, and the modified
        // flag is then not reset.
        ASSERT_EQ(panel->shownWidget(), widgets.front());
        page->setModified(false);
    }

    Widget_Page* page = nullptr;
    // Belongs to the studio's area, from which SetUp takes it; the tests do not delete it.
    Widget_Dev_Properties_Widget* panel = nullptr;
};

TEST_F(PropertiesRowsTest, FixedRowsAreBuiltInTheirOrder)
{
    EXPECT_EQ(treeCaptions(panel->pageTree(), 4),
              (QStringList{"Allgemein:0", "Titel", "Skalierung", "Größe:0", "Breite", "Höhe", "Proportional",
                           "Farbe:0", "Hintergrund", "Rahmen", "Hintergrundgrafik:0", "Grafik", "Horizontal",
                           "Vertikal", "Zoom", "Proportional"}));
    EXPECT_EQ(treeCaptions(panel->widgetTree(), 3),
              (QStringList{"Transparenz:1", "Transparenz", "Größe/Position:1", "Position X", "Position Y", "Breite",
                           "Höhe", "Textausrichtung:1", "Horizontal", "Vertikal", "Korrektur X", "Korrektur Y"}));

    EXPECT_EQ(comboItems(pageRow<QComboBox>("Allgemein", "Skalierung")),
              (QStringList{"Vollbild (Tablet)", "Höhe (Smartphone)"}));
    EXPECT_EQ(comboItems(pageRow<QComboBox>("Hintergrundgrafik", "Horizontal")),
              (QStringList{"Links", "Zentriert", "Rechts"}));
    EXPECT_EQ(comboItems(textBox("Vertikal")), (QStringList{"Oben", "Mitte", "Unten"}));
    EXPECT_EQ(pageWidth()->maximum(), 65000);
    EXPECT_EQ(pageHeight()->minimum(), 0);
    EXPECT_TRUE(proportional()->isChecked());
    ASSERT_TRUE(imageButton(0) && imageButton(1));
    EXPECT_TRUE(imageButton(0)->text().isEmpty());
    QSlider* transparency = widgetRow<QSlider>("Transparenz", "Transparenz");
    ASSERT_TRUE(transparency);
    EXPECT_EQ(transparency->maximum(), 100);
    // The captions are plain char strings that QString reads as UTF-8, so "Höhe" matches the tree
    // only while this source file is stored in UTF-8.
    for (const char* row : {"Position X", "Position Y", "Breite", "Höhe"}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(geometry(row)->maximum(), 32000);
        EXPECT_EQ(geometry(row)->decimals(), 0);
    }
    EXPECT_EQ(correction("Korrektur Y")->minimum(), -32000);
    EXPECT_EQ(correction("Korrektur Y")->suffix(), " px");
}

TEST_F(PropertiesRowsTest, RowsComeInEnglishWithTheTranslationButTheAxisNames)
{
    // The captions are fixed when a panel is built. The fixture's panel was built before the
    // translator was installed, so a fresh one is made here. "Position X" and "Position Y" read
    // the same in both languages.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/en.qm")));
    QCoreApplication::installTranslator(&english);
    {
        Widget_Dev_Properties_Widget fresh;
        EXPECT_EQ(treeCaptions(fresh.pageTree(), 1), (QStringList{"General:0", "Title", "Scaling"}));
        EXPECT_EQ(treeCaptions(fresh.widgetTree(), 3),
                  (QStringList{"Transparency:1", "Transparency", "Size/position:1", "Position X", "Position Y",
                               "Width", "Height", "Text alignment:1", "Horizontal", "Vertical", "Correction X",
                               "Correction Y"}));
    }
    // Removed after the block has destroyed the fresh panel. The other tests look their rows up by
    // German captions, so the translation must not outlast this test.
    QCoreApplication::removeTranslator(&english);
}

TEST_F(PropertiesRowsTest, ProportionalSizeScalesFromTheRememberedPair)
{
    // A new page is 1024 x 768. SetUp has already loaded this pair into the rows, so it is the
    // ratio for the first change below.
    EXPECT_EQ(pageWidth()->value(), 1024);
    EXPECT_EQ(pageHeight()->value(), 768);

    pageWidth()->setValue(1366);
    EXPECT_EQ(pageHeight()->value(), 1025) << "768 / 1024 x 1366 = 1024.5, rounded up";
    EXPECT_EQ(page->pageRecord().width, 1366);
    EXPECT_EQ(page->pageRecord().height, 1025);
    EXPECT_TRUE(page->isModified());

    // Unchecked, the boxes change alone; checked again, the pair they hold is the ratio.
    proportional()->click();
    pageHeight()->setValue(683);
    EXPECT_EQ(pageWidth()->value(), 1366);
    // Checking the box again remembers 1366 x 683, a ratio of 2 to 1. Width 1000 then gives 1000 x
    // 683 / 1366 = 500, and height 300 gives 300 x 1366 / 683 = 600. With the first pair, 1024 x
    // 768, a width of 1000 would have given 750.
    proportional()->click();
    pageWidth()->setValue(1000);
    EXPECT_EQ(pageHeight()->value(), 500);
    pageHeight()->setValue(300);
    EXPECT_EQ(pageWidth()->value(), 600);
    EXPECT_EQ(page->pageRecord().width, 600);
    EXPECT_EQ(page->pageRecord().height, 300);

    // A remembered side of 0 gives no ratio: the other box stays.
    page->pageRecord().width = 0;
    // Needed after the direct write to the record: it makes the panel remember 0 x 300. Without it
    // the old 2 to 1 ratio would still hold and a height of 400 would set the width to 800.
    panel->showPage();
    pageHeight()->setValue(400);
    EXPECT_EQ(pageWidth()->value(), 0);
    EXPECT_EQ(page->pageRecord().height, 400);
}

TEST_F(PropertiesRowsTest, PageRowsWriteTheRecordAndMarkThePage)
{
    // Each case pairs an edit made through the real editor with a check on the record. The checks
    // capture nothing and see only the record handed to them, while the edits work on the editors
    // fetched below.
    struct Case {
        const char* name;
        std::function<void()> edit;
        std::function<bool(const DB_Widget_Page&)> changed;
    };
    auto* caption = pageRow<QLineEdit>("Allgemein", "Titel");
    auto* scaling = pageRow<QComboBox>("Allgemein", "Skalierung");
    auto* alignH = pageRow<QComboBox>("Hintergrundgrafik", "Horizontal");
    auto* alignV = pageRow<QComboBox>("Hintergrundgrafik", "Vertikal");
    auto* zoom = pageRow<QCheckBox>("Hintergrundgrafik", "Zoom");
    auto* keepAspect = pageRow<QCheckBox>("Hintergrundgrafik", "Proportional");
    // The last case removes the image, so there must be one; with an empty name its check would
    // pass without the click doing anything.
    page->pageRecord().backgroundImage = "alt.png";
    // The cases share one page and build on each other. The low four bits of the alignment hold
    // the horizontal part and the next four the vertical one: "Zentriert" sets 0x04, then "Unten"
    // adds 0x40, and the vertical case expects both together, 0x44. This also proves that a
    // vertical change keeps the horizontal bits, but it fails if the two cases are swapped.
    const Case cases[] = {
        {"caption", [&] { caption->setText("Wohnen"); },
         [](const DB_Widget_Page& r) { return r.caption == "Wohnen"; }},
        {"scaling", [&] { scaling->setCurrentIndex(1); }, [](const DB_Widget_Page& r) { return r.scalingMode == 1; }},
        {"image_horizontal", [&] { alignH->setCurrentIndex(1); },
         [](const DB_Widget_Page& r) { return (r.imageAlignment & 0x0f) == 0x04; }},
        {"image_vertical", [&] { alignV->setCurrentIndex(2); },
         [](const DB_Widget_Page& r) { return r.imageAlignment == 0x44; }},
        {"image_zoom", [&] { zoom->click(); }, [](const DB_Widget_Page& r) { return r.imageZoom == 1; }},
        {"image_keep_aspect", [&] { keepAspect->click(); }, [](const DB_Widget_Page& r) { return r.keepAspect == 1; }},
        {"image_removed", [&] { imageButton(1)->click(); },
         [](const DB_Widget_Page& r) { return r.backgroundImage.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each edit, so that every row has to mark the page by itself and cannot
        // lean on the mark left by the case before.
        page->setModified(false);
        c.edit();
        EXPECT_TRUE(c.changed(page->pageRecord()));
        EXPECT_TRUE(page->isModified());
    }
    EXPECT_EQ(page->caption(), "Wohnen") << "the page took its settings";
}

TEST_F(PropertiesRowsTest, ColourAndImageDialogsApplyAndMarkEvenWhenCancelled)
{
    // Colours are stored as eight hex digits with the alpha first: "ff232323" is the opaque
    // QColor(0x23, 0x23, 0x23). The two differ, so a mix-up of background and frame would show.
    page->pageRecord().backgroundColor = "ff232323";
    page->pageRecord().frameColor = "ff454545";
    page->pageRecord().backgroundImage = "alt.png";
    panel->showPage();
    QPushButton* background = pageRow<QPushButton>("Farbe", "Hintergrund");
    QPushButton* frame = pageRow<QPushButton>("Farbe", "Rahmen");
    EXPECT_EQ(background->palette().color(background->backgroundRole()), QColor(0x23, 0x23, 0x23));
    {
        DialogScript script;
        // One answer for each of the three dialogs, used up in the order of the clicks. The block
        // ends this script before the next one is set up.
        script.cancel().cancel().cancel();
        for (QPushButton* button : {background, frame, imageButton(0)}) {
            // Reset before each click, so that each dialog must mark the page by itself although
            // it was cancelled. The record checks after the block show that the stored values stay
            // as they were.
            page->setModified(false);
            button->click();
            EXPECT_TRUE(page->isModified());
        }
        EXPECT_EQ(script.requests().at(0).kind, Dialog_Seam::Kind::Color);
    }
    EXPECT_EQ(page->pageRecord().backgroundColor, "ff232323");
    EXPECT_EQ(page->pageRecord().frameColor, "ff454545");
    EXPECT_EQ(page->pageRecord().backgroundImage, "alt.png");

    DialogScript script;
    // The answers must stand in the order of the clicks below: background colour, frame colour,
    // image. The callback casts the dialog without checking its class, so it may only meet the
    // image dialog; it plays the user's choice by setting selectedImage and then accepts.
    script.color(QColor(0x12, 0x34, 0x56)).color(QColor(0xab, 0xcd, 0xef)).run([](QDialog* dialog) {
        static_cast<Widget_Dev_Select_Images_Dlg*>(dialog)->selectedImage = QStringLiteral("haus.png");
        return int(QDialog::Accepted);
    });
    background->click();
    frame->click();
    imageButton(0)->click();
    EXPECT_EQ(script.requests().at(0).title, QString()) << "no title";
    EXPECT_EQ(page->pageRecord().backgroundColor, "ff123456");
    EXPECT_EQ(page->pageRecord().frameColor, "ffabcdef");
    EXPECT_EQ(page->pageRecord().backgroundImage, "haus.png");
    // The frame button shows its colour as its foreground, while the background button shows it as
    // its background; the role asked for here therefore differs from the one used for the other
    // button above.
    EXPECT_EQ(frame->palette().color(frame->foregroundRole()), QColor(0xab, 0xcd, 0xef));
}

TEST_F(PropertiesRowsTest, StoredAlignmentPicksTheComboIndices)
{
    auto* horizontal = pageRow<QComboBox>("Hintergrundgrafik", "Horizontal");
    auto* vertical = pageRow<QComboBox>("Hintergrundgrafik", "Vertikal");
    // Here "before" is the index both boxes stand at when the flags are loaded. It shows whether a
    // box was set or left alone: in "none_keeps_both" both start at 1 and must stay there, not
    // fall back to 0.
    struct Case {
        const char* name;
        int before;
        int flags;
        int horizontal;
        int vertical;
    };
    // The bits have the values of Qt's alignment flags and do not follow the order of the entries.
    // Left, centred and right are 0x01, 0x04 and 0x02 for the indices 0, 1 and 2; top, middle and
    // bottom are 0x20, 0x80 and 0x40. With 0x01 and 0x02 both set, right wins, index 2.
    const Case cases[] = {
        {"centred_bottom", 0, 0x04 + 0x40, 1, 2},
        {"left_top", 2, 0x01 + 0x20, 0, 0},
        {"right_middle", 0, 0x02 + 0x80, 2, 1},
        {"none_keeps_both", 1, 0, 1, 1},
        {"horizontal_only_keeps_vertical", 2, 0x02, 2, 2},
        {"the_later_match_wins", 0, 0x01 + 0x02 + 0x20 + 0x40, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->pageRecord().imageAlignment = 0;
        panel->showPage();
        horizontal->setCurrentIndex(c.before);
        vertical->setCurrentIndex(c.before);
        // Written only after the boxes were moved, because moving them by hand stores their own
        // bits in the record and marks the page. The flag is cleared for the same reason, so that
        // the checks below see only what showPage() does.
        page->pageRecord().imageAlignment = c.flags;
        page->setModified(false);
        panel->showPage();
        EXPECT_EQ(horizontal->currentIndex(), c.horizontal);
        EXPECT_EQ(vertical->currentIndex(), c.vertical);
        EXPECT_EQ(page->pageRecord().imageAlignment, c.flags) << "loading writes nothing";
        EXPECT_FALSE(page->isModified());
    }
}

TEST_F(PropertiesRowsTest, WidgetRowsShowTheStoredLayoutRoundedUp)
{
    TestWidget* widget = place("w", 10.4f, 20.2f, 100.5f, 50);
    // Bits 0x04 and 0x40 mean centred and bottom, which the boxes show as the indices 1 and 2.
    // These fields are changed after the widget was placed; that is early enough, as the rows read
    // the record when select() shows the widget.
    widget->record.textAlignment = 0x04 + 0x40;
    widget->record.transparency = 40;
    widget->record.textCorrectionX = 3;
    widget->record.textCorrectionY = -4;
    select({widget});
    EXPECT_EQ(geometry("Position X")->value(), 11);
    EXPECT_EQ(geometry("Position Y")->value(), 21);
    EXPECT_EQ(geometry("Breite")->value(), 101);
    EXPECT_EQ(geometry("Höhe")->value(), 50);
    EXPECT_EQ(geometry("Breite")->singleStep(), 1);
    EXPECT_EQ(textBox("Horizontal")->currentIndex(), 1);
    EXPECT_EQ(textBox("Vertikal")->currentIndex(), 2);
    EXPECT_EQ(widgetRow<QSlider>("Transparenz", "Transparenz")->value(), 40);
    EXPECT_EQ(correction("Korrektur X")->value(), 3);
    EXPECT_EQ(correction("Korrektur Y")->value(), -4);
    // The row shows 11 for the stored 10.4. If filling the boxes ran their edit handlers, merely
    // selecting a widget would move it.
    EXPECT_EQ(widget->record.x, 10.4f) << "showing writes nothing back";
    EXPECT_FALSE(page->isModified());

    settings->designerGrid = 1;
    // The changed grid setting reaches the boxes only when a widget is shown again; the step then
    // goes from 1 to 10.
    panel->showWidget(widget, false);
    EXPECT_EQ(geometry("Position X")->singleStep(), 10) << "grid steps";
}

TEST_F(PropertiesRowsTest, PositionMovesFromTheStoredValue)
{
    // The zoom is applied before the widget is placed, so that its pixels are twice its page units
    // from the start: 10.4 x 2 = 20.8, cut to pixel 20.
    page->pageRecord().zoom = 2.0f;
    page->applyZoom();
    TestWidget* widget = place("w", 10.4f, 30, 200, 100);
    select({widget});
    ASSERT_EQ(widget->x(), 20) << "10.4 x 2 on screen";
    EXPECT_EQ(geometry("Position X")->value(), 11);

    // The move is reckoned from the stored 10.4, not from the 11 on display. Counted from 11 it
    // would be (12 - 11) x 2 = 2 pixels, ending at 22 / 2 = 11 instead of 11.6.
    geometry("Position X")->setValue(12);
    // A move of (12 - 10.4) x 2 = 3.2 pixels from the widget's pixel place 20.
    EXPECT_NEAR(widget->record.x, 23.2f / 2, 0.001);
    EXPECT_EQ(widget->record.y, 30);
    EXPECT_TRUE(page->isModified());

    page->setModified(false);
    // Starting from a whole value nothing is lost: 30 x 2 = 60 pixels, plus (40 - 30) x 2 = 20,
    // gives 80 / 2 = 40.
    geometry("Position Y")->setValue(40);
    EXPECT_NEAR(widget->record.y, 40, 0.001);
    EXPECT_TRUE(page->isModified());
}

TEST_F(PropertiesRowsTest, PositionsAndSizesTypedBeyondThePageKeepTheWidgetOnIt)
{
    // The page is 1024 x 768.
    TestWidget* widget = place("w", 100, 100, 200, 100);
    select({widget});
    // The widget is 200 wide on a page of 1024, so its left edge can go to 1024 - 200 = 824 at
    // most. In the same way 768 - 100 = 668 is the lowest place for its top.
    geometry("Position X")->setValue(2000);
    EXPECT_EQ(widget->pos(), QPoint(824, 100)) << "as far right as it fits";
    EXPECT_EQ(geometry("Position X")->value(), 824) << "the row shows where it went";
    geometry("Position Y")->setValue(700);
    EXPECT_EQ(widget->pos(), QPoint(824, 668));
    EXPECT_EQ(geometry("Position Y")->value(), 668);

    // The right edge would lie at 824 + 300 = 1124, so the widget is moved to 1024 - 300 = 724.
    // The typed size is kept and the position gives way.
    geometry("Breite")->setValue(300);
    EXPECT_EQ(widget->geometry(), QRect(724, 668, 300, 100)) << "wider: it moves left";
    EXPECT_EQ(geometry("Position X")->value(), 724);
    // Here 768 - 1000 is negative, so no place fits; the top of the page wins and y becomes 0,
    // while the height stays as typed and reaches past the bottom.
    geometry("Höhe")->setValue(1000);
    EXPECT_EQ(widget->geometry(), QRect(724, 0, 300, 1000)) << "higher than the page: at its top";
    EXPECT_FLOAT_EQ(widget->record.y, 0.0f);
    EXPECT_EQ(geometry("Höhe")->value(), 1000);

    geometry("Position X")->setValue(50);
    EXPECT_EQ(widget->pos(), QPoint(50, 0)) << "inside the page, taken as typed";
}

TEST_F(PropertiesRowsTest, LayoutEditsChangeEverySelectedWidgetAndMarkThePage)
{
    TestWidget* shown = place("a", 10, 10, 200, 100);
    TestWidget* other = place("b", 300, 10, 120, 60);
    other->record.typeId = 1; // the layout rows look at no type
    TestWidget* unselected = place("c", 600, 10, 80, 40);
    select({shown, other});

    // Sizes are passed on as a difference, not as a value: the shown widget grows from 200 to 230,
    // so the other one goes from 120 to 150. The height below shrinks both by 10, from 100 to 90
    // and from 60 to 50.
    geometry("Breite")->setValue(230);
    EXPECT_EQ(shown->record.width, 230);
    EXPECT_EQ(other->record.width, 150) << "the same pixels wider";
    EXPECT_TRUE(page->isModified());

    page->setModified(false);
    geometry("Höhe")->setValue(90);
    EXPECT_EQ(shown->record.height, 90);
    EXPECT_EQ(other->record.height, 50);
    EXPECT_TRUE(page->isModified());

    struct Case {
        const char* name;
        std::function<void()> edit;
        std::function<bool(const DB_Widget&)> changed;
    };
    // Unlike the sizes, these rows give every selected widget the same value. The cases build on
    // each other: right (0x02) followed by top (0x20) makes 0x22, and the last one also checks
    // that the X correction of 7 survives a change of Y.
    const Case cases[] = {
        {"transparency", [&] { widgetRow<QSlider>("Transparenz", "Transparenz")->setValue(30); },
         [](const DB_Widget& r) { return r.transparency == 30; }},
        {"text_horizontal", [&] { textBox("Horizontal")->setCurrentIndex(2); },
         [](const DB_Widget& r) { return (r.textAlignment & 0x0f) == 0x02; }},
        {"text_vertical", [&] { textBox("Vertikal")->setCurrentIndex(0); },
         [](const DB_Widget& r) { return r.textAlignment == 0x22; }},
        {"correction_x", [&] { correction("Korrektur X")->setValue(7); },
         [](const DB_Widget& r) { return r.textCorrectionX == 7; }},
        {"correction_y", [&] { correction("Korrektur Y")->setValue(-2); },
         [](const DB_Widget& r) { return r.textCorrectionX == 7 && r.textCorrectionY == -2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->setModified(false);
        c.edit();
        EXPECT_TRUE(c.changed(shown->record));
        EXPECT_TRUE(c.changed(other->record));
        // The unselected widget keeps the values it was created with, so none of the values set by
        // the cases may equal those; otherwise this check would fail without any fault in the
        // panel.
        EXPECT_FALSE(c.changed(unselected->record));
        EXPECT_TRUE(page->isModified());
    }
}

TEST_F(PropertiesRowsTest, ShowingASecondWidgetWritesNothingIntoTheFirst)
{
    TestWidget* first = place("a", 10, 10);
    // The first widget's values differ from those of the second, whose X correction is 0, so the
    // boxes really change when the second is shown. Both widgets stay selected meanwhile: a change
    // taken for an edit would reach the first one as well.
    first->record.textCorrectionX = 5;
    first->record.textCorrectionY = 6;
    first->record.transparency = 70;
    TestWidget* second = place("b", 300, 10);
    select({first, second});
    panel->showWidget(second, false);
    EXPECT_EQ(correction("Korrektur X")->value(), 0);
    EXPECT_EQ(first->record.textCorrectionX, 5);
    EXPECT_EQ(first->record.textCorrectionY, 6);
    EXPECT_EQ(first->record.transparency, 70);
    EXPECT_FALSE(page->isModified());
}

TEST_F(PropertiesRowsTest, TextRowsHideForWidgetsWithoutTextLayout)
{
    auto* plain = new NoTextWidget(page, record(page, 0, "plain", 10, 10));
    plain->show();
    TestWidget* text = place("text", 300, 10);
    // Hiding works on the whole third top-level row, so its children need no check of their own.
    // The row is found by position, and the caption check guards against a change of order.
    QTreeWidgetItem* textRows = panel->widgetTree()->topLevelItem(2);
    ASSERT_EQ(textRows->text(0), "Textausrichtung");
    select({plain});
    EXPECT_TRUE(textRows->isHidden());
    select({text});
    EXPECT_FALSE(textRows->isHidden());
}

TEST_F(PropertiesRowsTest, OperatingModeHidesTheWidgetRowsButNotThePageRows)
{
    TestWidget* widget = place("w", 10, 10);
    select({widget});
    EXPECT_FALSE(panel->widgetTree()->isHidden());
    studio->operatingMode = true;
    // The mode is looked at when a widget is shown, so setting the flag alone does not hide the
    // tree yet.
    panel->showWidget(widget, false);
    EXPECT_TRUE(panel->widgetTree()->isHidden());
    pageRow<QLineEdit>("Allgemein", "Titel")->setText("Live");
    EXPECT_EQ(page->pageRecord().caption, "Live");
    EXPECT_TRUE(page->isModified());
    studio->operatingMode = false;
}

TEST_F(PropertiesRowsTest, PageRowsAreSavedAndOpenedAgain)
{
    pageRow<QLineEdit>("Allgemein", "Titel")->setText("Küche");
    pageRow<QComboBox>("Allgemein", "Skalierung")->setCurrentIndex(1);
    // Switched off before the sizes are set. Left on, the width of 800 would make the height 600,
    // and the height of 1280 would then turn the width into 1280 x 1024 / 768, about 1707.
    proportional()->click();
    pageWidth()->setValue(800);
    pageHeight()->setValue(1280);
    pageRow<QComboBox>("Hintergrundgrafik", "Horizontal")->setCurrentIndex(2);
    pageRow<QComboBox>("Hintergrundgrafik", "Vertikal")->setCurrentIndex(1);
    pageRow<QCheckBox>("Hintergrundgrafik", "Zoom")->click();
    {
        DialogScript script;
        script.color(QColor(0x10, 0x20, 0x30)).color(QColor(0x40, 0x50, 0x60)).run([](QDialog* dialog) {
            static_cast<Widget_Dev_Select_Images_Dlg*>(dialog)->selectedImage = QStringLiteral("grund.png");
            return int(QDialog::Accepted);
        });
        pageRow<QPushButton>("Farbe", "Hintergrund")->click();
        pageRow<QPushButton>("Farbe", "Rahmen")->click();
        imageButton(0)->click();
    }
    // Copied before the project is reopened; from then on the test looks the page up by this id in
    // the project and leaves the old page pointer alone.
    const std::string id = page->pageId().toStdString();
    saveAndReopen();

    const DB_Widget_Page* stored = nullptr;
    // The loop variable is a reference, so the address kept is that of the project's own entry and
    // not of a copy that ends with the pass.
    for (const DB_Widget_Page& each : project().widgetPages().pages)
        stored = each.id == id ? &each : stored;
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->caption, "Küche");
    EXPECT_EQ(stored->scalingMode, 1);
    EXPECT_EQ(stored->width, 800);
    EXPECT_EQ(stored->height, 1280);
    EXPECT_EQ(stored->backgroundColor, "ff102030");
    EXPECT_EQ(stored->frameColor, "ff405060");
    EXPECT_EQ(stored->backgroundImage, "grund.png");
    // "Rechts" is index 2 with bit 0x02, and "Mitte" is index 1 with bit 0x80.
    EXPECT_EQ(stored->imageAlignment, 0x02 + 0x80);
    EXPECT_EQ(stored->imageZoom, 1);
    // Only the "Proportional" under "Größe" was clicked. The row of the same caption under
    // "Hintergrundgrafik" was left alone, so its field stays 0.
    EXPECT_EQ(stored->keepAspect, 0);
}
