#pragma once

// Registers the classes of the palette groups "Berechnungen" and "Vergleicher"
// in the block type table. Called once by the program and by the tests;
// repeated calls are harmless.
void registerCalculationBlockClasses();
