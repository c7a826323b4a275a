#pragma once

// Puts every widget class of the visualization (texts, buttons, images,
// symbols, value inputs, bars, sliders) into the widget type table. Called
// once by the programs and by the tests; repeated calls are harmless. The
// block widgets register apart (registerBlockWidgetClasses).
void registerVisuWidgetClasses();
