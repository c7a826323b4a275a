#pragma once

// The one builder and the one reader of the module parameter editors: they
// turn a type's rows (KorraParameterSets.h) into editors on the parameter
// dialog, loaded from its fields, and the edited editors back into the whole
// parameter string. Every field is read leniently (no number reads as 0, a
// missing field takes its row's default), so any text, even one written for
// another type, gives defined editor values.

#include <QString>

class Service_Setup_Korra_Param;
struct KorraParameterSet;
struct KorraFieldRow;

// Builds the editors of every row in order and loads them from `dialog`'s
// fields.
void buildKorraParameterEditors(Service_Setup_Korra_Param& dialog, const KorraParameterSet& set);
// Every field of the set in order, each followed by ";"; a panel's frame text.
QString readKorraParameterEditors(Service_Setup_Korra_Param& dialog, const KorraParameterSet& set);
// The row's caption as the dialog shows it: translated, with its channel number.
QString korraFieldCaption(const KorraFieldRow& row);
