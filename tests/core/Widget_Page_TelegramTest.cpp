// The page hands a value telegram only to the widgets its address concerns,
// and learns of every change that alters which those are: links edited,
// widgets added or deleted, variables created or given connected addresses.

#include "BarePageHarness.h"
#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "TestWidget.h"

#include <functional>

namespace {

// Each test starts with both variables in place and the two widgets linked to different ones in
// different slots, so a telegram that goes astray shows by widget as well as by slot. The links
// are set straight in the record, before any telegram has reached the page.
class PageTelegramTest : public BarePageHarness
{
protected:
    void SetUp() override
    {
        BarePageHarness::SetUp();
        variable(1, 2, 3);
        variable(1, 2, 4);
        lamp = new TestWidget(page.get());
        lamp->record.link(TestWidget::Link_Value)->address = DB_Address(1, 2, 3);
        other = new TestWidget(page.get());
        other->record.link(TestWidget::Link_Feedback)->address = DB_Address(1, 2, 4);
    }

    // A link's address alone is not enough for delivery: the variable must exist in the current
    // project's database, as the last row of ChangesAfterTheFirstTelegramAreSeen shows.
    static DB_Address_Sub_Group* variable(int main, int middle, int sub)
    {
        return currentProject()->addressDatabase().addSubGroup(
            DB_Address_Sub_Group(main, middle, sub, "Wert", DataType_Counter16, 1));
    }
    // A write to the address reaches the page; the widgets' slots that took it.
    void write(int main, int middle, int sub)
    {
        DB_Address_Network_Telegram telegram;
        telegram.setMode(DB_Address_Network_Telegram::Mode_Write);
        telegram.setGroupAddress(main, middle, sub);
        page->onTelegram(telegram);
    }
    // Empties the widget's list of values as it reads, so each call answers for the telegrams
    // since the last one.
    static QList<int> slotsOf(TestWidget* widget)
    {
        QList<int> list;
        for (const auto& value : widget->linkValues)
            list.append(value.first);
        widget->linkValues.clear();
        return list;
    }

    TestWidget* lamp = nullptr;  //!< slot 0 on 1/2/3, owned by the page
    TestWidget* other = nullptr; //!< slot 1 on 1/2/4, owned by the page
};

TEST_F(PageTelegramTest, OnlyConcernedWidgetsHearATelegram)
{
    write(1, 2, 3);
    EXPECT_EQ(slotsOf(lamp), QList<int>{TestWidget::Link_Value});
    EXPECT_TRUE(slotsOf(other).isEmpty());
    // No variable has the address 7/7/7. This write and the read request that follows are checked
    // together, since neither may leave a trace.
    write(7, 7, 7);
    DB_Address_Network_Telegram read;
    read.setMode(DB_Address_Network_Telegram::Mode_Read);
    read.setGroupAddress(1, 2, 3);
    page->onTelegram(read);
    EXPECT_TRUE(slotsOf(lamp).isEmpty()) << "unknown addresses and read requests reach nobody";

    // Both slots on the same variable: both, in slot order, from one call.
    lamp->record.link(TestWidget::Link_Feedback)->address = DB_Address(1, 2, 3);
    lamp->applyParams();
    write(1, 2, 3);
    EXPECT_EQ(slotsOf(lamp), (QList<int>{TestWidget::Link_Value, TestWidget::Link_Feedback}));
}

TEST_F(PageTelegramTest, ChangesAfterTheFirstTelegramAreSeen)
{
    struct Row {
        const char* name;
        std::function<void()> change;
        DB_Address sent;
        QList<int> lampSlots;
    };
    // The rows build on each other and must keep their order: the second moves the link back to
    // 1/2/3, the third needs it there to reach it by 1/2/77, and the last removes the variable
    // 1/2/5 that the fourth created.
    const Row rows[] = {
        {"link_edited_and_page_marked",
         [&] {
             lamp->record.link(TestWidget::Link_Value)->address = DB_Address(1, 2, 4);
             page->setModified(true);
         },
         DB_Address(1, 2, 4), {TestWidget::Link_Value}},
        {"link_edited_and_params_applied",
         [&] {
             lamp->record.link(TestWidget::Link_Value)->address = DB_Address(1, 2, 3);
             lamp->applyParams();
         },
         DB_Address(1, 2, 3), {TestWidget::Link_Value}},
        {"connected_address_given_through_the_variable",
         [&] { currentProject()->addressDatabase().getSubGroup(1, 2, 3)->addConnectedAddress(DB_Address(1, 2, 77)); },
         DB_Address(1, 2, 77), {TestWidget::Link_Value}},
        {"linked_variable_created_later",
         [&] {
             lamp->record.link(TestWidget::Link_Feedback)->address = DB_Address(1, 2, 5);
             lamp->applyParams();
             write(1, 2, 5);
             variable(1, 2, 5);
         },
         DB_Address(1, 2, 5), {TestWidget::Link_Feedback}},
        {"linked_variable_removed",
         [&] { currentProject()->addressDatabase().removeSubGroup(1, 2, 5); }, DB_Address(1, 2, 5), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Sent before the change, so that the page has already answered this address under the old
        // state. A result kept from here would fail the check after the change.
        write(row.sent.main, row.sent.middle, row.sent.sub);
        slotsOf(lamp);
        row.change();
        // Discards what the change itself caused: the fourth row writes to 1/2/5 on its own while
        // the variable is still missing.
        slotsOf(lamp);
        write(row.sent.main, row.sent.middle, row.sent.sub);
        EXPECT_EQ(slotsOf(lamp), row.lampSlots);
    }
}

TEST_F(PageTelegramTest, WidgetsAddedOrDeletedAreSeen)
{
    write(1, 2, 4);
    EXPECT_EQ(slotsOf(other), QList<int>{TestWidget::Link_Feedback});
    auto* added = new TestWidget(page.get());
    added->record.link(TestWidget::Link_Value)->address = DB_Address(1, 2, 4);
    // Deleted after the page has handed it a telegram for 1/2/4, so a pointer still kept for that
    // address would now dangle.
    delete other;
    write(1, 2, 4);
    EXPECT_EQ(slotsOf(added), QList<int>{TestWidget::Link_Value});
}

} // namespace
