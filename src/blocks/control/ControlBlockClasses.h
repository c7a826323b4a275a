#pragma once

// Registers the classes of the palette groups "Regelung / HKL", "Funktionen,
// Befehle" and "Netzwerk", and the time switch of "Zeitfunktionen", in the
// block type table. Called once by the program and by the tests; repeated
// calls are harmless.
void registerControlBlockClasses();
