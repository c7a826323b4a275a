#pragma once

// The studio window shown on screen, with the setup area reached as the user
// reaches it: through the interface entries of the navigation.

#include "Dev_Service_Setup_Main_Ui.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Main_Window_Dev_Navigation.h"
#include "Service_Setup_KNX.h"
#include "StudioWindowHarness.h"
#include "TurnProbe.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScrollArea>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <utility>
#include <vector>

class SetupAreaHarness : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        createStudio(Ticks::ByTest);
        studio->show();
    }

    // The open project is the controller's, the studio is logged in and the
    // simulator has forgotten what it received so far.
    void connectToSimulator()
    {
        startSimulator();
        useConnection(directEntry());
        matchControllerProject();
        logIn();
        linktest::spin(50);
        simulator->clearReceived();
    }

    // A step of `probe` where the link handler has read a message of
    // `command` (after the studio's own handler, which takes the record in)
    // and where `tree` takes in a batch of rows (the reload's first slice,
    // then every further one). Disconnect what it returns when done.
    static std::vector<QMetaObject::Connection> watchTurns(TurnProbe& probe, int command, QTreeWidget* tree)
    {
        std::vector<QMetaObject::Connection> connections;
        connections.push_back(QObject::connect(
            networkClient(), qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
            [&probe, command](Network_Message* header, unsigned char*) {
                if (header->command == command)
                    probe.step();
            }));
        connections.push_back(
            QObject::connect(tree->model(), &QAbstractItemModel::rowsInserted, [&probe](const QModelIndex& parent) {
                if (!parent.isValid())
                    probe.step();
            }));
        return connections;
    }
    static void stopWatching(const std::vector<QMetaObject::Connection>& connections)
    {
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
    }

    // A message as the link hands it over; a setup page loads a received
    // record from a zero timer, which runs here as it would right after the
    // message.
    void deliver(int command, QByteArray payload = QByteArray())
    {
        StudioHarness::deliver(command, std::move(payload));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    Dev_Service_Setup_Main_Ui& setup() const { return *studio->setupContainer(); }
    QScrollArea* scrollArea() const { return setup().findChild<QScrollArea*>(QStringLiteral("scrollArea")); }
    QTreeWidget* navigationTree() const
    {
        return studio->navigation()->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    }

    // The navigation's entry of a setup type, or its "Schnittstellen" entry for -1.
    QTreeWidgetItem* interfaceEntry(int type) const
    {
        for (QTreeWidgetItemIterator it(navigationTree()); *it; ++it) {
            QTreeWidgetItem* item = *it;
            if (type < 0 && !item->parent() && item->text(0) == QLatin1String("Schnittstellen"))
                return item;
            if (type >= 0 && item->parent() && item->parent()->text(0) == QLatin1String("Schnittstellen")
                && item->type() == type)
                return item;
        }
        return nullptr;
    }

    // A click on the navigation's entry of that interface.
    void choose(int type)
    {
        QTreeWidgetItem* entry = interfaceEntry(type);
        ASSERT_NE(entry, nullptr);
        emit navigationTree()->itemClicked(entry, 0);
    }

    Service_Setup_KNX* knxPage() const { return qobject_cast<Service_Setup_KNX*>(setup().pageWidget(0)); }
    template <class Editor>
    Editor* knxEditor(const char* name) const
    {
        return knxPage() ? knxPage()->findChild<Editor*>(QLatin1String(name)) : nullptr;
    }
    QSpinBox* pause() const { return knxEditor<QSpinBox>("spinbox_TelegramPause"); }
    QCheckBox* activeBox() const { return knxEditor<QCheckBox>("Active"); }

    // The KNX record text as the page commits these values.
    static std::string knxText(int active, DB_Address address, int pause)
    {
        DB_Setup_KNX knx;
        knx.active = active;
        knx.physicalAddress = address;
        knx.telegramPause = pause;
        knx.reserveInt2 = 1;
        knx.reserveInt1 = 0;
        return knx.serialize();
    }
};
