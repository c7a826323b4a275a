// The variable properties dialog on the variable window of a project file:
// its form, what each field writes into the selected variables and their
// rows, the connected-address list with its plus and minus buttons and its
// drops from the tree, renumbering on OK, and edits after the tree was
// rebuilt under the open dialog.

#include "AddressWindowFixture.h"

#include "Address_Drag_Seam.h"
#include "Address_Properties_SUG.h"
#include "Address_Properties_SUG_DropList.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DialogScript.h"
#include "Item_MainGroup.h"
#include "Item_SubGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Gives the raw row text. A row loaded from a variable reads "3/1/1 " with a blank at the end, one
// added in the open dialog "1/2/3" without, so expected lists have to spell the blank.
QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Reads what is stored in the variable, not what the list widget shows. The texts come from the
// addresses themselves, so they carry no trailing blank and can differ from entries() for the same
// list.
std::vector<std::string> connectedTexts(const DB_Address_Sub_Group* variable)
{
    std::vector<std::string> texts;
    for (const DB_Address& address : variable->connectedAddresses())
        texts.push_back(address.toString());
    return texts;
}

// A drag entering the widget and then dropped on it; whether the enter was accepted.
bool dragAndDrop(QWidget* target)
{
    // The events keep only a pointer to the mime data, so it has to outlive both of them. Its text
    // never becomes an entry: the tests expect the selected tree rows, or nothing.
    QMimeData data;
    data.setText(QStringLiteral("1/2/3"));
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The drop is sent even if the enter was refused, which a real drag would not do. A target
    // that ignores foreign drags therefore has to ignore the drop as well, and the tests check
    // that the list stays unchanged.
    QDropEvent drop(QPointF(2, 2), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted();
}

// The expected texts are UTF-8 literals, some with umlauts such as "Höchstens", hence fromUtf8
// rather than a Latin-1 conversion.
DialogScript::Step expectInfo(const char* text)
{
    return DialogScript::expectBox(Dialog_Seam::Kind::Information, QString::fromUtf8(text));
}

} // namespace

// Each test starts with a fresh project, a shown variable window and its one properties dialog.
// Tests select rows, open the dialog, work its fields by object name and then compare the
// project's variables with the tree's rows.
class AddressPropertiesSugTest : public AddressWindowFixture
{
protected:
    void SetUp() override
    {
        AddressWindowFixture::SetUp();
        // Groups go in before the variables beneath them. The number after the comment text is the
        // data type, so 1/2/3, 1/2/4 and 1/2/5 differ (1, 5 and 10) and an edit that wrongly
        // copies the type would show. Main group 1000 is the one whose bus options the dialog
        // hides.
        openProject([](DB_Address_Database& v) {
            v.addMainGroup(DB_Address_Main_Group(1, "Licht"));
            v.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Decke", 1, 1));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Wand", 5, 1));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 5, "Boden", 10, 1));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 6, "Tür", 1, 1));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 7, "Fenster", 1, 1));
            v.addMainGroup(DB_Address_Main_Group(2, "Heizung"));
            v.addMiddleGroup(DB_Address_Middle_Group(2, 0, "Bad"));
            v.addSubGroup(DB_Address_Sub_Group(2, 0, 1, "Soll", 9, 1));
            v.addMainGroup(DB_Address_Main_Group(1000, "Intern"));
            v.addMiddleGroup(DB_Address_Middle_Group(1000, 0, "Merker"));
            v.addSubGroup(DB_Address_Sub_Group(1000, 0, 1, "Merker 1", 1, 1));
        });
        makeWindow();
        window->resize(700, 500);
        window->setCentralWidget(variables);
        window->show();
        tree()->expandAll();
        dialog = variables->propertiesDialog();
        // A fatal failure in SetUp keeps the test body from running, so no test reaches a null
        // dialog.
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        // The source is set through a static function and may point at this test's tree or at a
        // local widget. It is cleared before the base class takes the window down, so the next
        // test cannot meet a dangling pointer.
        Address_Drag_Seam::setTestSource(nullptr);
        AddressWindowFixture::TearDown();
    }

    // Looks the row up on each call and gives null if the address has none. Tests call it again
    // after a renumbering or a rebuilt tree instead of keeping the item.
    QTreeWidgetItem* row(int main, int middle, int sub) const { return variables->findItem(main, middle, sub); }
    // Points into the open project and is null once the number is gone. Look it up again after
    // renumbering, removing or reopening.
    static DB_Address_Sub_Group* variable(int main, int middle, int sub)
    {
        return project().findSubGroup(main, middle, sub);
    }
    // The list must not be empty, as its first row becomes the current one. That row decides what
    // the dialog loads: its fields show the first variable's values.
    void select(const QList<QTreeWidgetItem*>& rows)
    {
        tree()->clearSelection();
        // Setting the current item can itself change the selection, so it comes before the loop
        // that adds the rows.
        tree()->setCurrentItem(rows.first());
        // Rows are selected in the order given, and the drop test depends on it: 7, 4, 6 must
        // arrive as 7 before 6.
        for (QTreeWidgetItem* r : rows)
            r->setSelected(true);
    }
    // Selects the rows and opens the dialog as the window's menu entry does.
    void openFor(const QList<QTreeWidgetItem*>& rows)
    {
        select(rows);
        // The same dialog object serves every opening. Calling this while it is still visible
        // loads the new selection, as several tests do.
        variables->onAddressProperties();
        // A fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(dialog->isVisible());
    }
    // The names are the object names of the dialog's widgets and must match them letter for
    // letter.
    template <class Widget>
    Widget* get(const char* name) const { return field<Widget>(dialog, name); }
    QListWidget* list() const { return dialog->connectedList(); }
    void clickOk() { get<QDialogButtonBox>("OkCacel")->button(QDialogButtonBox::Ok)->click(); }
    void clickCancel() { get<QDialogButtonBox>("OkCacel")->button(QDialogButtonBox::Cancel)->click(); }
    void clickPlus() { get<QToolButton>("newAddress")->click(); }

    // Fetched in SetUp and not owned here; the dialog is a child of the variable window.
    Address_Properties_SUG* dialog = nullptr;
};

TEST_F(AddressPropertiesSugTest, FormAsBuilt)
{
    openFor({row(1, 2, 3)});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Untergruppe"));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(dialog->parent(), variables);

    auto* types = get<QComboBox>("Datatyp");
    // The index in this box is the data type number itself, 0 to 17, which is why later tests pass
    // a type straight to setCurrentIndex. The count is asserted first because the last index is
    // read below.
    ASSERT_EQ(types->count(), 18);
    EXPECT_EQ(types->itemText(0).toStdString(), dataTypeName(0, false));
    EXPECT_EQ(types->itemText(17).toStdString(), dataTypeName(17, false));
    auto* formats = get<QComboBox>("ValViewFormat");
    // The index is also what the variable stores as its display format: 0 for "%f", 3 for "%.3f".
    EXPECT_EQ((QStringList{formats->itemText(0), formats->itemText(1), formats->itemText(2), formats->itemText(3)}),
              (QStringList{"%f", "%.1f", "%.2f", "%.3f"}));
    auto* sub = get<QSpinBox>("addressValue");
    EXPECT_EQ(sub->minimum(), 0);
    EXPECT_EQ(sub->maximum(), 32000);
    auto* period = get<QDoubleSpinBox>("readCyclicalValue");
    EXPECT_EQ(period->decimals(), 0);
    EXPECT_EQ(period->maximum(), 65535.0);
    EXPECT_EQ(period->suffix(), QStringLiteral(" s"));
    EXPECT_EQ(get<QGroupBox>("groupBox_KNX_Options")->title(), QStringLiteral("KNX Optionen"));
    EXPECT_EQ(get<QGroupBox>("groupBox_connected_address")->title(), QStringLiteral("Verbundene Gruppenadressen"));
    EXPECT_EQ(list()->parentWidget(), get<QFrame>("frame_Background_list_widget_connected_address"));

    // Loaded from the variable.
    EXPECT_TRUE(sub->isEnabled());
    EXPECT_EQ(sub->value(), 3);
    EXPECT_EQ(get<QLineEdit>("comment")->text(), QStringLiteral("Decke"));
    EXPECT_EQ(types->currentIndex(), 1);
    // Filling the fields changes the same widgets that write into the variables, so loading must
    // not count as an edit.
    EXPECT_FALSE(variables->isModified());
}

TEST_F(AddressPropertiesSugTest, CommentGoesToEverySelectedVariableKeystrokeByKeystroke)
{
    openFor({row(1, 2, 3), row(1, 2, 4), row(1, 2, 5)});
    // Three variables of one middle group cannot share a sub number, so the number is locked for a
    // multiple selection.
    EXPECT_FALSE(get<QSpinBox>("addressValue")->isEnabled());
    auto* comment = get<QLineEdit>("comment");
    comment->clear();
    // A single key, with neither OK nor a change of focus, shows that the write happens on the
    // text change itself.
    QTest::keyClicks(comment, "F");
    for (int sub : {3, 4, 5})
        EXPECT_EQ(variable(1, 2, sub)->comment(), "F") << sub;
    QTest::keyClicks(comment, "lur");
    for (int sub : {3, 4, 5}) {
        EXPECT_EQ(variable(1, 2, sub)->comment(), "Flur") << sub;
        EXPECT_EQ(row(1, 2, sub)->text(Address_Main_Window::Column_Comment), QStringLiteral("Flur")) << sub;
    }
    // Only the edited field is spread. The dialog shows type 1 of the first variable, yet types 5
    // and 10 of the others must survive.
    EXPECT_EQ(variable(1, 2, 3)->dataType(), 1);
    EXPECT_EQ(variable(1, 2, 4)->dataType(), 5);
    EXPECT_EQ(variable(1, 2, 5)->dataType(), 10);
    EXPECT_TRUE(variables->isModified());
}

TEST_F(AddressPropertiesSugTest, CommentOfMegabytesShowsByItsHeadReadOnlyAndStaysWhole)
{
    const std::string huge = "Decke " + std::string(4 * 1024 * 1024, 'x');
    variable(1, 2, 3)->setComment(huge);
    // The comment was set directly in the project, so the row is brought up to date by hand.
    variables->findItem(1, 2, 3)->refresh(false);
    openFor({row(1, 2, 3)});
    auto* comment = get<QLineEdit>("comment");
    EXPECT_TRUE(comment->isReadOnly());
    EXPECT_TRUE(comment->text().startsWith("Decke xxx"));
    EXPECT_LE(comment->text().size(), 1001);
    QTest::keyClicks(comment, "Flur");
    // Another field and OK are used while only the head of the comment is on show. If either wrote
    // the shown text back, 4194310 bytes would shrink to at most 1001 characters.
    get<QCheckBox>("readOnStartup")->click();
    clickOk();
    EXPECT_EQ(variable(1, 2, 3)->comment(), huge);
    EXPECT_EQ(variable(1, 2, 3)->readAtStartup(), 1);

    // The next variable's short comment is edited again.
    openFor({row(1, 2, 4)});
    // The dialog is reused, so the read-only state has to be decided anew at each load.
    EXPECT_FALSE(comment->isReadOnly());
    comment->setText(QStringLiteral("Gang"));
    EXPECT_EQ(variable(1, 2, 4)->comment(), "Gang");
    EXPECT_EQ(variable(1, 2, 3)->comment(), huge);
}

TEST_F(AddressPropertiesSugTest, SelectionStopsAtTheFirstRowOfAnotherKind)
{
    // The main group row ends the collecting: 1/2/3 and 1/2/4 are taken, while 1/2/6 behind it is
    // left out although it is selected.
    openFor({row(1, 2, 3), row(1, 2, 4), variables->findMainGroupItem(2), row(1, 2, 6)});
    get<QCheckBox>("readOnStartup")->click();
    EXPECT_EQ(variable(1, 2, 3)->readAtStartup(), 1);
    EXPECT_EQ(variable(1, 2, 4)->readAtStartup(), 1);
    EXPECT_EQ(variable(1, 2, 6)->readAtStartup(), 0);
    get<QLineEdit>("comment")->setText(QStringLiteral("Gang"));
    EXPECT_EQ(variable(1, 2, 4)->comment(), "Gang");
    EXPECT_EQ(variable(1, 2, 6)->comment(), "Tür");
}

TEST_F(AddressPropertiesSugTest, DataTypeDecidesLabelAndVisibleFields)
{
    struct Case {
        int type;
        bool signedShown;
        bool decimalsShown;
        const char* label;
    };
    const Case cases[] = {
        {9, false, true, "Kommentar"},  {5, false, true, "Kommentar"}, {17, false, true, "Kommentar"},
        {10, true, false, "Kommentar"}, {14, true, false, "Kommentar"}, {1, false, false, "Kommentar"},
        {0, false, false, "Konstante"}, {15, false, false, "Kommentar"},
    };
    openFor({row(1, 2, 3)});
    // The variable starts with type 1 and no case repeats the type before it. Setting an unchanged
    // index would send no signal, and nothing would be written or shown anew.
    for (const Case& c : cases) {
        get<QComboBox>("Datatyp")->setCurrentIndex(c.type);
        EXPECT_EQ(variable(1, 2, 3)->dataType(), c.type);
        // isHidden asks for the widget's own hidden state; isVisible would also depend on its
        // parents being shown.
        EXPECT_EQ(!get<QCheckBox>("Signed")->isHidden(), c.signedShown) << c.type;
        EXPECT_EQ(!get<QComboBox>("ValViewFormat")->isHidden(), c.decimalsShown) << c.type;
        EXPECT_EQ(!get<QLabel>("labelF")->isHidden(), c.decimalsShown) << c.type;
        EXPECT_EQ(get<QLabel>("labelC")->text(), QString::fromUtf8(c.label)) << c.type;
    }
    // Loading applies the same rules: 1/2/5 is a counter.
    openFor({row(1, 2, 5)});
    EXPECT_FALSE(get<QCheckBox>("Signed")->isHidden());
    EXPECT_TRUE(get<QComboBox>("ValViewFormat")->isHidden());
    EXPECT_FALSE(get<QGroupBox>("groupBox_KNX_Options")->isHidden());
    EXPECT_FALSE(get<QGroupBox>("groupBox_connected_address")->isHidden());
}

TEST_F(AddressPropertiesSugTest, InternalAddressHidesBusOptions)
{
    openFor({row(1000, 0, 1)});
    EXPECT_TRUE(get<QGroupBox>("groupBox_KNX_Options")->isHidden());
    EXPECT_TRUE(get<QGroupBox>("groupBox_connected_address")->isHidden());
    // Loading a bus address afterwards has to bring the groups back, since the hiding was done on
    // the same dialog.
    openFor({row(1, 2, 3)});
    EXPECT_FALSE(get<QGroupBox>("groupBox_KNX_Options")->isHidden());
    EXPECT_FALSE(get<QGroupBox>("groupBox_connected_address")->isHidden());
}

TEST_F(AddressPropertiesSugTest, FieldsWriteTheirValue)
{
    openFor({row(2, 0, 1)});
    auto* formats = get<QComboBox>("ValViewFormat");
    formats->setCurrentIndex(0);
    EXPECT_EQ(variable(2, 0, 1)->displayFormat(), 0);
    formats->setCurrentIndex(3);
    EXPECT_EQ(variable(2, 0, 1)->displayFormat(), 3);
    get<QDoubleSpinBox>("readCyclicalValue")->setValue(120);
    EXPECT_EQ(variable(2, 0, 1)->cyclicReadPeriod(), 120.0f);
    EXPECT_EQ(row(2, 0, 1)->text(Address_Main_Window::Column_ReadCyclic), QStringLiteral("120"));
    // The variable had type 9, for which the Signed box is hidden. Type 10 shows it, so the type
    // is changed before the click.
    get<QComboBox>("Datatyp")->setCurrentIndex(10);
    get<QCheckBox>("Signed")->click();
    EXPECT_EQ(variable(2, 0, 1)->signedFlag(), 1);
    EXPECT_EQ(variable(2, 0, 1)->comment(), "Soll");
}

TEST_F(AddressPropertiesSugTest, InitialValueSetsTheValueOnlyWhenTicked)
{
    variable(2, 0, 1)->setInitialValueText("0");
    openFor({row(2, 0, 1)});
    auto* tick = get<QCheckBox>("initialValue");
    // The clicks below toggle the box, so the test is meaningful only from the unticked state.
    ASSERT_FALSE(tick->isChecked());
    get<QLineEdit>("initialValueEdit")->setText(QStringLiteral("21.5"));
    EXPECT_EQ(variable(2, 0, 1)->initialValueText(), "21.5");
    // With the flag at 0 the text is stored, but the value stays at 0.
    EXPECT_EQ(variable(2, 0, 1)->value(), 0.0);

    tick->click();
    EXPECT_EQ(variable(2, 0, 1)->initialValueFlag(), 1);
    // Ticking applies the text typed earlier, without typing it again.
    EXPECT_DOUBLE_EQ(variable(2, 0, 1)->value(), 21.5);
    // Only the start is compared, because the cell may show more behind the number.
    EXPECT_TRUE(row(2, 0, 1)->text(Address_Main_Window::Column_Value).startsWith(QStringLiteral("21.5")))
        << row(2, 0, 1)->text(Address_Main_Window::Column_Value).toStdString();

    // Typing with the flag set applies each text.
    get<QLineEdit>("initialValueEdit")->setText(QStringLiteral("19"));
    EXPECT_DOUBLE_EQ(variable(2, 0, 1)->value(), 19.0);

    tick->click();
    EXPECT_EQ(variable(2, 0, 1)->initialValueFlag(), 0);
    // Unticking does not take the value back; 19 stays.
    EXPECT_DOUBLE_EQ(variable(2, 0, 1)->value(), 19.0);
    EXPECT_EQ(variable(2, 0, 1)->initialValueText(), "19");
}

TEST_F(AddressPropertiesSugTest, PlusParsesTheTypedAddressAndWritesTheListToEverySelectedVariable)
{
    variable(1, 2, 3)->setConnectedAddresses({DB_Address(3, 1, 1)});
    // The second variable starts with a different list. The dialog shows only the first one's, and
    // the first press of plus replaces 4/4/4 and 5/5/5 with it, even though "0/0/0" adds nothing.
    variable(1, 2, 4)->setConnectedAddresses({DB_Address(4, 4, 4), DB_Address(5, 5, 5)});
    openFor({row(1, 2, 3), row(1, 2, 4)});
    EXPECT_EQ(entries(list()), QStringList{"3/1/1 "});

    struct Case {
        const char* typed;
        std::vector<std::string> expected;
    };
    // The cases share one open dialog and build on each other, so their order matters. "1.2.3"
    // adds 1/2/3, and "1 2 3" then names the same address and adds nothing.
    const Case cases[] = {
        {"0/0/0", {"3/1/1"}},
        {"abc", {"3/1/1"}},
        {"1.2.3", {"3/1/1", "1/2/3"}},
        {"1 2 3", {"3/1/1", "1/2/3"}}, // named already
        {"3/1/1", {"3/1/1", "1/2/3"}}, // named by a loaded entry with its blank
        {"7/7/200", {"3/1/1", "1/2/3", "7/7/200"}},
    };
    bool first = true;
    for (const Case& c : cases) {
        DialogScript script;
        // The hint box comes only at the first press in this test, so the later scripts leave it
        // out.
        if (first)
            script.step(expectInfo("Variablen vom Adressfenster in dieses Fenster ziehen"));
        script.text(QString::fromLatin1(c.typed));
        first = false;
        clickPlus();
        EXPECT_EQ(connectedTexts(variable(1, 2, 3)), c.expected) << c.typed;
        EXPECT_EQ(connectedTexts(variable(1, 2, 4)), c.expected) << c.typed;
        // The input request is the last one in each script; in the first case the hint comes
        // before it.
        EXPECT_EQ(script.requests().back().title, QStringLiteral("Adresse"));
        EXPECT_EQ(script.requests().back().text, QStringLiteral("Adresse"));
    }
    EXPECT_EQ(entries(list()), (QStringList{"3/1/1 ", "1/2/3", "7/7/200"}));

    // Cancelled input writes nothing.
    variable(1, 2, 4)->setConnectedAddresses({});
    {
        DialogScript script;
        script.cancel();
        clickPlus();
    }
    EXPECT_TRUE(variable(1, 2, 4)->connectedAddresses().empty());

    // Minus takes the current entry away from every selected variable.
    list()->setCurrentRow(0);
    get<QToolButton>("deleteAddress")->click();
    // The entry removed is the loaded "3/1/1 ". The remaining list is written as a whole, so
    // 1/2/4, empty a moment ago, receives both addresses.
    EXPECT_EQ(connectedTexts(variable(1, 2, 3)), (std::vector<std::string>{"1/2/3", "7/7/200"}));
    EXPECT_EQ(connectedTexts(variable(1, 2, 4)), (std::vector<std::string>{"1/2/3", "7/7/200"}));
}

TEST_F(AddressPropertiesSugTest, DropTakesNewVariablesOfTheTreeInSelectionOrder)
{
    variable(1, 2, 3)->setConnectedAddresses({DB_Address(1, 2, 4)});
    openFor({row(1, 2, 3), row(2, 0, 1)});
    ASSERT_EQ(entries(list()), QStringList{"1/2/4 "});

    // The user now selects variables in the tree and drags them over.
    select({row(1, 2, 7), row(1, 2, 4), row(1, 2, 6)});
    Address_Drag_Seam::setTestSource(tree());
    EXPECT_TRUE(dragAndDrop(list()->viewport()));
    // 1/2/4 is already there as "1/2/4 " and is skipped despite the blank; the other two follow in
    // the order of selection.
    EXPECT_EQ(entries(list()), (QStringList{"1/2/4 ", "1/2/7", "1/2/6"}));
    const std::vector<std::string> expected{"1/2/4", "1/2/7", "1/2/6"};
    EXPECT_EQ(connectedTexts(variable(1, 2, 3)), expected);
    EXPECT_EQ(connectedTexts(variable(2, 0, 1)), expected);
    // Three addresses with two slashes each make 6.
    EXPECT_EQ(row(2, 0, 1)->text(Address_Main_Window::Column_Connected).count('/'), 6);
    // The variables dragged stay as they were.
    EXPECT_TRUE(variable(1, 2, 7)->connectedAddresses().empty());

    // Nothing new: nothing added.
    EXPECT_TRUE(dragAndDrop(list()->viewport()));
    EXPECT_EQ(list()->count(), 3);
    EXPECT_TRUE(variables->isModified());
}

TEST_F(AddressPropertiesSugTest, DragFromAnotherWidgetIsIgnored)
{
    openFor({row(1, 2, 3)});
    select({row(1, 2, 4)});
    QLineEdit stranger;
    Address_Drag_Seam::setTestSource(&stranger);
    EXPECT_FALSE(dragAndDrop(list()->viewport()));
    // A null source is what Qt reports for a drag that began in another application.
    Address_Drag_Seam::setTestSource(nullptr);
    EXPECT_FALSE(dragAndDrop(list()->viewport())); // from another program
    EXPECT_EQ(list()->count(), 0);
    EXPECT_TRUE(variable(1, 2, 3)->connectedAddresses().empty());
}

TEST_F(AddressPropertiesSugTest, ThirtyThirdAddressIsRefusedAndNothingIsLostOnReopen)
{
    std::vector<DB_Address> full;
    // Fills the list to its limit with 5/1/100 to 5/1/131.
    for (int sub = 0; sub < DB_Address_Sub_Group::MaxConnectedAddresses; ++sub)
        full.emplace_back(5, 1, 100 + sub);
    variable(1, 2, 3)->setConnectedAddresses(full);
    openFor({row(1, 2, 3)});
    // Ties the constant to the 32 named in the message expected below.
    ASSERT_EQ(list()->count(), 32);

    {
        DialogScript script;
        // The limit is checked after the input, so the order is hint, typed address, refusal.
        script.step(expectInfo("Variablen vom Adressfenster in dieses Fenster ziehen"))
            .text(QStringLiteral("9/1/1"))
            .step(expectInfo("Höchstens 32 verbundene Gruppenadressen."));
        clickPlus();
    }
    {
        select({row(1, 2, 4), row(1, 2, 5)});
        Address_Drag_Seam::setTestSource(tree());
        DialogScript script;
        // Two variables are dropped on the full list, and one message answers for both.
        script.step(expectInfo("Höchstens 32 verbundene Gruppenadressen."));
        dragAndDrop(list()->viewport());
    }
    EXPECT_EQ(list()->count(), 32);
    ASSERT_EQ(variable(1, 2, 3)->connectedAddresses(), full);

    clickOk();
    ASSERT_TRUE(currentProject()->save(false)) << currentProject()->lastError();
    // The path is taken before the close, as it is needed to open the file again.
    const std::string path = currentProject()->filePath();
    ASSERT_TRUE(currentProject()->close());
    ASSERT_TRUE(currentProject()->open(path.c_str())) << currentProject()->lastError();
    // Closing and opening gave the project new contents, so the variable is looked up afresh and
    // the full list must have come through the file.
    EXPECT_EQ(variable(1, 2, 3)->connectedAddresses(), full);
}

TEST_F(AddressPropertiesSugTest, OkRenumbersToAFreeSubNumberOnly)
{
    struct Case {
        int from;
        int to;
        bool free;
    };
    // 8 is free, 7 belongs to "Fenster", and 3 to 3 keeps the variable's own number, which must
    // not count as taken. The cases run on one project, so 1/2/5 is gone after the first.
    const Case cases[] = {{5, 8, true}, {6, 7, false}, {3, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        openFor({row(1, 2, c.from)});
        // Copied, because after OK the variable is found under another number.
        const std::string comment = variable(1, 2, c.from)->comment();
        get<QSpinBox>("addressValue")->setValue(c.to);
        if (c.free) {
            clickOk();
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            ASSERT_NE(variable(1, 2, c.to), nullptr);
            EXPECT_EQ(variable(1, 2, c.to)->comment(), comment);
            ASSERT_NE(row(1, 2, c.to), nullptr);
            EXPECT_EQ(row(1, 2, c.to)->text(Address_Main_Window::Column_Comment), QString::fromStdString(comment));
            if (c.from != c.to) {
                EXPECT_EQ(variable(1, 2, c.from), nullptr);
                EXPECT_EQ(row(1, 2, c.from), nullptr);
            }
            EXPECT_TRUE(variables->isModified());
        } else {
            const std::string taken = variable(1, 2, c.to)->comment();
            DialogScript script;
            script.step(expectInfo("Nummer bereits vergeben."));
            clickOk();
            // A refused OK leaves the dialog open with both variables untouched, so the case has
            // to cancel before the next one opens it.
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(variable(1, 2, c.from)->comment(), comment);
            EXPECT_EQ(variable(1, 2, c.to)->comment(), taken);
            clickCancel();
        }
    }
}

// Abbrechen, Escape and the window's close button leave the variables as
// they were loaded, in the project, in the tree and in a dialog opened again.
TEST_F(AddressPropertiesSugTest, LeavingWithoutOkPutsTheVariablesBack)
{
    // The ways are kept as functions because each may act only after the edits in the loop below.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"cancel_button", [this] { clickCancel(); }},
        {"escape", [this] { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"close_button", [this] { dialog->close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        openFor({row(1, 2, 3), row(1, 2, 4)});
        // Copies, not pointers: the edits go straight into the project and would change what is
        // compared afterwards.
        const DB_Address_Sub_Group decke = *variable(1, 2, 3);
        const DB_Address_Sub_Group wand = *variable(1, 2, 4);
        get<QLineEdit>("comment")->setText(QStringLiteral("Spots"));
        get<QCheckBox>("readOnStartup")->click();
        dialog->appendConnectedAddress(DB_Address(2, 0, 1));
        // Appending changes the dialog's list only; this call writes it into the selected
        // variables, giving the leaving something to undo there too.
        dialog->applyConnectedAddresses();
        EXPECT_EQ(row(1, 2, 3)->text(Address_Main_Window::Column_Comment), QStringLiteral("Spots"))
            << "the tree shows the edit while the dialog is open";
        leave();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        // Compares the whole variable, so the comment, the startup flag and the connected
        // addresses must all be back.
        EXPECT_EQ(*variable(1, 2, 3), decke);
        EXPECT_EQ(*variable(1, 2, 4), wand);
        EXPECT_EQ(row(1, 2, 3)->text(Address_Main_Window::Column_Comment), QStringLiteral("Decke"));
        openFor({row(1, 2, 3)});
        EXPECT_EQ(get<QLineEdit>("comment")->text(), QStringLiteral("Decke"));
        clickCancel();
    }
    // OK keeps them.
    openFor({row(1, 2, 3)});
    get<QLineEdit>("comment")->setText(QStringLiteral("Spots"));
    get<QSpinBox>("addressValue")->setValue(9);
    clickOk();
    // OK also renumbered 1/2/3 to 1/2/9, so the kept comment is found under 9.
    EXPECT_EQ(variable(1, 2, 9)->comment(), "Spots");
    EXPECT_TRUE(variables->isModified());
}

TEST_F(AddressPropertiesSugTest, ExecRunsModallyThroughTheSeam)
{
    // The rows are only selected and the dialog is not opened first; exec has to load the
    // selection itself, as "Wand" in the field shows.
    select({row(1, 2, 4)});
    DialogScript script;
    script.run([this](QDialog*) {
        EXPECT_EQ(get<QLineEdit>("comment")->text(), QStringLiteral("Wand"));
        get<QLineEdit>("comment")->setText(QStringLiteral("Nord"));
        clickOk();
        // Read after the click on OK, which sets it; the value returned here is what exec is
        // expected to hand back.
        return dialog->result();
    });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_EQ(variable(1, 2, 4)->comment(), "Nord");
}

TEST_F(AddressPropertiesSugTest, FirstRowMustBeAVariable)
{
    openFor({row(1, 2, 3)});
    select({variables->findMiddleGroupItem(1, 2), row(1, 2, 4)});
    // The middle group comes first, so loading fails although a variable follows. The fields keep
    // their old text, but the dialog lets go of 1/2/3: typing afterwards reaches neither the old
    // variable nor 1/2/4.
    EXPECT_FALSE(dialog->loadSelection());
    EXPECT_EQ(get<QLineEdit>("comment")->text(), QStringLiteral("Decke"));
    get<QLineEdit>("comment")->setText(QStringLiteral("x"));
    EXPECT_EQ(variable(1, 2, 3)->comment(), "Decke");
    EXPECT_EQ(variable(1, 2, 4)->comment(), "Wand");
}

TEST_F(AddressPropertiesSugTest, EditsAfterTheTreeWasRebuiltReachTheRemainingVariables)
{
    openFor({row(1, 2, 3), row(1, 2, 4), row(1, 2, 5)});
    project().removeSubGroup(1, 2, 4);
    // Rebuilding the tree replaces its rows while the dialog is open, so the dialog cannot rely on
    // the items it was opened with.
    variables->fillTree(false);
    get<QLineEdit>("comment")->setText(QStringLiteral("Neu"));
    get<QCheckBox>("readOnStartup")->click();
    EXPECT_EQ(variable(1, 2, 3)->comment(), "Neu");
    EXPECT_EQ(variable(1, 2, 5)->comment(), "Neu");
    // The edit must skip the removed variable without creating it again, and still reach 1/2/5
    // behind it.
    EXPECT_EQ(variable(1, 2, 4), nullptr);
    EXPECT_EQ(row(1, 2, 5)->text(Address_Main_Window::Column_Comment), QStringLiteral("Neu"));
}
