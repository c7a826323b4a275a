/*
 * Finds the aliases by plain string searches, line by line, without parsing Lua; a line must pass
 * each check in turn before it can add an entry.
 */
#include "ScriptAliases.h"

#include <QChar>
#include <QLatin1Char>
#include <QLatin1String>
#include <QStringList>

namespace ScriptAliases {

std::vector<PortAlias> find(const QString& script, int inputs, int outputs)
{
    std::vector<PortAlias> found;
    const QLatin1String call("sys_alias(");
    for (QString line : script.split(QLatin1Char('\n'))) {
        if (!line.contains(call))
            continue;
        // Cut before the brackets are sought, so a ")" in the comment cannot count and a call that
        // is commented out loses its brackets.
        const int comment = line.indexOf(QLatin1String("--"));
        if (comment >= 0)
            line.truncate(comment);
        // First "(" to last ")", so a label such as "Temp (oben)" keeps its own brackets.
        const int open = line.indexOf(QLatin1Char('('));
        const int close = line.lastIndexOf(QLatin1Char(')'));
        if (open < 0 || close < 0 || open > close)
            continue;
        QStringList pieces = line.mid(open + 1, close - open - 1).split(QLatin1Char(','));
        if (pieces.size() != 2)
            continue;
        const QString port = pieces[0].remove(QLatin1Char('"'));
        const QString label = pieces[1].remove(QLatin1Char('"'));
        // "E3" gives 3 and is stored as index 2; text that is no number gives 0 and is skipped.
        const int number = QString(port).remove(QLatin1Char('A')).remove(QLatin1Char('E')).toInt();
        if (number < 1)
            continue;
        if (port.contains(QLatin1Char('E')) && number <= inputs)
            found.push_back({false, number - 1, label});
        if (port.contains(QLatin1Char('A')) && number <= outputs)
            found.push_back({true, number - 1, label});
    }
    return found;
}

} // namespace ScriptAliases
