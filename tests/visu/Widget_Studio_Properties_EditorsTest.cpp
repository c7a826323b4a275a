// The property editors of the panel's parameter rows: each reports its
// control's signal with itself, and the frame editor reads and writes its
// frame text itself (loaded from real widgets on a page of either scaling
// mode, colours answered by script).

#include "PropertiesPanelFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>

using FrameEditorTest = PropertiesPanelFixture;

namespace {

// The frame editor's state as text: type, width, the four sides (left,
// right, top, bottom), line colour, 3D colour and the stack page.
QString state(const Widget_Studio_Properties_3DFrame* frame)
{
    // The sides become four digits, so "0001" is a frame with just the bottom line. A full result
    // reads "Flach w1 0001 #000000 #dfdfde p0". With no type selected the text starts with a
    // blank, because the box's current text is empty.
    QString sides;
    for (int side = 0; side < 4; ++side)
        sides += frame->sideBox(side)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    // The three-argument arg() fills %3, %4 and %5 in one pass, after %1 and %2 are used up; the
    // page index then takes %6. Changing the order of the calls would shift the values.
    return QStringLiteral("%1 w%2 %3 %4 %5 p%6")
        .arg(frame->typeBox()->currentText())
        .arg(frame->widthBox()->value())
        .arg(sides, frame->lineColor().name(), frame->color3D().name())
        .arg(frame->pages()->currentIndex());
}

} // namespace

// The stored text has eight fields: width, left, right, top, bottom, line colour, type and 3D
// colour. Here "1;0;0;0;1;#000000;0;#dfdfde" gives width 1, a bottom line and type 0, which the
// box shows as "Flach" with page 0. The editor's own outline is off, so it adds no border inside
// the parameter row.
TEST_F(FrameEditorTest, LoadsTheFrameTextOfTheShownWidget)
{
    PanelTestWidget* widget = place("w", Panel_Type_A);
    setValue(widget, PanelTestWidget::Param_Frame, "1;0;0;0;1;#000000;0;#dfdfde");
    panel->showWidget(widget, false);
    auto* frame = editor<Widget_Studio_Properties_3DFrame>(PanelTestWidget::Param_Frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(state(frame), "Flach w1 0001 #000000 #dfdfde p0");
    EXPECT_EQ(frame->lineColorButton()->styleSheet(),
              "background-color: #000000; border-style: solid;border-color: white;");
    EXPECT_EQ(frame->color3DButton()->styleSheet(),
              "background-color: #dfdfde; border-style: solid;border-color: white;");
    EXPECT_EQ(frame->frameShape(), QFrame::NoFrame);
}

TEST_F(FrameEditorTest, ShortTextsLoadThePageDefaultAndKeepTheirValue)
{
    struct Row {
        const char* name;
        int scalingMode;
        const char* stored;
        const char* shown;
    };
    // A text needs at least six fields to be read. "3;1;1;1;1" has five and is ignored as a whole:
    // the width shown is the default 1, not 3, and just the bottom side is on. The default itself
    // follows the page: scaling mode 1 gives a bottom line, mode 0 gives no line.
    const Row rows[] = {
        {"empty_by_height_bottom_line", 1, "", "Flach w1 0001 #000000 #dfdfde p0"},
        {"empty_full_screen_no_line", 0, "", "Flach w1 0000 #000000 #dfdfde p0"},
        {"five_fields_are_too_few", 1, "3;1;1;1;1", "Flach w1 0001 #000000 #dfdfde p0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the widget is shown, because the default is worked out from the page's
        // scaling mode while the editor loads.
        page->pageRecord().scalingMode = row.scalingMode;
        PanelTestWidget* widget = place(row.name, Panel_Type_A);
        setValue(widget, PanelTestWidget::Param_Frame, row.stored);
        panel->showWidget(widget, true);
        auto* frame = editor<Widget_Studio_Properties_3DFrame>(PanelTestWidget::Param_Frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(state(frame), row.shown);
        // Showing a default must not store it. Otherwise merely selecting a widget would change
        // its data.
        EXPECT_EQ(value(widget, PanelTestWidget::Param_Frame), row.stored) << "not written until the user edits";
    }
}

// A six-field text ends at the line colour, so it has nothing to say about type and 3D colour, and
// the editor leaves these two alone. What it then shows depends on the widget loaded before:
// "Angehoben" and #123456 come from the first widget, while width 3, sides 1010 and #ff0000 come
// from the second.
TEST_F(FrameEditorTest, SixFieldsLeaveTypeAndShadeColourAsTheyWere)
{
    PanelTestWidget* raised = place("raised", Panel_Type_A);
    PanelTestWidget* six = place("six", Panel_Type_A);
    setValue(raised, PanelTestWidget::Param_Frame, "2;0;0;0;0;#000000;1;#123456");
    setValue(six, PanelTestWidget::Param_Frame, "3;1;0;1;0;#ff0000");
    panel->showWidget(raised, false);
    auto* frame = editor<Widget_Studio_Properties_3DFrame>(PanelTestWidget::Param_Frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(state(frame), "Angehoben w2 0000 #000000 #123456 p1");
    panel->showWidget(six, false);
    // The carry-over depends on the same editor object being loaded again. A newly built editor
    // would not have the first widget's type and colour.
    ASSERT_EQ(editor<Widget_Studio_Properties_3DFrame>(PanelTestWidget::Param_Frame), frame) << "refreshed";
    EXPECT_EQ(state(frame), "Angehoben w3 1010 #ff0000 #123456 p1");
}

// Each edit sends changed once and rewrites one field of the stored text while the others stay as
// they were. The type is field seven, the left side field two and the width field one, so the
// three edits turn "1;0;…;0;…" step by step into "4;1;…;1;…".
TEST_F(FrameEditorTest, RaisingTheFrameWritesOnlyTheTypeField)
{
    PanelTestWidget* widget = place("w", Panel_Type_A);
    setValue(widget, PanelTestWidget::Param_Frame, "1;0;0;0;1;#000000;0;#dfdfde");
    select({widget});
    auto* frame = editor<Widget_Studio_Properties_3DFrame>(PanelTestWidget::Param_Frame);
    ASSERT_NE(frame, nullptr);
    QSignalSpy changed(frame, &Widget_Studio_Properties_3DFrame::changed);
    frame->typeBox()->setCurrentIndex(frame->typeBox()->findText("Angehoben"));
    EXPECT_EQ(changed.count(), 1);
    // The page follows the type at once: "Angehoben" brings up page 1.
    EXPECT_EQ(frame->pages()->currentIndex(), 1);
    EXPECT_EQ(value(widget, PanelTestWidget::Param_Frame), "1;0;0;0;1;#000000;1;#dfdfde");

    PropertiesPanelProbe::click(frame->sideBox(0));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(value(widget, PanelTestWidget::Param_Frame), "1;1;0;0;1;#000000;1;#dfdfde");
    frame->widthBox()->setValue(4);
    EXPECT_EQ(value(widget, PanelTestWidget::Param_Frame), "4;1;0;0;1;#000000;1;#dfdfde");
}

TEST_F(FrameEditorTest, ColoursAreAskedForAndACancelEmitsNothing)
{
    PanelTestWidget* widget = place("w", Panel_Type_A);
    setValue(widget, PanelTestWidget::Param_Frame, "1;0;0;0;1;#000000;0;#dfdfde");
    select({widget});
    auto* frame = editor<Widget_Studio_Properties_3DFrame>(PanelTestWidget::Param_Frame);
    ASSERT_NE(frame, nullptr);
    QSignalSpy changed(frame, &Widget_Studio_Properties_3DFrame::changed);

    // The answers are used up in the order of the clicks: both buttons are cancelled first, then
    // the line colour and the 3D colour are accepted. A changed click order would hand the colours
    // to the wrong button.
    DialogScript script;
    script.cancel().cancel().color(QColor(0x11, 0x22, 0x33)).color(QColor(0x44, 0x55, 0x66));
    PropertiesPanelProbe::click(frame->lineColorButton());
    PropertiesPanelProbe::click(frame->color3DButton());
    // A cancelled dialog must leave both the signal count and the stored text untouched, so that
    // looking at a colour is not an edit.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(value(widget, PanelTestWidget::Param_Frame), "1;0;0;0;1;#000000;0;#dfdfde");

    PropertiesPanelProbe::click(frame->lineColorButton());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(value(widget, PanelTestWidget::Param_Frame), "1;0;0;0;1;#112233;0;#dfdfde");
    EXPECT_EQ(frame->lineColorButton()->styleSheet(),
              "background-color: #112233; border-style: solid;border-color: white;");
    // Index 1 is "Angehoben". The text compared below therefore shows two edits together: the
    // seventh field went to 1 by this line and the eighth to #445566 by the click.
    frame->typeBox()->setCurrentIndex(1);
    PropertiesPanelProbe::click(frame->color3DButton());
    EXPECT_EQ(value(widget, PanelTestWidget::Param_Frame), "1;0;0;0;1;#112233;1;#445566");

    // Cancelled dialogs are recorded too, so four clicks make four requests. The check is fatal
    // because the entries are read by index below.
    ASSERT_EQ(script.requests().size(), 4u);
    for (const Dialog_Seam::Request& asked : script.requests()) {
        EXPECT_EQ(asked.kind, Dialog_Seam::Kind::Color);
        EXPECT_EQ(asked.title, "Farbe");
        EXPECT_TRUE(asked.colorOptions.testFlag(QColorDialog::DontUseNativeDialog));
    }
    // Each dialog opens on the colour its button has at that moment; for the first two requests
    // these are still the loaded values.
    EXPECT_EQ(script.requests().at(0).color, QColor("#000000"));
    EXPECT_EQ(script.requests().at(1).color, QColor("#dfdfde"));
}

// Type 2 has no entry in the box, so the index is -1, yet the page is that of the raised frame. A
// later edit of the width has to write the stored 2 back, not the index -1. Only picking an entry
// replaces it, here with 0.
TEST_F(FrameEditorTest, ATypeTheBoxDoesNotOfferIsKeptUntilChanged)
{
    PanelTestWidget* widget = place("w", Panel_Type_A);
    setValue(widget, PanelTestWidget::Param_Frame, "1;0;0;0;0;#000000;2;#dfdfde");
    select({widget});
    auto* frame = editor<Widget_Studio_Properties_3DFrame>(PanelTestWidget::Param_Frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->typeBox()->currentIndex(), -1);
    EXPECT_EQ(frame->pages()->currentIndex(), 1) << "the shaded frame's colour";
    frame->widthBox()->setValue(2);
    EXPECT_EQ(value(widget, PanelTestWidget::Param_Frame), "2;0;0;0;0;#000000;2;#dfdfde");
    frame->typeBox()->setCurrentIndex(0);
    EXPECT_EQ(value(widget, PanelTestWidget::Param_Frame), "2;0;0;0;0;#000000;0;#dfdfde");
}

// The signals carry the editor that sent them, so one receiver can serve many rows and still tell
// which row was meant. Each spy also checks that the other button's signal stays silent.
TEST_F(FrameEditorTest, TheSimpleEditorsReportWithThemselves)
{
    PanelTestWidget* widget = place("w", Panel_Type_A);
    panel->showWidget(widget, false);

    auto* icon = editor<Widget_Studio_Properties_Icon>(PanelTestWidget::Param_Picture);
    ASSERT_NE(icon, nullptr);
    QSignalSpy added(icon, &Widget_Studio_Properties_Icon::add_clicked);
    QSignalSpy removed(icon, &Widget_Studio_Properties_Icon::del_clicked);
    {
        // The add button leads to an image choice, which needs a scripted answer. The script ends
        // with this block, before the remove button is clicked, which asks nothing.
        DialogScript script;
        script.step(PropertiesPanelProbe::imageChoice(QString()));
        PropertiesPanelProbe::click(icon->addButton());
    }
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).value<Widget_Studio_Properties_Icon*>(), icon);
    EXPECT_EQ(removed.count(), 0);
    PropertiesPanelProbe::click(icon->removeButton());
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<Widget_Studio_Properties_Icon*>(), icon);
    EXPECT_EQ(added.count(), 1);

    auto* check = editor<Widget_Studio_Properties_Checkmark>(PanelTestWidget::Param_Shown);
    // QOverload picks the clicked signal whose argument is the editor itself; that argument is
    // compared with check below.
    QSignalSpy clicked(check, QOverload<Widget_Studio_Properties_Checkmark*>::of(&Widget_Studio_Properties_Checkmark::clicked));
    PropertiesPanelProbe::click(check);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<Widget_Studio_Properties_Checkmark*>(), check);
    // The editor's stored row has to match the panel's row for the same parameter.
    EXPECT_EQ(check->row, PropertiesPanelProbe::findRow(panel, PanelTestWidget::Param_Shown));
}
