// One test over every widget type that has a class in the type table: a new
// widget of the type is made through the page, stored, saved into the project
// file and opened again, and comes back as the same class with the same record
// text byte for byte; it names a help page and has its type's default size.
// Classes join by registering.

#include "VisuPageFixture.h"

#include "WidgetTypeRegistry.h"

#include <vector>

TEST_F(VisuPageFixture, EveryRegisteredTypeRoundTripsThroughTheProjectFile)
{
    Widget_Page* page = newPage(QStringLiteral("Alle Typen"));
    struct Made {
        int typeId;
        std::string name;
        std::string className;
    };
    std::vector<Made> made;
    float y = 0;
    for (const WidgetType& type : WidgetTypeRegistry::types()) {
        if (!type.create)
            continue;
        SCOPED_TRACE(type.typeId);
        Widget_Base* widget = page->createNewWidget(type.typeId, 0, y);
        ASSERT_NE(widget, nullptr);
        y += 10;
        EXPECT_EQ(widget->record.typeId, type.typeId) << "a registered type is never rewritten";
        EXPECT_STREQ(widget->metaObject()->className(), type.className);
        EXPECT_FALSE(widget->helpFile().isEmpty());
        EXPECT_EQ(widget->helpFile(), QString::fromLatin1(type.helpFile));
        EXPECT_EQ(widget->hasTextLayout(), type.textRows);
        const NewWidgetDefaults defaults = newWidgetDefaults(type.typeId);
        EXPECT_EQ(widget->size(), QSize(defaults.width, defaults.height));
        EXPECT_EQ(widget->record.textAlignment, defaults.textAlignment);
        made.push_back({type.typeId, widget->record.id, type.className});
    }
    ASSERT_GE(made.size(), 18u) << "the text widgets and the block widgets at least";
    page->setModified(true);
    area()->syncAllPages(true);
    const std::map<std::string, std::string> stored = storedTexts();
    ASSERT_EQ(stored.size(), made.size());

    saveAndReopen();
    EXPECT_EQ(storedTexts(), stored) << "as read from the file";
    for (const Made& each : made) {
        SCOPED_TRACE(each.typeId);
        Widget_Base* widget = widgetNamed(each.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->metaObject()->className(), each.className);
        EXPECT_EQ(widget->record.serialize(), stored.at(each.name)) << "the live widget's record";
    }
}
