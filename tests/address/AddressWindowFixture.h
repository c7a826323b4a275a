#pragma once

// The variable window on a bare main window, with its project read from a
// project file in a temporary folder. Helpers read the tree's rows by their
// texts.

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Project_File.h"
#include "StudioHarness.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QWidget>

#include <functional>

// The named child of a dialog; a missing one fails the test.
template <class Widget>
Widget* field(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Whether column 0 of the row shows the icon of that file (null: none).
inline bool showsIcon(const QTreeWidgetItem* row, const char* file)
{
    const QIcon icon = row->icon(0);
    if (!file)
        return icon.isNull();
    const QImage expected = QIcon(QString(":/icons/") + file).pixmap(16, 16).toImage();
    return !icon.isNull() && !expected.isNull() && icon.pixmap(16, 16).toImage() == expected;
}

class AddressWindowFixture : public BareWindowHarness
{
protected:
    void SetUp() override
    {
        BareWindowHarness::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Writes a project file with the variables `fill` adds and opens it as
    // the current project, as opening a project does.
    void openProject(const std::function<void(DB_Address_Database&)>& fill)
    {
        const QByteArray path = folder.filePath(QStringLiteral("anlage.zpro")).toUtf8();
        {
            DB_Project_File file;
            ASSERT_TRUE(file.open(path.constData())) << file.lastError();
            fill(file.addressDatabase());
            ASSERT_TRUE(file.save(false)) << file.lastError();
            ASSERT_TRUE(file.close());
        }
        ASSERT_TRUE(currentProject()->open(path.constData())) << currentProject()->lastError();
    }

    // The window, a child of the main window so that it has its tool tip.
    Address_Main_Window* makeWindow()
    {
        variables = new Address_Main_Window(window.get());
        return variables;
    }

    Address_Main_Window_Tree* tree() const { return variables->tree(); }
    static DB_Address_Database& project() { return currentProject()->addressDatabase(); }

    // The column texts of a row's children, or of the top-level rows. The
    // row is opened first, as a user reaches its children: a group makes its
    // variable rows when it is.
    QStringList texts(const QTreeWidgetItem* parent, int column) const
    {
        if (parent)
            const_cast<QTreeWidgetItem*>(parent)->setExpanded(true);
        QStringList list;
        const int count = parent ? parent->childCount() : tree()->topLevelItemCount();
        for (int i = 0; i < count; ++i)
            list << (parent ? parent->child(i) : tree()->topLevelItem(i))->text(column);
        return list;
    }
    // The column-6 texts (addresses) of the selected rows, in tree order.
    QStringList selectedAddresses() const
    {
        QStringList list;
        for (QTreeWidgetItemIterator it(tree(), QTreeWidgetItemIterator::Selected); *it; ++it)
            list << ((*it)->text(6).isEmpty() ? (*it)->text(2) : (*it)->text(6));
        return list;
    }

    Address_Main_Window* variables = nullptr; //!< a child of the main window
};
