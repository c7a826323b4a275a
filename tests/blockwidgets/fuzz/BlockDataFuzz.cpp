// libFuzzer target over the block data answers of the controller (601,
// "key;settings text"): whatever an answer holds, the visualization page
// routing it by its key, the block widgets taking the settings text after
// the ";" and their open dialogs must not crash, read beyond the frame or
// its data, do undefined arithmetic or take data meant for another key.
//
// The page holds one widget of every block widget type with a class, each
// type that has a block id linked to a block of its own, and a second one of
// each type whose key follows the block id, linked to the same block, so a
// key names two widgets; every widget's dialog is open. The answer reaches the page the
// way the studio window hands it on; checked afterwards: only widgets of the
// answer's key took a text, and the text each took lies within the frame's
// data; after a lost link none holds data.
//
// Input: byte 0 chooses the widget whose key and settings text the answer
// is made of; byte 1 the form (bits 0-1: 0 "key;" and the rest, 1 the rest
// alone, 2 "key;" and the widget's real settings text with the rest spliced
// in, 3 the rest spliced anywhere into that whole answer; bit 2: the link is
// lost afterwards; bit 3: the answer is also handed to the widget itself, as
// one that passed the page; bits 4-7: bytes of the frame's padding that the
// data length leaves out), byte 2 where the rest is spliced in; the rest is
// the fuzzed text.

#include "BlockWidgetClasses.h"
#include "BlockWidgetTypes.h"
#include "FuzzLinkFrame.h"
#include "FuzzSplice.h"
#include "Main_Settings.h"
#include "Network_Command.h"
#include "OffscreenFuzzApp.h"
#include "PageAreaWindow.h"
#include "Studio_Main_Pages_Ui.h"
#include "VisuWidgetClasses.h"
#include "WidgetBlockDataIndex.h"
#include "Widget_Base.h"
#include "Widget_Block_Base.h"
#include "Widget_Block_Clock.h"
#include "Widget_Block_RGBW.h"
#include "Widget_Block_Weather.h"
#include "Widget_Dialog_Base.h"
#include "Widget_Page.h"
#include "Widget_Settings_Clock.h"
#include "Widget_Settings_RGBW_Block.h"
#include "Widget_Settings_Weather_Current.h"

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
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// No settings text a record keeps: a zero byte ends the text a widget
// hands its record.
const std::string NotTaken("\0not taken", 10);

struct Target {
    Widget_Base* widget = nullptr;
    std::string key;          //!< its block data key; empty: it takes no answer
    std::string settingsText; //!< a text the controller sends for it; empty without a key
};

// Everything that lives for the whole run: the window, its page and widgets are built once.
struct Studio {
    Main_Settings settings;
    std::unique_ptr<PageAreaWindow> window;
    std::unique_ptr<Studio_Main_Pages_Ui> area;
    Widget_Page* visu = nullptr;
    std::vector<Target> targets;
    QImage widgetImage{128, 128, QImage::Format_ARGB32_Premultiplied};
    QImage dialogImage{256, 256, QImage::Format_ARGB32_Premultiplied};
};

Studio* g_studio = nullptr;

// The record a 601 for the widget is read into; null for a widget without one.
Widget_Settings_Base* settingsOf(Widget_Base* widget)
{
    if (auto* clock = qobject_cast<Widget_Block_Clock*>(widget))
        return &clock->settings;
    auto* block = qobject_cast<Widget_Block_Base*>(widget);
    return block ? block->blockSettings() : nullptr;
}

// A settings text as the controller's block keeps it for the widget's class.
std::string realSettingsText(Widget_Base* widget)
{
    if (qobject_cast<Widget_Block_Clock*>(widget)) {
        Widget_Settings_Clock clock;
        Widget_Settings_Clock::ENTRY weekly;
        weekly.hour = 7;
        weekly.minute = 30;
        weekly.value = 21.5;
        weekly.weekdays.fill(1);
        weekly.text = "Morgen";
        Widget_Settings_Clock::ENTRY yearly;
        yearly.yearly = 1;
        yearly.day = 24;
        yearly.month = 12;
        yearly.hour = 18;
        clock.entries = {weekly, yearly};
        return clock.serialize();
    }
    if (qobject_cast<Widget_Block_Weather*>(widget)) {
        Widget_Settings_Weather_Current weather;
        for (std::size_t k = 0; k < weather.values.size(); ++k)
            weather.values[k] = "x" + std::to_string(k);
        weather.values[Widget_Settings_Weather_Current::Temperature] = "-3.5";
        weather.values[Widget_Settings_Weather_Current::WindSpeed] = "12.25";
        return weather.serialize();
    }
    if (qobject_cast<Widget_Block_RGBW*>(widget)) {
        Widget_Settings_RGBW_Block rgbw;
        rgbw.setPreset(2, 10.5, 20, 99.99, 0, 50);
        return rgbw.serialize();
    }
    return std::string();
}

// Links the widget to a block when its type has a block id parameter.
void linkToBlock(Widget_Base* widget, const std::string& blockId)
{
    const BlockWidgetType* row = BlockWidgetTypes::find(widget->record.typeId);
    if (!row || row->blockIdParam == BlockWidgetTypes::NoParam
        || static_cast<std::size_t>(row->blockIdParam) >= widget->record.parameters.size())
        return;
    widget->record.parameters[static_cast<std::size_t>(row->blockIdParam)].value = blockId;
    widget->applyParams();
}

Widget_Base* addWidget(int typeId, const std::string& blockId)
{
    Widget_Base* widget = g_studio->visu->createNewWidget(typeId, 16, 16);
    if (!widget)
        return nullptr;
    linkToBlock(widget, blockId);
    Target target;
    target.widget = widget;
    target.key = widget->blockDataKey();
    if (!target.key.empty())
        target.settingsText = realSettingsText(widget);
    g_studio->targets.push_back(target);
    return widget;
}

// A corner is enough to run the painting; the item may be any size. The
// images are made once: one of this size per input costs more than the
// painting.
void paint(QWidget* item, QImage& image)
{
    item->render(&image, QPoint(), QRegion(image.rect()));
}

std::string answerText(const Target& target, int form, const std::string& rest, std::uint8_t cut)
{
    const std::string head = target.key + ";";
    switch (form) {
    case 0:
        return head + rest;
    case 1:
        return rest;
    case 2:
        return head + fuzzSpliced(target.settingsText, rest, cut);
    default:
        return fuzzSpliced(head + target.settingsText, rest, cut);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startOffscreenFuzzApp(argc, argv);

    g_studio = new Studio;
    setMainSettings(&g_studio->settings);
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();

    g_studio->window = std::make_unique<PageAreaWindow>();
    g_studio->area = std::make_unique<Studio_Main_Pages_Ui>(g_studio->window.get());
    g_studio->window->area = g_studio->area.get();
    // Small, so the dialogs laid out on it are painted nearly whole.
    g_studio->area->addVisuPage(QStringLiteral("Seite 1"), 256, 256);
    g_studio->visu = g_studio->area->currentVisuPage();

    for (const BlockWidgetType& row : BlockWidgetTypes::types()) {
        if (!row.create)
            continue;
        const std::string blockId = "Baustein" + std::to_string(row.typeId);
        Widget_Base* first = addWidget(row.typeId, blockId);
        // A key that follows the block id names every widget of that block.
        if (first && !first->blockDataKey().empty() && row.blockIdParam != BlockWidgetTypes::NoParam)
            addWidget(row.typeId, blockId);
    }
    // Every widget's action: the open dialogs hear the answers as well.
    for (const Target& target : g_studio->targets)
        if (auto* block = qobject_cast<Widget_Block_Base*>(target.widget))
            block->runAction();
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<Target>& targets = g_studio->targets;
    if (size < 3 || targets.empty())
        return 0;
    const Target& target = targets[data[0] % targets.size()];
    const int form = data[1] & 3;
    const bool lost = (data[1] & 4) != 0;
    const bool direct = (data[1] & 8) != 0;
    const int paddingBeyondData = data[1] >> 4;
    const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);

    FuzzLinkFrame frame(Network_Command::Widget_Data, answerText(target, form, rest, data[2]), paddingBeyondData);
    const unsigned char* payload = frame.payload();
    const std::string_view data601(reinterpret_cast<const char*>(payload),
                                   payload ? static_cast<std::size_t>(frame.header.dataLength()) : 0);

    const std::string_view key = WidgetBlockDataIndex::answerKey(frame.header, payload);
    // The key is the data up to its first ";", where it lies; none without one.
    const std::size_t semicolon = data601.find(';');
    check(semicolon == std::string_view::npos ? key.empty() : key.size() == semicolon);
    check(key.empty() || (key.data() == data601.data() && key.size() < data601.size()));
    check(key.find(';') == std::string_view::npos);

    for (const Target& each : targets)
        if (Widget_Settings_Base* settings = settingsOf(each.widget))
            settings->text = NotTaken;

    g_studio->window->onNetworkReadSlot(&frame.header, frame.payload());
    if (direct)
        target.widget->onNetworkMessage(&frame.header, frame.payload());

    for (const Target& each : targets) {
        const Widget_Settings_Base* settings = settingsOf(each.widget);
        if (!settings || settings->text == NotTaken)
            continue;
        // Only the answer's own key is taken, and only what its data holds.
        check(!each.key.empty() && each.key == key);
        check(data601.find(settings->text) != std::string_view::npos);
    }

    if (lost) {
        // As the window passes a lost link on: a message without payload.
        FuzzLinkFrame lostLink(Network_Command::Link_Lost, std::string(), 0);
        g_studio->window->onNetworkReadSlot(&lostLink.header, lostLink.payload());
        for (const Target& each : targets) {
            const Widget_Settings_Base* settings = settingsOf(each.widget);
            check(!settings || settings->hasData == 0);
            if (auto* block = qobject_cast<Widget_Block_Base*>(each.widget))
                check(!block->blockDataHeld);
        }
    }

    // Only the widgets of the answer's key took anything to show.
    for (const Target& each : targets) {
        if (key.empty() || each.key != key)
            continue;
        paint(each.widget, g_studio->widgetImage);
        for (const QPointer<Widget_Dialog_Base>& dialog : each.widget->dialogs)
            if (dialog)
                paint(dialog, g_studio->dialogImage);
    }
    QCoreApplication::processEvents();
    return 0;
}
