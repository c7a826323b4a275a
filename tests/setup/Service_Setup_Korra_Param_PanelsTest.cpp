// The operating-panel frames of the module parameter dialog: their grids,
// the module list taken from the setup tree, the channels offered for the
// chosen module, and the panel text loaded and written back, also for texts
// the frames could not have written. Combos are driven with key events as
// the user drives them.

#include "KorraPanelChannels.h"
#include "KorraPanelFrame.h"
#include "KorraTree.h"
#include "Service_Setup_Korra_Param.h"
#include "Service_Setup_Korra_Param_Korra_Led.h"
#include "Service_Setup_Korra_Param_Opt_LedPanel.h"
#include "Service_Setup_Korra_Param_Panel_QComboBox.h"
#include "Service_Setup_Korra_Param_PotPanel.h"
#include "Service_Setup_Korra_Param_SwitchPanel.h"

#include "StudioHarness.h"
#include "StudioResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QWidget>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <random>

namespace {

using PanelCombo = Service_Setup_Korra_Param_Panel_QComboBox;

// The choice of panel decides the type code passed to the dialog, the frame openPanel() adds and
// the width of an element in the panel text: six fields for LEDs and switches (red, green,
// inversion, DIRCTRL, EXT, CH), two for potentiometers (EXT, CH).
enum class Panel { Led, Switch, Pot };

const char* panelName(Panel panel)
{
    return panel == Panel::Led ? "led" : panel == Panel::Switch ? "switch" : "pot";
}

// The codes do not follow the order of the enumerators (Switch is 52 and Pot 51), so a cast with
// an offset cannot replace this mapping.
int panelType(Panel panel)
{
    return panel == Panel::Led ? 50 : panel == Panel::Switch ? 52 : 51;
}

QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Numbers start at 1 while combo indexes start at 0: the item at index 3 of numbered("DO", 16) is
// "DO 4". A count of 0 gives an empty list, which stands for a module without channels.
QStringList numbered(const char* prefix, int count)
{
    QStringList texts;
    for (int n = 1; n <= count; ++n)
        texts.append(QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(n));
    return texts;
}

QString repeated(const char* element, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += QLatin1String(element);
    return text;
}

QString labelAt(const QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
}

QWidget* widgetAt(const QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

// Clicks the box's indicator (a box without text takes clicks there only),
// once the dialog has laid it out.
void clickBox(QCheckBox* box)
{
    // A timeout here leaves only this helper. The calling test runs on with the failure recorded,
    // so its later expectations may fail as a consequence.
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->height() > 0; }));
    QStyleOptionButton option;
    // The style computes the click rectangle from the option, so the option must first take over
    // the box's own size and state. The result is in the box's coordinates, as mouseClick()
    // expects.
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// Moves the combo's current item by `steps` with the arrow keys.
void stepCombo(QComboBox* combo, int steps)
{
    // Each key press is a change of its own, so the items passed on the way become current too.
    // Two steps down from the empty EXT entry select KMI53 first and KMD62 second, and the channel
    // list follows both changes.
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

// A setup page's interface item with its modules (the panel among them, where
// a test puts it), and a dialog opened on one of them.
class KorraPanelTest : public BareWindowHarness
{
protected:
    void TearDown() override
    {
        // The dialog goes with the page, before the tree items whose raw pointers it was given.
        // The harness is torn down last, when no widget of the test is left.
        page.reset();
        interfaceItem.reset();
        BareWindowHarness::TearDown();
    }

    void makeInterface(int type, std::initializer_list<int> moduleTypes)
    {
        // Replacing the interface deletes the former one with its modules. A dialog opened earlier
        // still refers to those items, so openPanel() has to follow before the dialog is used
        // again.
        interfaceItem = std::make_unique<QTreeWidgetItem>(KorraTreeItem::Interface);
        interfaceItem->setText(KorraTreeColumn::Type, QString::number(type));
        for (int moduleType : moduleTypes) {
            // The parent passed to the constructor owns the module and appends it, so the order of
            // moduleTypes is the order of the children and resetting interfaceItem frees them.
            auto* module = new QTreeWidgetItem(interfaceItem.get(), KorraTreeItem::Module);
            module->setText(KorraTreeColumn::Type, QString::number(moduleType));
        }
    }
    // The usual interface: a KMI53 with a KMD62, a KMA51, a KMM51 and the panel.
    void makeUsualInterface(Panel panel) { makeInterface(29, {17, 3, 24, panelType(panel)}); }

    // The dialog on the interface's last module, with the panel's frame.
    KorraPanelFrame* openPanel(Panel panel)
    {
        // The assignment deletes the former page together with its dialog and frame. Loops can
        // therefore call openPanel() repeatedly, but a frame from an earlier call must not be used
        // afterwards.
        page = std::make_unique<QWidget>();
        dialog = new Service_Setup_Korra_Param(page.get());
        // makeUsualInterface() appends the panel last, so the last child is the panel's own row.
        // Without an interface or without modules the dialog gets a null module, which the module
        // list test uses on purpose.
        QTreeWidgetItem* module =
            interfaceItem && interfaceItem->childCount() > 0 ? interfaceItem->child(interfaceItem->childCount() - 1)
                                                             : nullptr;
        // The parameter text is passed empty and the frame comes back unloaded. Tests that depend
        // on loaded values call setPanelText() themselves.
        dialog->openParameters(panelType(panel), QString(), interfaceItem.get(), module);
        switch (panel) {
        case Panel::Led:
            return dialog->addLedPanel();
        case Panel::Switch:
            return dialog->addSwitchPanel();
        case Panel::Pot:
            return dialog->addPotPanel();
        }
        return nullptr;
    }

    std::unique_ptr<QTreeWidgetItem> interfaceItem;
    std::unique_ptr<QWidget> page;
    // Valid only after openPanel(), and only until the next call or TearDown() deletes the page.
    Service_Setup_Korra_Param* dialog = nullptr; //!< child of page
};

} // namespace

TEST_F(KorraPanelTest, TheDialogKeepsEachPanelBelowTheEditors)
{
    for (Panel panel : {Panel::Led, Panel::Switch, Panel::Pot}) {
        SCOPED_TRACE(panelName(panel));
        makeUsualInterface(panel);
        KorraPanelFrame* frame = openPanel(panel);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->dialog, dialog);
        // The dialog keeps its three panels in separate members of different types. The casts give
        // the conditional expression one common type to compare with the returned frame.
        const QFrame* kept = panel == Panel::Led      ? static_cast<QFrame*>(dialog->ledPanel)
                             : panel == Panel::Switch ? static_cast<QFrame*>(dialog->switchPanel)
                                                      : static_cast<QFrame*>(dialog->potPanel);
        EXPECT_EQ(kept, frame);
        EXPECT_TRUE(dialog->editors.isEmpty());
        EXPECT_TRUE(dialog->isAncestorOf(frame));
        // getItemPosition() leaves its arguments alone for an index that does not exist. A frame
        // missing from the grid therefore shows up as four times -1 instead of uninitialised
        // values.
        int r = -1, c = -1, rs = -1, cs = -1;
        dialog->grid->getItemPosition(dialog->grid->indexOf(frame), &r, &c, &rs, &cs);
        EXPECT_EQ(QList<int>({r, c, rs, cs}), QList<int>({40, 0, 2, 4}));
    }
}

TEST_F(KorraPanelTest, LedAndSwitchPanelsAreBlocksOfEight)
{
    struct Row {
        Panel panel;
        int elements;
    };
    for (const Row& row : {Row{Panel::Led, 32}, Row{Panel::Switch, 16}}) {
        SCOPED_TRACE(panelName(row.panel));
        makeUsualInterface(row.panel);
        KorraPanelFrame* frame = openPanel(row.panel);
        auto* grid = qobject_cast<QGridLayout*>(frame->layout());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->columnStretch(17), 10);
        ASSERT_EQ(frame->elementCount(), row.elements);
        ASSERT_EQ(frame->dirCtrlBoxes.size(), row.elements);
        const QStringList labels{"LED", "ROT", "GRÜN", "INV", "DIRCTRL", "EXT", "CH", ""};
        for (int block = 0; block < row.elements / 8; ++block) {
            SCOPED_TRACE(block);
            for (int i = 0; i < labels.size(); ++i)
                EXPECT_EQ(labelAt(grid, 8 * block + i, 0), labels.at(i));
            for (int e = 0; e < 8; ++e) {
                // Elements run on across the blocks while columns start again. Block 1 with e = 2
                // is element 10, shown as number 11 in column 3, with its controls in rows 9 to
                // 14.
                const int element = 8 * block + e;
                const int base = 8 * block;
                EXPECT_EQ(labelAt(grid, base, e + 1), QString::number(element + 1));
                EXPECT_EQ(widgetAt(grid, base + 1, e + 1), frame->rotBoxes.at(element));
                EXPECT_EQ(widgetAt(grid, base + 2, e + 1), frame->gruenBoxes.at(element));
                EXPECT_EQ(widgetAt(grid, base + 3, e + 1), frame->invBoxes.at(element));
                EXPECT_EQ(widgetAt(grid, base + 4, e + 1), frame->dirCtrlBoxes.at(element));
                EXPECT_EQ(widgetAt(grid, base + 5, e + 1), frame->extCombos.at(element));
                EXPECT_EQ(widgetAt(grid, base + 6, e + 1), frame->chCombos.at(element));
                EXPECT_TRUE(frame->rotBoxes.at(element)->text().isEmpty());
                EXPECT_EQ(frame->chCombos.at(element)->count(), 0) << "CH starts empty";
            }
        }
        // The division comes first, so 32 LEDs give four blocks and 32 rows, and 16 switches give
        // two blocks and 16 rows.
        EXPECT_EQ(grid->rowCount(), row.elements / 8 * 8) << "8 rows per block";
    }
}

TEST_F(KorraPanelTest, PotentiometersAreOneRowWithoutLedFlags)
{
    makeUsualInterface(Panel::Pot);
    KorraPanelFrame* frame = openPanel(Panel::Pot);
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnStretch(17), 10);
    EXPECT_EQ(widgetAt(grid, 0, 0), nullptr);
    EXPECT_EQ(labelAt(grid, 1, 0), QStringLiteral("EXT"));
    EXPECT_EQ(labelAt(grid, 2, 0), QStringLiteral("CH"));
    EXPECT_EQ(grid->rowCount(), 3);
    // The flag lists stay empty for this panel, so code that indexes them by element has to know
    // which panel it is working on.
    EXPECT_TRUE(frame->rotBoxes.isEmpty());
    EXPECT_TRUE(frame->dirCtrlBoxes.isEmpty());
    // findChildren() searches the whole subtree, so a box outside the grid would be found as well.
    EXPECT_TRUE(frame->findChildren<QCheckBox*>().isEmpty());
    ASSERT_EQ(frame->extCombos.size(), 8);
    for (int e = 0; e < 8; ++e) {
        EXPECT_EQ(labelAt(grid, 0, e + 1), QString::number(e + 1));
        EXPECT_EQ(widgetAt(grid, 1, e + 1), frame->extCombos.at(e));
        EXPECT_EQ(widgetAt(grid, 2, e + 1), frame->chCombos.at(e));
    }
}

TEST_F(KorraPanelTest, ModuleListComesFromThePanelsInterface)
{
    // Names and types are parallel lists. Index 0 is the empty entry with type -1, index 1 the
    // interface, and the modules follow in tree order. The EXT field stores this index: with
    // modules 17, 3, 24 a stored 2 means KMD62. The LED panel lists its own row, while the switch
    // and potentiometer panels leave theirs out, so the lists differ in length.
    struct Row {
        const char* name;
        Panel panel;
        bool withInterface;
        std::initializer_list<int> modules;
        QStringList names;
        QList<int> types;
    };
    const Row rows[] = {
        {"switch_leaves_itself_out", Panel::Switch, true, {17, 3, 24, 52},
         {"", "KMI53", "KMD62", "KMA51", "KMM51"}, {-1, 29, 17, 3, 24}},
        {"pot_leaves_itself_out", Panel::Pot, true, {22, 51}, {"", "KMI53", "KMA57"}, {-1, 29, 22}},
        {"led_takes_every_module", Panel::Led, true, {17, 3, 24, 50},
         {"", "KMI53", "KMD62", "KMA51", "KMM51", "LedPanel"}, {-1, 29, 17, 3, 24, 50}},
        {"switch_alone_offers_the_interface", Panel::Switch, true, {52}, {"", "KMI53"}, {-1, 29}},
        {"switch_without_modules", Panel::Switch, true, {}, {"", "KMI53"}, {-1, 29}},
        {"led_alone_offers_itself", Panel::Led, true, {50}, {"", "KMI53", "LedPanel"}, {-1, 29, 50}},
        {"no_interface_item_offers_none", Panel::Led, false, {}, {""}, {-1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row so that the case without an interface really passes a null item and
        // not the one of the row before.
        interfaceItem.reset();
        if (row.withInterface)
            makeInterface(29, row.modules);
        KorraPanelFrame* frame = openPanel(row.panel);
        EXPECT_EQ(frame->moduleNames, row.names);
        EXPECT_EQ(frame->moduleTypes, row.types);
        for (const PanelCombo* ext : frame->extCombos) {
            ASSERT_EQ(itemTexts(ext), row.names);
            for (int i = 0; i < ext->count(); ++i)
                EXPECT_EQ(ext->itemData(i).toInt(), row.types.at(i));
        }
    }
}

TEST_F(KorraPanelTest, EmptyTextLightsEveryLedGreenWithoutChannel)
{
    makeUsualInterface(Panel::Led);
    KorraPanelFrame* frame = openPanel(Panel::Led);
    frame->setPanelText(QString());
    for (int e = 0; e < 32; ++e) {
        EXPECT_FALSE(frame->rotBoxes.at(e)->isChecked());
        EXPECT_TRUE(frame->gruenBoxes.at(e)->isChecked());
        EXPECT_FALSE(frame->invBoxes.at(e)->isChecked());
        EXPECT_FALSE(frame->dirCtrlBoxes.at(e)->isChecked());
        EXPECT_EQ(frame->extCombos.at(e)->currentIndex(), 0);
        EXPECT_EQ(frame->extCombos.at(e)->currentText(), QString());
        // isHidden() reads the widget's own flag. isVisible() would be false here in any case,
        // because the dialog has not been shown.
        EXPECT_TRUE(frame->chCombos.at(e)->isHidden());
    }
    // Green is on when its field is missing, and channel -1 means none. Writing spells out every
    // element even though nothing was stored.
    EXPECT_EQ(frame->panelText(), repeated("0;1;0;0;0;-1;", 32));

    makeUsualInterface(Panel::Switch);
    // The green default comes from loading and not from building the frame: without setPanelText()
    // the second field is 0. An empty text must therefore still be loaded to get the defaults.
    EXPECT_EQ(openPanel(Panel::Switch)->panelText(), repeated("0;0;0;0;0;-1;", 16)) << "before loading";
    makeUsualInterface(Panel::Pot);
    KorraPanelFrame* pot = openPanel(Panel::Pot);
    pot->setPanelText(QString());
    EXPECT_EQ(pot->panelText(), repeated("0;-1;", 8));
}

TEST_F(KorraPanelTest, ChoosingAModuleOffersItsChannels)
{
    makeUsualInterface(Panel::Switch);
    KorraPanelFrame* frame = openPanel(Panel::Switch);
    frame->setPanelText(QString());
    // The visibility checks below use isVisible(), which needs the shown dialog.
    dialog->show();
    PanelCombo* ext = frame->extCombos.at(3);
    PanelCombo* ch = frame->chCombos.at(3);

    stepCombo(ext, 2);
    ASSERT_EQ(ext->currentText(), QStringLiteral("KMD62"));
    EXPECT_EQ(itemTexts(ch), numbered("DO", 16));
    EXPECT_TRUE(ch->isVisible());
    EXPECT_EQ(ch->currentIndex(), -1);
    // The first key press goes from no current item to index 0, so four presses reach index 3,
    // which is "DO 4" and is written as 3.
    stepCombo(ch, 4);
    EXPECT_EQ(ch->currentText(), QStringLiteral("DO 4"));
    EXPECT_TRUE(frame->panelText().startsWith(repeated("0;1;0;0;0;-1;", 3) + QStringLiteral("0;1;0;0;2;3;")));

    stepCombo(ext, 1); // KMA51: no digital outputs
    ASSERT_EQ(ext->currentText(), QStringLiteral("KMA51"));
    // The channel combo is shown as soon as a module is chosen, even if that module has no
    // channels to offer. Its stored channel is then -1.
    EXPECT_TRUE(ch->isVisible());
    EXPECT_EQ(ch->count(), 0);
    EXPECT_TRUE(frame->panelText().startsWith(repeated("0;1;0;0;0;-1;", 3) + QStringLiteral("0;1;0;0;3;-1;")));

    // Three steps up lead through KMD62 and KMI53 to the empty entry, the only step of the three
    // that hides the channel combo.
    stepCombo(ext, -3); // back to none
    EXPECT_EQ(ext->currentIndex(), 0);
    EXPECT_FALSE(ch->isVisible());
    // The other switches did not move.
    for (int e : {0, 2, 4, 15})
        EXPECT_TRUE(frame->chCombos.at(e)->isHidden()) << e;
}

TEST_F(KorraPanelTest, LoadedChannelsArePositionsInTheModulesChannelList)
{
    struct Row {
        const char* name;
        Panel panel;
        const char* text;
        int element;
        QStringList channels;
        const char* channel;
        const char* written; // the element's fields
    };
    // A stored channel is an index into the list this kind of panel offers. KMM51 has four inputs,
    // two digital and two analog outputs. For an LED, inputs come before outputs, so 5 is "DO 2"
    // (0 to 3 are DI 1 to DI 4). For a switch 1 is "DO 2", and for a potentiometer 1 is "AO 2". If
    // the list is empty, the stored channel is lost and -1 is written.
    const Row rows[] = {
        {"led_on_kmm51_do_2", Panel::Led, "1;0;1;1;4;5;", 0, numbered("DI", 4) + numbered("DO", 2), "DO 2",
         "1;0;1;1;4;5;"},
        {"led_on_interface_inputs", Panel::Led, "0;1;0;0;1;7;", 0, numbered("DI", 8), "DI 8", "0;1;0;0;1;7;"},
        {"led_on_an_analog_module", Panel::Led, "0;1;0;0;3;0;", 0, {}, "", "0;1;0;0;3;-1;"},
        {"switch_second_on_kmm51", Panel::Switch, "0;1;0;0;0;-1;1;1;0;0;4;1;", 1, numbered("DO", 2), "DO 2",
         "1;1;0;0;4;1;"},
        {"switch_on_interface_has_none", Panel::Switch, "0;1;0;0;1;0;", 0, {}, "", "0;1;0;0;1;-1;"},
        {"pot_on_kmm51", Panel::Pot, "4;1;", 0, numbered("AO", 2), "AO 2", "4;1;"},
        {"pot_on_kmd62_has_none", Panel::Pot, "2;0;", 0, {}, "", "2;-1;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        makeUsualInterface(row.panel);
        KorraPanelFrame* frame = openPanel(row.panel);
        frame->setPanelText(QString::fromUtf8(row.text));
        const PanelCombo* ch = frame->chCombos.at(row.element);
        EXPECT_EQ(itemTexts(ch), row.channels);
        EXPECT_EQ(ch->currentText(), QString::fromUtf8(row.channel));
        EXPECT_FALSE(ch->isHidden());
        const int width = row.panel == Panel::Pot ? 2 : 6;
        const QStringList fields = frame->panelText().split(QLatin1Char(';'));
        // Cuts out the fields of one element: element 1 of a switch panel is fields 6 to 11.
        // Splitting removed the separators, so the join and the final ";" put them back.
        EXPECT_EQ(QStringList(fields.mid(row.element * width, width)).join(QLatin1Char(';')) + QLatin1Char(';'),
                  QString::fromUtf8(row.written));
    }
}

TEST_F(KorraPanelTest, AnotherModuleKeepsTheChannelOnlyWhenItHasIt)
{
    makeInterface(29, {22, 4, 24, 51}); // KMA57 (8 AO), KMA52 (4 AO), KMM51 (2 AO)
    KorraPanelFrame* frame = openPanel(Panel::Pot);
    // Index 2 is the KMA57 here. The first potentiometer stands on its channel index 6, the second
    // on 3.
    frame->setPanelText(QStringLiteral("2;6;2;3;"));
    ASSERT_EQ(frame->chCombos.at(0)->currentText(), QStringLiteral("AO 7"));

    // Index 6 does not exist among four channels, so the selection is dropped rather than moved to
    // the last channel.
    stepCombo(frame->extCombos.at(0), 1); // KMA52
    ASSERT_EQ(frame->extCombos.at(0)->currentText(), QStringLiteral("KMA52"));
    EXPECT_EQ(frame->chCombos.at(0)->count(), 4);
    EXPECT_EQ(frame->chCombos.at(0)->currentIndex(), -1);

    stepCombo(frame->extCombos.at(1), 1); // AO 4 of the KMA57 is there on the KMA52
    EXPECT_EQ(frame->chCombos.at(1)->currentText(), QStringLiteral("AO 4"));
    EXPECT_TRUE(frame->panelText().startsWith(QStringLiteral("3;-1;3;3;0;-1;")));
}

TEST_F(KorraPanelTest, StoredTextsOutsideTheListsLeaveNothingCurrent)
{
    struct Row {
        const char* name;
        Panel panel;
        const char* text;
        const char* written; // the first element's fields
        // True where the module index ends up above 0. Both the empty entry and an index outside
        // the list keep the channel combo hidden.
        bool chShown;
    };
    // Numbers outside a list become -1, also those too large for an int: 4294967296 is 2 to the
    // power of 32 and would become channel 0 if cut to 32 bits. An EXT that is no number counts as
    // 0, no module. A flag is set only by a positive number, so "x;-1;2;y" gives 0;0;1;0. A green
    // field that is present but empty is off, whereas a missing one is on.
    const Row rows[] = {
        {"ext_beyond_the_modules", Panel::Switch, "1;1;1;1;9;0;", "1;1;1;1;-1;-1;", false},
        {"ext_huge", Panel::Switch, "0;1;0;0;99999999999999999999;2;", "0;1;0;0;-1;-1;", false},
        {"ext_negative", Panel::Led, "0;1;0;0;-4;0;", "0;1;0;0;-1;-1;", false},
        {"ext_no_number_is_none", Panel::Led, "0;1;0;0;abc;3;", "0;1;0;0;0;-1;", false},
        {"ch_beyond_the_channels", Panel::Led, "0;1;0;0;4;6;", "0;1;0;0;4;-1;", true},
        {"ch_huge", Panel::Pot, "4;4294967296;", "4;-1;", true},
        {"ch_negative", Panel::Pot, "4;-9;", "4;-1;", true},
        {"flags_no_number_or_negative", Panel::Led, "x;-1;2;y;1;0;", "0;0;1;0;1;0;", true},
        {"present_empty_green_is_off", Panel::Switch, "1;;0;0;2;0;", "1;0;0;0;2;0;", true},
        {"text_ends_inside_the_element", Panel::Led, "1;0;1", "1;0;1;0;0;-1;", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        makeUsualInterface(row.panel);
        KorraPanelFrame* frame = openPanel(row.panel);
        frame->setPanelText(QString::fromUtf8(row.text));
        const int width = row.panel == Panel::Pot ? 2 : 6;
        const QString written = frame->panelText();
        EXPECT_EQ(written.section(QLatin1Char(';'), 0, width - 1) + QLatin1Char(';'), QString::fromUtf8(row.written));
        EXPECT_EQ(!frame->chCombos.at(0)->isHidden(), row.chShown);
        // A short or damaged text is written back at full length, for example 192 separators for
        // 32 LEDs, so field positions stay fixed for whoever reads it.
        EXPECT_EQ(written.count(QLatin1Char(';')), width * frame->elementCount());
    }
}

TEST_F(KorraPanelTest, FieldsBeyondThePanelAreNotRead)
{
    makeUsualInterface(Panel::Switch);
    KorraPanelFrame* frame = openPanel(Panel::Switch);
    // Module 2 is the KMD62 and 15 its last channel, so every element is valid and a difference in
    // the result can only come from the surplus fields.
    const QString sixteen = repeated("1;0;1;0;2;15;", 16);
    frame->setPanelText(sixteen + QStringLiteral("1;1;1;1;4;1;garbage;"));
    EXPECT_EQ(frame->panelText(), sixteen);
}

TEST_F(KorraPanelTest, DirectControlOfLedNIsFieldThreePlusSixTimesNMinusOne)
{
    // The variable generation finds the LEDs in use by this field alone.
    makeUsualInterface(Panel::Led);
    KorraPanelFrame* frame = openPanel(Panel::Led);
    frame->setPanelText(QString());
    dialog->show();
    for (int n : {1, 9, 32})
        clickBox(frame->dirCtrlBoxes.at(n - 1));
    const QStringList fields = frame->panelText().split(QLatin1Char(';'));
    ASSERT_EQ(fields.size(), 193); // 192 fields and the part after the last ";"
    // Fields count from 0 and DIRCTRL is the fourth of six. LED 1 has it in field 3, LED 9 in
    // field 51 and LED 32 in field 189.
    for (int n = 1; n <= 32; ++n) {
        const bool used = n == 1 || n == 9 || n == 32;
        EXPECT_EQ(fields.at(3 + 6 * (n - 1)), used ? QStringLiteral("1") : QStringLiteral("0")) << n;
    }
}

TEST_F(KorraPanelTest, EveryTextTheFramesWriteReadsBackTheSame)
{
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 random(48);
    for (Panel panel : {Panel::Led, Panel::Switch, Panel::Pot}) {
        SCOPED_TRACE(panelName(panel));
        makeInterface(29, {17, 3, 24, 6, 22, 9, 26, 4, panelType(panel)});
        KorraPanelFrame* frame = openPanel(panel);
        // The number of channels the frame offers for a type, so that only texts the frame itself
        // could write are generated. The result of ioChannelCounts() can be ignored because it
        // sets both counts to 0 for types it does not know.
        auto channelsOf = [panel](int type) {
            int inputs = 0, outputs = 0;
            switch (panel) {
            case Panel::Led:
                ioChannelCounts(type, inputs, outputs);
                return inputs + outputs;
            case Panel::Switch:
                return doChannelCount(type);
            case Panel::Pot:
                return aoChannelCount(type);
            }
            return 0;
        };
        auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        for (int round = 0; round < 200; ++round) {
            QString text;
            for (int e = 0; e < frame->elementCount(); ++e) {
                if (panel != Panel::Pot)
                    for (int flag = 0; flag < 4; ++flag)
                        text += QStringLiteral("%1;").arg(pick(0, 1));
                const int ext = pick(0, frame->moduleNames.size() - 1);
                const int channels = ext == 0 ? 0 : channelsOf(frame->moduleTypes.at(ext));
                // -1 stands for no channel. With 0 channels both limits are -1, which keeps the
                // range valid and yields -1 as the only choice.
                text += QStringLiteral("%1;%2;").arg(ext).arg(pick(-1, channels - 1));
            }
            // The same frame is loaded 200 times, so values left over from the round before would
            // show up as a difference.
            frame->setPanelText(text);
            ASSERT_EQ(frame->panelText(), text) << "round " << round;
        }
    }
}

TEST(KorraPanelChannelsTest, ChannelTablesByModuleType)
{
    // ioKnown says that a type is listed, not that it has channels: type 30 is known with none.
    // The tables are also independent. KMD62 is unknown to the first one, so an LED gets no
    // channels from it, yet a switch is offered 16 outputs.
    struct Row {
        const char* name;
        int type;
        bool ioKnown;
        int inputs;
        int outputs;
        int switchOutputs;
        int analogOutputs;
    };
    const Row rows[] = {
        {"KMI51", 0, true, 8, 0, 0, 0},      {"KMI52_controller", 1, false, 0, 0, 0, 0},
        {"KMD51", 2, true, 16, 0, 0, 0},     {"KMA51", 3, false, 0, 0, 0, 0},
        {"KMA52", 4, false, 0, 0, 0, 4},     {"KMA53", 5, false, 0, 0, 0, 4},
        {"KMD52", 6, true, 8, 4, 4, 0},      {"KMD53", 7, true, 8, 4, 4, 0},
        {"KMA54", 8, false, 0, 0, 0, 0},     {"KMD54", 9, true, 0, 8, 8, 0},
        {"KMD55", 10, true, 0, 8, 8, 0},     {"KMD56", 11, true, 0, 6, 6, 0},
        {"KMD57", 12, true, 0, 6, 6, 0},     {"KMD58", 13, false, 0, 0, 8, 0},
        {"KMD61", 16, false, 0, 0, 8, 0},    {"KMD62", 17, false, 0, 0, 16, 0},
        {"KMD63", 18, false, 0, 0, 8, 0},    {"KMD64", 19, false, 0, 0, 8, 0},
        {"KMA55", 20, false, 0, 0, 0, 4},    {"KMA56", 21, false, 0, 0, 0, 4},
        {"KMA57", 22, false, 0, 0, 0, 8},    {"KMA58", 23, false, 0, 0, 0, 8},
        {"KMM51", 24, true, 4, 2, 2, 2},     {"KMM52", 25, true, 4, 2, 2, 2},
        {"KMD65", 26, true, 0, 4, 4, 0},     {"KMD66", 27, true, 0, 4, 4, 0},
        {"KME51", 28, false, 0, 0, 0, 0},    {"KMI53", 29, true, 8, 0, 0, 0},
        {"KMI54_listed_empty", 30, true, 0, 0, 0, 0}, {"LedPanel", 50, false, 0, 0, 0, 0},
        {"none", -1, false, 0, 0, 0, 0},     {"field_bus", 101, false, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Values no table contains, which show that both counts are written even when the function
        // returns false.
        int inputs = -7, outputs = -7;
        EXPECT_EQ(ioChannelCounts(row.type, inputs, outputs), row.ioKnown);
        EXPECT_EQ(inputs, row.inputs);
        EXPECT_EQ(outputs, row.outputs);
        EXPECT_EQ(doChannelCount(row.type), row.switchOutputs);
        EXPECT_EQ(aoChannelCount(row.type), row.analogOutputs);
    }
}

TEST(KorraPanelChannelsTest, RefillingKeepsTheIndexWhileItExists)
{
    QComboBox combo;
    // fillIoChannels() takes a module type, here 24 for the KMM51, while the other two fill
    // functions take a number of channels.
    fillIoChannels(&combo, 24);
    EXPECT_EQ(itemTexts(&combo), numbered("DI", 4) + numbered("DO", 2));
    // QComboBox makes the first item added to an empty list current by itself, so filling has to
    // return to no selection. Otherwise a channel nobody chose would be stored.
    EXPECT_EQ(combo.currentIndex(), -1) << "none before, none after";
    combo.setCurrentIndex(3);
    fillDoChannels(&combo, 8);
    // The index survives, not the text: index 3 was "DO 4" only after the refill and "DI 4" before
    // it.
    EXPECT_EQ(combo.currentText(), QStringLiteral("DO 4"));
    fillAoChannels(&combo, 3);
    EXPECT_EQ(itemTexts(&combo), numbered("AO", 3));
    EXPECT_EQ(combo.currentIndex(), -1) << "beyond the new items";
    fillAoChannels(&combo, 8);
    // A selection once dropped does not return when the list grows again.
    EXPECT_EQ(combo.currentIndex(), -1);
    fillDoChannels(&combo, 0);
    EXPECT_EQ(combo.count(), 0);
}

TEST(KorraPanelComboTest, TheComboAnnouncesItselfAndTheFrameListensToExtOnly)
{
    PanelCombo combo;
    // The connection is made from outside. If the combo also made it by itself, each change would
    // be announced twice and the counts below would fail.
    QObject::connect(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged), &combo,
                     &PanelCombo::onCurrentIndexChanged);
    QSignalSpy announced(&combo, QOverload<PanelCombo*>::of(&PanelCombo::currentIndexChanged));
    combo.addItems({"a", "b", "c"});
    ASSERT_EQ(announced.size(), 1) << "the first item becomes current";
    QTest::keyClick(&combo, Qt::Key_Down);
    ASSERT_EQ(announced.size(), 2);
    // The signal carries the combo itself, which lets one slot serve many combos and find out
    // which one changed.
    EXPECT_EQ(announced.at(1).at(0).value<PanelCombo*>(), &combo);
}

TEST_F(KorraPanelTest, TheSlotIgnoresCombosThatAreNoExtOfTheFrame)
{
    makeUsualInterface(Panel::Switch);
    KorraPanelFrame* frame = openPanel(Panel::Switch);
    frame->setPanelText(QStringLiteral("0;1;0;0;2;3;"));
    const QString before = frame->panelText();
    // Its current entry is the empty one at index 0. Taken for an EXT combo of the frame, it would
    // hide a channel combo, which the last check would notice.
    PanelCombo stranger;
    stranger.addItems({"", "x"});
    stranger.setCurrentIndex(0);
    frame->onCurrentIndexChanged(&stranger);
    frame->onCurrentIndexChanged(frame->chCombos.at(0));
    frame->onCurrentIndexChanged(nullptr);
    EXPECT_EQ(frame->panelText(), before);
    EXPECT_FALSE(frame->chCombos.at(0)->isHidden());
}

TEST_F(KorraPanelTest, EnglishLabels)
{
    initStudioResources();
    QTranslator english; // removes itself from the application when it goes
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed before the panel is opened, because the labels are expected in English without a
    // further call to the frame.
    QCoreApplication::installTranslator(&english);
    makeUsualInterface(Panel::Led);
    auto* grid = qobject_cast<QGridLayout*>(openPanel(Panel::Led)->layout());
    EXPECT_EQ(labelAt(grid, 1, 0), QStringLiteral("RED"));
    EXPECT_EQ(labelAt(grid, 2, 0), QStringLiteral("GREEN"));
    Service_Setup_Korra_Param_Korra_Led* leds = dialog->addLedFrame(4, -1, QString());
    auto* ledGrid = qobject_cast<QGridLayout*>(leds->layout());
    EXPECT_EQ(labelAt(ledGrid, 1, 0), QStringLiteral("RED"));
    EXPECT_EQ(labelAt(ledGrid, 2, 0), QStringLiteral("GREEN"));
}
