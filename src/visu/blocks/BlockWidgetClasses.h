#pragma once

// Puts the fifteen block widget classes (2000 to 2016 but 2010 and 2014) into
// the widget type table. Called once by every program that shows
// visualization pages and by the tests, before any page is built: a type
// without a class would load as a static text and lose its links and
// parameters at the next save. Repeated calls are harmless.
void registerBlockWidgetClasses();
