#pragma once

// The registration of the go-to-page button (121) in the widget type table.

// Called once by the program and by the tests; repeated calls are harmless.
void registerGoToPageWidgetClasses();
