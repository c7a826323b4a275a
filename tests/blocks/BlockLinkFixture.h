#pragma once

// Blocks on a program page with the controller simulator on loopback: the
// studio is connected and logged in, and the page area's pages get every
// message through the window (BlockFixture.h).

#include "BlockFixture.h"

#include "DB_Connections.h"
#include "DB_Project_File.h"
#include "LinkTestSupport.h"
#include "Main_Network_Client.h"
#include "Network_Command.h"


#include <functional>
#include <string>
#include <vector>

class BlockLinkFixture : public BlockFixture
{
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        startSimulator();
        useConnection(directEntry());
        // The bare window does not log in by itself; the test does as the studio would.
        connectCurrent();
        ASSERT_TRUE(linktest::waitFor([] { return client().isConnected(); }));
        ASSERT_TRUE(client().sendString(Network_Command::Login_Studio,
                                        DB_Connections::itemToText(*project().connections().currentItem()).c_str()));
        ASSERT_TRUE(linktest::waitFor([this] { return simulator->loggedInCount() == 1; }));
    }

    void TearDown() override
    {
        networkClient()->disconnectFromRuntime();
        BlockFixture::TearDown();
    }

    // The block definitions (523) the simulator receives while `edit` runs,
    // in order; anything sent after them has arrived by the answer to a
    // heartbeat sent afterwards. Empty when none arrives.
    std::vector<DB_FB_Control> definitionsSentBy(const std::function<void()>& edit)
    {
        simulator->clearReceived();
        edit();
        std::vector<DB_FB_Control> sent;
        if (!linktest::waitFor([this] { return simulator->countReceived(Network_Command::Block_Changed) >= 1; }))
            return sent;
        EXPECT_TRUE(client().sendString(Network_Command::Heartbeat, ""));
        EXPECT_TRUE(linktest::waitFor([this] { return simulator->countReceived(Network_Command::Heartbeat) >= 1; }));
        for (const Simulator_Frame& frame : simulator->received()) {
            if (frame.command() == Network_Command::Block_Changed)
                sent.emplace_back(std::string(frame.payload.constData()));
        }
        return sent;
    }
};
