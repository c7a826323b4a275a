#include "SourceName.h"

#include "LiteralCode.h"

std::string sourceName(unsigned /*number*/)
{
    return STUDIO_TEXT("System");
}
