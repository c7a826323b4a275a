/*
 * Sets up a block with four fixed inputs and one invertible output, and generates a variable for
 * its operating mode input.
 */
#include "FB_Manual_Automatic.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
FB_Manual_Automatic::FB_Manual_Automatic(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Mode, QStringLiteral("BA"), tr("Betriebsart*"));
    addInput(In_Automatic, QStringLiteral("AU"), tr("0 Auto"));
    addInput(In_Manual_On, QStringLiteral("DE"), tr("1 Handb. ein"));
    addInput(In_Manual_Off, QStringLiteral("DA"), tr("2 Handb. aus"));
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ausgang"));
    // A mask of ports: bit 0 stands for Out_Result.
    m_invertibleOutputs = 1;
    updateBlockGeometry();
}

void FB_Manual_Automatic::generateVariables()
{
    using G = BlockVariableGenerator;
    // Only In_Mode is listed, so the other three inputs get no variable from this table, which is
    // built once for all blocks of the class.
    static const BlockVariableTable table{
        4045, "Hand/Automatik", BlockVariableTable::Editors::First,
        {G::input(0, QT_TRANSLATE_NOOP("FB_Manual_Automatic", "Betriebsart*"), DataType_Counter8, In_Mode)}};
    G::generate(this, table);
}

bool FB_Manual_Automatic::canGenerateVariables()
{
    return true;
}
