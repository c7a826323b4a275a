#pragma once

// The question before variables that are still in use are deleted: how many
// block inputs and outputs, widgets and slave register entries use them.

#include "Studio_Services.h"

#include <QCoreApplication>
#include <QString>

class VariableUseText
{
    Q_DECLARE_TR_FUNCTIONS(VariableUseText)
public:
    // "2 Bausteineingängen und 1 Bedienelement": every kind of use with its
    // count, in the order inputs, outputs, widgets, slave registers; empty
    // when nothing uses them.
    static QString uses(const VariableUses& uses);
    // The whole question; `several` when more than one variable goes.
    static QString question(const VariableUses& uses, bool several);
};
