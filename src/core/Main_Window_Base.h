#pragma once

// The common base of the main windows. It owns the project object and the link
// client, installs the translation, runs the 100 ms base timer from which all
// periodic work is driven, hands every link message and telegram to the
// concrete window, keeps the modified, logged-in and operating-mode flags,
// builds the window title, and provides the busy cursor and two image caches.
// Its own virtual operations do nothing, except onTimer, which keeps the link
// alive; the concrete window overrides them.
//
// The base also passes every tick, controller message and telegram on to the
// window's pages, once for every kind of window: first the window's own hook
// (onTimer, onNetworkMessage, onNetworkTelegram) does what is its own, then
// each page the window names hears it. A window names its pages with two
// overrides:
//
//     PageList messagePages() override { return m_pageArea->messagePages(); }
//     PageList tickPages() override { return m_pageArea->tickPages(); }
//
// messagePages() are every page, built or not, in the window's order;
// tickPages() only those a tick can concern (by default the built ones of
// messagePages()), so a window that keeps that list makes a tick cost the
// pages that take it, not all of them. A page that goes while a dispatch
// runs is skipped.

#include "DB_Address_Network_Telegram.h"
#include "DB_Connections.h"

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class DB_Project_File;
class Main_Network_Client;
class QPixmap;
class QTimerEvent;
class QTranslator;
class Studio_Page_Base;
class Widget_Page;
class Network_Message;

class Main_Window_Base : public QMainWindow
{
    Q_OBJECT
public:
    explicit Main_Window_Base(QWidget* parent = nullptr);
    ~Main_Window_Base() override;

    // Sends the heartbeat every HeartbeatIntervalMs while logged in: a
    // controller that hears nothing for longer ends the link. A window that
    // overrides it calls it with every period it is handed.
    virtual void onTimer(int interval);
    virtual void updateWindowTitle();
    // true marks a change and counts it, also when the flag is set already,
    // so whoever writes the project can tell whether anything changed after
    // the point it wrote (changeCount(), clearModifiedUnchangedSince()).
    virtual void setModified(bool modified);
    virtual bool isModified();
    // Counts every setModified(true) of the window's life.
    unsigned long long changeCount() const { return m_changes; }
    // Clears the flag when no change came after `noted` (a changeCount()
    // taken when the project was written); true when cleared.
    bool clearModifiedUnchangedSince(unsigned long long noted);
    virtual void onNetworkConnect(bool connected, DB_Connections::ITEM entry);
    virtual void onNetworkMessage(Network_Message* header, unsigned char* payload);
    virtual void onNetworkTelegram(DB_Address_Network_Telegram telegram);
    virtual QList<Widget_Page*> pages();
    virtual Widget_Page* currentPage();
    virtual void setOrientation(int orientation);
    virtual void gotoPage(QString fromPage, QString toPage);
    virtual void onPageAreaResized(int width, int height);

    // "D/plant.zpro" <-> "D/.~lock.plant.zpro.tmp"; the folder part is never changed.
    static QString workingCopyPath(const QString& projectPath);
    static QString filePathOfCopy(const QString& workingCopyPath);

    // Installs the translation of the language setting (":/translations/<lang>.qm")
    // and Qt's own translation for the same language.
    void loadTranslation();

    // Cached for the window's life, also when loading failed (a null pixmap).
    QPixmap* cachedPixmap(const QString& path);
    // Cached only when the image decodes to a non-empty picture, so a missing
    // image is tried again on the next request; null otherwise.
    QPixmap* projectPixmap(const QString& name);
    QPixmap loadProjectPixmap(const QString& name, int* size = nullptr);
    // Empties the project image cache, then refreshPages().
    void clearProjectPixmaps();
    // Whatever shows project images takes them anew: every visualization page
    // of pages() re-applies its settings, then each of its widgets its
    // parameters (reapplyPageSettings in Widget_Page.h); then the page area
    // is fitted (onPageAreaResized with the window's size).
    virtual void refreshPages();

    // While the project file is written, the link's reports wait: `waits`
    // says whether one must, `keep` keeps its handling, which runs later, in
    // order (ProjectFileSession::linkWaits, keepForLater). Without a gate
    // every report is handled as it comes.
    struct LinkGate {
        std::function<bool()> waits;
        std::function<void(std::function<void()> handling)> keep;
    };
    void setLinkGate(LinkGate gate) { m_linkGate = std::move(gate); }
    // The buffer the payload of the message being handled lies in, for a
    // receiver that reads it after it returns (a setup answer read beside
    // the window): the link's while it delivers, the kept one while a
    // message that waited is handled; null at any other time.
    std::shared_ptr<unsigned char[]> messagePayloadKeeper() const;

    // The period of the heartbeat; one of the periods the base timer hands in.
    static constexpr int HeartbeatIntervalMs = 10000;

    // The page id that asks gotoPage() to go back to the page of the last
    // jump; block widgets and page links store it like any page id.
    static const char* const backPageId;

    // One period value of the base timer, as the timer hands it in: the
    // window's onTimer, then every page of tickPages() that is still there.
    // The pages are taken before onTimer runs, so a tick on which the window
    // builds its pages anew ends with the window.
    void passTick(int interval);

    // The fixed program title, also the title of the message boxes.
    static QString programTitle();
    // Folds the four orientation kinds to 1 (portrait) and 2 (landscape).
    static int foldOrientation(int orientation);

    bool modified = false;      //!< the open project has unsaved changes
    bool loggedIn = false;      //!< the controller accepted the login
    bool operatingMode = false; //!< the operating (live) mode is on
    int orientation = 0;        //!< 1 portrait, 2 landscape, else the raw value
    int screenWidth = -1;       //!< primary screen at construction, pixels
    int screenHeight = -1;      //!< primary screen at construction, pixels
    int unit = 0;               //!< 0.035 of the larger screen side, pixels
    int unitCopy = 0;           //!< same value as unit

public slots:
    // onNetworkMessage, then every page of messagePages().
    void onNetworkReadSlot(Network_Message* header, unsigned char* payload);
    // The telegram into the project's variables, onNetworkTelegram, then
    // every page of messagePages().
    void onNetworkReadSlot(DB_Address_Network_Telegram telegram);
    void onNetworkConnectSlot(bool connected, DB_Connections::ITEM entry);
    void onSlotOrientationChanged(Qt::ScreenOrientation orientation);

protected:
    // Shared on copy: a window may hand out the list it keeps at no cost per
    // telegram, and a dispatch keeps its copy whole while the window makes
    // the list anew.
    using PageList = QVector<QPointer<Studio_Page_Base>>;
    // Every page of the window, built or not, in the window's order: each
    // hears every controller message and telegram. None in the base.
    virtual PageList messagePages();
    // The pages a tick can concern; the built pages of messagePages() unless
    // the window keeps a list of its own.
    virtual PageList tickPages();
    // The loss of the link as the local message Link_Lost, through the same
    // path as any message, so every receiver learns of it the way it learns
    // of the others.
    void passLinkLost();
    // What the message Link_Lost means to every window: it is no longer
    // logged in. The window's own handling of the message calls it, then
    // shows the loss as it does.
    void onLinkLost();

    void timerEvent(QTimerEvent* event) override;

private:
    class TickRelay;
    friend class TickRelay;

    void dropTranslators();
    // The link's reports as they are handled, once they need not wait.
    void passMessage(Network_Message* header, unsigned char* payload);
    void passTelegram(const DB_Address_Network_Telegram& telegram);
    bool linkWaits() const { return m_linkGate.waits && m_linkGate.keep && m_linkGate.waits(); }

    friend void pushBusyCursor();
    friend void popBusyCursor(bool reset);

    QTranslator* m_translator = nullptr;                 //!< installed translation, owned
    QTranslator* m_qtTranslator = nullptr;               //!< Qt's own texts in that language, owned
    QList<QPair<QPixmap*, QString>> m_projectImages;     //!< project images by name, owned
    QList<QPair<QPixmap*, QString>> m_resourceImages;    //!< file and resource images by path, owned
    int m_ticks300 = 0;   //!< ticks since the last 300 call
    int m_ticks500 = 0;   //!< ticks since the last 500 call
    int m_ticks1000 = 0;  //!< ticks since the last 1000 call
    int m_ticks5000 = 0;  //!< ticks since the last 5000 call
    int m_ticks10000 = 0; //!< ticks since the last 10000 call
    int m_busyCount = 0;  //!< nesting depth of the busy cursor
    unsigned long long m_changes = 0; //!< setModified(true) calls so far
    LinkGate m_linkGate;              //!< holds the link's reports while the project file is written
    std::shared_ptr<unsigned char[]> m_keptPayload; //!< payload buffer of the kept message being handled
};

// An int with a text; kept with the base, used by nothing yet.
struct Main_Window_Base_Item {
    Main_Window_Base_Item(int number, const QString& text) : number(number), text(text) {}
    int number = 0; //!< any number
    QString text;   //!< any text
};

// The window everything else addresses as "the" main window (message box
// parent, busy cursor, operating mode, image caches); null when none exists.
Main_Window_Base* currentMainWindow();
void setCurrentMainWindow(Main_Window_Base* window);
// The current main window's operating (live) mode; false without one.
bool inOperatingMode();

// The project object and the link client, created and owned by the main
// window base; null while no main window exists.
DB_Project_File* currentProject();
Main_Network_Client* networkClient();

// The busy (wait) cursor of the current main window, nestable.
void pushBusyCursor();
void popBusyCursor(bool reset = false);

// Opens a help page through the studio window (Studio_Services); nothing in a
// program without one.
void openContextHelp(const QString& page);
