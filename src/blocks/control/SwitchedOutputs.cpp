/*
 * Turns a stored count text into a usable number of outputs and has CountedPorts build and name
 * that many.
 */
#include "SwitchedOutputs.h"

#include "CountedPorts.h"
#include "FB_Base.h"

#include <QString>

#include <algorithm>
#include <climits>

namespace SwitchedOutputs {

int readCount(const QString& text, int most)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // This test comes before the limit: with `most` at 64, "200" gives 64, but "3000000000" gives
    // 1.
    if (!ok || value == 0 || value > static_cast<qulonglong>(INT_MAX))
        return 1;
    return static_cast<int>(std::min(value, static_cast<qulonglong>(most)));
}

void nameOutputs(FB_Base* block, int count, const std::function<QString(int)>& label)
{
    const auto shortName = [](int k) { return CountedPorts::numberedShortName(QStringLiteral("A"), k, NamedOutputs); };
    CountedPorts::namePortRun(block, CountedPorts::Side::Outputs, count, shortName, label);
}

} // namespace SwitchedOutputs
