#pragma once

// Registers the classes of every palette group in the block type table, as
// the program needs before the first page is built. Repeated calls are
// harmless.
void registerBlockClassFamilies();
