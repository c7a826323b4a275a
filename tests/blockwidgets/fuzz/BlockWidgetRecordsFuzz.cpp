// libFuzzer target over block and widget records read through their classes:
// whatever record a damaged project file holds, building the block on a
// program page or the widget on a visualization page (as opening the project
// does), laying it out at the page's zoom, painting it and storing it must
// not crash or do undefined arithmetic, and the stored record must come to
// rest: built again from what was stored, it stores the same text, also
// for texts with zero bytes.
//
// Input: byte 0 chooses the form (bit 0: widget rather than block; bit 1: the
// text is spliced into the record of a new item of the type byte 1 names, so
// real keys are around; bit 2, widgets only: a second widget, from the text
// after the first 0x04 byte, lies in the first as its container; bits 4-7:
// the page's zoom), byte 2 where the text is spliced in, byte 3 the type of
// the second widget's record; the rest is the record text.

#include "BlockClassFamilies.h"
#include "BlockTypeRegistry.h"
#include "BlockWidgetClasses.h"
#include "DB_FB_Control.h"
#include "DB_Widget.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FuzzSplice.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "OffscreenFuzzApp.h"
#include "Studio_Main_Pages_Ui.h"
#include "VisuWidgetClasses.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const float Zooms[] = {1.0f, 0.5f, 2.0f, 0.25f, 4.0f, 1.5f, 0.75f, 3.0f};

// Everything that lives for the whole run: the window and its pages are built once.
struct Studio {
    Main_Settings settings;
    std::unique_ptr<Main_Window_Base> window;
    std::unique_ptr<Studio_Main_Pages_Ui> area;
    FB_Page* program = nullptr;
    Widget_Page* visu = nullptr;
    std::vector<std::string> blockSeeds;  //!< the record of a new block of each type with a class
    std::vector<std::string> widgetSeeds; //!< the same for widgets
};

Studio* g_studio = nullptr;

// A small corner is enough to run the painting; the item may be any size.
void paint(QWidget* item)
{
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    item->render(&image, QPoint(), QRegion(0, 0, 128, 128));
}

void block(const std::string& text, float zoom)
{
    FB_Page& page = *g_studio->program;
    page.zoom = zoom;
    DB_FB_Control control(text);
    control.pageId = page.pageId().toStdString();
    FB_Base* first = page.createBlock(&control);
    first->show();
    page.applyZoom();
    paint(first);
    const std::string stored = DB_FB_Control(first->control()).serialize();
    delete first;

    DB_FB_Control again(stored);
    FB_Base* second = page.createBlock(&again);
    page.applyZoom();
    check(DB_FB_Control(second->control()).serialize() == stored);
    delete second;
}

// Builds the widget from the record; null when the page could not.
Widget_Base* widget(DB_Widget& record)
{
    record.pageId = g_studio->visu->pageId().toStdString();
    return g_studio->visu->createWidget(record);
}

void widgets(const std::string& text, const std::string& nestedText, bool nested, float zoom)
{
    Widget_Page& page = *g_studio->visu;
    page.pageRecord().zoom = zoom;
    page.applyPageSettings();
    DB_Widget record(text);
    Widget_Base* first = widget(record);
    if (!first)
        return;
    Widget_Base* inner = nullptr;
    if (nested) {
        DB_Widget innerRecord(nestedText);
        innerRecord.containerId = first->record.id;
        inner = widget(innerRecord);
        page.attachContainers();
    }
    paint(first);
    if (inner)
        paint(inner);
    const std::string stored = DB_Widget(first->record).serialize();
    // A nested widget leaves with its container: it goes first.
    delete inner;
    delete first;

    DB_Widget again(stored);
    Widget_Base* second = widget(again);
    check(second != nullptr);
    check(DB_Widget(second->record).serialize() == stored);
    delete second;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startOffscreenFuzzApp(argc, argv);

    g_studio = new Studio;
    setMainSettings(&g_studio->settings);
    registerBlockClassFamilies();
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();

    g_studio->window = std::make_unique<Main_Window_Base>();
    g_studio->area = std::make_unique<Studio_Main_Pages_Ui>(g_studio->window.get());
    g_studio->area->addProgramPage(QStringLiteral("Seite 1"));
    g_studio->program = g_studio->area->programPages().value(0);
    g_studio->area->addVisuPage(QStringLiteral("Seite 2"), 1024, 768);
    g_studio->visu = g_studio->area->currentVisuPage();

    for (const BlockType& type : BlockTypeRegistry::types()) {
        if (!type.create)
            continue;
        FB_Base* made = g_studio->program->createNewBlock(type.typeId, 16, 16);
        if (!made)
            continue;
        g_studio->blockSeeds.push_back(DB_FB_Control(made->control()).serialize());
        delete made;
    }
    for (const WidgetType& type : WidgetTypeRegistry::types()) {
        if (!type.create)
            continue;
        Widget_Base* made = g_studio->visu->createNewWidget(type.typeId, 16, 16);
        if (!made)
            continue;
        g_studio->widgetSeeds.push_back(DB_Widget(made->record).serialize());
        delete made;
    }
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4 || g_studio->blockSeeds.empty() || g_studio->widgetSeeds.empty())
        return 0;
    const bool isWidget = (data[0] & 1) != 0;
    const bool splice = (data[0] & 2) != 0;
    const bool nested = (data[0] & 4) != 0;
    const float zoom = Zooms[(data[0] >> 4) % (sizeof Zooms / sizeof Zooms[0])];
    const std::vector<std::string>& seeds = isWidget ? g_studio->widgetSeeds : g_studio->blockSeeds;
    const std::string& seed = seeds[data[1] % seeds.size()];
    std::string text(reinterpret_cast<const char*>(data + 4), size - 4);

    if (!isWidget) {
        block(splice ? fuzzSpliced(seed, text, data[2]) : text, zoom);
    } else {
        std::string nestedText;
        const std::size_t split = text.find('\x04');
        if (split != std::string::npos) {
            nestedText = text.substr(split + 1);
            text.resize(split);
        }
        const std::string& nestedSeed = g_studio->widgetSeeds[data[3] % g_studio->widgetSeeds.size()];
        widgets(splice ? fuzzSpliced(seed, text, data[2]) : text,
                splice ? fuzzSpliced(nestedSeed, nestedText, data[2]) : nestedText, nested, zoom);
    }
    QCoreApplication::processEvents();
    return 0;
}
