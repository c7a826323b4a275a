#pragma once

// Registers the script block in the block type table. Called once by the
// program and by the tests; repeated calls are harmless.
void registerScriptBlockClasses();
