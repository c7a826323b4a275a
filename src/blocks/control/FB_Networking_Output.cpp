/*
 * Describes the block that sends data over TCP, UDP or HTTP: trigger and value inputs, the
 * connection and HTTP settings, the data, and the search in the answer. The constructor adds each
 * parameter with a default, and setupParameterEditors builds the editors from the stored values.
 * Nothing is sent from here.
 */
#include "FB_Networking_Output.h"

#include "FB_Studio_Properties.h"
#include "ParameterEditors.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QStringList>

FB_Networking_Output::FB_Networking_Output(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Trigger, QStringLiteral("TR"), tr("Trigger"));
    addInput(In_Value, QStringLiteral("WT"), tr("Sollwert"));
    // Shares the short name "WT" with the value input, so the two are told apart by side and
    // enumerator.
    addOutput(Out_Value, QStringLiteral("WT"), tr("Sollwert"));
    addOutput(Out_Error, QStringLiteral("FE"), tr("Fehler"));
    addOutput(Out_Instances, QStringLiteral("AT"), tr("Instanzen Anzahl"));
    addParameter(Param_Trigger, tr("Trigger"), QStringLiteral("0"));
    addParameter(Param_Protocol, tr("Protokoll"), QStringLiteral("0"));
    // The controller's own address as the studio proposes it elsewhere.
    addParameter(Param_Server, tr("Server"), QStringLiteral("192.168.0.10"));
    addParameter(Param_Port, tr("Port"), QStringLiteral("80"));
    addParameter(Param_Http_Path, tr("HTTP Pfad"), QString());
    addParameter(Param_Http_User, tr("HTTP Benutzer"), QString());
    addParameter(Param_Http_Password, tr("HTTP Passwort"), QString());
    addParameter(Param_Data, tr("Daten"), QString());
    addParameter(Param_Data_Hex, tr("Daten Hex."), QStringLiteral("0"), tr("Hex Format beispielsweise: FF01FF"));
    // Has neither a name nor a default text and gets no editor, yet stays in the list between its
    // neighbours.
    addParameter(Param_Unused, QString(), QString());
    addParameter(Param_Repetitions, tr("Wiederholungen"), QStringLiteral("0"));
    addParameter(Param_Pause, tr("Pausenzeit"), QStringLiteral("0"));
    addParameter(Param_Answer_Begin, tr("Antwort Suche Begin"), QString());
    addParameter(Param_Answer_End, tr("Antwort Suche Ende"), QString());
    addParameter(Param_Answer_Count, tr("Antwort Suche Anzahl"), QStringLiteral("0"));
    addParameter(Param_Diagnosis, tr("Diagnose"), QStringLiteral("0"));
    addParameter(Param_Wait_For_Answer, tr("Warte auf Antwort"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Networking_Output::setupParameterEditors(FB_Studio_Properties* panel)
{
    // Trigger kinds and protocols read the same in every language.
    ParameterEditors::comboBox(panel, Param_Trigger,
                               {QStringLiteral("Steigende Flanke"), QStringLiteral("Fallende Flanke"),
                                QStringLiteral("Änderung")});
    // The box is kept in a variable because its selection is set again below.
    QComboBox* protocol =
        ParameterEditors::comboBox(panel, Param_Protocol, {QStringLiteral("TCP"), QStringLiteral("UDP"),
                                                           QStringLiteral("HTTP-GET"), QStringLiteral("HTTP-POST")});
    // toInt yields 0 for empty or non-numeric text, which selects TCP like a stored "0".
    const int stored = paramText(Param_Protocol).toInt();
    // An index outside the list falls back to the first entry: with four entries, a stored 2
    // selects HTTP-GET, while 7 or -1 selects TCP. Without the check, an invalid index would leave
    // the box with no selection.
    protocol->setCurrentIndex(stored >= 0 && stored < protocol->count() ? stored : 0);
    panel->addLineEditEditor(Param_Server);
    ParameterEditors::spinBox(panel, Param_Port, 0);
    // The rows from here on do not follow the order in which the parameters were added. Each
    // editor finds its parameter by enumerator, so rows can be moved freely.
    ParameterEditors::spinBox(panel, Param_Repetitions, 0, 1, 65000);
    ParameterEditors::spinBox(panel, Param_Pause, 0, 0, 65000, QStringLiteral(" ms"));
    panel->addLineEditEditor(Param_Http_Path);
    panel->addLineEditEditor(Param_Http_User);
    // The password gets the secret editor instead of the plain line edit used for path and user.
    ParameterEditors::secretLineEdit(panel, Param_Http_Password);
    panel->addLineEditEditor(Param_Data);
    panel->addCheckBoxEditor(Param_Data_Hex);
    panel->addCheckBoxEditor(Param_Wait_For_Answer);
    panel->addLineEditEditor(Param_Answer_Begin);
    panel->addLineEditEditor(Param_Answer_End);
    ParameterEditors::spinBox(panel, Param_Answer_Count, 0)->setMinimum(1);
    panel->addCheckBoxEditor(Param_Diagnosis);
}
