#pragma once

// The link rows of Widget_Studio_Properties_Widget_Address are the address
// panel's tree, which hands variables dropped on it to the panel.

#include "AddressPanelTree.h"

using Widget_Studio_Properties_Widget_Address_DropTree = AddressPanelTree;
