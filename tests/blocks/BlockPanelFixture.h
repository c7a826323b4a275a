#pragma once

// Blocks of the registered classes shown in the block properties panel of
// their page area, as selecting a block shows them; editors found by the
// parameter they edit.

#include "BlockFixture.h"

#include "DB_Address_Sub_Group.h"
#include "FB_Studio_Properties.h"
#include "PanelRows.h"

#include <string>
#include <vector>

class BlockPanelFixture : public BlockFixture
{
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        panel = area->programProperties();
        ASSERT_TRUE(panel);
    }

    void show(FB_Base* block) { panel->rebuildParameters(block, true); }

    // The editor of that parameter in the panel; null when it has no row.
    template <class Editor>
    Editor* editor(int parameter)
    {
        return parameterEditor<Editor>(panel, parameter);
    }

    // A variable 1/2/sub to bind ports to.
    static DB_Address_Sub_Group variableAt(int sub) { return DB_Address_Sub_Group(1, 2, sub, "Wert", 9, 2); }

    static std::vector<std::string> shortNames(const std::vector<DB_FB_Control::PORT>& ports)
    {
        std::vector<std::string> names;
        for (const DB_FB_Control::PORT& port : ports)
            names.push_back(port.shortName);
        return names;
    }

    // How many ports of the block are bound to a variable of that main group.
    static int portsBoundInto(const FB_Base* block, int mainGroup)
    {
        int count = 0;
        for (const auto* ports : {&block->control().inputs, &block->control().outputs})
            for (const DB_FB_Control::PORT& port : *ports)
                count += port.variable.address().main == mainGroup ? 1 : 0;
        return count;
    }

    FB_Studio_Properties* panel = nullptr;
};
