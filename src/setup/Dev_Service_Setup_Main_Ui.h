#pragma once

// The interface setup area "Schnittstellen": one scroll area that shows the
// setup page of the interface chosen in the navigation (0 KNX, 1 Modbus
// master, 2 Modbus slave, 3 module system). Pages are created on first use
// and live as long as the container; taking a page out of the scroll area
// never deletes it. Apart from creating them the container knows its pages
// only as Service_Setup_Base and passes them the studio's edit actions, the
// controller's messages, the operating mode and the requests to load from or
// commit into the project.

#include "SetupAnswerReader.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace Ui {
class Service_Setup_Main_UI;
}

class DB_Address;
class Network_Message;
class QHideEvent;
class QShowEvent;
class Service_Setup_Base;

class Dev_Service_Setup_Main_Ui : public QWidget
{
    Q_OBJECT
public:
    // The setup types 0 to 3; one row of the container's table each.
    static constexpr int SetupTypeCount = 4;

    explicit Dev_Service_Setup_Main_Ui(QWidget* parent = nullptr);
    ~Dev_Service_Setup_Main_Ui() override;

    // Shows the page of a setup type, creating it on first use; any other
    // type leaves the scroll area empty. Every created page then commits
    // through setOperatingMode.
    void showSetupPage(int type);
    // updateData(save) on every created page; a save clears `modified`.
    void updateAll(bool save);
    // The page on screen commits what its editors hold, so a question about
    // the project's changes (a close's) sees a value still being typed.
    void commitShownPage();
    // Every created page's uncommitted rows follow a renumbered variable.
    void moveVariable(const DB_Address& from, const DB_Address& to);
    void setOperatingMode(bool on);
    void onNetworkRead(Network_Message* header, unsigned char* payload);
    // An answer read beside the window is in `record`: its page loads it.
    void loadReadRecord(const DB_Data_Base* record, SetupAnswerReader::Copies* copies);
    // Reach every created page while the container is visible, but for
    // one whose answer is still being read.
    void onEdit_Delete();
    void onEdit_Copy();
    void onEdit_Cut();
    void onEdit_Paste();
    // Opens the help page of the interface chosen in the navigation; false
    // while the container is hidden.
    bool showHelp();
    bool isPageVisible(int type);
    // 0 "KNX", 1 "Modbus Master", 2 "Modbus Slave", 3 "Modbus Korra", else "unknown".
    static QString setupTypeName(int type);
    // The active flag of the interface's record in the project.
    bool isSetupActive(int type);
    // Tells the navigation when an interface's active flag in the project
    // is no longer what it was last told, whoever changed it: the "Aktiv"
    // box, a record from the controller (at once or read beside the
    // window), a project opened, received or closed. Every path that
    // changes a record passes here, so the navigation's ticks follow the
    // pages' "Aktiv" boxes. `always`: told even when the flags are as they
    // were (a page asking for the refresh after its box was clicked).
    void followActiveFlags(bool always = false);
    // The line a page shows while the controller's answer for it is still
    // being read beside the window.
    static QString answerComingText();

    // The created pages in creation order (for the studio's tests).
    const QList<Service_Setup_Base*>& createdPages() const { return m_pages; }
    // The widget of a setup type's page; null until it is created.
    QWidget* pageWidget(int type) const;

    bool modified = false; //!< a page changed since the last save; the studio does not consult it

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Creates the page of a setup type; null for a type without a page.
    QWidget* createPage(int type);
    // The edit action on every created page that takes edits while the
    // container is visible.
    void editPages(void (Service_Setup_Base::*operation)());
    // Takes the shown widget out of the scroll area: a page stays the
    // container's hidden child, anything else goes.
    void emptyScrollArea();

    QWidget* m_pageWidgets[SetupTypeCount] = {}; //!< by setup type; null until first shown
    bool m_toldActive[SetupTypeCount] = {};      //!< by setup type: the active flags the navigation was last told
    QList<Service_Setup_Base*> m_pages;          //!< created pages, in creation order
    Ui::Service_Setup_Main_UI* ui = nullptr;     //!< the form, owned
};
