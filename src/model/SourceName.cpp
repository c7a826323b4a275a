#include "SourceName.h"

#include "LiteralCode.h"

// The runtime components that report under a name of their own; every other
// number reports as the runtime as a whole.
std::string sourceName(unsigned number)
{
    switch (number) {
    case 1:
        return STUDIO_TEXT("System");
    case 2:
        return STUDIO_TEXT("KNX");
    case 4:
        return STUDIO_TEXT("Modbus Master");
    case 5:
        return STUDIO_TEXT("Modbus Slave");
    case 6:
        return STUDIO_TEXT("Programm");
    case 13:
        return STUDIO_TEXT("Visualisierung");
    case 16:
        return STUDIO_TEXT("E-Mail");
    case 19:
        return STUDIO_TEXT("Modulbus");
    case 25:
        return STUDIO_TEXT("Zeitschaltuhr");
    case 27:
        return STUDIO_TEXT("Netzwerk");
    case 30:
        return STUDIO_TEXT("Fernzugang");
    default:
        return STUDIO_TEXT("Laufzeit");
    }
}
