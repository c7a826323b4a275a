#include "WidgetTypeNames.h"

#include <QCoreApplication>

namespace {

struct TypeName {
    int id;
    const char* name; //!< German source text
};

// Several ids share a name; the palette and the panels tell them apart by
// their category.
const TypeName TypeNames[] = {
    {0, QT_TRANSLATE_NOOP("Widget_Base", "Statisch")},
    {1, QT_TRANSLATE_NOOP("Widget_Base", "Wert")},
    {14, QT_TRANSLATE_NOOP("Widget_Base", "Statisch")},
    {15, QT_TRANSLATE_NOOP("Widget_Base", "Variabel")},
    {17, QT_TRANSLATE_NOOP("Widget_Base", "Symbole")},
    {18, QT_TRANSLATE_NOOP("Widget_Base", "Variabel")},
    {100, QT_TRANSLATE_NOOP("Widget_Base", "Sliding")},
    {101, QT_TRANSLATE_NOOP("Widget_Base", "Slider horizontal")},
    {102, QT_TRANSLATE_NOOP("Widget_Base", "Slider vertikal")},
    {103, QT_TRANSLATE_NOOP("Widget_Base", "Sollwertvorgabe")},
    {104, QT_TRANSLATE_NOOP("Widget_Base", "Fortschrittbalken hor.")},
    {105, QT_TRANSLATE_NOOP("Widget_Base", "Fortschrittbalken ver.")},
    {120, QT_TRANSLATE_NOOP("Widget_Base", "Universal")},
    {121, QT_TRANSLATE_NOOP("Widget_Base", "Seitenaufruf")},
    {122, QT_TRANSLATE_NOOP("Widget_Base", "Fixwerte")},
    {1018, QT_TRANSLATE_NOOP("Widget_Base", "Linie horizontal")},
    {1019, QT_TRANSLATE_NOOP("Widget_Base", "Linie vertikal")},
    {1020, QT_TRANSLATE_NOOP("Widget_Base", "Rechteck")},
    {1021, QT_TRANSLATE_NOOP("Widget_Base", "Kreis")},
    {1023, QT_TRANSLATE_NOOP("Widget_Base", "Dreieck")},
    {1024, QT_TRANSLATE_NOOP("Widget_Base", "Pfeil")},
    {2000, QT_TRANSLATE_NOOP("Widget_Base", "Schaltuhr")},
    {2001, QT_TRANSLATE_NOOP("Widget_Base", "Einzelraumregler")},
    {2002, QT_TRANSLATE_NOOP("Widget_Base", "Rollo / Jalousie")},
    {2003, QT_TRANSLATE_NOOP("Widget_Base", "Beleuchtung/Dimmer")},
    {2004, QT_TRANSLATE_NOOP("Widget_Base", "Sollwertvorgabe")},
    {2005, QT_TRANSLATE_NOOP("Widget_Base", "Istwertanzeige")},
    {2006, QT_TRANSLATE_NOOP("Widget_Base", "Wetter (OpenWeather)")},
    {2007, QT_TRANSLATE_NOOP("Widget_Base", "Seitenaufruf")},
    {2008, QT_TRANSLATE_NOOP("Widget_Base", "Seitenüberschrift")},
    {2009, QT_TRANSLATE_NOOP("Widget_Base", "Rahmen / Container")},
    {2011, QT_TRANSLATE_NOOP("Widget_Base", "Szene")},
    {2012, QT_TRANSLATE_NOOP("Widget_Base", "Farbwähler")},
    {2013, QT_TRANSLATE_NOOP("Widget_Base", "Alarmspeicher")},
    {2015, QT_TRANSLATE_NOOP("Widget_Base", "Systemeinstellungen")},
    {2016, QT_TRANSLATE_NOOP("Widget_Base", "Datum/Zeit einstellen")},
};

} // namespace

QString widgetTypeName(int id)
{
    for (const TypeName& row : TypeNames) {
        if (row.id == id)
            return QCoreApplication::translate("Widget_Base", row.name);
    }
    return QStringLiteral("Error Unknown");
}

bool isBlockType(int id)
{
    const int bit = id - 2000;
    return bit >= 0 && bit <= 16 && ((0x1BBFF >> bit) & 1) != 0;
}
