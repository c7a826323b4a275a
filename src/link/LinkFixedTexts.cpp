/*
 * Supplies the names and texts shared with the controller, each built anew by STUDIO_TEXT on every
 * call.
 */
#include "LinkFixedTexts.h"

#include "LiteralCode.h"

std::string controllerProjectFileName()
{
    return STUDIO_TEXT("project.zpro");
}

std::string controllerPersistentValuesFileName()
{
    return STUDIO_TEXT("persistent.db");
}

std::string builtInControllerPassword()
{
    return STUDIO_TEXT("0oinoh");
}

std::string controllerSearchText()
{
    return STUDIO_TEXT("Tesmo_AUTO_SEARCH");
}
