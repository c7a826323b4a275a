/*
 * Describes the block that receives network data: an enable input, outputs for pulse, value and
 * instances, and the parameters for port, search texts and answer. The search texts start empty,
 * and setupParameterEditors groups them with the count and the answer. Receiving and searching do
 * not happen here.
 */
#include "FB_Networking_Input.h"

#include "FB_Studio_Properties.h"
#include "ParameterEditors.h"

#include <QDoubleSpinBox>
#include <QStringList>

FB_Networking_Input::FB_Networking_Input(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addOutput(Out_Pulse, QStringLiteral("PL"), tr("Puls"));
    addOutput(Out_Value, QStringLiteral("WT"), tr("Sollwert"));
    addOutput(Out_Instances, QStringLiteral("AT"), tr("Instanzen Anzahl"));
    addParameter(Param_Protocol, tr("Protokoll"), QStringLiteral("0"));
    addParameter(Param_Port, tr("Port"), QStringLiteral("8000"));
    addParameter(Param_Search_Begin, tr("Daten Suche Begin"), QString());
    addParameter(Param_Search_End, tr("Daten Suche Ende"), QString());
    addParameter(Param_Search_Count, tr("Daten Suche Anzahl"), QStringLiteral("1"));
    addParameter(Param_Answer, tr("Antwort"), QString());
    updateBlockGeometry();
}

void FB_Networking_Input::setupParameterEditors(FB_Studio_Properties* panel)
{
    ParameterEditors::comboBox(panel, Param_Protocol, {QStringLiteral("TCP Daten"), QStringLiteral("TCP API")});
    ParameterEditors::spinBox(panel, Param_Port, 0);
    panel->addSeparatorRow();
    // The caption sets the evaluation rows apart from the connection settings above; its second
    // text stays empty.
    panel->addCaptionRow(tr("Auswertung Daten"), QString());
    panel->addLineEditEditor(Param_Search_Begin);
    panel->addLineEditEditor(Param_Search_End);
    // The lower bound is set on the returned editor, so a count of 0 cannot be entered.
    ParameterEditors::spinBox(panel, Param_Search_Count, 0)->setMinimum(1);
    panel->addLineEditEditor(Param_Answer);
}
