#include "FB_Room_Section.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"

#include <QDoubleSpinBox>

#include <algorithm>

FB_Room_Section::FB_Room_Section(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addParameter(Param_Switches, tr("Anzahl Trennwandschalter"), QStringLiteral("1"));
    addParameter(Param_Filter, tr("Filter in s"), QStringLiteral("1"));
    applyPortRule();
}

void FB_Room_Section::setupParameterEditors(FB_Studio_Properties* panel)
{
    CountedPorts::addCountEditor(panel, Param_Switches, 1, 32);
    QDoubleSpinBox* filter = panel->addSpinBoxEditor(Param_Filter);
    filter->setDecimals(1);
    filter->setMinimum(0.1);
    filter->setSingleStep(0.1);
}

void FB_Room_Section::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

int FB_Room_Section::switchesOf(const QString& text)
{
    // n switches take 2n + 1 inputs.
    constexpr int most = (static_cast<int>(FB_Base::MaxPortsPerSide) - 1) / 2;
    return std::clamp(CountedPorts::readCount(text), 0, most);
}

void FB_Room_Section::applyPortRule()
{
    // A port stays by its index, not by its role: an input that turns from a
    // room section into a switch (or back) keeps its binding.
    const int switches = switchesOf(paramText(Param_Switches));
    const int sections = switches + 1;
    removeInputsFrom(sections + switches);
    removeOutputsFrom(sections);
    const QString switchLabel = tr("Trennwandschalter") + QStringLiteral(" %1 ") + tr("(1=Zu)");
    for (int k = 0; k < sections; ++k) {
        const auto index = static_cast<unsigned>(k);
        addInput(index, QStringLiteral("E%1").arg(k + 1), tr("Eingang %1").arg(k + 1));
        addOutput(index, QStringLiteral("A%1").arg(k + 1), tr("Ausgang %1").arg(k + 1));
    }
    // The switches are numbered on from the first two sections: T3, T4, ...
    for (int k = 0; k < switches; ++k)
        addInput(static_cast<unsigned>(sections + k), QStringLiteral("T%1").arg(k + 3), switchLabel.arg(k + 3));
    updateBlockGeometry();
}
