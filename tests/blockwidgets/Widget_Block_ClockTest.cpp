// The switch clock widget in the studio: bound to a clock block of a real
// program page through the designer's block-link menu, its list of
// switching times fetched from, edited against and saved to the controller
// simulator on loopback (its block data store), the list driven with real
// mouse and wheel events on its computed rectangles, and the texts of a row.

#include "ClockWidgetFixture.h"
#include "ThreadClock.h"

#include <string>
#include <utility>
#include <vector>

using Entry = ClockEntry;

// ---- Binding ----

TEST_F(ClockWidgetTest, DesignerLinkBindsEnableAndOutputWithoutAsking)
{
    // The simulator is connected first and its record of received messages emptied before linking,
    // so the check at the end of this block covers only what the binding itself caused.
    goOnline();
    simulator->clearReceived();
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->linkedBlockId, blockId);
    EXPECT_EQ(clock->record.parameters.at(Widget_Block_Clock::Param_Block_Id).value, blockId.toStdString());
    EXPECT_EQ(clock->linkAddress(0), variable(0)) << "the enable follows the block's first input";
    // The link takes two things from the project's block: the address on input 0, which drives the
    // enable, and the whole output variable, whose type decides how switching values are shown.
    // Type 6 therefore gives 42.5 the text "42.5 %" below.
    EXPECT_EQ(clock->outputType(), 6) << "the first output's variable as the project holds it";
    EXPECT_EQ(clock->outputVariable.address(), variable(OutputSlot));
    EXPECT_EQ(clock->settings.id, blockId.toStdString());
    EXPECT_EQ(Widget_Block_Clock_Dialog_List::valueText(42.5, clock->outputType()), "42.5 %");
    expectNothingSentBefore(clock);

    // A block id that is gone keeps what the widget had.
    clock->record.parameters[Widget_Block_Clock::Param_Block_Id].value = "fehlt";
    // applyParams() takes over the new id even though no block is found for it, so settings.id
    // becomes "fehlt" while the address and type from the earlier lookup stay.
    clock->applyParams();
    EXPECT_EQ(clock->linkAddress(0), variable(0));
    EXPECT_EQ(clock->outputType(), 6);
    EXPECT_EQ(clock->settings.id, "fehlt");
}

// The widget looks its block up in the stored project, whereas the page edits the block in memory.
// Each round here changes the enable in memory and then hides and shows the widget, so the address
// it ends up with tells whether the page was stored in between.
TEST_F(ClockWidgetTest, ShowingFollowsTheProgramPageAsEdited)
{
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    FB_Page* program = area()->programPages().value(0);
    ASSERT_NE(program, nullptr);
    DB_FB_Control* block = nullptr;
    // Keeps a pointer into the page's own block, so the assignments below edit the open page
    // directly and not a copy.
    for (FB_Base* each : program->blocks)
        if (each->control().id == blockId.toStdString())
            block = &each->control();
    ASSERT_NE(block, nullptr);

    // The block's enable bound anew on the program page, not yet stored.
    const DB_Address other = variable(2);
    block->inputs[0].variable = DB_Address_Sub_Group(other.main, other.middle, other.sub, "Var", DataType_Float32, 0);
    // The page is marked as changed so that there is something to store, and the event loop then
    // runs on, so that the next showing falls into a new pass and may store again.
    program->setModified(true);
    linktest::spin(20);
    clock->hide();
    clock->show();
    EXPECT_EQ(clock->linkAddress(0), other) << "the program pages are stored before the block is looked up";

    // Several widgets shown at once store the pages once.
    block->inputs[0].variable = DB_Address_Sub_Group(1, 2, 3, "Zustand", DataType_Float32, 0);
    program->setModified(true);
    linktest::spin(20);
    clock->hide();
    clock->show();
    EXPECT_EQ(clock->linkAddress(0), DB_Address(1, 2, 3));
    // No spin lies between this edit and the showing before it, so both showings share one pass.
    // The pages are not stored a second time and the lookup still finds 1/2/3, not the address
    // just set.
    block->inputs[0].variable = DB_Address_Sub_Group(other.main, other.middle, other.sub, "Var", DataType_Float32, 0);
    clock->hide();
    clock->show();
    EXPECT_EQ(clock->linkAddress(0), DB_Address(1, 2, 3)) << "stored already in this pass of the event loop";
}

TEST_F(ClockWidgetTest, NewWidgetRegistersItsParametersAndPanelGroups)
{
    // The cast yields null if the factory made some other class, which the assertion below catches
    // before the record is read.
    auto* clock = qobject_cast<Widget_Block_Clock*>(made(2000));
    ASSERT_NE(clock, nullptr);
    const auto& p = clock->record.parameters;
    // Asserted, not just expected: the indexes 0 to 5 used below would run past the end of a
    // shorter list.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0].value, "Schaltuhr");
    EXPECT_EQ(p[3].caption, "Uhr");
    EXPECT_EQ(p[3].value, "");
    EXPECT_EQ(p[4].caption, "Minimum");
    // Both limits start at 0. Equal limits count as no limits when a value is edited, so a fresh
    // clock does not confine its values to 0.
    EXPECT_EQ(p[4].value, "0");
    EXPECT_EQ(p[5].caption, "Maximum");
    EXPECT_EQ(p[5].value, "0");
    ASSERT_EQ(clock->record.linkCount(), 1);
    EXPECT_EQ(clock->enableValue, 1.0) << "green until the enable says otherwise";
    // Without a linked block the output counts as type 1, whose values read "Ein" and "Aus".
    EXPECT_EQ(clock->outputType(), 1);
    EXPECT_FALSE(clock->settings.hasData);
    EXPECT_FALSE(clock->linkAddress(0).isSet()) << "no switch is drawn";
}

// ---- Block data ----

TEST_F(ClockWidgetTest, ListAsksWhileWithoutDataAndOnSyncWhileShown)
{
    goOnline();
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    // The times are in the simulator's store before the list opens, so the first request already
    // has an answer of two entries. Clearing the received messages makes the request counts below
    // start from zero.
    storeInSimulator({entryAt(7, 5), entryAt(18, 30, 0)});
    simulator->clearReceived();
    operate(true);

    Widget_Block_Clock_Dialog_List* list = openedList(clock);
    // The answer comes back over the loopback connection, so the list opens empty and fills once
    // the event loop has handled the reply.
    ASSERT_TRUE(linktest::waitFor([&] { return list->workingSettings.entries.size() == 2; }));
    EXPECT_EQ(received(Network_Command::Widget_Data_Request), 1);
    EXPECT_EQ(receivedText(Network_Command::Widget_Data_Request), blockId.toStdString());
    EXPECT_EQ(list->workingSettings.entries.at(0), entryAt(7, 5));
    EXPECT_TRUE(clock->settings.hasData);

    // The widget already holds data here, yet the synchronisation triggers a second request
    // because the list is on screen and may be out of date.
    deliver(Network_Command::Sync_Done);
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Widget_Data_Request) == 2; }))
        << "35 asks again while the list is shown";
    // Two cases that must stay silent: a synchronisation while the list is hidden, and a new
    // showing while the widget still holds its data.
    list->hideDialog();
    deliver(Network_Command::Sync_Done);
    clock->openList();
    list->hideDialog();
    // A request that is not sent can only be shown by giving it time to arrive, hence the wait
    // before the count is compared.
    linktest::spin(100);
    EXPECT_EQ(received(Network_Command::Widget_Data_Request), 2) << "hidden, and held data: no request";

    // Losing the link clears hasData, and that flag makes the next openList() ask again. The
    // request count goes from 2 to 3.
    deliver(Network_Command::Link_Lost);
    EXPECT_FALSE(clock->settings.hasData);
    clock->openList();
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Widget_Data_Request) == 3; }))
        << "after the link loss the next showing asks";

    // Another block's data changes nothing.
    ASSERT_TRUE(linktest::waitFor([&] { return clock->settings.hasData != 0; }));
    deliver(Network_Command::Widget_Data, text("anderer;" + tokensOf({entryAt(1, 1)})));
    // The second message carries the clock's own id with an "x" appended, so the id must match in
    // full up to the semicolon; comparing beginnings would accept it.
    deliver(Network_Command::Widget_Data, text(blockId.toStdString() + "x;" + tokensOf({entryAt(1, 1)})));
    EXPECT_EQ(clock->settings.entries.size(), 2u);
    EXPECT_EQ(list->workingSettings.entries.size(), 2u);
}

// An answer of megabytes for the clock's block (a damaged controller, the
// switching times followed by ";" over and over) is split only as far as the
// times: the open list takes them, and the window is held no longer than the
// limit of one message.
TEST_F(ClockWidgetTest, AnAnswerOfMegabytesHoldsTheListBriefly)
{
    // The simulator is not brought online here: the answer is handed straight to the widget, so no
    // network time enters the measurement.
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    operate(true);
    Widget_Block_Clock_Dialog_List* list = openedList(clock);
    const std::vector<Entry> entries{entryAt(7, 5), entryAt(18, 30, 0)};
    std::string answer = blockId.toStdString() + ";" + tokensOf(entries);
    // Two bytes in each of 8 * 1024 * 1024 rounds append 16,777,216 bytes, the 16 MB named in the
    // message below.
    for (int piece = 0; piece < 8 * 1024 * 1024; ++piece)
        answer += ";x";
    // Made before the clock starts: the answer is the test's work.
    QByteArray bytes = text(answer);
    ThreadClock threadClock;
    threadClock.start();
    // The bytes are moved in, which avoids making a copy of 16 MB inside the measured time. The
    // message has been handled when deliver() returns, so the entries can be compared at once.
    deliver(Network_Command::Widget_Data, std::move(bytes));
    const qint64 held = threadClock.restart();
    EXPECT_LE(held, WindowHoldLimitMs) << "an answer of 16 MB held the window " << held << " ms";
    // The two real entries survive and the ";x" pieces behind them add none, neither in the widget
    // nor in the open list.
    EXPECT_EQ(clock->settings.entries, entries);
    EXPECT_EQ(list->workingSettings.entries, entries);
}

TEST_F(ClockWidgetTest, SaveSendsTheListAndTheControllerKeepsIt)
{
    goOnline();
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    storeInSimulator({entryAt(7, 5), entryAt(18, 30, 0)});
    operate(true);
    Widget_Block_Clock_Dialog_List* list = openedList(clock);
    ASSERT_TRUE(linktest::waitFor([&] { return list->workingSettings.entries.size() == 2; }));
    // Cleared so that the later check proves the saving itself marks the widget's page as
    // modified.
    page->setModified(false);

    // One entry removed and one appended: 7:05 goes, 18:30 moves to the front and the yearly entry
    // for 24 December follows. Both changes touch the working copy and reach the widget with the
    // save.
    list->eraseEntry(0);
    Entry later = entryAt(21, 0, 55);
    later.yearly = 1;
    later.day = 24;
    later.month = 12;
    list->workingSettings.entries.push_back(later);
    click(list, list->saveRect);

    const std::string tokens = tokensOf({entryAt(18, 30, 0), later});
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Widget_Data_Store) == 1; }));
    // The message is the block id, a semicolon and the entries' tokens, closed by a zero byte that
    // belongs to the payload.
    EXPECT_EQ(lastPayload(Network_Command::Widget_Data_Store),
              QByteArray::fromStdString(blockId.toStdString() + ";" + tokens).append('\0'));
    // The wait above shows that the message arrived; this one shows that the controller replaced
    // the stored times with it, without the block id in front.
    ASSERT_TRUE(linktest::waitFor([&] {
        return simulator->runtime().blockData.at(blockId.toStdString()) == tokens;
    }));
    EXPECT_FALSE(shown(list));
    EXPECT_TRUE(page->isModified());
    // The save also hands the working copy to the widget, so its own times match the controller's
    // without a new request.
    EXPECT_EQ(clock->settings.entries, (std::vector<Entry>{entryAt(18, 30, 0), later}));
}

TEST_F(ClockWidgetTest, SaveOfflineKeepsTheListAndTheWidgetsTimes)
{
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    // The widget is given its times directly, as there is no connection to fetch them over.
    holdEntries(clock, {entryAt(7, 5)});
    operate(true);
    Widget_Block_Clock_Dialog_List* list = openedList(clock);
    list->workingSettings.entries.push_back(entryAt(8, 0));
    {
        // The script has to be in place before the click, because the message box comes up while
        // the click is being handled and the script answers it there.
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, QStringLiteral("Steuerung nicht verbunden")));
        click(list, list->saveRect);
    }
    EXPECT_TRUE(shown(list));
    EXPECT_EQ(list->workingSettings.entries.size(), 2u) << "the changes stay for a later try";
    EXPECT_EQ(clock->settings.entries, std::vector<Entry>{entryAt(7, 5)});

    // Closed by the title strip: the changes go.
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, list->headerRect.center().toPoint());
    EXPECT_FALSE(shown(list));
    // Each showing fills the working copy from the widget's times again. The unsaved 8:00 is
    // therefore gone and 7:05 alone is left.
    clock->openList();
    EXPECT_EQ(list->workingSettings.entries, std::vector<Entry>{entryAt(7, 5)});
}

// ---- Adding and deleting ----

TEST_F(ClockWidgetTest, PlusAddsOnlyOnlineAndAtMostThirtyTwo)
{
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    // The test starts without a connection and goes online halfway, so the same list is seen
    // refusing the plus and then accepting it.
    operate(true);
    Widget_Block_Clock_Dialog_List* list = openedList(clock);
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, QStringLiteral("Steuerung nicht verbunden")));
        click(list, list->plusRect);
    }
    EXPECT_TRUE(list->workingSettings.entries.empty());

    goOnline();
    click(list, list->plusRect);
    // Asserted because front() on an empty vector is undefined.
    ASSERT_EQ(list->workingSettings.entries.size(), 1u);
    // A reference into the working copy, valid until the vector is filled anew further down; it
    // must not be read after that.
    const Entry& added = list->workingSettings.entries.front();
    EXPECT_EQ(added.text, "Zeit");
    EXPECT_EQ(added.value, 1.0);
    EXPECT_EQ(added.aux1, 1);
    EXPECT_EQ(added.yearly, 0);
    EXPECT_EQ(added.weekdays, (std::array<unsigned char, 7>{{1, 1, 1, 1, 1, 1, 1}}));
    // The new entry takes the current time, which may move on by a minute between the click and
    // this check, so it is compared loosely.
    EXPECT_TRUE(isAboutNow(added));
    EXPECT_TRUE(shown(list->detail())) << "the new time opens in the entry editor";
    list->detail()->hideDialog();

    // Filled directly up to the limit, so that a single click is the thirty-third attempt.
    list->workingSettings.entries.assign(32, entryAt(6, 0));
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                            QStringLiteral("Maximal 32 Schaltzeiten möglich.")));
        click(list, list->plusRect);
    }
    EXPECT_EQ(list->workingSettings.entries.size(), 32u);
}

TEST_F(ClockWidgetTest, DeleteModeRemovesThePressedRow)
{
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    holdEntries(clock, {entryAt(1, 0), entryAt(2, 0), entryAt(3, 0)});
    operate(true);
    Widget_Block_Clock_Dialog_List* list = openedList(clock);

    // The squares are hit by their rectangles even while the mode is off, so the press itself must
    // look at the mode before it deletes.
    click(list, list->deleteSquareOf(1));
    EXPECT_EQ(list->workingSettings.entries.size(), 3u) << "outside the delete mode the square does nothing";
    click(list, list->minusRect);
    EXPECT_EQ(list->deleteMode, 2);
    // Index 1 is the second row: from 1:00, 2:00 and 3:00 the middle one goes and the others keep
    // their order.
    click(list, list->deleteSquareOf(1));
    EXPECT_EQ(list->workingSettings.entries, (std::vector<Entry>{entryAt(1, 0), entryAt(3, 0)}));
    // With two entries left the valid indexes are 0 and 1. Index 2, one past the end, and -1 are
    // ignored and erase nothing.
    list->eraseEntry(2);
    list->eraseEntry(-1);
    EXPECT_EQ(list->workingSettings.entries.size(), 2u);

    // A row opens the entry editor and ends the delete mode.
    click(list, list->rowOf(1).adjusted(2, 2, -list->rowRect.width() / 2, -2));
    EXPECT_EQ(list->deleteMode, 0);
    EXPECT_TRUE(shown(list->detail()));
    list->detail()->hideDialog();
    // The minus button toggles: the first click turns the delete mode on, the second turns it off
    // again.
    click(list, list->minusRect);
    click(list, list->minusRect);
    EXPECT_EQ(list->deleteMode, 0);

    // The next showing starts without the delete mode, from the widget's times.
    click(list, list->minusRect);
    list->hideDialog();
    clock->openList();
    EXPECT_EQ(list->deleteMode, 0);
    // Three entries again: the row deleted above went from the working copy and was not saved, so
    // the widget still had it.
    EXPECT_EQ(list->workingSettings.entries.size(), 3u);
}

// ---- Scrolling ----

TEST_F(ClockWidgetTest, RowsScrollOnlyBeyondFourAndStopAtTheLastRow)
{
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    operate(true);
    // Four rows fit the list, so neither a long drag nor a large wheel turn may move them.
    holdEntries(clock, std::vector<Entry>(4, entryAt(6, 0)));
    Widget_Block_Clock_Dialog_List* list = openedList(clock);
    const QPoint middle = list->listRect.center().toPoint();
    drag(list, middle, middle - QPoint(0, 200));
    EXPECT_EQ(list->scrollOffset, 0);
    wheel(list, -1200);
    EXPECT_EQ(list->scrollOffset, 0);

    list->hideDialog();
    holdEntries(clock, std::vector<Entry>(10, entryAt(6, 0)));
    clock->openList();
    // The offset is 0 at the first row and goes negative as the rows move up. Its lower bound
    // comes from the height of all ten rows less two pixels, so it depends on the number of
    // entries.
    const int lowest = -static_cast<int>(10 * list->rowRect.height() - 2);
    EXPECT_EQ(list->lowestOffset(), lowest);
    // A delta of -120 divided by three gives -40. A delta of 1 would give 0 by the same division
    // and is counted as one pixel, which leads from -40 to -39.
    wheel(list, -120);
    EXPECT_EQ(list->scrollOffset, -40) << "a notch is a third of its delta";
    wheel(list, 1);
    EXPECT_EQ(list->scrollOffset, -39) << "a small step counts as one pixel";
    // 1200 / 3 = 400 pixels would carry the list from -39 far above its start; the offset stops at
    // 0.
    wheel(list, 1200);
    EXPECT_EQ(list->scrollOffset, 0) << "never above the first row";
    for (int notch = 0; notch < 40; ++notch)
        wheel(list, -120);
    EXPECT_EQ(list->scrollOffset, lowest);

    list->hideDialog();
    clock->openList();
    EXPECT_EQ(list->scrollOffset, 0);
    // A drag can move the rows by no more than the list's own height, so it takes several to reach
    // the end. The surplus ones show that the offset holds there.
    for (int step = 0; step < 10; ++step)
        drag(list, middle, middle - QPoint(0, list->listRect.toRect().height()));
    EXPECT_EQ(list->scrollOffset, lowest);
    EXPECT_FALSE(shown(list->detail())) << "a press that moved opens nothing";

    // A press that moves more than a twentieth of the list's height opens nothing.
    list->hideDialog();
    clock->openList();
    const QPoint row = list->rowOf(0).center().toPoint();
    // Two pixels beyond the limit, and moved sideways: the distance cancels the press even though
    // nothing scrolls in that direction.
    const int far = static_cast<int>(list->listRect.height() / 20) + 2;
    drag(list, row, row + QPoint(far, 0));
    EXPECT_FALSE(shown(list->detail()));
    drag(list, row, row + QPoint(1, 0));
    EXPECT_TRUE(shown(list->detail())) << "a small wobble is still a press";
}

// ---- Texts ----

TEST(ClockListTexts, WeekdaySummary)
{
    using Flags = std::array<unsigned char, 7>;
    struct Row {
        const char* name;
        Flags flags; // Sunday first
        const char* text;
    };
    // Whole groups are shortened to a range, as in "Mo-Fr", "Sa-So" and "Mo-So". Other selections
    // list their days from Monday on, so Monday to Saturday appears as six names and no day at all
    // gives an empty text.
    const Row rows[] = {
        {"workdays", {{0, 1, 1, 1, 1, 1, 0}}, "Mo-Fr"},
        {"every_day", {{1, 1, 1, 1, 1, 1, 1}}, "Mo-So"},
        {"weekend", {{1, 0, 0, 0, 0, 0, 1}}, "Sa-So"},
        {"monday_and_wednesday", {{0, 1, 0, 1, 0, 0, 0}}, "Mo; Mi"},
        {"six_days", {{0, 1, 1, 1, 1, 1, 1}}, "Mo; Di; Mi; Do; Fr; Sa"},
        {"sunday_alone", {{1, 0, 0, 0, 0, 0, 0}}, "So"},
        {"none", {{0, 0, 0, 0, 0, 0, 0}}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(weekdaySummary(row.flags), QString::fromUtf8(row.text));
    }
}

TEST(ClockListTexts, DatesTimesAndValues)
{
    // Months count from 1 to 12; the neighbours 0 and 13 give an empty name instead of reading
    // outside the names.
    EXPECT_EQ(monthName(0), "");
    EXPECT_EQ(monthName(13), "");
    EXPECT_EQ(monthName(1), "Januar");
    EXPECT_EQ(monthName(3), "März");
    EXPECT_EQ(monthName(12), "Dezember");

    Entry yearly;
    yearly.yearly = 1;
    // The text is the day, ". " and the month's name. With day and month still 0 the name is
    // empty, which leaves "0. ".
    EXPECT_EQ(Widget_Block_Clock_Dialog_List::dateText(yearly), "0. ") << "switched to yearly before a date was set";
    yearly.day = 24;
    yearly.month = 12;
    EXPECT_EQ(Widget_Block_Clock_Dialog_List::dateText(yearly), "24. Dezember");
    // An entry as constructed is weekly with all seven days set, hence "Mo-So".
    EXPECT_EQ(Widget_Block_Clock_Dialog_List::dateText(Entry()), "Mo-So");
    // Minutes are padded to two digits, hours are not.
    EXPECT_EQ(Widget_Block_Clock_Dialog_List::timeText(entryAt(7, 5)), "7h:05m");
    EXPECT_EQ(Widget_Block_Clock_Dialog_List::timeText(entryAt(23, 59)), "23h:59m");

    struct Row {
        double value;
        int type;
        const char* text;
    };
    // Type 1 shows any value other than 0 as "Ein", even 0.5. Type 6 appends " %". The other types
    // show the plain number with six significant digits, so 1234567 turns into 1.23457e+06.
    const Row rows[] = {
        {1, 1, "Ein"}, {0, 1, "Aus"}, {0.5, 1, "Ein"}, {55, 6, "55 %"}, {12.25, 6, "12.25 %"},
        {21.5, 9, "21.5"}, {-3, 14, "-3"}, {1234567, 9, "1.23457e+06"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Widget_Block_Clock_Dialog_List::valueText(row.value, row.type), row.text) << row.value;
}

// ---- Operating the face ----

TEST_F(ClockWidgetTest, ClickOnTheFace)
{
    goOnline();
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    operate(true);
    // Sets a known starting state, so that the first tap switches off and the second on again.
    setValueOf(0, 1);

    // The switch row toggles the enable and writes it.
    tap(clock, clock->switchRect.center());
    EXPECT_EQ(clock->enableValue, 0.0);
    tap(clock, clock->switchRect.center());
    EXPECT_EQ(clock->enableValue, 1.0);
    // Both writes must arrive, and in the order of the taps: 0, then 1.
    EXPECT_EQ(waitForSentTo(0, 2), (std::vector<double>{0, 1}));
    EXPECT_FALSE(shown(clock->list()));

    // The caption row does nothing; the upper half opens the list.
    tap(clock, clock->captionRect.center());
    EXPECT_FALSE(shown(clock->list()));
    tap(clock, clock->gearRect.center());
    EXPECT_TRUE(shown(clock->list()));
    clock->list()->hideDialog();

    // An unlinked enable: the switch row does nothing.
    clock->record.link(0)->address = DB_Address();
    tap(clock, clock->switchRect.center());
    EXPECT_EQ(clock->enableValue, 1.0);
    linktest::spin(50);
    EXPECT_EQ(sentTo(0).size(), 2u);

    // Invisible: anywhere opens the list.
    clock->record.transparency = 0;
    // The caption row is chosen because a tap there did nothing while the face was visible.
    tap(clock, clock->captionRect.center());
    EXPECT_TRUE(shown(clock->list()));
}

TEST_F(ClockWidgetTest, UnlinkedWidgetSaysSoAndStillOpensItsList)
{
    auto* clock = qobject_cast<Widget_Block_Clock*>(made(2000, 10, 10, 160, 160));
    ASSERT_NE(clock, nullptr);
    operate(true);
    {
        // The box about the missing link appears first; once it is answered the same tap goes on
        // and opens the list.
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                            QStringLiteral("Bedienelement nicht mit Funktionsbaustein verknüpft.")));
        tap(clock, clock->symbolRect.center());
    }
    EXPECT_TRUE(shown(clock->list()));
}

TEST_F(ClockWidgetTest, FaceShowsTheEnableAsClockAndSwitch)
{
    Widget_Block_Clock* clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    // Takes a new picture of the widget on each call, so a changed enableValue shows without
    // further steps. Only pixels of exactly the given colour count, so blended edges are left out
    // and the check below asks for more than 20 rather than for a full area.
    const auto countOf = [&](const QColor& colour, const QRect& area) {
        const QImage shot = shotOf(clock);
        int count = 0;
        // bottom() and right() of a QRect are its last pixels, not one beyond, hence the inclusive
        // bounds.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += QColor(shot.pixel(x, y)) == colour ? 1 : 0;
        return count;
    };
    const QColor on(QStringLiteral("#38a6fe"));
    clock->enableValue = 1;
    EXPECT_GT(countOf(on, clock->switchRect), 20) << "the switch in its on colour";
    clock->enableValue = 0;
    EXPECT_EQ(countOf(on, clock->switchRect), 0);
    // The enable is set to 1 again after unlinking, so the missing colour comes from the missing
    // link and not from an enable that is off.
    clock->record.link(0)->address = DB_Address();
    clock->enableValue = 1;
    EXPECT_EQ(countOf(on, clock->switchRect), 0) << "no switch without the enable";
}
