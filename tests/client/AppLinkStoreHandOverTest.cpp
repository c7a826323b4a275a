// The client's store of the controller's project file and the link's buffer
// it reads from. The store writes the file on a thread of its own straight
// from the bytes the link received, holding the link's keeper of them while
// it reads, and lets go once the file is written, long before the thread
// ends. The link then takes the next message into the same bytes. Under
// ThreadSanitizer (scripts/tsan.sh) a store's read that is not ordered
// before the link's write there is a reported race.
//
// The checker sees both sides: the store copies the file out of the bytes
// (a QBuffer's read) and the link takes the next message from its socket
// straight into them, each with a memcpy. The write hook reads the bytes
// once more on the store's thread, while the store holds them, to tell the
// window where the thread is; the next message ends with the start of one
// more, whose bytes the link moves to wait for the rest of their block.

#include "Main_Window_App.h"

#include "DB_Control_Information.h"
#include "DB_Project.h"
#include "FileBytes.h"
#include "LinkTestSupport.h"
#include "Network_Command.h"
#include "ProjectFileCopy.h"
#include "StudioHarness.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <string>

namespace {

constexpr int FileNameFieldSize = 255;

class StoreHandOverTest : public StudioHarness
{
protected:
    // What the store's thread and the window share. The thread tells what
    // it reached only by flags without ordering, so they add no order the
    // race checker would count between its reads and the link's writes.
    struct Shared {
        QByteArray sent;                                 //!< the file's bytes as sent
        std::atomic<const unsigned char*> fileBytes{nullptr}; //!< where the link delivered them
        std::atomic<bool> readAsSent{false};             //!< the thread read them, all as sent
        std::atomic<bool> moving{false};                 //!< the thread copies the written file into place
        std::atomic<bool> release{false};                //!< the window lets the copy go on
    };

    void SetUp() override
    {
        StudioHarness::SetUp();
        settings->clientProjectFile = path(QStringLiteral("gone/app_gone.zpro"));
        const QString connection = QString::fromStdString(DB_Connections::itemToText(linktest::directEntry(peer.address())));
        settings->clientConnections = QStringList{connection};
        settings->clientLastConnection = connection;
        app = &createWindow<Main_Window_App>();
    }

    void TearDown() override
    {
        if (shared)
            shared->release.store(true, std::memory_order_release);
        ProjectFileCopy::setWriteFault({});
        StudioHarness::TearDown();
    }

    // The stored copy of the controller's project.
    QString storedPath() const { return path(QStringLiteral("app_%1.zpro").arg(QString::fromUtf8(ControllerProjectName))); }

    // The file written beside the stored copy is read through the hook
    // once, whole; its copy into place waits until the window lets it go.
    void holdTheStore()
    {
        ProjectFileCopy::setWriteFault([state = shared, stored = storedPath()](const QString& target, qint64 written) {
            if (written > 0 || !target.startsWith(stored))
                return true;
            if (target != stored) {
                const unsigned char* bytes = nullptr;
                while (!(bytes = state->fileBytes.load(std::memory_order_acquire)))
                    QThread::msleep(1);
                bool same = true;
                for (int i = 0; i < state->sent.size(); ++i)
                    same = same && bytes[i] == static_cast<unsigned char>(state->sent[i]);
                state->readAsSent.store(same, std::memory_order_relaxed);
                return true;
            }
            state->moving.store(true, std::memory_order_relaxed);
            // Only a guard against a test that never lets go.
            QElapsedTimer waited;
            waited.start();
            while (!state->release.load(std::memory_order_acquire) && waited.elapsed() < 30000)
                QThread::msleep(1);
            return true;
        });
    }

    linktest::RawPeer peer;
    Main_Window_App* app = nullptr; //!< owned by the harness
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

TEST_F(StoreHandOverTest, NextMessageTakesTheBytesTheStoreLetGoOfOnlyAfterItsReads)
{
    shared->sent = readAll(writeProject(QStringLiteral("controller.zpro"), [](DB_Project_File& file) {
        file.project().projectName = ControllerProjectName;
        file.project().saveTime = ControllerSaveTime;
    }));
    DB_Control_Information info;
    info.serialNumber = std::string(4096, 's');
    const QByteArray next = text(info.serialize());
    // Its end lies within the bytes of the file (that is where the link
    // moves the start of the last message's block).
    ASSERT_GT(next.size(), FileNameFieldSize + 64);
    ASSERT_GT(shared->sent.size(), next.size() + 1024);

    // Where the link hands out the file and the messages after it.
    const unsigned char* nextBytes = nullptr;
    const unsigned char* fileBytes = nullptr;
    int informations = 0;
    QObject listening; // goes before what it writes to
    QObject::connect(&client(), qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                     &listening, [&](Network_Message* header, unsigned char* payload) {
                         if (header->command == Network_Command::File_Data && payload) {
                             fileBytes = payload + FileNameFieldSize;
                             shared->fileBytes.store(fileBytes, std::memory_order_release);
                         }
                         if (header->command == Network_Command::Control_Information && ++informations == 1)
                             nextBytes = payload;
                     });
    holdTheStore();

    app->connectTo(Main_Window_App::currentConnection());
    ASSERT_TRUE(peer.waitForFrames(Network_Command::Login_Client, 1));
    peer.say(Network_Command::Login_Accepted);
    DB_Project announced;
    announced.projectName = ControllerProjectName;
    announced.saveTime = ControllerSaveTime;
    peer.say(Network_Command::Project_Header, text(announced.serialize()));
    ASSERT_TRUE(peer.waitForFrames(Network_Command::File_Request, 1));
    QByteArray message(FileNameFieldSize, '\0');
    message.replace(0, 5, "x.zpr");
    peer.say(Network_Command::File_Data, message + shared->sent);

    // The store has written the file and let go of the link's bytes; the
    // next message arrives while its thread still runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shared->moving.load(std::memory_order_relaxed); }, 10000));
    ASSERT_TRUE(app->storingProjectFile());
    const QByteArray last = linktest::RawPeer::frame(Network_Command::Control_Information, text(DB_Control_Information().serialize()));
    constexpr int Started = 7; // of the last message's first block
    peer.write(linktest::RawPeer::frame(Network_Command::Control_Information, next) + last.left(Started));
    ASSERT_TRUE(QTest::qWaitFor([&] { return informations == 1; }, 5000));
    EXPECT_TRUE(nextBytes < fileBytes + shared->sent.size() && fileBytes < nextBytes + next.size())
        << "the link writes the next message where the file's bytes were";
    peer.write(last.mid(Started));
    ASSERT_TRUE(QTest::qWaitFor([&] { return informations == 2; }, 5000));

    shared->release.store(true, std::memory_order_release);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app->storingProjectFile(); }, 10000));
    EXPECT_TRUE(shared->readAsSent.load(std::memory_order_relaxed));
    EXPECT_EQ(readAll(storedPath()), shared->sent)
        << "the store wrote the file as sent";
}

} // namespace
