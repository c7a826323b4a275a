/*
 * Describes the single-room controller to the editor: its ports, its parameters with defaults,
 * their editors and the variables it can generate. The constructor declares ports and parameters
 * under the enumerators that the editors and the variable table use again, so these must stay in
 * step. Generation hands a fixed table to BlockVariableGenerator, and mouse presses go on to
 * LinkedElementsMenu after the base class has had them. The control itself isn't computed here.
 */
#include "FB_Room_Controller.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "FB_Studio_Properties.h"
#include "LinkedElementsMenu.h"
#include "ParameterEditors.h"

#include <QStringList>

FB_Room_Controller::FB_Room_Controller(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Mode, QStringLiteral("BA"), tr("Betriebsart"));
    addInput(In_Comfort, QStringLiteral("SK"), tr("Sollwert Komfort*"));
    addInput(In_Standby, QStringLiteral("SS"), tr("Sollwert Standby"));
    addInput(In_Night, QStringLiteral("SN"), tr("Sollwert Nacht"));
    addInput(In_Frost, QStringLiteral("SF"), tr("Sollwert Frost"));
    // Heating and cooling each have a base setpoint and an enable of their own, next to the
    // setpoints of the operating modes.
    addInput(In_Base_Heating, QStringLiteral("BH"), tr("Basissollwert Heizb."));
    addInput(In_Base_Cooling, QStringLiteral("BK"), tr("Basissollwert Kühlb."));
    addInput(In_Enable_Heating, QStringLiteral("FH"), tr("Freigabe Heizb."));
    addInput(In_Enable_Cooling, QStringLiteral("FK"), tr("Freigabe Kühlb."));
    addInput(In_Presence, QStringLiteral("AN"), tr("Anwesend"));
    addInput(In_Window, QStringLiteral("FK"), tr("Fensterkontakt"));
    addInput(In_Room_Temperature, QStringLiteral("RT"), tr("Raumtemperatur*"));
    addOutput(Out_Heating, QStringLiteral("VH"), tr("Heizen"));
    addOutput(Out_Cooling, QStringLiteral("VK"), tr("Kühlen"));
    // A combined output beside the two separate ones, for a plant that serves heating and cooling
    // by one signal.
    addOutput(Out_Heating_Cooling, QStringLiteral("HK"), tr("heizen+kühlen"));
    addOutput(Out_Setpoint, QStringLiteral("SO"), tr("Sollwert"));
    addOutput(Out_Control, QStringLiteral("RY"), tr("Stellgröße"));
    addOutput(Out_Switch_Heating, QStringLiteral("UH"), tr("Umschaltung heizen"));
    addOutput(Out_Switch_Cooling, QStringLiteral("UK"), tr("Umschaltung kühlen"));
    addOutput(Out_Status, QStringLiteral("ST"), tr("Status"));
    // The 0 is the first entry of the combo box below, the continuous controller (0-100%); 1 is
    // the two-point controller. Reordering the entries there would change what a stored number
    // means.
    addParameter(Param_Type, tr("Typ"), QStringLiteral("0"));
    addParameter(Param_Period, tr("Regelzeit"), QStringLiteral("30"));
    addParameter(Param_Gain, tr("Verstärkung P"), QStringLiteral("80"));
    addParameter(Param_Reset_Time, tr("Nachstellzeit I"), QStringLiteral("1"));
    addParameter(Param_Window_Inverted, tr("Fensterkontakt invertieren (1=zu)"), QStringLiteral("0"));
    // In seconds, as the editor's suffix shows: 900 s are 15 minutes.
    addParameter(Param_Window_Time, tr("Fensterkontakt Zeit"), QStringLiteral("900"));
    addParameter(Param_Hysteresis_Two_Point, tr("Hysterese Zweipunkt"), QStringLiteral("1"));
    addParameter(Param_Hysteresis_Cooling, tr("Hysterese Umschaltung Kühlbetrieb"), QStringLiteral("10"));
    // Holds the last index. A new parameter belongs after it, because one put in between would
    // shift the indexes of those behind it.
    addParameter(Param_Presence_Inverted, tr("Anwesend invertieren (0=anwesend)"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Room_Controller::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The leading space is part of the suffix, since a Qt spin box puts the suffix straight after
    // the number: "30 s", not "30s".
    const QString seconds = QStringLiteral(" s");
    const QString degrees = QStringLiteral(" °");
    ParameterEditors::comboBox(panel, Param_Type, {tr("Stetig (0-100%)"), tr("Zweipunkt")});
    ParameterEditors::spinBox(panel, Param_Period, 0, seconds);
    ParameterEditors::spinBox(panel, Param_Gain, 4);
    ParameterEditors::spinBox(panel, Param_Reset_Time, 4, seconds);
    // The two inversions stand together, although presence came later.
    panel->addCheckBoxEditor(Param_Window_Inverted);
    // Added out of index order. Each editor names its parameter, so the order of these calls can
    // differ from the order of the enumerators without mixing up values.
    panel->addCheckBoxEditor(Param_Presence_Inverted);
    ParameterEditors::spinBox(panel, Param_Window_Time, 0, seconds);
    // Both hystereses are temperature differences and take one decimal, unlike the gain and the
    // reset time with four.
    ParameterEditors::spinBox(panel, Param_Hysteresis_Two_Point, 1, degrees);
    ParameterEditors::spinBox(panel, Param_Hysteresis_Cooling, 1, degrees);
}

void FB_Room_Controller::generateVariables()
{
    using G = BlockVariableGenerator;
    // Most entries tie a variable to a port by its enumerator. The two enables use inputAt with
    // the pair 4017 and 10, which the table's last line repeats with the name "heizen+kühlen";
    // change the pair in all three places together. The unbound entries name no port, so control
    // value, switchovers and status get a variable without a link given here. Presence, window
    // contact and room temperature have no entry. The mode is an 8-bit counter, the status a
    // 32-bit one.
    static const BlockVariableTable table{
        4000, "Einzelraumregler", BlockVariableTable::Editors::AfterGroups,
        {G::input(0, QT_TRANSLATE_NOOP("FB_Room_Controller", "Betriebsart"), DataType_Counter8, In_Mode),
         G::input(1, QT_TRANSLATE_NOOP("FB_Room_Controller", "Sollwert Komfort*"), DataType_Float32, In_Comfort),
         G::input(2, QT_TRANSLATE_NOOP("FB_Room_Controller", "Sollwert Standby"), DataType_Float32, In_Standby),
         G::input(3, QT_TRANSLATE_NOOP("FB_Room_Controller", "Sollwert Nacht"), DataType_Float32, In_Night),
         G::input(4, QT_TRANSLATE_NOOP("FB_Room_Controller", "Sollwert Frost"), DataType_Float32, In_Frost),
         G::input(5, QT_TRANSLATE_NOOP("FB_Room_Controller", "Basissollwert heizen"),
                  DataType_Float32, In_Base_Heating),
         G::input(6, QT_TRANSLATE_NOOP("FB_Room_Controller", "Basissollwert kühlen"),
                  DataType_Float32, In_Base_Cooling),
         G::inputAt(4017, 10, 0, QT_TRANSLATE_NOOP("FB_Room_Controller", "Freigabe heizen"),
                    DataType_Switch, In_Enable_Heating),
         G::inputAt(4017, 10, 1, QT_TRANSLATE_NOOP("FB_Room_Controller", "Freigabe kühlen"),
                    DataType_Switch, In_Enable_Cooling),
         G::output(10, QT_TRANSLATE_NOOP("FB_Room_Controller", "SollwertRM"), DataType_Float32, Out_Setpoint),
         G::unbound(11, QT_TRANSLATE_NOOP("FB_Room_Controller", "Stellgröße"), DataType_Float32),
         G::unbound(12, QT_TRANSLATE_NOOP("FB_Room_Controller", "Umschaltung Heizen"), DataType_Float32),
         G::unbound(13, QT_TRANSLATE_NOOP("FB_Room_Controller", "Umschaltung Kühlen"), DataType_Float32),
         G::unbound(14, QT_TRANSLATE_NOOP("FB_Room_Controller", "Status"), DataType_Counter32)},
        4017, 10, "heizen+kühlen"};
    // The table is constant and shared by all room controllers, so whatever differs from block to
    // block has to come from the block passed here.
    G::generate(this, table);
}

bool FB_Room_Controller::canGenerateVariables()
{
    // The answer doesn't depend on parameters or links, just as the table doesn't.
    return true;
}

void FB_Room_Controller::mousePressEvent(QMouseEvent* event)
{
    FB_Base::mousePressEvent(event);
    // Each press is passed on unfiltered; the button and the position are checked over there.
    LinkedElementsMenu::offerOnRightPress(this, event);
}
