/*
 * Calls the registration function of each block family in turn, so that a program fills the block
 * type table with one call.
 */
#include "BlockClassFamilies.h"

#include "CalculationBlockClasses.h"
#include "ControlBlockClasses.h"
#include "GeneralBlockClasses.h"
#include "LogicBlockClasses.h"
#include "ScriptBlockClasses.h"
#include "TimeBlockClasses.h"

void registerBlockClassFamilies()
{
    registerGeneralBlockClasses();
    registerCalculationBlockClasses();
    registerControlBlockClasses();
    registerTimeBlockClasses();
    registerLogicBlockClasses();
    registerScriptBlockClasses();
}
