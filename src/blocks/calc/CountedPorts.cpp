/*
 * Turns a count or type parameter into a run of block ports. A block first gets its number from
 * boundedCount or portsOfType, both of which read the text through readCount, and then passes it
 * to namePortRun or numberInputs, which remove the surplus ports and name the rest. The parameter
 * text is the only state kept between calls.
 */
#include "CountedPorts.h"

#include "FB_Base.h"
#include "FB_Studio_Properties.h"

#include <QByteArray>
#include <QDoubleSpinBox>
#include <QString>

#include <algorithm>
#include <climits>

namespace CountedPorts {

int readCount(const QString& text)
{
    // The byte array must stay alive while c walks through it; its closing zero byte ends each of
    // the loops, also for an empty text.
    const QByteArray bytes = text.toUtf8();
    const char* c = bytes.constData();
    while (*c == ' ' || (*c >= '\t' && *c <= '\r'))
        ++c;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    // The magnitude may reach INT_MAX + 1, one more than a positive int holds, so that
    // "-2147483648" is read exactly; the same digits without the sign stop at 2147483647.
    long long value = 0;
    for (; *c >= '0' && *c <= '9'; ++c) {
        value = value * 10 + (*c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // keeps the digits that follow from overflowing
    }
    if (negative)
        return static_cast<int>(std::max(-value, static_cast<long long>(INT_MIN)));
    return static_cast<int>(std::min(value, static_cast<long long>(INT_MAX)));
}

int boundedCount(FB_Base* block, int parameter, int minimum, int maximum)
{
    const int count = readCount(block->paramText(parameter));
    int bounded = std::max(count, minimum);
    if (maximum > 0)
        bounded = std::min(bounded, maximum);
    // Only the numbers are compared, so "2.7" with minimum 2 stays as it is, while "1" is replaced
    // by "2".
    if (bounded != count)
        block->setParamText(parameter, QString::number(bounded));
    return bounded;
}

int portsOfType(const QString& typeText)
{
    // A text without leading digits reads 0 and so gives eight ports, like type 0.
    switch (readCount(typeText)) {
    case 0:
        return 8;
    case 1:
        return 2;
    case 2:
        return 4;
    default:
        return 0;
    }
}

namespace {

void nameRun(FB_Base* block, Side side, int count, const std::function<QString(int)>& shortName,
             const std::function<QString(int)>& label, int firstPort)
{
    // Clamps the run to the ports left after firstPort; a negative count or no room gives an empty
    // run, which still removes the old ports from firstPort on.
    const int room = static_cast<int>(FB_Base::MaxPortsPerSide) - std::max(firstPort, 0);
    const int ports = std::clamp(count, 0, std::max(room, 0));
    if (side == Side::Inputs)
        block->removeInputsFrom(firstPort + ports);
    else
        block->removeOutputsFrom(firstPort + ports);
    for (int k = 0; k < ports; ++k) {
        const auto index = static_cast<unsigned>(firstPort + k);
        if (side == Side::Inputs)
            block->addInput(index, shortName(k), label(k));
        else
            block->addOutput(index, shortName(k), label(k));
    }
}

} // namespace

void namePortRun(FB_Base* block, Side side, int count, const std::function<QString(int)>& shortName,
                 const QString& labelFormat, int labelOffset, int firstPort)
{
    // The lambda may hold references because nameRun calls it only before returning.
    nameRun(block, side, count, shortName, [&](int k) { return labelFormat.arg(k + labelOffset); }, firstPort);
}

void namePortRun(FB_Base* block, Side side, int count, const std::function<QString(int)>& shortName,
                 const std::function<QString(int)>& label)
{
    nameRun(block, side, count, shortName, label, 0);
}

QString numberedShortName(const QString& prefix, int k, int bareFrom)
{
    // With bareFrom 9, port 8 is "E9" and port 9 is "10".
    return k < bareFrom ? prefix + QString::number(k + 1) : QString::number(k + 1);
}

std::function<QString(int)> numberedNames(const QString& prefix, int bareFrom)
{
    // The prefix is captured by value, as the returned function outlives this call.
    return [prefix, bareFrom](int k) { return numberedShortName(prefix, k, bareFrom); };
}

int firstPortsMask(int ports)
{
    if (ports <= 0)
        return 0;
    // Shifting a 32-bit value by 32 is undefined, so a full mark is given directly as -1, all bits
    // set. Below that, 3 ports give (1 << 3) - 1 = 7.
    if (ports >= 32)
        return -1;
    return static_cast<int>((1u << ports) - 1u);
}

void numberInputs(FB_Base* block, int count, const QString& labelFormat, int bareFrom)
{
    namePortRun(block, Side::Inputs, count, numberedNames(QStringLiteral("E"), bareFrom), labelFormat, 1);
}

void addInputCountEditor(FB_Studio_Properties* panel, int parameter)
{
    addCountEditor(panel, parameter, FewestInputs, 32);
}

void addCountEditor(FB_Studio_Properties* panel, int parameter, int fewest, int most)
{
    QDoubleSpinBox* count = panel->addSpinBoxEditor(parameter);
    // This limits what the panel offers; the stored text is bounded separately, by boundedCount.
    count->setDecimals(0);
    count->setRange(fewest, most);
}

} // namespace CountedPorts
