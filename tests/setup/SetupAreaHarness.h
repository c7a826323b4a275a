#pragma once

// The studio window shown on screen, with the setup area reached as the user
// reaches it: through the interface entries of the navigation.

#include "Dev_Service_Setup_Main_Ui.h"
#include "Main_Window_Dev_Navigation.h"
#include "Service_Setup_KNX.h"
#include "StudioWindowHarness.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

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
