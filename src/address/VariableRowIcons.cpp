#include "VariableRowIcons.h"

#include "DB_Address.h"

#include <QCoreApplication>
#include <QIcon>
#include <QString>
#include <QTreeWidgetItem>

#include <array>
#include <memory>

namespace {

// Bus group addresses stop at main group 31 and middle group 7; numbers are
// compared unsigned, as the address itself does, so negatives are internal.
bool above(int number, unsigned limit)
{
    return static_cast<unsigned>(number) > limit;
}

using IconTable = std::array<QIcon, VariableRowIcons::SubGroup + 1>;

std::unique_ptr<IconTable>& iconTable()
{
    static std::unique_ptr<IconTable> table;
    return table;
}

// Pictures must go before the application does.
void dropIcons()
{
    iconTable().reset();
}

} // namespace

VariableRowIcons::Kind VariableRowIcons::forMainGroup(int main)
{
    if (main == PersistentMain)
        return Persistent;
    if (main >= 1000 && main <= 3500)
        return Settings;
    return above(main, 31) ? MainGroup : None;
}

VariableRowIcons::Kind VariableRowIcons::forMiddleGroup(int main, int middle)
{
    if (main == PersistentMain)
        return Persistent;
    return above(main, 31) || above(middle, 7) ? MiddleGroup : None;
}

VariableRowIcons::Kind VariableRowIcons::forAddress(int main, int middle, int sub)
{
    if (main == PersistentMain)
        return Persistent;
    return DB_Address(main, middle, sub).isInternal() ? SubGroup : None;
}

const QIcon& VariableRowIcons::icon(Kind kind)
{
    std::unique_ptr<IconTable>& table = iconTable();
    if (!table) {
        table = std::make_unique<IconTable>();
        (*table)[Persistent] = QIcon(QStringLiteral(":/icons/main_group_persistent.png"));
        (*table)[Settings] = QIcon(QStringLiteral(":/icons/gear_settings.png"));
        (*table)[MainGroup] = QIcon(QStringLiteral(":/icons/main_group.png"));
        (*table)[MiddleGroup] = QIcon(QStringLiteral(":/icons/middle_group.png"));
        (*table)[SubGroup] = QIcon(QStringLiteral(":/icons/sub_group.png"));
        qAddPostRoutine(dropIcons);
    }
    return (*table)[kind];
}

void VariableRowIcons::apply(QTreeWidgetItem* row, Kind kind)
{
    // Most rows (bus addresses) have none: they are not given an empty one.
    if (kind != None)
        row->setIcon(0, icon(kind));
    else if (!row->icon(0).isNull())
        row->setIcon(0, QIcon());
}
