#pragma once

// Blocks on a program page with the controller simulator on loopback: the
// studio is connected and logged in, and the page area gets every message.

#include "BlockFixture.h"

#include "DB_Connections.h"
#include "DB_Project_File.h"
#include "LinkTestSupport.h"
#include "Main_Network_Client.h"
#include "Network_Command.h"

#include <QObject>

class BlockLinkFixture : public BlockFixture
{
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        startSimulator();
        useConnection(directEntry());
        // The bare window passes nothing on; here the page area gets every message.
        QObject::connect(networkClient(),
                         qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                         area.get(), [this](Network_Message* header, unsigned char* payload) {
                             area->forwardNetworkMessage(header, payload);
                         });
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
};
