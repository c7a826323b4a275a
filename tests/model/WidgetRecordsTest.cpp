/*
 * Checks that widget pages, widgets and their list survive being written as record text and read
 * back, and which defaults fill in for missing fields. Sample builders supply filled records; the
 * tests serialize them, read the text into new objects and compare. Some tests put together the
 * text field by field to reach cases the writer does not produce, such as a gap in a numbered
 * list. The page and list tests then look at replacing records by id, and a last test covers the
 * defaults of clock entries.
 */
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "DB_Widget_Page_List.h"
#include "DB_Page_Keys.h"
#include "RecordRoundTrip.h"
#include "Widget_Settings_Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The values differ from the defaults that DefaultsOfMissingFields checks, so a field lost on the
// way through the text comes back as its default and breaks the comparison.
DB_Widget_Page samplePage(const std::string& id)
{
    DB_Widget_Page page;
    page.id = id;
    page.scalingMode = 1;
    // The fractions here and in zoom are exact in binary, so the comparison after reading needs no
    // tolerance.
    page.width = 1280.5f;
    page.height = 800;
    page.caption = "Erdgeschoss";
    page.backgroundImage = "grundriss.png";
    page.reserveText = "r";
    page.backgroundColor = "232323";
    page.frameColor = "101010";
    page.imageAlignment = 4 | 128;
    page.imageZoom = 1;
    page.keepAspect = 1;
    page.zoom = 0.75f;
    return page;
}

// A parameter as the reader gives it back: value only, state "set".
DB_Widget::PARAMETER storedParameter(const std::string& value)
{
    DB_Widget::PARAMETER parameter;
    parameter.value = value;
    parameter.state = 1;
    return parameter;
}

// Leaves the link captions empty on purpose of the comparison: the text does not carry them, so a
// widget with a caption would not equal its reread copy. The parameters include an empty value and
// a two-byte UTF-8 character, and textAlignment 1 | 32 = 33 stays clear of the default 132.
DB_Widget sampleWidget(const std::string& id, const std::string& pageId)
{
    DB_Widget widget;
    widget.typeId = 12;
    widget.x = 10.25f;
    widget.y = -3.5f;
    widget.width = 240;
    widget.height = 48;
    widget.transparency = 80;
    widget.textAlignment = 1 | 32;
    widget.textCorrectionX = -2;
    widget.textCorrectionY = 3;
    widget.id = id;
    widget.containerId = "{container}";
    widget.pageId = pageId;
    DB_Widget::LINK linked;
    linked.address = DB_Address(1, 2, 3);
    widget.addLink(linked);
    widget.addLink(DB_Widget::LINK()); // unlinked slot between two linked ones
    linked.address = DB_Address(31, 7, 255);
    widget.addLink(linked);
    widget.parameters.push_back(storedParameter("%.1f"));
    widget.parameters.push_back(storedParameter(""));
    widget.parameters.push_back(storedParameter("Wohnen \xC3\xBC"));
    return widget;
}

// Builds the text of a numbered list as the reader expects it, a presence entry and a value for
// each index from 0 to count - 1. It goes around the widget's own limits, so a test can offer more
// entries than addLink() accepts. Fields outside a list are formatted with index -1 elsewhere.
std::string presenceFields(const std::string& presenceKey, const std::string& valueKey, const std::string& value,
                           int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += formatField(presenceKey, 1, i);
        text += formatField(valueKey, value, i);
    }
    return text;
}

} // namespace

TEST(DB_Widget_Page, RoundTripsEveryField)
{
    // Both ends are covered: a page with its fields filled in and one left at its defaults.
    expectRoundTrip(samplePage("{page-1}"));
    expectRoundTrip(DB_Widget_Page());
}

// The page's own record copied apart from its widgets: every field of the
// page, its record text, and not one widget.
TEST(DB_Widget_Page, WithoutWidgetsCopiesThePageAlone)
{
    DB_Widget_Page page = samplePage("{p1}");
    page.serialize();
    page.addWidget(sampleWidget("{w1}", "{p1}"));

    const DB_Widget_Page alone = page.withoutWidgets();
    EXPECT_TRUE(alone.widgets.empty());
    EXPECT_EQ(alone.recordText(), page.recordText());
    // Taking a full copy and emptying it gives the expected page without listing the fields, so a
    // field that joins the page's equality later is covered here as well.
    DB_Widget_Page expected = page;
    expected.widgets.clear();
    EXPECT_EQ(alone, expected) << "every field of the page";
    EXPECT_EQ(page.widgets.size(), 1u) << "the page keeps its widgets";
}

TEST(DB_Widget_Page, DefaultsOfMissingFields)
{
    // The braces matter: with std::string() in their place this line would declare a function
    // named empty instead of a page.
    const DB_Widget_Page empty(std::string{});
    EXPECT_TRUE(empty == DB_Widget_Page());
    EXPECT_EQ(empty.width, 1024.0f);
    EXPECT_EQ(empty.height, 768.0f);
    EXPECT_EQ(empty.zoom, 1.0f);
    EXPECT_EQ(empty.scalingMode, 0);
    EXPECT_EQ(empty.imageAlignment, 0);
    EXPECT_EQ(empty.imageZoom, 0);
    EXPECT_EQ(empty.keepAspect, 0);
    EXPECT_TRUE(empty.id.empty() && empty.caption.empty() && empty.backgroundImage.empty());

    struct Row {
        const char* name;
        std::string text;
        const char* background;
        const char* frame;
    };
    // The frame colour falls back to the background colour just read, and white applies when both
    // are missing. The second row gives no frame and expects 232323 twice; the third shows that a
    // stored frame colour wins over the fallback.
    const Row rows[] = {
        {"no_colour_fields_white_both", formatField(PageKeys::Caption(), std::string("x"), -1), "ffffff", "ffffff"},
        {"frame_follows_background_read",
         formatField(PageKeys::BackgroundColor(), std::string("232323"), -1), "232323", "232323"},
        {"frame_of_its_own", formatField(PageKeys::BackgroundColor(), std::string("232323"), -1)
                                 + formatField(PageKeys::FrameColor(), std::string("00ff00"), -1),
         "232323", "00ff00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DB_Widget_Page page(row.text);
        EXPECT_EQ(page.backgroundColor, row.background);
        EXPECT_EQ(page.frameColor, row.frame);
    }
}

TEST(DB_Widget_Page, ZoomIsNotClamped)
{
    // Values on both sides of 1 come back unchanged. Both are exact as float, so they can be
    // compared directly.
    for (const double zoom : {0.5, 7.25}) {
        SCOPED_TRACE(zoom);
        const DB_Widget_Page page(formatField(PageKeys::Zoom(), zoom, -1));
        EXPECT_EQ(page.zoom, static_cast<float>(zoom));
    }
}

TEST(DB_Widget, RoundTripsEveryStoredField)
{
    expectRoundTrip(sampleWidget("{w1}", "{page-1}"));
    expectRoundTrip(DB_Widget());
}

TEST(DB_Widget, DefaultsOfMissingFields)
{
    // Only the id is in the text, so the values checked below come from the defaults.
    const DB_Widget widget(formatField(PageKeys::Id(), std::string("{w}"), -1));
    EXPECT_EQ(widget.id, "{w}");
    EXPECT_EQ(widget.width, 100.0f);
    EXPECT_EQ(widget.height, 30.0f);
    EXPECT_EQ(widget.transparency, 100);
    // The default is 4 | 128, not 0, so a missing field and a stored 0 mean different things.
    EXPECT_EQ(widget.textAlignment, 132);
    EXPECT_EQ(widget.x, 0.0f);
    EXPECT_EQ(widget.y, 0.0f);
    EXPECT_EQ(widget.typeId, 0);
    EXPECT_EQ(widget.textCorrectionX, 0);
    EXPECT_EQ(widget.textCorrectionY, 0);
    EXPECT_TRUE(widget.pageId.empty() && widget.containerId.empty());
    EXPECT_TRUE(widget.links().empty());
    EXPECT_TRUE(widget.parameters.empty());
    EXPECT_TRUE(DB_Widget(std::string()) == DB_Widget());
}

TEST(DB_Widget, UnlinkedMiddleSlotWritesZeroAndKeepsLaterIndices)
{
    DB_Widget widget = sampleWidget("{w1}", "{page-1}");
    const std::string text = widget.serialize();
    // formatField() puts key, value and index into one string, so the search fails if the right
    // address stands under the wrong index. Slot 1 has to be written although it is empty, or slot
    // 2 would lose its place when read.
    EXPECT_NE(text.find(formatField(PageKeys::LinkAddress(), std::string("0/0/0"), 1)), std::string::npos);
    EXPECT_NE(text.find(formatField(PageKeys::LinkAddress(), std::string("31/7/255"), 2)), std::string::npos);
    const DB_Widget reread(text);
    // ASSERT rather than EXPECT, since the next lines index into the list.
    ASSERT_EQ(reread.linkCount(), 3);
    EXPECT_FALSE(reread.links()[1].address.isSet());
    EXPECT_EQ(reread.links()[2].address, DB_Address(31, 7, 255));
}

TEST(DB_Widget, ListLengthsAndLimits)
{
    // Parameters have no cap like that of the links: the 74 written here are all read.
    const DB_Widget manyParameters(
        presenceFields(PageKeys::ParameterPresent(), PageKeys::ParameterValue(), "p", 74));
    EXPECT_EQ(manyParameters.parameters.size(), 74u);

    // The reader must apply the same limit as addLink(); the entries beyond MaxLinks are dropped
    // without failing the record.
    const DB_Widget manyLinks(presenceFields(PageKeys::LinkPresent(), PageKeys::LinkAddress(), "1/1/1", 70));
    EXPECT_EQ(manyLinks.linkCount(), DB_Widget::MaxLinks);

    // Reading a list ends at the first index without a presence entry. Of the indices 0 to 3,
    // entry 2 loses its presence here, so 0 and 1 remain; index 3 is dropped too, although its
    // fields are complete.
    std::string gap = presenceFields(PageKeys::ParameterPresent(), PageKeys::ParameterValue(), "p", 4);
    const std::string presence2 = formatField(PageKeys::ParameterPresent(), 1, 2);
    gap.erase(gap.find(presence2), presence2.size());
    EXPECT_EQ(DB_Widget(gap).parameters.size(), 2u);

    DB_Widget widget;
    for (int i = 0; i < DB_Widget::MaxLinks; ++i)
        ASSERT_NE(widget.addLink(DB_Widget::LINK("slot")), nullptr);
    // A full widget answers with a null pointer and keeps its count, so callers have to check the
    // result before using the new slot.
    EXPECT_EQ(widget.addLink(DB_Widget::LINK("one too many")), nullptr);
    EXPECT_EQ(widget.linkCount(), DB_Widget::MaxLinks);
    EXPECT_EQ(DB_Widget(widget.serialize()).linkCount(), DB_Widget::MaxLinks);
}

TEST(DB_Widget, ParameterStateOfRegisteredAndReadEntries)
{
    const DB_Widget::PARAMETER registered("Format", "%d", "Zahlenformat");
    // -1 marks a parameter that was registered with its texts, in contrast to 0 in a blank one and
    // state 1 in one read from a record.
    EXPECT_EQ(registered.kind, -1);
    EXPECT_EQ(registered.state, -1);
    EXPECT_EQ(registered.caption, "Format");
    EXPECT_EQ(registered.value, "%d");
    EXPECT_EQ(registered.toolTip, "Zahlenformat");

    const DB_Widget::PARAMETER blank;
    EXPECT_EQ(blank.kind, 0);
    EXPECT_EQ(blank.state, 0);

    DB_Widget widget;
    // Kind and state are set to values the blank entry does not have, to show what reading makes
    // of them: kind 7 is not stored and returns as 0.
    DB_Widget::PARAMETER edited = registered;
    edited.kind = 7;
    edited.state = 1;
    widget.parameters.push_back(edited);
    DB_Widget::LINK slot("Schalten");
    slot.address = DB_Address(1, 1, 1);
    widget.addLink(slot);
    const DB_Widget reread(widget.serialize());
    ASSERT_EQ(reread.parameters.size(), 1u);
    EXPECT_TRUE(reread.parameters[0] == storedParameter("%d")); // kind 0, state 1, no caption or tool tip
    ASSERT_EQ(reread.linkCount(), 1);
    EXPECT_TRUE(reread.links()[0].caption.empty());
    EXPECT_EQ(reread.links()[0].address, DB_Address(1, 1, 1));
    // A slot made from a caption alone has no address yet.
    EXPECT_FALSE(DB_Widget::LINK("x").address.isSet());
}

// What a widget class registers beside the stored values makes another
// record, not another text; every stored field does both.
TEST(DB_Widget, StoresSameAsComparesWhatTheTextHolds)
{
    // storesSame is the expected answer both of storesSameAs() and of comparing the two texts,
    // which ties the method to what serialize() writes.
    struct Case {
        const char* change;
        void (*apply)(DB_Widget&);
        bool storesSame;
    };
    const Case cases[] = {
        {"parameter caption", [](DB_Widget& w) { w.parameters[0].caption = "Format"; }, true},
        {"parameter tool tip", [](DB_Widget& w) { w.parameters[1].toolTip = "Text"; }, true},
        {"parameter kind and state",
         [](DB_Widget& w) {
             w.parameters[2].kind = 7;
             w.parameters[2].state = -1;
         },
         true},
        {"link caption", [](DB_Widget& w) { w.link(0)->caption = "Schalten"; }, true},
        {"parameter value", [](DB_Widget& w) { w.parameters[0].value = "%.2f"; }, false},
        {"parameter added", [](DB_Widget& w) { w.parameters.push_back(storedParameter("")); }, false},
        {"link address", [](DB_Widget& w) { w.link(1)->address = DB_Address(1, 1, 1); }, false},
        {"link added", [](DB_Widget& w) { w.addLink(DB_Widget::LINK()); }, false},
        {"position", [](DB_Widget& w) { w.y += 1; }, false},
        {"size", [](DB_Widget& w) { w.width = 241; }, false},
        {"alignment", [](DB_Widget& w) { w.textAlignment = 132; }, false},
        {"container", [](DB_Widget& w) { w.containerId.clear(); }, false},
        {"type", [](DB_Widget& w) { w.typeId = 13; }, false},
    };
    // Goes through the text once before the cases start, so stored has the shape of a record that
    // was read and the change made by apply() is the single difference.
    const DB_Widget stored(sampleWidget("{w}", "{p}").serialize());
    for (const Case& each : cases) {
        DB_Widget own = stored;
        each.apply(own);
        EXPECT_EQ(stored.storesSameAs(own), each.storesSame) << each.change;
        // Works on copies, so serializing touches neither stored nor own before the comparison
        // that follows.
        EXPECT_EQ(DB_Widget(own).serialize() == DB_Widget(stored).serialize(), each.storesSame) << each.change;
        // Plain equality is the stricter test: it also sees captions, tool tips, kind and state,
        // which storesSameAs() passes over.
        EXPECT_FALSE(stored == own) << each.change;
    }
    EXPECT_TRUE(stored.storesSameAs(stored));
}

TEST(DB_Widget_Page, AddWidgetOverwritesInPlaceFromTheRecordText)
{
    DB_Widget_Page page = samplePage("{page-1}");
    DB_Widget first = sampleWidget("{w1}", "{page-1}");
    first.link(0)->caption = "Schalten";
    page.addWidget(first);
    page.addWidget(sampleWidget("{w2}", "{page-1}"));

    // Same id as the first widget but fewer parameters. Adding it must replace the old record as a
    // whole: the list shrinks from 3 to 1, and the widget keeps its place before {w2}.
    DB_Widget changed = sampleWidget("{w1}", "{page-1}");
    changed.x = 500;
    changed.parameters.resize(1);
    page.addWidget(changed);

    ASSERT_EQ(page.widgets.size(), 2u);
    EXPECT_EQ(page.widgets[0].id, "{w1}");
    EXPECT_EQ(page.widgets[0].x, 500.0f);
    EXPECT_EQ(page.widgets[0].parameters.size(), 1u);
    EXPECT_TRUE(page.widgets[0].links()[0].caption.empty()); // rebuilt from the text
    // Compares addresses, because findWidget() has to hand out the page's own widget and not a
    // copy. An unknown id gives a null pointer.
    EXPECT_EQ(page.findWidget("{w2}"), &page.widgets[1]);
    EXPECT_EQ(page.findWidget("{w3}"), nullptr);
}

TEST(DB_Widget_Page_List, AddPageWithAnExistingIdKeepsItsWidgets)
{
    DB_Widget_Page_List list;
    list.addPage(samplePage("{page-1}"));
    list.addPage(samplePage("{page-2}"));
    list.addWidget(sampleWidget("{w1}", "{page-1}"));
    list.addWidget(sampleWidget("{w2}", "{page-1}"));

    // Leaves the background image unset while the stored page has one, so the check for an empty
    // image below tells replacing from merging.
    DB_Widget_Page replacement;
    replacement.id = "{page-1}";
    replacement.caption = "Obergeschoss";
    replacement.width = 800;
    replacement.height = 1280;
    replacement.backgroundColor = "000000";
    replacement.frameColor = "0000ff";
    // Must not turn up in the list: for a known page id, addPage() takes over the page's own
    // fields and keeps the widgets already there.
    replacement.addWidget(sampleWidget("{ignored}", "{page-1}"));
    list.addPage(replacement);

    ASSERT_EQ(list.pages.size(), 2u);
    const DB_Widget_Page& page = list.pages[0];
    EXPECT_EQ(page.caption, "Obergeschoss");
    EXPECT_EQ(page.width, 800.0f);
    EXPECT_EQ(page.height, 1280.0f);
    EXPECT_EQ(page.backgroundColor, "000000");
    EXPECT_EQ(page.frameColor, "0000ff");
    EXPECT_EQ(page.backgroundImage, ""); // every stored member replaced
    ASSERT_EQ(page.widgets.size(), 2u);
    EXPECT_EQ(page.widgets[0].id, "{w1}");
    EXPECT_EQ(page.widgets[1].id, "{w2}");

    // With an id the list does not know, the page is appended at the end as it is, widgets
    // included.
    DB_Widget_Page fresh = samplePage("{page-3}");
    fresh.addWidget(sampleWidget("{w9}", "{page-3}"));
    list.addPage(fresh);
    ASSERT_EQ(list.pages.size(), 3u);
    EXPECT_TRUE(list.pages[2] == fresh); // a new page comes with its widgets
}

TEST(DB_Widget_Page_List, WidgetForAnUnknownPageChangesNothing)
{
    DB_Widget_Page_List list;
    list.addPage(samplePage("{page-1}"));
    // A copy of the whole list, so that a change anywhere would show, not just in the number of
    // widgets.
    const DB_Widget_Page_List before = list;
    list.addWidget(sampleWidget("{w1}", "{no-such-page}"));
    EXPECT_TRUE(list == before);

    // The same widget with a known page id is accepted, so the page id decided the case before.
    list.addWidget(sampleWidget("{w1}", "{page-1}"));
    ASSERT_NE(list.findPage("{page-1}"), nullptr);
    EXPECT_EQ(list.findPage("{page-1}")->widgets.size(), 1u);
    EXPECT_EQ(list.findPage("{page-9}"), nullptr);

    list.clear();
    EXPECT_TRUE(list.pages.empty());
}

TEST(Widget_Settings_Clock, EntryDefaults)
{
    const Widget_Settings_Clock::ENTRY entry;
    EXPECT_EQ(entry.aux1, 1);
    EXPECT_EQ(entry.yearly, 0);
    EXPECT_EQ(entry.hour, 0);
    EXPECT_EQ(entry.minute, 0);
    EXPECT_EQ(entry.day, 0);
    EXPECT_EQ(entry.month, 0);
    EXPECT_EQ(entry.aux2, 0);
    // A new entry applies on all weekdays until one is switched off.
    for (const unsigned char flag : entry.weekdays)
        EXPECT_EQ(flag, 1);
    EXPECT_TRUE(entry.text.empty());
    EXPECT_EQ(entry.value, 0.0);

    Widget_Settings_Clock::ENTRY sundayOff = entry;
    sundayOff.weekdays[Widget_Settings_Clock::ENTRY::Sunday] = 0;
    // Pins Sunday to index 0, which code that indexes the weekdays by number depends on.
    EXPECT_EQ(sundayOff.weekdays[0], 0);
    // The weekday flags take part in the comparison, so changing one day makes another entry.
    EXPECT_TRUE(sundayOff != entry);
}
