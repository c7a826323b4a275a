#pragma once

// Registers the classes of the palette group "Logische Verknüpfungen", the
// KNX telegram blocks of "Telegramme / KNX" and the initialisation block of
// "Allgemeines" in the block type table. Called once by the program and by
// the tests; repeated calls are harmless.
void registerLogicBlockClasses();
