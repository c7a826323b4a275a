/*
 * Gives each test a fresh project file, its own program settings and helpers that build connection
 * entries and operate widgets by object name. A test fills the list with setConnections(), hands
 * m_project to its dialog and then checks either the list in memory or, through
 * storedConnections(), what reached the file. Derived fixtures have to call the base SetUp()
 * before they create a dialog and the base TearDown() after they destroy it, because the dialog
 * works on the project and the global settings held here.
 */
#pragma once

// Shared ground of the connection dialog tests: program settings from the
// temporary store, a project file in a temporary folder, the controller
// simulator on free loopback ports, and a search that never leaves this
// machine.

#include "Conection_Assistant.h"
#include "Controller_Simulator.h"
#include "DB_Connections.h"
#include "DB_Project_File.h"
#include "DialogScript.h"
#include "Main_Settings.h"
#include "RelayHost.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <memory>
#include <string>
#include <vector>

namespace linktest {

// An upper limit, not a delay: qWaitFor() returns as soon as its condition holds.
constexpr int WaitMs = 5000;

// Port 0 lets the system choose. The probe closes on return, so the number is free but not
// reserved; 0 comes back if binding fails.
inline quint16 freeUdpPort()
{
    QUdpSocket probe;
    if (!probe.bind(QHostAddress(QHostAddress::LocalHost), 0))
        return 0;
    return probe.localPort();
}

// A loopback port nobody listens on: connecting to it is refused at once.
inline quint16 closedTcpPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    // Has to be read before close(), after which the server no longer reports its port.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Leaves the type at its default, which the chooser lists as 0, so the address is the shown name.
// Both digest fields get the same value.
inline DB_Connections::ITEM direct(const std::string& address, const std::string& digest = "d0")
{
    DB_Connections::ITEM it;
    it.address = address;
    it.user = "root";
    it.passwordDigest = digest;
    it.relayPasswordDigest = digest;
    return it;
}

// Type 1 makes the account the shown name. The two digests differ, so a test can tell which one
// was kept.
inline DB_Connections::ITEM relay(const std::string& account, const std::string& address = "127.0.0.1")
{
    DB_Connections::ITEM it;
    it.address = address;
    it.user = "root";
    it.type = 1;
    it.relayHost = "127.0.0.1";
    it.relayAccount = account;
    it.passwordDigest = "p1";
    it.relayPasswordDigest = "r1";
    return it;
}

inline std::vector<std::string> shownNames(const DB_Connections& list)
{
    std::vector<std::string> names;
    for (const DB_Connections::ITEM& it : list.items())
        names.push_back(it.shownName());
    return names;
}

// Searches all levels below the parent. A miss is recorded as a failure but null is still
// returned, since ASSERT can't be used in a function with a return value; callers have to check.
template <typename T>
T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline void click(QObject* parent, const char* name)
{
    if (auto* button = child<QAbstractButton>(parent, name))
        QTest::mouseClick(button, Qt::LeftButton);
}

inline void type(QObject* parent, const char* name, const QString& text)
{
    if (auto* edit = child<QLineEdit>(parent, name)) {
        edit->selectAll();
        // keyClicks() with an empty string sends no key at all, so clearing the field needs Delete
        // on the selected text.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }
}

inline QString text(QObject* parent, const char* name)
{
    // Uses findChild() directly, because child() would record a failure for each widget type that
    // doesn't match.
    if (auto* label = parent->findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    if (auto* button = parent->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        return button->text();
    if (auto* edit = parent->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return edit->text();
    ADD_FAILURE() << "no text widget " << name;
    return QString();
}

class LinkDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<Main_Settings>();
        setMainSettings(m_settings.get());
        // Loading the settings sets the real relay host: nothing here may
        // ever look it up.
        setRelayHostName("127.0.0.1");
        // Every assistant searches only a loopback port nobody reads.
        Conection_Assistant::setSearchEndpointsForTesting(
            freeUdpPort(), {Discovery_Target{QHostAddress(QHostAddress::LocalHost), freeUdpPort()}});
        m_path = m_dir.filePath(QStringLiteral("anlage.zpro")).toStdString();
        ASSERT_TRUE(m_project.open(m_path.c_str())) << m_project.lastError();
    }

    void TearDown() override
    {
        m_project.close();
        // The global pointer is cleared before the object it points to is destroyed.
        setMainSettings(nullptr);
        m_settings.reset();
        setRelayHostName("127.0.0.1");
    }

    void setConnections(const std::vector<DB_Connections::ITEM>& items, int current)
    {
        DB_Connections& list = m_project.connections();
        // Starts from an empty list, so a test can call this once per table row. The current
        // position is set last, when the entries it counts exist.
        list.clearItems();
        for (const DB_Connections::ITEM& it : items)
            ASSERT_NE(list.addItem(it), nullptr);
        list.setCurrent(current);
    }

    // The connection list as a fresh reader of the project file sees it.
    DB_Connections storedConnections()
    {
        DB_Project_File reader;
        EXPECT_TRUE(reader.open(m_path.c_str())) << reader.lastError();
        // A copy, so the list remains valid after the reader is closed and destroyed.
        DB_Connections list = reader.connections();
        reader.close();
        return list;
    }

    std::unique_ptr<Controller_Simulator> startSimulator()
    {
        Simulator_Config config;
        config.listenAddress = QStringLiteral("127.0.0.1");
        // 0 lets the simulator take any free port; tests ask it for the real one, for example with
        // directPort().
        config.directPort = 0;
        config.relayPort = 0;
        config.discoveryPort = 0;
        config.user = "root";
        config.password = "geheim";
        config.relayAccount = "max@example.de";
        config.relayPassword = "vpn-geheim";
        config.recordFrames = true;
        auto simulator = std::make_unique<Controller_Simulator>(config);
        EXPECT_TRUE(simulator->start()) << simulator->errorText().toStdString();
        return simulator;
    }

    // Declared first and so destroyed last: the folder is removed only after the project file
    // object in it is gone.
    QTemporaryDir m_dir;
    std::unique_ptr<Main_Settings> m_settings;
    std::string m_path;
    DB_Project_File m_project;
};

} // namespace linktest
