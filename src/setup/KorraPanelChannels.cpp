#include "KorraPanelChannels.h"

#include "Korra_Module_Type.h"

#include <QComboBox>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

using namespace korra_type;

struct IoChannels {
    Korra_Module_Type type; //!< type id
    int inputs;             //!< digital inputs
    int outputs;            //!< digital outputs
};

// The modules whose digital channels an LED of the LED panel may show. The
// bus interfaces count with the inputs of the interface itself.
const IoChannels ioChannelTable[] = {
    {0, 8, 0},  // KMI51
    {KMI53, 8, 0},  {KMI54, 0, 0},  {KMD51, 16, 0}, {KMD52, 8, 4},  {KMD53, 8, 4},
    {KMD54, 0, 8},  {KMD55, 0, 8},  {KMD56, 0, 6},  {KMD57, 0, 6},  {KMM51, 4, 2},
    {KMM52, 4, 2},  {KMD65, 0, 4},  {KMD66, 0, 4},
};

struct ChannelCount {
    Korra_Module_Type type; //!< type id
    int count;              //!< channels of the kind
};

// Digital outputs a switch of the switch panel may drive; the rows with 0 are
// modules without digital outputs.
const ChannelCount doChannelTable[] = {
    {KMD52, 4}, {KMD53, 4}, {KMA54, 0}, {KMD54, 8}, {KMD55, 8},  {KMD56, 6}, {KMD57, 6},
    {KMD58, 8}, {KMD59, 8}, {KMD60, 8}, {KMD61, 8}, {KMD62, 16}, {KMD63, 8}, {KMD64, 8},
    {KMA55, 0}, {KMA56, 0}, {KMA57, 0}, {KMA58, 0}, {KMM51, 2},  {KMM52, 2}, {KMD65, 4},
    {KMD66, 4},
};

// Analog outputs a potentiometer of the potentiometer panel may set.
const ChannelCount aoChannelTable[] = {
    {KMA52, 4}, {KMA53, 4}, {KMA55, 4}, {KMA56, 4}, {KMA57, 8}, {KMA58, 8}, {KMM51, 2}, {KMM52, 2},
};

template <std::size_t N>
int countOf(const ChannelCount (&table)[N], int typeId)
{
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [typeId](const ChannelCount& row) { return row.type == typeId; });
    return found == std::end(table) ? 0 : found->count;
}

// "<prefix> 1" .. "<prefix> count"
void appendNumbered(QStringList& items, const char* prefix, int count)
{
    for (int n = 1; n <= count; ++n)
        items.append(QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(n));
}

void refill(QComboBox* combo, const QStringList& items)
{
    const int index = combo->currentIndex();
    combo->clear();
    combo->addItems(items);
    // An index beyond the items leaves none current, as -1 does.
    combo->setCurrentIndex(index);
}

} // namespace

bool ioChannelCounts(int typeId, int& inputs, int& outputs)
{
    const auto found = std::find_if(std::begin(ioChannelTable), std::end(ioChannelTable),
                                    [typeId](const IoChannels& row) { return row.type == typeId; });
    const bool known = found != std::end(ioChannelTable);
    inputs = known ? found->inputs : 0;
    outputs = known ? found->outputs : 0;
    return known;
}

int doChannelCount(int typeId)
{
    return countOf(doChannelTable, typeId);
}

int aoChannelCount(int typeId)
{
    return countOf(aoChannelTable, typeId);
}

void fillIoChannels(QComboBox* combo, int typeId)
{
    int inputs = 0;
    int outputs = 0;
    ioChannelCounts(typeId, inputs, outputs);
    QStringList items;
    appendNumbered(items, "DI", inputs);
    appendNumbered(items, "DO", outputs);
    refill(combo, items);
}

void fillDoChannels(QComboBox* combo, int count)
{
    QStringList items;
    appendNumbered(items, "DO", count);
    refill(combo, items);
}

void fillAoChannels(QComboBox* combo, int count)
{
    QStringList items;
    appendNumbered(items, "AO", count);
    refill(combo, items);
}
