/*
 * Builds the deletion question from the use counts: uses() collects a phrase for each kind with a
 * count above zero and joins them, and question() puts the result into its sentence.
 */
#include "VariableUseText.h"

#include <QStringList>

QString VariableUseText::uses(const VariableUses& uses)
{
    QStringList parts;
    if (uses.inputs > 0)
        parts << (uses.inputs == 1 ? tr("1 Bausteineingang") : tr("%1 Bausteineingängen").arg(uses.inputs));
    if (uses.outputs > 0)
        parts << (uses.outputs == 1 ? tr("1 Bausteinausgang") : tr("%1 Bausteinausgängen").arg(uses.outputs));
    if (uses.widgets > 0)
        parts << (uses.widgets == 1 ? tr("1 Bedienelement") : tr("%1 Bedienelementen").arg(uses.widgets));
    if (uses.slaveRegisters > 0)
        parts << (uses.slaveRegisters == 1 ? tr("1 Modbus-Slave-Register")
                                           : tr("%1 Modbus-Slave-Registern").arg(uses.slaveRegisters));
    if (parts.size() < 2)
        return parts.join(QString());
    // Two or more phrases remain here, so takeLast() has one to take. Counts 2, 1, 3, 0 give "2
    // Bausteineingängen, 1 Bausteinausgang und 3 Bedienelementen".
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + tr(" und ") + last;
}

QString VariableUseText::question(const VariableUses& used, bool several)
{
    return several ? tr("Die Variablen werden von %1 verwendet. Trotzdem löschen?").arg(uses(used))
                   : tr("Die Variable wird von %1 verwendet. Trotzdem löschen?").arg(uses(used));
}
