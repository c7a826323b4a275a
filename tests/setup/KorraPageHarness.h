#pragma once

// The module system page in a setup container on screen, beside a bare main
// window whose project is open, and a module-system record to load into it.

#include "DB_Korra.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "KorraTree.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Korra_Param.h"
#include "StudioHarness.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPoint>
#include <QSpinBox>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <initializer_list>
#include <memory>
#include <utility>

// A module-system record of three interfaces (controller-side bus, TCP
// interface, gateway) and five modules, as the project and the controller
// hold it.
inline DB_Korra sampleRecord()
{
    DB_Korra korra;
    korra.active = 1;

    DB_Korra::INTERFACE rtu;
    rtu.type = 0;
    rtu.active = 1;
    rtu.name = "Küche";
    rtu.spareText = "x;y";
    rtu.id = 2;
    rtu.baudIndex = 4;
    rtu.parity = 2;
    rtu.telegramSpacing = 20;
    rtu.readTimeout = 50;
    rtu.pollCycle = 3;
    rtu.outputRefresh = 60;
    rtu.parameters = "1;2;";
    for (int type : {2, 3, 24}) {
        DB_Korra::MODULE module;
        module.type = type;
        module.active = type == 3 ? 0 : 1;
        module.id = 1;
        module.pollCycle = type == 3 ? 20 : 0;
        module.name = "Wohnzimmer Süd";
        module.parameters = "0;1;0;";
        EXPECT_TRUE(rtu.modules.add(module));
    }
    EXPECT_TRUE(korra.interfaces.add(rtu));

    DB_Korra::INTERFACE tcp;
    tcp.type = 29;
    tcp.name = "Halle";
    tcp.tcp = 1;
    tcp.id = 255;
    tcp.ipAddress = "192.168.10.7";
    tcp.port = 65000;
    tcp.active = 0;
    DB_Korra::MODULE fieldBus;
    fieldBus.type = 104;
    fieldBus.id = 17;
    fieldBus.active = 1;
    EXPECT_TRUE(tcp.modules.add(fieldBus));
    EXPECT_TRUE(korra.interfaces.add(tcp));

    DB_Korra::INTERFACE gateway;
    gateway.type = 32;
    gateway.tcp = 1;
    gateway.id = 255;
    gateway.ipAddress = "127.0.0.1";
    gateway.port = 502;
    gateway.active = 1;
    DB_Korra::MODULE meter;
    meter.type = 28;
    meter.active = 1;
    meter.id = 1;
    meter.pollCycle = 20;
    EXPECT_TRUE(gateway.modules.add(meter));
    EXPECT_TRUE(korra.interfaces.add(gateway));

    // As read back from its text: positions and indexes set.
    DB_Korra read;
    read.setText(korra.serialize());
    return read;
}

inline QStringList texts(const QTreeWidgetItem* item)
{
    QStringList all;
    for (int column = 0; column < KorraTreeColumn::Count; ++column)
        all << item->text(column);
    return all;
}

// The first editor of a parameter dialog changed as the user would change it
// (a number to the other end of its range, another item, the box flipped);
// false when the dialog has none of these.
inline bool changeFirstEditor(Service_Setup_Korra_Param& parameters)
{
    for (QWidget* editor : parameters.editors) {
        if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            spin->setValue(spin->value() == spin->maximum() ? spin->minimum() : spin->maximum());
            return true;
        }
        if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->count() > 1) {
            combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
            return true;
        }
        if (auto* box = qobject_cast<QCheckBox*>(editor)) {
            box->setChecked(!box->isChecked());
            return true;
        }
    }
    return false;
}

// The page in a setup container on screen, beside a bare main window whose
// project is open.
class KorraPageHarness : public BareWindowHarness
{
protected:
    void SetUp() override
    {
        BareWindowHarness::SetUp();
        openProject();
        project().korra().active = 1; // the editing area is enabled
        container = std::make_unique<Dev_Service_Setup_Main_Ui>();
        page = new Service_Setup_Korra(container.get());
        page->resize(900, 560);
        container->resize(900, 560);
        container->show();
        page->show(); // loads the project's (empty) record
        ASSERT_TRUE(QTest::qWaitForWindowExposed(container.get()));
    }
    void TearDown() override
    {
        container.reset();
        BareWindowHarness::TearDown();
    }

    QTreeWidget* tree() const { return page->treeWidget(); }
    template <class Editor>
    Editor* editor(const char* name) const
    {
        Editor* found = page->findChild<Editor*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString mainPage() const { return editor<QStackedWidget>("stackedWidget_Main")->currentWidget()->objectName(); }
    QString cpuPage() const { return editor<QStackedWidget>("stackedWidget_cpu")->currentWidget()->objectName(); }
    QString ioPage() const { return editor<QStackedWidget>("stackedWidget_io")->currentWidget()->objectName(); }

    // A click of the mouse on an item, as the user selects it.
    void click(QTreeWidgetItem* item)
    {
        tree()->scrollToItem(item);
        const QPoint at = tree()->visualItemRect(item).center();
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // An interface item built from a record entry, then given some column texts.
    QTreeWidgetItem* interfaceWith(int type, std::initializer_list<std::pair<int, const char*>> texts = {})
    {
        DB_Korra::INTERFACE entry;
        entry.type = type;
        auto* item = new QTreeWidgetItem(tree(), KorraTreeItem::Interface);
        page->fillInterfaceItem(item, entry);
        for (const auto& text : texts)
            item->setText(text.first, QString::fromUtf8(text.second));
        return item;
    }
    // A click of the mouse on the box of a check box or radio button.
    static void tick(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }
    void resetModified()
    {
        page->setModified(false);
        ASSERT_FALSE(page->isModified());
    }

    std::unique_ptr<Dev_Service_Setup_Main_Ui> container;
    Service_Setup_Korra* page = nullptr; //!< owned by the container
};
