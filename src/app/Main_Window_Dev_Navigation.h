#pragma once

// The navigation panel beside the workplaces: one tree with the start entry,
// the interfaces group (one entry per controller interface setup) and the
// project group (one entry per page, in the page area's tab order). Clicking
// an entry switches the studio to the welcome page, the controller setup or
// the page editors. The panel keeps no model data: every rebuild reads the
// page area and the setup container again, so the tree is thrown away and
// built anew whenever pages change, and nobody may keep an entry pointer
// beyond the call that returned it.
//
// Entries are told apart by their parent, never by their item type: a page
// entry's type is its tab position, which collides with the types of the
// other entries once there are 100 pages or more.

#include <QString>
#include <QWidget>

namespace Ui {
class Main_Window_Dev_Navigation;
}

class Dev_Service_Setup_Main_Ui;
class QPoint;
class QShowEvent;
class QTreeWidgetItem;
class Studio_Main_Pages_Ui;

class Main_Window_Dev_Navigation : public QWidget
{
    Q_OBJECT
public:
    // Item types of the entries that are not pages.
    enum ItemType { StartEntryType = 120, GroupType = 100 };

    explicit Main_Window_Dev_Navigation(QWidget* parent = nullptr);
    ~Main_Window_Dev_Navigation() override;

    void rebuildTree();
    void addInterfaceItems();
    void updateInterfaceItems();
    void updatePageTitles();
    void selectPage(QString pageId);
    QTreeWidgetItem* currentItem();
    // The setup type of the current entry when it is an interface entry, else -1.
    int currentInterfaceType();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_toolButton_Move_Up_clicked();
    void on_toolButton_Down_clicked();
    void on_treeWidget_itemClicked(QTreeWidgetItem* item, int column);
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_lineEdit_search_editingFinished();
    void on_toolButton_Search_clicked();
    void on_treeWidget_customContextMenuRequested(QPoint position);
    void on_toolButton_add_clicked();
    void on_Delete_clicked();

private:
    // The studio window's page area and setup container; null without a
    // studio window.
    Studio_Main_Pages_Ui* pageArea();
    Dev_Service_Setup_Main_Ui* setupContainer();

    // The page id an entry names: non-empty only for an entry of the project group.
    QString pageIdOf(const QTreeWidgetItem* item) const;
    void activate(QTreeWidgetItem* item);
    void movePage(int step);
    // Shows the refusal box when the operating mode is on; true then.
    bool refusedInOperatingMode();
    // Makes the page current in the page area, then lets it ask and delete.
    void removePage(const QString& pageId);

    Ui::Main_Window_Dev_Navigation* ui = nullptr; //!< the form, owned
    QTreeWidgetItem* m_startEntry = nullptr;      //!< owned by the tree; reset with every rebuild
    QTreeWidgetItem* m_interfaceGroup = nullptr;  //!< owned by the tree; reset with every rebuild
    QTreeWidgetItem* m_projectGroup = nullptr;    //!< owned by the tree; reset with every rebuild
};
