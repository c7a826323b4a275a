// The block data of the visualization's block widgets: the settings texts
// (switching times, weather, colour presets) that the controller keeps by
// key. 602 stores a text under its key, 600 asks for one and is answered
// with 601 "key;text" when the controller holds one. A weather block of the
// project answers for its current weather (its id followed by "_c") with a
// record of its own: fixed values, which change with the demo.

#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "Network_Command.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Runtime.h"
#include "Simulator_Session.h"

#include <string>
#include <vector>

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

// The function block type of the OpenWeather block.
constexpr int WeatherBlockType = 1921;
constexpr const char* WeatherKeySuffix = "_c";

bool hasWeatherBlock(const DB_Project_File& project, const std::string& blockId)
{
    for (const DB_FB_Page& page : project.fbPages().pages)
        for (const DB_FB_Control& block : page.controls)
            if (block.typeId == WeatherBlockType && block.id == blockId)
                return true;
    return false;
}

// The 19 texts of a current-weather record; position 5 is the temperature
// in °C, position 12 the wind speed in m/s. The demo moves both.
std::string weatherRecord(int demoStep)
{
    const int swing = demoStep % 10;
    std::vector<std::string> values = {"2950159", "Stadt", "800", "Clear", "01d", "21.46", "20.9", "19.0",
                                       "23.5", "1015", "48", "10000", "5", "240", "0", "1718247600",
                                       "1718307600", "0", "1718280000"};
    if (swing != 0) {
        values[5] = std::to_string(15 + swing) + ".5";
        values[12] = std::to_string(swing);
    }
    std::string record;
    for (const std::string& value : values)
        record += value + '#';
    return record;
}

void requestBlockData(Simulator_Request& request)
{
    const std::string key = request.text();
    if (key.empty())
        return;
    const auto held = request.runtime.blockData.find(key);
    if (held != request.runtime.blockData.end()) {
        request.session.sendText(Command::Widget_Data, key + ";" + held->second);
        return;
    }
    const std::size_t suffix = std::char_traits<char>::length(WeatherKeySuffix);
    if (key.size() > suffix && key.compare(key.size() - suffix, suffix, WeatherKeySuffix) == 0 &&
        hasWeatherBlock(request.runtime.project(), key.substr(0, key.size() - suffix)))
        request.session.sendText(Command::Widget_Data, key + ";" + weatherRecord(request.runtime.weatherStep));
}

void storeBlockData(Simulator_Request& request)
{
    // The key ends at the first ";"; the rest, ";" included, is the text.
    const std::string payload = request.text();
    const std::size_t separator = payload.find(';');
    if (separator == std::string::npos || separator == 0)
        return;
    request.runtime.blockData[payload.substr(0, separator)] = payload.substr(separator + 1);
}

} // namespace

Simulator_Handler_Table::Rows simulatorBlockDataHandlers()
{
    return {
        {Command::Widget_Data_Request, Stage::Logged_In, requestBlockData},
        {Command::Widget_Data_Store, Stage::Logged_In, storeBlockData},
    };
}
