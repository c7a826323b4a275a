#pragma once

// Puts the block widget classes of the rows of BlockWidgetTypes into the
// widget type table. Called once by every program that shows visualization
// pages and by the tests, before any page is built: a type without a class
// would load as a static text and lose its links and parameters at the next
// save. Repeated calls are harmless.
void registerBlockWidgetClasses();
