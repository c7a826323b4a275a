#pragma once

// The page of block widgets of the pictures ("Bausteine"): a page caption
// bar with an image at each end, go-to-page tiles (with an image, with a live
// value, with a PIN) and a frame container holding two of them.

class Main_Window_Studio;

// Makes the page, shows it in the designer with the tile with the value
// selected and shown in the properties panel. False when no page could be made.
bool showVisuBlocks(Main_Window_Studio& window);

// The tile with the PIN selected and shown in the properties panel.
void showVisuBlocksPinTileProperties(Main_Window_Studio& window);

// The PIN keypad of the tile with the PIN over that page, two digits typed.
void showVisuBlocksPin(Main_Window_Studio& window);
