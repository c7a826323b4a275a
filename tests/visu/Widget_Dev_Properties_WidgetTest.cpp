// The designer's properties panel in the studio: its form, when it builds,
// refreshes or keeps the parameter rows, how every kind of row loads its
// value without writing it, and how edits reach the selected widgets of the
// shown widget's type (colour and image choices answered by script).

#include "VisuPageFixture.h"

#include "PropertiesPanelFixture.h"

#include "Widget_Studio_Properties_Widget_Address.h"
#include "Widget_Studio_Properties_Widget_Address_DropTree.h"
#include "LongTextLine.h"
#include "StandInCalls.h"
#include "Widget_Param_Kind.h"
#include "WidgetTypeRegistry.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPointer>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>

#include <map>
#include <string>
#include <vector>

using PropertiesPanelTest = PropertiesPanelFixture;

// Checks the bare form, with no page or widget involved. It looks up children by object name
// because the boxes, the splitter and the grids are reached only through findChild here, so
// renaming one of them in the form breaks this test.
TEST_F(PropertiesPanelTest, TheFormHasTwoTreesInASplitter)
{
    Widget_Dev_Properties_Widget fresh;
    EXPECT_EQ(fresh.objectName(), "Widget_Dev_Properties_Widget");
    EXPECT_EQ(fresh.windowTitle(), "Eigenschaften");
    EXPECT_EQ(fresh.size(), QSize(276, 572));
    auto* pageBox = fresh.findChild<QGroupBox*>("groupBox_2");
    auto* widgetBox = fresh.findChild<QGroupBox*>("groupBox");
    // Asserted rather than expected, since the titles are read through both pointers right after.
    ASSERT_TRUE(pageBox && widgetBox);
    EXPECT_EQ(pageBox->title(), "Eigenschaften Seite");
    EXPECT_EQ(widgetBox->title(), "Eigenschaften Bedienelement");
    auto* splitter = fresh.findChild<QSplitter*>("splitter");
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    // In a vertical splitter index 0 is the upper part, so the page box stands above the widget
    // box.
    EXPECT_EQ(splitter->indexOf(pageBox), 0);
    EXPECT_EQ(splitter->indexOf(widgetBox), 1);
    for (QTreeWidget* tree : {fresh.pageTree(), fresh.widgetTree()}) {
        EXPECT_TRUE(tree->alternatingRowColors());
        // Both header texts depend on this count, so a wrong number of columns ends the test here.
        ASSERT_EQ(tree->columnCount(), 2);
        EXPECT_EQ(tree->headerItem()->text(0), "Eigenschaft");
        EXPECT_EQ(tree->headerItem()->text(1), "Wert");
    }
    EXPECT_EQ(fresh.pageTree()->objectName(), "treeWidget_Page");
    EXPECT_EQ(fresh.widgetTree()->objectName(), "treeWidget_Widget");
    EXPECT_EQ(fresh.widgetTree()->indentation(), 10);
    EXPECT_EQ(fresh.findChild<QGridLayout*>("gridLayout_3")->spacing(), 0);
    for (const char* name : {"gridLayout", "gridLayout_2"}) {
        auto* grid = fresh.findChild<QGridLayout*>(name);
        ASSERT_NE(grid, nullptr) << name;
        EXPECT_EQ(grid->spacing(), 2);
        EXPECT_EQ(grid->contentsMargins(), QMargins(2, 2, 2, 2));
    }
}

TEST_F(PropertiesPanelTest, AWidgetBuildsItsGroupsAndRowsWithCaptionsAndKinds)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    panel->showWidget(a, false);
    EXPECT_EQ(panel->shownWidget(), a);
    // The outline is compared as one list, which fixes the order of groups and rows together with
    // captions and kinds. The number after a caption is the row's kind: Text and PIN are both 7,
    // so two rows may share a kind, and the row under Rahmen has an empty caption in front of its
    // 10.
    EXPECT_EQ(PropertiesPanelProbe::outline(panel),
              (QStringList{"Anzeige+", "Anzeigen 3", "Stufe 4", "Stil 5", "Format 6", "Text 7", "PIN 7", "Grafik-",
                           "Hintergrund 8", "Bild 9", "Rahmen-", " 10"}));
    // Group items are of type 2 and come after the fixed rows; row items carry their kind.
    for (const auto& group : panel->paramGroups()) {
        EXPECT_EQ(group->item->type(), 2);
        EXPECT_EQ(group->item->isExpanded(), group->expanded);
        for (const auto& row : group->rows) {
            // The item's type repeats the row's kind, so code that has only the tree item can
            // still tell which sort of row it holds. The two must therefore be set from the same
            // value.
            EXPECT_EQ(row->item->type(), row->kind);
            EXPECT_EQ(row->item->parent(), group->item);
        }
    }
    const auto* level = PropertiesPanelProbe::findRow(panel, "Stufe");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->item->toolTip(0), "Stufe 0 bis 10");
    EXPECT_EQ(PropertiesPanelProbe::findRow(panel, "Hintergrund")->item->toolTip(0), "") << "colour rows: caption only";

    auto* number = editor<Widget_Studio_Properties_Value>(PanelTestWidget::Param_Level);
    ASSERT_NE(number, nullptr);
    // The limits are those of a 32-bit signed integer, -2^31 to 2^31 - 1, held as doubles next to
    // four decimals. The tuple compares all three at once, so a failure shows them together.
    EXPECT_EQ(std::make_tuple(number->minimum(), number->maximum(), number->decimals()),
              std::make_tuple(-2147483648.0, 2147483647.0, 4));
    auto* format = editor<Widget_Studio_Properties_Combo>(PanelTestWidget::Param_Format);
    ASSERT_NE(format, nullptr);
    EXPECT_TRUE(format->isEditable());
    QStringList items;
    for (int i = 0; i < format->count(); ++i)
        items << format->itemText(i);
    EXPECT_EQ(items, (QStringList{"%d", "%d %%", "%.1f", "%.2f", "%.3f"}));
    // The shown text is the widget's own format, which here is also the third entry of the list.
    EXPECT_EQ(format->currentText(), "%.1f");
    auto* style = editor<Widget_Studio_Properties_Combo>(PanelTestWidget::Param_Style);
    ASSERT_NE(style, nullptr);
    EXPECT_FALSE(style->isEditable());
    EXPECT_EQ(style->currentIndex(), 2) << "loaded again once the widget added the items";
    EXPECT_EQ(editor<Widget_Studio_Properties_Text>(PanelTestWidget::Param_Label)->text(), "Hallo");
    // The record holds this colour as eight hex digits with the alpha first, ff102030. The
    // button's style uses only the last six, hence #102030.
    EXPECT_EQ(editor<Widget_Studio_Properties_Color>(PanelTestWidget::Param_Background)->button->styleSheet(),
              "background-color: #102030");
}

TEST_F(PropertiesPanelTest, CreatingAnEditorRefusesWhatItCannotShow)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    panel->showWidget(a, false);
    // Taken as a count, this is also the first group index that does not exist, which the table
    // below uses as its upper edge case.
    const std::size_t groups = panel->paramGroups().size();
    struct Row {
        const char* name;
        int index;
        int group;
    };
    // Each row has one bad argument. The first two pair a valid parameter with a group outside the
    // range, the other three pair group 0, which exists, with a parameter index that must be
    // refused. A null result can then be traced to that argument.
    const Row rows[] = {
        {"negative_group", PanelTestWidget::Param_Label, -1},
        {"group_not_made", PanelTestWidget::Param_Label, static_cast<int>(groups)},
        {"negative_index", -1, 0},
        {"index_past_the_end", static_cast<int>(a->record.parameters.size()), 0},
        {"gap_has_no_editor_kind", 9, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The count is of the first group, where the rows that pass group 0 would land. It is
        // taken anew for each case, so one failure does not spill into the next.
        const std::size_t before = panel->paramGroups().front()->rows.size();
        EXPECT_EQ(panel->createParamEditor(row.index, row.group), nullptr);
        EXPECT_EQ(panel->paramGroups().front()->rows.size(), before) << "no row added";
    }
    panel->clearWidget();
    // The groups survive clearWidget, so group 0 is still there and the parameter is an ordinary
    // one. What makes the call return null is that no widget is shown to take the value from.
    EXPECT_EQ(panel->createCheckmarkEditor(PanelTestWidget::Param_Shown, 0), nullptr) << "no widget shown";
}

// Follows showWidget through its cases in one run, each step relying on the state left by the one
// before: first build, refresh for a second widget of the type, build for another type, the same
// widget again, the last type after clearWidget, and a forced build. The order of the steps must
// stay.
TEST_F(PropertiesPanelTest, RowsAreKeptForTheSameTypeAndBuiltAgainForAnother)
{
    setStandInRecording(true);
    PanelTestWidget* a = place("a", Panel_Type_A);
    PanelTestWidget* b = place("b", Panel_Type_A);
    PanelTestWidget* c = place("c", Panel_Type_B);
    // The values of b differ from the ones a shows, Hallo and checked, so a refresh that did
    // nothing would be noticed.
    setValue(b, PanelTestWidget::Param_Label, "Welt");
    setValue(b, PanelTestWidget::Param_Shown, "0");

    panel->showWidget(a, false);
    // QPointer turns null when its object is deleted. The list can thus be compared while the
    // editors live and asked later whether they are gone, without touching freed memory.
    const QList<QPointer<QWidget>> first = editors();
    // Nine is the number of rows in the type's outline: six under Anzeige, two under Grafik and
    // one under Rahmen.
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(editor<QLineEdit>(PanelTestWidget::Param_Label)->text(), "Hallo");

    panel->showWidget(b, false);
    // The builds counter belongs to the widget, not to the panel. It stays 0 for b because the
    // rows that a built are reused and only loaded with b's values.
    EXPECT_EQ(b->builds, 0) << "another widget of the same type only refreshes";
    EXPECT_EQ(editors(), first) << "the same editor objects";
    EXPECT_EQ(editor<QLineEdit>(PanelTestWidget::Param_Label)->text(), "Welt");
    EXPECT_FALSE(editor<QCheckBox>(PanelTestWidget::Param_Shown)->isChecked());

    panel->showWidget(c, false);
    EXPECT_EQ(c->builds, 1) << "another type builds";
    EXPECT_TRUE(allDeleted(first)) << "the old editors are gone";
    const QList<QPointer<QWidget>> second = editors();

    // The same widget again: the parameter rows stay as they are, the links are shown again.
    setValue(c, PanelTestWidget::Param_Label, "geändert");
    Widget_Studio_Properties_Widget_Address* links = area()->visuAddressPanel();
    // Emptied by hand, so that rows found in this tree later can only come from the next
    // showWidget call.
    links->tree()->clear();
    panel->showWidget(c, false);
    EXPECT_EQ(c->builds, 1);
    EXPECT_EQ(editors(), second);
    // The record already says geändert, but showing the widget that is shown already does not
    // reload the rows. Code that changes a record behind the panel has to refresh it itself.
    EXPECT_EQ(editor<QLineEdit>(PanelTestWidget::Param_Label)->text(), "Hallo") << "not refreshed";
    EXPECT_EQ(links->shownWidget(), c);
    EXPECT_EQ(links->tree()->topLevelItemCount(), c->record.linkCount()) << "the link rows built again";

    // After clearWidget the kept rows serve the next widget of the last type.
    panel->clearWidget();
    EXPECT_EQ(panel->shownWidget(), nullptr);
    EXPECT_TRUE(panel->widgetTree()->isHidden());
    EXPECT_EQ(links->shownWidget(), nullptr);
    EXPECT_EQ(links->tree()->topLevelItemCount(), 0);
    // The same widget as before, but clearWidget has reset the shown one to null, so this counts
    // as a new widget of the last type: the rows are kept and loaded again, and the changed label
    // appears at last.
    panel->showWidget(c, false);
    EXPECT_EQ(c->builds, 1);
    EXPECT_EQ(editors(), second);
    EXPECT_EQ(editor<QLineEdit>(PanelTestWidget::Param_Label)->text(), "geändert") << "refreshed";
    EXPECT_FALSE(panel->widgetTree()->isHidden());

    // Asked for, the same widget builds again.
    panel->showWidget(c, true);
    // The true argument overrides both reasons for keeping rows, same widget and same type, so the
    // counter goes from 1 to 2 and the old editors are deleted.
    EXPECT_EQ(c->builds, 2);
    EXPECT_TRUE(allDeleted(second));
    setStandInRecording(false);
}

TEST_F(PropertiesPanelTest, ShowingAndRefreshingWritesNoParameter)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    PanelTestWidget* b = place("b", Panel_Type_A);
    // Values the editors cannot hold as they are.
    setValue(a, PanelTestWidget::Param_Shown, "x");
    // With four decimals the number row can show no more than 1.2346 of this, so a load that wrote
    // its value back would shorten the record.
    setValue(a, PanelTestWidget::Param_Level, "1.234567891");
    setValue(a, PanelTestWidget::Param_Style, "7");
    setValue(a, PanelTestWidget::Param_Format, "%5.2f kW");
    // Two digits do not fill the PIN's mask, which takes four.
    setValue(a, PanelTestWidget::Param_Pin, "12");
    setValue(b, PanelTestWidget::Param_Level, "keine Zahl");
    setValue(b, PanelTestWidget::Param_Frame, "2;1;0;1;0;#ff0000;2;#00ff00");
    // Setting the values above may itself mark the page, so the flag is reset and the records and
    // the apply count are taken only afterwards.
    page->setModified(false);
    const std::string storedA = a->record.serialize();
    const std::string storedB = b->record.serialize();
    const int appliedA = a->applied;

    // The four calls go through the different ways of loading: a build, a plain refresh, a refresh
    // of kept rows for another widget, and a forced build. They end with a shown again, which the
    // last check of the test needs.
    panel->showWidget(a, false);
    panel->refreshParamValues();
    panel->showWidget(b, false);
    panel->showWidget(a, true);
    EXPECT_EQ(a->record.serialize(), storedA);
    EXPECT_EQ(b->record.serialize(), storedB);
    EXPECT_EQ(a->applied, appliedA) << "nothing marked modified";
    EXPECT_FALSE(page->isModified());
    EXPECT_TRUE(editor<QCheckBox>(PanelTestWidget::Param_Shown)->isChecked()) << "anything but \"0\" shows checked";
}

namespace {

// A widget class that, like one fixing its choices once its rows stand,
// moves a row's editor after finishing its section: still part of the load.
class LateChoiceWidget : public PanelTestWidget
{
public:
    using PanelTestWidget::PanelTestWidget;

    // The base class must run first, because the loop looks for rows that it creates. Moving the
    // combo box emits its change signal as a user's choice would, and only the panel's updating
    // state keeps that from being stored.
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override
    {
        PanelTestWidget::buildPropertyPanel(panel);
        for (const auto& group : panel->paramGroups()) {
            for (const auto& row : group->rows) {
                // Rows are found by parameter index, not by position or caption, and the cast
                // skips an editor that is no combo box.
                if (row->paramIndex == Param_Style)
                    if (auto* style = qobject_cast<QComboBox*>(panel->rowEditor(row.get())))
                        style->setCurrentIndex(0);
            }
        }
        // Read last, after the editor was moved, so it shows that the state lasts beyond the base
        // class's section to the end of the build.
        updatingAfterBuild = panel->isUpdating();
    }

    bool updatingAfterBuild = false; //!< what the panel said at the end of the last build
};

} // namespace

TEST_F(PropertiesPanelTest, AnEditorMovedWhileTheSectionIsBuiltWritesNothingBack)
{
    // Made by hand from a record because place() hands out plain PanelTestWidget objects. Showing
    // and applying it are done here too, before the page's modified flag is reset.
    DB_Widget stored = record(page, Panel_Type_B, "late", 10, 10);
    auto* late = new LateChoiceWidget(page, stored);
    late->show();
    late->applyParams();
    page->setModified(false);
    const std::string before = late->record.serialize();

    panel->showWidget(late, false);
    // The member starts as false, so true proves both that the override ran and that the panel was
    // still loading when it ended.
    EXPECT_TRUE(late->updatingAfterBuild);
    EXPECT_EQ(late->record.serialize(), before);
    EXPECT_FALSE(page->isModified());
    EXPECT_FALSE(panel->isUpdating()) << "the panel takes edits again once it is shown";

    // Asked to build again, likewise.
    panel->showWidget(late, true);
    EXPECT_EQ(late->record.serialize(), before);
    EXPECT_FALSE(page->isModified());
    EXPECT_FALSE(panel->isUpdating());

    // Moved by the user, the same editor writes.
    select({late});
    // Fetched only now, since the forced build replaced the earlier editors and an older pointer
    // would dangle.
    auto* style = editor<QComboBox>(PanelTestWidget::Param_Style);
    ASSERT_NE(style, nullptr);
    style->setCurrentIndex(1);
    EXPECT_EQ(value(late, PanelTestWidget::Param_Style), "1");
    EXPECT_TRUE(page->isModified());
}

// A text of megabytes (a damaged file's) shows by its head in a row that
// cannot change it; an edit of another row leaves it whole, and a text of
// an editable length is edited in the same row again.
TEST_F(PropertiesPanelTest, ALongTextShowsByItsHeadAndStaysWhole)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    PanelTestWidget* b = place("b", Panel_Type_A);
    // 1 << 20 is 1048576 characters, far beyond what the row shows.
    const std::string longLabel(1 << 20, 'h');
    setValue(a, PanelTestWidget::Param_Label, longLabel);
    select({a});
    panel->showWidget(a, false);
    auto* label = editor<Widget_Studio_Properties_Text>(PanelTestWidget::Param_Label);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isReadOnly());
    // The extra character is the ellipsis, U+2026, put after the head.
    EXPECT_EQ(label->text().size(), LongTextLine::ShownCharacters + 1);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    // A read-only row cannot be typed into, so its signals are emitted by hand. Even then the
    // shown head must not be taken for the value, or the record would shrink to the head and an
    // ellipsis.
    emit label->textChanged(label);
    emit label->editingFinished();
    PropertiesPanelProbe::click(editor<QCheckBox>(PanelTestWidget::Param_Shown));
    EXPECT_EQ(value(a, PanelTestWidget::Param_Shown), "0") << "the other row is stored";
    // Compares the whole megabyte, since the edit of the other row must not carry the shortened
    // label into the record.
    EXPECT_EQ(a->record.parameters.at(PanelTestWidget::Param_Label).value, longLabel);

    panel->showWidget(b, false);
    EXPECT_EQ(editor<Widget_Studio_Properties_Text>(PanelTestWidget::Param_Label), label) << "rows kept for the type";
    // The editor is the same object that was read-only a moment ago, so loading a value has to set
    // this state both ways and not only switch it on.
    EXPECT_FALSE(label->isReadOnly());
    EXPECT_EQ(label->text(), "Hallo");
}

// Two widgets mark the limits of an edit: other is selected but of another type, unselected has
// the right type but is not selected. Only a, b and d meet both conditions.
TEST_F(PropertiesPanelTest, AnEditChangesTheSelectedWidgetsOfTheShownType)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    PanelTestWidget* b = place("b", Panel_Type_A);
    PanelTestWidget* d = place("d", Panel_Type_A);
    PanelTestWidget* other = place("other", Panel_Type_B);
    PanelTestWidget* unselected = place("unselected", Panel_Type_A);
    select({a, b, d, other});
    panel->showWidget(a, false);
    page->setModified(false);
    const std::string otherStored = other->record.serialize();
    const int otherApplied = other->applied;
    // Placing and selecting may already have applied the parameters, so the counts are kept per
    // widget and compared by difference, not with fixed numbers.
    std::map<PanelTestWidget*, int> applied;
    for (PanelTestWidget* each : {a, b, d})
        applied[each] = each->applied;

    PropertiesPanelProbe::click(editor<QCheckBox>(PanelTestWidget::Param_Shown));
    for (PanelTestWidget* each : {a, b, d}) {
        SCOPED_TRACE(each->record.id);
        EXPECT_EQ(value(each, PanelTestWidget::Param_Shown), "0");
        // Exactly one more: a single edit applies each target once, however many widgets are
        // selected.
        EXPECT_EQ(each->applied, applied[each] + 1) << "applied again and repainted";
    }
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(other->record.serialize(), otherStored) << "another type stays";
    EXPECT_EQ(other->applied, otherApplied);
    EXPECT_EQ(value(unselected, PanelTestWidget::Param_Shown), "1") << "not selected";

    // The second click returns the value to 1, which shows that the editor still writes after its
    // first edit.
    PropertiesPanelProbe::click(editor<QCheckBox>(PanelTestWidget::Param_Shown));
    EXPECT_EQ(value(b, PanelTestWidget::Param_Shown), "1");
}

TEST_F(PropertiesPanelTest, EveryEditorWritesItsValueText)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    select({a});
    // There is no showWidget call in this test: selecting a single widget makes the panel show it,
    // and the edits below rely on that.
    ASSERT_EQ(panel->shownWidget(), a);

    struct Number {
        const char* name;
        double entered;
        const char* stored;
    };
    // Each number differs from the one before it, so every step is a real change of the value. The
    // stored text is the shortest plain form: 2.50 becomes 2.5 although the row has four decimals,
    // and 1234567 must not turn into 1.23457e+06, as a format with six significant digits would
    // make it.
    const Number numbers[] = {
        {"trailing_zero_dropped", 2.50, "2.5"},
        {"seven_digits_kept", 1234567, "1234567"},
        {"largest", 2147483647, "2147483647"},
        {"negative_fraction", -0.125, "-0.125"},
        {"four_decimals", 3.1416, "3.1416"},
        {"zero", 0, "0"},
    };
    auto* number = editor<Widget_Studio_Properties_Value>(PanelTestWidget::Param_Level);
    for (const Number& row : numbers) {
        SCOPED_TRACE(row.name);
        PropertiesPanelProbe::setValue(number, row.entered);
        EXPECT_EQ(value(a, PanelTestWidget::Param_Level), row.stored);
    }

    // A fixed choice stores its index as text, so picking the second entry stores 1.
    PropertiesPanelProbe::chooseIndex(editor<Widget_Studio_Properties_Combo>(PanelTestWidget::Param_Style), 1);
    EXPECT_EQ(value(a, PanelTestWidget::Param_Style), "1");

    auto* format = editor<Widget_Studio_Properties_Combo>(PanelTestWidget::Param_Format);
    // An editable combo box stores the text and not the index: entry 1 gives %d %%, with both
    // percent signs kept as they are.
    PropertiesPanelProbe::chooseIndex(format, 1);
    EXPECT_EQ(value(a, PanelTestWidget::Param_Format), "%d %%");
    // A text that is not in the list is stored as typed, so the list only offers suggestions.
    PropertiesPanelProbe::typeText(format->lineEdit(), "%.0f W");
    EXPECT_EQ(value(a, PanelTestWidget::Param_Format), "%.0f W");

    // The ü takes two bytes in UTF-8, so these five letters are six bytes in the record.
    PropertiesPanelProbe::typeText(editor<QLineEdit>(PanelTestWidget::Param_Label), "Küche");
    EXPECT_EQ(value(a, PanelTestWidget::Param_Label), "Küche") << "UTF-8 in the record";

    PropertiesPanelProbe::click(editor<QCheckBox>(PanelTestWidget::Param_Shown));
    EXPECT_EQ(value(a, PanelTestWidget::Param_Shown), "0");
}

TEST_F(PropertiesPanelTest, AMaskedTextIsStoredOnlyWhenCompleteOrEmpty)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    select({a});
    auto* pin = editor<QLineEdit>(PanelTestWidget::Param_Pin);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->echoMode(), QLineEdit::PasswordEchoOnEdit);
    EXPECT_EQ(pin->text(), "1234");

    // With everything selected the next key replaces the old PIN. Without it the typing would meet
    // a field that is already full.
    pin->selectAll();
    QTest::keyClicks(pin, "56");
    EXPECT_EQ(pin->text(), "56");
    EXPECT_EQ(value(a, PanelTestWidget::Param_Pin), "1234") << "half a PIN is never stored";
    QTest::keyClicks(pin, "78");
    // The fourth digit completes the mask, and the value is stored at once, without leaving the
    // field.
    EXPECT_EQ(value(a, PanelTestWidget::Param_Pin), "5678");
    pin->selectAll();
    QTest::keyClick(pin, Qt::Key_Delete);
    EXPECT_EQ(value(a, PanelTestWidget::Param_Pin), "5678") << "not while the user is still typing";
    // Sent directly, so the test does not depend on the window really having the focus. The reason
    // matters: QLineEdit does not take a loss of focus to a popup or by window deactivation as the
    // end of editing.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(pin, &leave);
    EXPECT_EQ(value(a, PanelTestWidget::Param_Pin), "") << "left empty, the row is stored empty";
}

TEST_F(PropertiesPanelTest, AChosenColourReachesEveryTargetAndACancelNone)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    PanelTestWidget* b = place("b", Panel_Type_A);
    PanelTestWidget* other = place("other", Panel_Type_B);
    select({a, b, other});
    panel->showWidget(a, false);
    auto* colour = editor<Widget_Studio_Properties_Color>(PanelTestWidget::Param_Background);
    ASSERT_NE(colour, nullptr);

    {
        // The script lives only for this block, so each click meets its own answers. The request
        // is read inside the block because it belongs to the script.
        DialogScript script;
        script.cancel();
        PropertiesPanelProbe::click(colour->button);
        ASSERT_EQ(script.requests().size(), 1u);
        const Dialog_Seam::Request& asked = script.requests().front();
        EXPECT_EQ(asked.kind, Dialog_Seam::Kind::Color);
        EXPECT_EQ(asked.title, "Farbe");
        // The dialog starts at the shown colour: ff102030 without its alpha is 0x10, 0x20, 0x30.
        EXPECT_EQ(asked.color, QColor(0x10, 0x20, 0x30));
        EXPECT_TRUE(asked.colorOptions.testFlag(QColorDialog::DontUseNativeDialog));
    }
    for (PanelTestWidget* each : {a, b, other})
        EXPECT_EQ(value(each, PanelTestWidget::Param_Background), "ff102030") << "cancelled: " << each->record.id;

    {
        DialogScript script;
        // The middle part is below 0x10 to show that its leading zero is kept: the record gets
        // ffab0cef, opaque alpha first and in lower case.
        script.color(QColor(0xAB, 0x0C, 0xEF));
        PropertiesPanelProbe::click(colour->button);
    }
    EXPECT_EQ(value(a, PanelTestWidget::Param_Background), "ffab0cef");
    EXPECT_EQ(value(b, PanelTestWidget::Param_Background), "ffab0cef");
    EXPECT_EQ(value(other, PanelTestWidget::Param_Background), "ff102030");
    // The button follows the choice too, so the row shows the new colour without being loaded
    // again.
    EXPECT_EQ(colour->button->styleSheet(), "background-color: #ab0cef");
}

TEST_F(PropertiesPanelTest, TheImageRowChoosesThroughTheImagesDialog)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    PanelTestWidget* b = place("b", Panel_Type_A);
    PanelTestWidget* other = place("other", Panel_Type_B);
    select({a, b, other});
    panel->showWidget(a, false);
    auto* icon = editor<Widget_Studio_Properties_Icon>(PanelTestWidget::Param_Picture);
    ASSERT_NE(icon, nullptr);

    // Declared outside the block, as the scripted step fills it while the dialog runs and it is
    // read after the script is gone.
    QString preset;
    {
        DialogScript script;
        // The empty choice plays the cancelled dialog, which must leave the stored name alone and
        // not empty it.
        script.step(PropertiesPanelProbe::imageChoice(QString(), &preset));
        PropertiesPanelProbe::click(icon->addButton());
    }
    EXPECT_EQ(preset, "alt.png") << "the dialog starts at the shown value";
    EXPECT_EQ(value(a, PanelTestWidget::Param_Picture), "alt.png") << "cancelled";

    {
        DialogScript script;
        script.step(PropertiesPanelProbe::imageChoice("lampe.png"));
        PropertiesPanelProbe::click(icon->addButton());
    }
    EXPECT_EQ(value(a, PanelTestWidget::Param_Picture), "lampe.png");
    EXPECT_EQ(value(b, PanelTestWidget::Param_Picture), "lampe.png");
    EXPECT_EQ(value(other, PanelTestWidget::Param_Picture), "alt.png");

    // Removing asks nothing, so no script is set up. It stores an empty name in both targets, and
    // the widget of the other type keeps its own.
    PropertiesPanelProbe::click(icon->removeButton());
    EXPECT_EQ(value(a, PanelTestWidget::Param_Picture), "");
    EXPECT_EQ(value(b, PanelTestWidget::Param_Picture), "");
    EXPECT_EQ(value(other, PanelTestWidget::Param_Picture), "alt.png");
}

// The frame is one parameter whose text joins eight fields with semicolons. The two widgets start
// with different texts, so it can be seen whether an edit changes one field in each target or
// replaces the whole text.
TEST_F(PropertiesPanelTest, AFrameEditIsCopiedToEveryTarget)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    PanelTestWidget* b = place("b", Panel_Type_A);
    setValue(a, PanelTestWidget::Param_Frame, "1;0;0;0;1;#000000;0;#dfdfde");
    setValue(b, PanelTestWidget::Param_Frame, "4;1;1;1;1;#ffffff;0;#000000");
    select({a, b});
    panel->showWidget(a, false);
    auto* frame = editor<Widget_Studio_Properties_3DFrame>(PanelTestWidget::Param_Frame);
    ASSERT_NE(frame, nullptr);
    const int appliedB = b->applied;
    // The type box sets the seventh field, here from 0 to 1. In b the whole text is replaced: its
    // leading 4;1;1;1 becomes 1;0;0;0 and its colours change as well, though only the type was
    // edited.
    frame->typeBox()->setCurrentIndex(1);
    EXPECT_EQ(value(a, PanelTestWidget::Param_Frame), "1;0;0;0;1;#000000;1;#dfdfde");
    EXPECT_EQ(value(b, PanelTestWidget::Param_Frame), "1;0;0;0;1;#000000;1;#dfdfde") << "the shown widget's text";
    // Seven of b's eight fields change, yet it is applied just once, since they are written as one
    // value.
    EXPECT_EQ(b->applied, appliedB + 1);
}

TEST_F(PropertiesPanelTest, RemovingPagesLeavesThePanelWithoutRows)
{
    PanelTestWidget* a = place("a", Panel_Type_A);
    panel->showWidget(a, false);
    // Makes sure there are rows to lose, otherwise the check for none after clear() would prove
    // nothing.
    ASSERT_FALSE(panel->paramGroups().empty());
    panel->clear();
    EXPECT_EQ(panel->shownWidget(), nullptr);
    EXPECT_TRUE(panel->paramGroups().empty());
    EXPECT_TRUE(panel->widgetTree()->isHidden());
    panel->showWidget(a, false);
    // clear() goes further than clearWidget(), which keeps the rows for the next widget of the
    // type. Here even the same widget has to build again.
    EXPECT_EQ(a->builds, 2) << "nothing kept to refresh";
}

// Every registered widget class: shown in the panel, its rows edit parameters
// of the kind it registered, and showing it writes nothing.
TEST_F(VisuPageFixture, EveryRegisteredTypeBuildsRowsOfItsParameterKinds)
{
    area()->addVisuPage(QStringLiteral("Alle Typen"), 1024, 768);
    Widget_Page* page = area()->currentVisuPage();
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    float y = 0;
    int typesWithRows = 0;
    for (const WidgetType& type : WidgetTypeRegistry::types()) {
        // A type without a create function cannot be placed on a page, so it is passed over.
        if (!type.create)
            continue;
        SCOPED_TRACE(type.className);
        Widget_Base* widget = page->createNewWidget(type.typeId, 0, y);
        ASSERT_NE(widget, nullptr);
        y += 10;
        // Creating the widget may mark the page, so the flag is reset for each type before the
        // panel is tried.
        page->setModified(false);
        const std::string stored = widget->record.serialize();
        // The build is forced, so the rows checked below come from this widget and not from one
        // shown before.
        panel->showWidget(widget, true);
        EXPECT_EQ(panel->shownWidget(), widget);
        for (const auto& group : panel->paramGroups()) {
            for (const auto& row : group->rows) {
                SCOPED_TRACE(row->paramIndex);
                // Both bounds are asserted because the index is used on the parameter list right
                // after, where a bad one would read outside it.
                ASSERT_GE(row->paramIndex, 0);
                ASSERT_LT(row->paramIndex, static_cast<int>(widget->record.parameters.size()));
                EXPECT_EQ(row->kind, widget->record.parameters[static_cast<std::size_t>(row->paramIndex)].kind);
                EXPECT_EQ(row->item->type(), row->kind);
                EXPECT_NE(panel->rowEditor(row.get()), nullptr);
            }
        }
        // A type without rows passes the loops above unchecked. Counting the types that have some
        // lets the last check catch a run in which the loops tested next to nothing.
        typesWithRows += PropertiesPanelProbe::rowIndices(panel).isEmpty() ? 0 : 1;
        panel->refreshParamValues();
        EXPECT_EQ(widget->record.serialize(), stored) << "showing writes no parameter";
        EXPECT_FALSE(page->isModified());
    }
    EXPECT_GE(typesWithRows, 3) << "the text widgets at least";
}
