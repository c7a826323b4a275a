// Value telegrams from the controller simulator into a 50,000-variable
// project over a loopback socket: the link client's read loop and the
// project's applyTelegram, the path every live value takes. Beside it, in
// the same run, the bare decode-and-apply of the same frames without a
// socket, so the cost of the link itself shows as a ratio.

#include "Controller_Simulator.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "LinkFrameReader.h"
#include "LinkFrameWriter.h"
#include "Main_Network_Client.h"
#include "Network_Command.h"
#include "PasswordDigest.h"
#include "SimulatorProcess.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Variables = 50000;
constexpr int SyncsPerRun = 2; // 100,000 telegrams

// Cycles through six types by remainder: variable 0 is a switch, variable 7 a percent. As 100 is
// no multiple of 6, middle groups start at different types: variable 100 gets 100 % 6 = 4, a
// 32-bit float.
int dataTypeFor(int i)
{
    static const int types[] = {DataType_Switch, DataType_Percent, DataType_Float16, DataType_Counter16,
                                DataType_Float32, DataType_Counter32};
    return types[i % 6];
}

// Builds the sending and the receiving tree with one loop, so addresses and types agree and a
// telegram from one finds its variable in the other.
void fillTree(DB_Address_Database& tree, bool withValues)
{
    // 500 middle groups of 100 variables.
    for (int i = 0; i < Variables; ++i) {
        // Eight middle groups of 100 fill a main group, so no address repeats: i = 799 gives
        // 1/7/100, i = 800 gives 2/0/1, and the last, 49,999, gives 63/3/100.
        DB_Address_Sub_Group variable(1 + i / 800, (i / 100) % 8, 1 + i % 100, "v", dataTypeFor(i), 1);
        if (withValues)
            variable.setValue(i % 100);
        tree.addSubGroup(variable);
    }
}

// A simulator serving the tree and a logged-in client applying what arrives.
struct LinkRun {
    // Leaves ok true when the simulator started and the login was accepted. The handlers are
    // hooked up before connectToRuntime, so neither the connect signal nor the login reply can be
    // missed.
    LinkRun()
    {
        Simulator_Config config;
        // Port 0 lets the system pick a free port; directPort() gives the chosen one for the
        // address below.
        config.directPort = 0;
        config.relayPort = -1;
        config.discoveryPort = -1;
        config.projectPath = folder.filePath(QStringLiteral("bench.zpro"));
        simulator = std::make_unique<Controller_Simulator>(config);
        ok = simulator->start();
        fillTree(simulator->project().addressDatabase(), true);
        fillTree(tree, false);

        // The signal is overloaded, hence qOverload. A direct connection runs the handler inside
        // the emit, so no telegram waits in an event queue and the cost of applying it falls
        // within the measured time.
        QObject::connect(&client, qOverload<DB_Address_Network_Telegram>(&Main_Network_Client::onProcessNetworkRead),
                         &client, [this](DB_Address_Network_Telegram telegram) {
                             // The result is dropped: telegrams counts arrivals, whether or not a
                             // variable was changed.
                             tree.applyTelegram(telegram);
                             ++telegrams;
                         },
                         Qt::DirectConnection);
        QObject::connect(&client, qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                         &client, [this](Network_Message* header, unsigned char*) {
                             // A counter rather than a flag, because several syncs are under way
                             // at once.
                             if (header->command == Network_Command::Sync_Done)
                                 ++syncsDone;
                             if (header->command == Network_Command::Login_Accepted)
                                 loggedIn = true;
                         },
                         Qt::DirectConnection);
        QObject::connect(&client, &Main_Network_Client::onProcessNetworkConnect, &client,
                         [this](bool connected, DB_Connections::ITEM item) {
                             if (connected)
                                 client.sendString(Network_Command::Login_Studio, DB_Connections::itemToText(item).c_str());
                         },
                         Qt::DirectConnection);
        entry.address = "127.0.0.1:" + std::to_string(simulator->directPort());
        entry.user = config.user;
        // User and password are the defaults of the same config the simulator was started with, so
        // both ends agree.
        entry.passwordDigest = passwordDigest(QString::fromUtf8(config.password.c_str()));
        client.connectToRuntime(&entry);
        // After a failed start the short circuit skips the wait, and the benchmark reports the
        // error at once.
        ok = ok && SimulatorProcess::runEventsUntil([this] { return loggedIn; }, 60000);
    }

    // Members are destroyed in reverse order: the client goes before the simulator, and the folder
    // last, since the simulator's project path lies in it.
    QTemporaryDir folder;
    std::unique_ptr<Controller_Simulator> simulator;
    Main_Network_Client client;
    DB_Connections::ITEM entry;
    DB_Address_Database tree;
    bool ok = false;
    bool loggedIn = false;
    long telegrams = 0;
    int syncsDone = 0;
};

void BM_LinkClient_SimulatorTelegramsIntoProject(benchmark::State& state)
{
    // Setup and login happen before the timed loop and do not count.
    LinkRun run;
    if (!run.ok) {
        state.SkipWithError("simulator or login failed");
        return;
    }
    for (auto _ : state) {
        // The counters run on over the whole life of the run, so an iteration compares against its
        // starting values.
        const long before = run.telegrams;
        const int syncsBefore = run.syncsDone;
        // Both requests go out before the wait. With 4 syncs done so far, the wait ends at 6.
        for (int i = 0; i < SyncsPerRun; ++i)
            run.client.sendCommand(Network_Command::Sync_Request);
        if (!SimulatorProcess::runEventsUntil([&] { return run.syncsDone >= syncsBefore + SyncsPerRun; }, 60000)) {
            // SkipWithError does not leave the loop by itself, hence the return.
            state.SkipWithError("synchronisation did not finish");
            return;
        }
        // Must match exactly, 100,000 per iteration, so surplus telegrams fail it too. The check
        // relies on a sync's telegrams arriving ahead of its Sync_Done.
        if (run.telegrams - before != static_cast<long>(Variables) * SyncsPerRun) {
            state.SkipWithError("telegrams lost");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * Variables * SyncsPerRun);
    state.counters["telegrams_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Variables * SyncsPerRun,
                           benchmark::Counter::kIsRate);
}
// Real time, because waiting on the socket uses little processor time and would otherwise inflate
// the rate.
BENCHMARK(BM_LinkClient_SimulatorTelegramsIntoProject)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 100,000 frames, enciphered once, then deciphered, split and
// applied per iteration without socket or signals.
void BM_LinkClient_BareDecodeAndApply(benchmark::State& state)
{
    DB_Address_Database source;
    fillTree(source, true);
    DB_Address_Database tree;
    fillTree(tree, false);

    std::vector<unsigned char> wire;
    LinkFrameWriter writer;
    // As many rounds as syncs in the socket benchmark, so both handle 100,000 telegrams per
    // iteration.
    for (int round = 0; round < SyncsPerRun; ++round) {
        for (const DB_Address_Main_Group& main : source.mainGroups())
            for (const DB_Address_Middle_Group& middle : main.middleGroups())
                for (const DB_Address_Sub_Group& variable : middle.variables()) {
                    DB_Address_Network_Telegram telegram;
                    telegram.fromVariable(variable, DB_Address_Network_Telegram::Mode_Response, 0, 1, 1, 1);
                    // Sends the head, the value and one more byte, not the whole telegram buffer.
                    writer.build(Network_Command::Telegram, DB_Address_Network_Telegram::HeadSize + telegram.valueSize() + 1,
                                 telegram.data());
                    // The writer is reused, so the frame is copied out before the next build.
                    wire.insert(wire.end(), writer.frame(), writer.frame() + writer.frameSize());
                }
    }

    for (auto _ : state) {
        // A new reader per iteration starts without leftovers from the last one; its setup is part
        // of the timing.
        LinkFrameReader reader;
        reader.append(wire.data(), wire.size());
        long applied = 0;
        while (reader.next() == LinkFrameReader::Step::Frame) {
            DB_Address_Network_Telegram telegram;
            // The clamp keeps the copy within the telegram's buffer, whatever length the header
            // states.
            const int length = std::min(reader.header()->dataLength(), DB_Address_Network_Telegram::Size);
            std::memcpy(telegram.data(), reader.payload(), static_cast<std::size_t>(length));
            // Summing the result sizes gives the loop an outcome that DoNotOptimize can hold on
            // to. The frames stay the same, so from the second round on the tree receives values
            // it already holds.
            applied += static_cast<long>(tree.applyTelegram(telegram).size());
        }
        benchmark::DoNotOptimize(applied);
    }
    state.SetItemsProcessed(state.iterations() * Variables * SyncsPerRun);
    state.counters["telegrams_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Variables * SyncsPerRun,
                           benchmark::Counter::kIsRate);
}
// Real time here as well, so the ratio to the socket benchmark compares like with like.
BENCHMARK(BM_LinkClient_BareDecodeAndApply)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
