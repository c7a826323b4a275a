#pragma once

// Registers the classes of the palette group "Zeitfunktionen", the KNX time
// blocks of "Telegramme / KNX" and the group "Zähler, CSV" in the block type
// table. Called once by the program and by the tests; repeated calls are
// harmless. The two cyclic telegram blocks have no type id and stay out.
void registerTimeBlockClasses();
