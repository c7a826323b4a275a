#pragma once

// The port list of FB_Studio_Properties_Address is the address panel's tree,
// which hands variables dropped on it to the panel.

#include "AddressPanelTree.h"

using FB_Studio_Properties_Address_TreeWidget = AddressPanelTree;
