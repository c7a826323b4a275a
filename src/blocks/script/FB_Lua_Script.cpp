#include "FB_Lua_Script.h"

#include "CountedPorts.h"
#include "FB_Lua_Script_Editor.h"
#include "FB_Studio_Properties.h"
#include "ParameterEditors.h"
#include "ScriptAliases.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"

#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

FB_Lua_Script::FB_Lua_Script(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addParameter(Param_Script, tr("Script"), QString(), QString());
    addParameter(Param_Inputs, tr("Anzahl Eingänge"), QStringLiteral("1"), QString());
    addParameter(Param_Outputs, tr("Anzahl Ausgänge"), QStringLiteral("1"), QString());
    addParameter(Param_Event_Filter, tr("Eventfilter"), QStringLiteral("1"), QString());
    addParameter(Param_Password, tr("Passwort"), QString(), QString());
    if (paramText(Param_Script).isEmpty())
        setParamText(Param_Script, defaultScript());
    updatePorts();
    updateBlockGeometry();
    parseAliases();
}

QString FB_Lua_Script::defaultScript()
{
    return QStringLiteral("-- ") + QString(46, QLatin1Char('#')) +
           QStringLiteral("\n-- This function is called on input change\nfunction onInputChanged()\n\n\nend\n\n\n");
}

int FB_Lua_Script::portCount(int parameter) const
{
    return std::clamp(CountedPorts::readCount(paramText(parameter)), 0, MostPorts);
}

void FB_Lua_Script::updatePorts()
{
    // Only the ports follow the limits; the stored counts stay as they are,
    // so the controller gets what the project holds.
    const int bareFrom = 9;
    const QString input = tr("Eingang");
    const QString output = tr("Ausgang");
    CountedPorts::namePortRun(this, CountedPorts::Side::Inputs, portCount(Param_Inputs),
                              CountedPorts::numberedNames(QStringLiteral("E"), bareFrom),
                              [&](int k) { return input + QLatin1Char(' ') + QString::number(k + 1); });
    CountedPorts::namePortRun(this, CountedPorts::Side::Outputs, portCount(Param_Outputs),
                              CountedPorts::numberedNames(QStringLiteral("A"), bareFrom),
                              [&](int k) { return output + QLatin1Char(' ') + QString::number(k + 1); });
    updateBlockGeometry();
}

void FB_Lua_Script::parseAliases()
{
    const int inputs = static_cast<int>(m_control.inputs.size());
    const int outputs = static_cast<int>(m_control.outputs.size());
    for (const ScriptAliases::PortAlias& alias : ScriptAliases::find(paramText(Param_Script), inputs, outputs)) {
        auto& ports = alias.output ? m_control.outputs : m_control.inputs;
        ports[static_cast<std::size_t>(alias.port)].label = alias.label.toStdString();
    }
}

void FB_Lua_Script::setupParameterEditors(FB_Studio_Properties* panel)
{
    CountedPorts::addCountEditor(panel, Param_Inputs, 1, MostPorts);
    CountedPorts::addCountEditor(panel, Param_Outputs, 1, MostPorts);
    ParameterEditors::secretLineEdit(panel, Param_Password);
    const struct {
        QString caption;
        void (FB_Lua_Script::*slot)();
    } rows[] = {
        {tr("Bearbeiten"), &FB_Lua_Script::onShowDialog},
        {tr("Importieren"), &FB_Lua_Script::onImport},
        {tr("Exportieren"), &FB_Lua_Script::onExport},
    };
    for (const auto& row : rows) {
        auto* button = new QPushButton(QStringLiteral("..."));
        panel->addWidgetRow(row.caption, button, QString());
        connect(button, &QPushButton::clicked, this, row.slot);
    }
}

bool FB_Lua_Script::parametersAreDynamic()
{
    return true;
}

QString FB_Lua_Script::helpFile()
{
    return QStringLiteral("mod-scriptprogrammierung.html");
}

void FB_Lua_Script::parametersChanged()
{
    FB_Base::parametersChanged();
    updatePorts();
    parseAliases();
}

void FB_Lua_Script::onRuntimeMessage(Network_Message* message, const char* payload)
{
    FB_Base::onRuntimeMessage(message, payload);
    if (m_editor)
        m_editor->onRuntimeMessage(message, payload);
}

void FB_Lua_Script::selectBlock(bool select)
{
    if (select && !isSelected())
        parseAliases();
    if (m_pageArea && m_pageArea->programProperties())
        m_pageArea->programProperties()->rebuildParameters(this, true);
    setSelected(select);
}

void FB_Lua_Script::onShowDialog()
{
    if (!m_editor)
        m_editor = new FB_Lua_Script_Editor(this);
    // The script is written against live values: its console and watch need
    // the controller running the project.
    if (Studio_Services* studio = studioServices())
        studio->onControlPlayTriggered(true);
    // An open window holds the installer's unsaved typing: it only comes to
    // the front. A hidden one shows the stored script again.
    const bool wasOpen = m_editor->isVisible();
    m_editor->show();
    if (wasOpen) {
        m_editor->raise();
        m_editor->activateWindow();
        return;
    }
    m_editor->onReadScript();
}

void FB_Lua_Script::onImport()
{
}

void FB_Lua_Script::onExport()
{
}

void FB_Lua_Script::mouseDoubleClickEvent(QMouseEvent*)
{
    onShowDialog();
}

void FB_Lua_Script::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        onShowDialog();
    FB_Base::mousePressEvent(event);
}
