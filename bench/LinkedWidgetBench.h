#pragma once

// The widget of the live-value benchmarks: two link slots and nothing else,
// and the address of the i-th variable of their trees.

#include "DB_Address.h"
#include "DB_Widget.h"
#include "Widget_Base.h"

#include <QString>

class Widget_Page;

class BenchWidget : public Widget_Base
{
public:
    BenchWidget(Widget_Page* page, const DB_Widget& stored)
        : Widget_Base(page, stored)
    {
        addLinkSlot(0, QStringLiteral("Wert"));
        addLinkSlot(1, QStringLiteral("Rückmeldung"));
    }
    QString helpFile() override { return QString(); }
    void onLinkValueChanged(int, double value) override { shown = value; }

    double shown = 0;
};

inline DB_Address variableAddress(int i)
{
    return DB_Address(1 + i / 2048, (i / 256) % 8, i % 256);
}
