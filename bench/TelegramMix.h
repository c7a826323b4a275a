#pragma once

// The received telegrams of the live-value benchmarks, the same mix for
// every tree size: 60 % writes to a variable's own address (some reach a
// connected variable too), 15 % writes to a central address (connected
// variables only), 15 % responses, 10 % read requests.

#include "DB_Address.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"

#include <random>
#include <vector>

// Scene-like addresses that no variable owns (internal range); every 8th
// variable listens to one, four listeners each whatever the tree size, so a
// telegram concerns as many variables in a small tree as in a large one.
inline DB_Address centralAddress(int i)
{
    const int central = i / 32;
    return DB_Address(100, central / 256, central % 256);
}

// `own(i)` is the address of variable i.
inline std::vector<DB_Address_Network_Telegram> telegramMix(int count, DB_Address (*own)(int))
{
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> anyVariable(0, count - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> anyValue(-500, 500);
    std::vector<DB_Address_Network_Telegram> telegrams(1024);
    for (DB_Address_Network_Telegram& telegram : telegrams) {
        const int kind = percent(random);
        const int i = anyVariable(random);
        int mode = DB_Address_Network_Telegram::Mode_Write;
        DB_Address group = own(i);
        if (kind >= 60 && kind < 75)
            group = centralAddress(i);
        else if (kind >= 75 && kind < 90)
            mode = DB_Address_Network_Telegram::Mode_Response;
        else if (kind >= 90)
            mode = DB_Address_Network_Telegram::Mode_Read;
        DB_Address_Sub_Group source(group.main, group.middle, group.sub, "", DataType_Float16, 1);
        source.setValue(anyValue(random) / 10.0);
        telegram.fromVariable(source, mode, DB_Address_Network_Telegram::StudioOrigin, 1, 1, 250);
    }
    return telegrams;
}
