// The link captions a search reads beside a held widget record: those of the
// widget the page builds from the same record, whether the type has a class,
// the record holds fewer or more links than the class has slots, or the type
// has no class and the page builds its stand-in.

#include "WidgetLinkCaptions.h"

#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "TestWidget.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Types 1020 and 1021 are rows of the table; only 1020 has a class here.
constexpr int WithClass = 1020;
constexpr int WithoutClass = 1021;

class WidgetLinkCaptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WidgetTypeRegistry::registerClass(WithClass, &createWidgetOf<TestWidget>);
        pageRecord.id = "{page}";
    }
    void TearDown() override { WidgetTypeRegistry::unregisterClass(WithClass); }

    // A record as a project file holds it: linked addresses, no captions.
    static DB_Widget held(int typeId, int links)
    {
        DB_Widget record;
        record.typeId = typeId;
        record.id = "{w" + std::to_string(typeId) + "-" + std::to_string(links) + "}";
        for (int i = 0; i < links; ++i) {
            DB_Widget::LINK link;
            link.address = DB_Address(1, 2, i + 1);
            record.addLink(link);
        }
        return record;
    }

    DB_Widget_Page pageRecord;
};

TEST_F(WidgetLinkCaptionsTest, CaptionsAreThoseOfTheWidgetThePageBuilds)
{
    struct Case {
        const char* name;
        int typeId;
        int links;
    };
    const Case cases[] = {
        {"class_with_a_link_per_slot", WithClass, 2},
        {"class_with_fewer_links_than_slots", WithClass, 1},
        {"class_with_a_link_beyond_its_slots", WithClass, 3},
        {"type_without_a_class", WithoutClass, 2},
    };
    Widget_Page page(nullptr, nullptr, pageRecord);
    WidgetLinkCaptions captions;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const DB_Widget record = held(each.typeId, each.links);
        const std::vector<DB_Widget::LINK> before = record.links();
        DB_Widget built = record;
        const Widget_Base* widget = page.createWidget(built);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->record.typeId, each.typeId) << "a search names the type the page shows";
        ASSERT_GE(widget->record.linkCount(), each.links);
        for (int i = 0; i < each.links; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(captions.caption(&page, record, i), widget->record.links()[static_cast<std::size_t>(i)].caption);
            EXPECT_EQ(record.links()[static_cast<std::size_t>(i)].address,
                      widget->record.links()[static_cast<std::size_t>(i)].address);
        }
        EXPECT_EQ(record.links(), before) << "the held record is only read";
    }
    // The class does name its slots: the captions read are not merely empty.
    EXPECT_FALSE(captions.caption(&page, held(WithClass, 2), TestWidget::Link_Feedback).empty());
}

} // namespace
