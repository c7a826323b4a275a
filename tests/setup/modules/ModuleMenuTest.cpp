// The add-module menu against checked-in dumps of every flag combination, in
// German and in English, and its ownership.

#include "GoldenFile.h"
#include "ModuleCatalogue.h"
#include "StudioResources.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QTranslator>

#include <set>

namespace {

// One line per title, separator and entry; entries show their data with its
// type, so a type id stored as text or as another number type shows.
void dumpMenu(const QMenu* menu, int depth, QString& out)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    out += indent + QStringLiteral("menu ") + menu->title() + QLatin1Char('\n');
    for (QAction* action : menu->actions()) {
        if (action->menu())
            dumpMenu(action->menu(), depth + 1, out);
        else if (action->isSeparator())
            out += indent + QStringLiteral("  ---\n");
        else
            out += indent + QStringLiteral("  ") + action->text() + QStringLiteral("  [") +
                   QString::fromLatin1(action->data().typeName()) + QLatin1Char(' ') + action->data().toString() +
                   QStringLiteral("]\n");
    }
}

QString dumpMenu(const QMenu& menu)
{
    QString out;
    dumpMenu(&menu, 0, out);
    return out;
}

void expectGolden(const QString& dump, const char* fileName)
{
    expectGoldenFile(dump, QStringLiteral(MODULE_MENU_GOLDEN_DIR "/") + QLatin1String(fileName));
}

// The entries of the menu, by the titles of the menus above them.
struct Entry {
    QStringList path;
    QString text;
    QVariant data;
};

void collectEntries(const QMenu* menu, QStringList path, std::vector<Entry>& entries)
{
    path << menu->title();
    for (QAction* action : menu->actions()) {
        if (action->menu())
            collectEntries(action->menu(), path, entries);
        else if (!action->isSeparator())
            entries.push_back({path, action->text(), action->data()});
    }
}

std::vector<Entry> entriesOf(const QMenu& menu)
{
    std::vector<Entry> entries;
    collectEntries(&menu, {}, entries);
    return entries;
}

// A menu without a parent stays listed among the application's widgets, so the
// leak checker counts it as reachable: a menu that outlives its test is
// caught here instead.
class ModuleMenu : public ::testing::Test
{
protected:
    static int menusAlive()
    {
        int count = 0;
        for (QWidget* widget : QApplication::allWidgets())
            count += qobject_cast<QMenu*>(widget) != nullptr;
        return count;
    }
    void TearDown() override { EXPECT_EQ(menusAlive(), 0); }
};

} // namespace

TEST_F(ModuleMenu, EveryFlagCombinationMatchesItsDump)
{
    struct Row {
        const char* name;
        bool moduleSystem;
        bool fieldBus;
        const char* golden;
    };
    const Row rows[] = {
        {"tcp_interface_offers_both", true, true, "module_menu_korra_fieldbus.txt"},
        {"rtu_interface_offers_korra", true, false, "module_menu_korra.txt"},
        {"field_bus_master_offers_field_bus", false, true, "module_menu_fieldbus.txt"},
        {"unknown_interface_offers_nothing", false, false, "module_menu_empty.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<QMenu> menu = buildModuleMenu(row.moduleSystem, row.fieldBus);
        expectGolden(dumpMenu(*menu), row.golden);
    }
}

TEST_F(ModuleMenu, EachSideOffersAllItsIdsOnce)
{
    const std::unique_ptr<QMenu> menu = buildModuleMenu(true, true);
    std::multiset<int> korra;
    std::multiset<int> fieldBus;
    for (const Entry& entry : entriesOf(*menu)) {
        SCOPED_TRACE(entry.text.toStdString());
        ASSERT_EQ(entry.data.userType(), int(QMetaType::Int));
        ASSERT_EQ(entry.path.size(), 3);
        const QString side = entry.path.at(1);
        (side == QStringLiteral("Modul Korra") ? korra : fieldBus).insert(entry.data.toInt());
        if (entry.data.toInt() == 17) {
            EXPECT_EQ(entry.path, (QStringList{"IO-Module hinzufügen", "Modul Korra", "Analog"}));
        }
    }

    std::multiset<int> expectedKorra;
    for (int type = 2; type <= 28; ++type)
        expectedKorra.insert(type);
    expectedKorra.insert({50, 51, 52});
    std::multiset<int> expectedFieldBus;
    for (int type = 100; type <= 152; ++type)
        expectedFieldBus.insert(type);
    EXPECT_EQ(korra, expectedKorra);
    EXPECT_EQ(fieldBus, expectedFieldBus);
}

TEST_F(ModuleMenu, EnglishTranslatesTheTitlesOnly)
{
    const std::unique_ptr<QMenu> german = buildModuleMenu(true, true);

    initStudioResources();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);
    const std::unique_ptr<QMenu> translated = buildModuleMenu(true, true);
    QCoreApplication::removeTranslator(&english);

    expectGolden(dumpMenu(*translated), "module_menu_korra_fieldbus_en.txt");
    const std::vector<Entry> germanEntries = entriesOf(*german);
    const std::vector<Entry> englishEntries = entriesOf(*translated);
    ASSERT_EQ(englishEntries.size(), germanEntries.size());
    for (std::size_t i = 0; i < germanEntries.size(); ++i) {
        EXPECT_EQ(englishEntries[i].text, germanEntries[i].text);
        EXPECT_EQ(englishEntries[i].data, germanEntries[i].data);
    }
}

// The caller's pointer is the only owner: the menu has no parent, and deleting
// it takes every submenu along.
TEST_F(ModuleMenu, CallerOwnsTheWholeMenu)
{
    std::unique_ptr<QMenu> menu = buildModuleMenu(true, true);
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_EQ(menusAlive(), 1 + 2 + 5 + 4);
    menu.reset();
    EXPECT_EQ(menusAlive(), 0);
}
