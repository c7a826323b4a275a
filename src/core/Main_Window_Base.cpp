/*
 * Runs the part shared by the program's main windows: it sets up the project and the link client,
 * loads the translations, caches pixmaps, and passes link reports and timer ticks to the window's
 * own hooks and then to its pages. A child object's 100 ms timer drives timerEvent(), which reads
 * the link first and then derives the slower ticks from the same beat. Link reports come in
 * through the slots, which handle them at once or, while linkWaits() is true, leave them in
 * m_linkGate for later. The constructor fills the file-wide pointers to window, project and
 * client, and the destructor clears them, so their users must expect null.
 */
#include "Main_Window_Base.h"

#include "DB_Project_File.h"
#include "LiteralCode.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PanelWheelFilter.h"
#include "StudioResources.h"
#include "Studio_Page_Base.h"
#include "Studio_Services.h"
#include "Widget_Page.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimerEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

Main_Window_Base* g_currentMainWindow = nullptr;
// Owned here: the window's constructor creates it, the destructor closes and deletes it.
DB_Project_File* g_project = nullptr;
// Not owned through this pointer: the client is a child of the window and is deleted by QObject
// after the destructor body has run.
Main_Network_Client* g_networkClient = nullptr;

// workingCopyPath() adds both parts and filePathOfCopy() takes them off again, so the two
// functions depend on the same texts.
const char* const workingCopyPrefix = ".~lock.";
const char* const workingCopySuffix = ".tmp";

} // namespace

Main_Window_Base* currentMainWindow()
{
    return g_currentMainWindow;
}

void setCurrentMainWindow(Main_Window_Base* window)
{
    g_currentMainWindow = window;
}

bool inOperatingMode()
{
    return g_currentMainWindow && g_currentMainWindow->operatingMode;
}

DB_Project_File* currentProject()
{
    return g_project;
}

Main_Network_Client* networkClient()
{
    return g_networkClient;
}

// Holds the repeating timer and forwards its events. Being nested, it may call the window's
// timerEvent() whatever that method's access is.
class Main_Window_Base::TickRelay : public QObject
{
public:
    explicit TickRelay(Main_Window_Base* window)
        : QObject(window)
        , m_window(window)
    {
        // A coarse timer may deviate by some percent, so this and the periods counted from it are
        // nominal; exact times must not be measured by counting ticks.
        startTimer(100, Qt::CoarseTimer);
    }

protected:
    void timerEvent(QTimerEvent* event) override { m_window->timerEvent(event); }

private:
    Main_Window_Base* m_window; //!< the parent
};

Main_Window_Base::Main_Window_Base(QWidget* parent)
    : QMainWindow(parent)
{
    // Registered first, so that code reached from the steps below already finds this window
    // through currentMainWindow().
    setCurrentMainWindow(this);
    loadTranslation();
    // Every box of every window and dialog from here on turns under the
    // wheel only while it has the focus.
    PanelWheelFilter::install();

    g_project = new DB_Project_File();

    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the orientation, sizes and unit keep the values they had before.
    if (screen) {
        orientation = foldOrientation(screen->orientation());
        screenWidth = screen->size().width();
        screenHeight = screen->size().height();
        // 3.5 % of the longer side, cut to a whole number: 1920 x 1080 gives 67.2, so 67. Taking
        // the longer side makes the unit the same in portrait and landscape.
        unit = static_cast<int>(qMax(screenWidth, screenHeight) * 0.035);
        unitCopy = unit;
        // Qt 5 reports only the orientations named in this mask; without it orientationChanged
        // would not arrive.
        screen->setOrientationUpdateMask(Qt::PortraitOrientation | Qt::LandscapeOrientation |
                                         Qt::InvertedPortraitOrientation | Qt::InvertedLandscapeOrientation);
        connect(screen, &QScreen::orientationChanged, this, &Main_Window_Base::onSlotOrientationChanged);
    }

    // The window's event filters (the menu bar's among them) would see every
    // tick of a timer of the window itself: a child object takes the timer
    // and hands its ticks to timerEvent().
    new TickRelay(this);

    g_networkClient = new Main_Network_Client(this);
    // The client is given addresses of objects inside the project, which is why the project is
    // created before it.
    g_networkClient->setProject(&g_project->addressDatabase(), &g_project->knx());
    // Direct connections run the slots inside the client's emit. The raw header and payload
    // pointers are therefore used before the client goes on, and reports are taken in the order
    // they are emitted.
    connect(g_networkClient, qOverload<DB_Address_Network_Telegram>(&Main_Network_Client::onProcessNetworkRead), this,
            qOverload<DB_Address_Network_Telegram>(&Main_Window_Base::onNetworkReadSlot), Qt::DirectConnection);
    connect(g_networkClient,
            qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead), this,
            qOverload<Network_Message*, unsigned char*>(&Main_Window_Base::onNetworkReadSlot),
            Qt::DirectConnection);
    connect(g_networkClient, &Main_Network_Client::onProcessNetworkConnect, this,
            &Main_Window_Base::onNetworkConnectSlot, Qt::DirectConnection);

    setWindowIcon(QIcon(QStringLiteral(":/icons/logo_dev_ulvo.png")));
    setWindowTitle(programTitle());
}

Main_Window_Base::~Main_Window_Base()
{
    if (g_project) {
        g_project->close();
        delete g_project;
        g_project = nullptr;
    }
    for (auto& entry : m_resourceImages)
        delete entry.first;
    m_resourceImages.clear();
    // The derived window is already gone here, so the refresh inside this call reaches only this
    // class's own pages() and onPageAreaResized(): an empty list and an empty body.
    clearProjectPixmaps();
    dropTranslators();
    // The link client goes with the children; nobody may reach it after this.
    g_networkClient = nullptr;
    // Another window may have been registered through setCurrentMainWindow() since; its entry must
    // stay.
    if (g_currentMainWindow == this)
        g_currentMainWindow = nullptr;
}

const char* const Main_Window_Base::backPageId = "2ef3d1df-3a3c-4404-8838-1f0f6e8c780e";

QString Main_Window_Base::programTitle()
{
    return QString::fromStdString(STUDIO_TEXT("Tesmo Studio"));
}

// Folds Qt's four orientations to two: 1 and 4 become 1 (portrait), 2 and 8 become 2 (landscape).
// Other values, such as 0 for the primary orientation, pass unchanged. Folding a folded value
// changes nothing, so callers may do it twice.
int Main_Window_Base::foldOrientation(int orientation)
{
    if (orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation)
        return 1;
    if (orientation == Qt::LandscapeOrientation || orientation == Qt::InvertedLandscapeOrientation)
        return 2;
    return orientation;
}

// The heartbeat rides on the tick whose length equals HeartbeatIntervalMs and is sent only while
// logged in; onLinkLost() stops it by clearing that flag.
void Main_Window_Base::onTimer(int interval)
{
    if (interval == HeartbeatIntervalMs && loggedIn && networkClient())
        networkClient()->sendCommand(Network_Command::Heartbeat);
}

void Main_Window_Base::updateWindowTitle()
{
    const QString title = programTitle();
    const QString open = g_project ? QString::fromUtf8(g_project->filePath()) : QString();
    if (open.isEmpty()) {
        setWindowTitle(title);
        return;
    }
    // The open file may be the working copy, so its additions are removed first. Only the last
    // extension is dropped: ".~lock.House.v2.abc.tmp" shows as "House.v2".
    const QString name = QFileInfo(filePathOfCopy(open)).completeBaseName();
    setWindowTitle(modified ? QStringLiteral("%1 [%2]*").arg(title, name) : QStringLiteral("%1 [%2]").arg(title, name));
}

void Main_Window_Base::setModified(bool value)
{
    // Counted even when the flag is already set, as clearModifiedUnchangedSince() must notice a
    // further change to a project that was modified before.
    if (value)
        ++m_changes;
    if (modified == value)
        return;
    modified = value;
    updateWindowTitle();
}

bool Main_Window_Base::isModified()
{
    return modified;
}

// Clears the flag only if no change came after the count was noted. Noted at 7, then one more
// setModified(true) makes it 8: the result is false and the project stays modified.
bool Main_Window_Base::clearModifiedUnchangedSince(unsigned long long noted)
{
    if (m_changes != noted)
        return false;
    setModified(false);
    return true;
}

void Main_Window_Base::onNetworkConnect(bool, DB_Connections::ITEM) {}

void Main_Window_Base::onNetworkMessage(Network_Message*, unsigned char*) {}

void Main_Window_Base::onNetworkTelegram(DB_Address_Network_Telegram) {}

// This class has no pages of its own: the lists are empty and currentPage() is null, which callers
// must accept.
QList<Widget_Page*> Main_Window_Base::pages()
{
    return {};
}

Widget_Page* Main_Window_Base::currentPage()
{
    return nullptr;
}

Main_Window_Base::PageList Main_Window_Base::messagePages()
{
    return {};
}

Main_Window_Base::PageList Main_Window_Base::tickPages()
{
    // A page not built has no elements a tick could reach.
    PageList pages = messagePages();
    // A QPointer turns null when its page is destroyed, so the null test has to come before
    // isBuilt().
    pages.erase(std::remove_if(pages.begin(), pages.end(),
                               [](const QPointer<Studio_Page_Base>& page) { return !page || !page->isBuilt(); }),
                pages.end());
    return pages;
}

void Main_Window_Base::setOrientation(int value)
{
    orientation = foldOrientation(value);
}

void Main_Window_Base::gotoPage(QString, QString) {}

void Main_Window_Base::onPageAreaResized(int, int) {}

// The copy lies beside the project: "/p/House.abc" gives "/p/.~lock.House.abc.tmp". A relative
// path comes back absolute, and an empty one stays empty.
QString Main_Window_Base::workingCopyPath(const QString& projectPath)
{
    if (projectPath.isEmpty())
        return QString();
    const QFileInfo info(projectPath);
    return info.absolutePath() + "/" + workingCopyPrefix + info.fileName() + workingCopySuffix;
}

QString Main_Window_Base::filePathOfCopy(const QString& copyPath)
{
    if (copyPath.isEmpty())
        return QString();
    // Only the file name is taken apart; a folder called "x.tmp" or
    // ".~lock.y" keeps its name.
    const int slash = qMax(copyPath.lastIndexOf('/'), copyPath.lastIndexOf('\\'));
    // Without a separator the index is -1, so the folder is empty and the name is the whole text.
    const QString folder = copyPath.left(slash + 1);
    QString name = copyPath.mid(slash + 1);
    if (name.startsWith(QLatin1String(workingCopyPrefix)))
        name.remove(0, int(qstrlen(workingCopyPrefix)));
    if (name.endsWith(QLatin1String(workingCopySuffix)))
        name.chop(int(qstrlen(workingCopySuffix)));
    return folder + name;
}

void Main_Window_Base::dropTranslators()
{
    // Loops over the addresses of the members, so that they themselves become null and a repeated
    // call deletes nothing twice.
    for (QTranslator** translator : {&m_translator, &m_qtTranslator}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
}

void Main_Window_Base::loadTranslation()
{
    initStudioResources();
    dropTranslators();
    const QString language = mainSettings() ? mainSettings()->language : QStringLiteral("de");

    // Qt's own texts (Yes, No, Cancel, the file dialogs) in the same
    // language, from the translations installed with Qt. English needs none.
    m_qtTranslator = new QTranslator();
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!m_qtTranslator->load(QStringLiteral("qtbase_") + language, qtFolder) && language != QLatin1String("en"))
        qInfo("Qt's own texts stay English: no qtbase_%s.qm in %s", qUtf8Printable(language), qUtf8Printable(qtFolder));
    QCoreApplication::installTranslator(m_qtTranslator);

    m_translator = new QTranslator();
    // A failed load is only logged; the program goes on with the texts as they stand in the
    // source.
    if (!m_translator->load(language + ".qm", QStringLiteral(":/translations/")))
        qInfo("Error load language: %s.qm :/translations/", qUtf8Printable(language));
    // Installed after Qt's translator because Qt searches the latest one first: where both know a
    // text, the program's own wins.
    QCoreApplication::installTranslator(m_translator);
}

// The cache owns the pixmap until the window is destroyed; callers must not delete it. The result
// is not a null pointer even for a path that cannot be loaded: the empty pixmap is cached too and
// the load is not tried again.
QPixmap* Main_Window_Base::cachedPixmap(const QString& path)
{
    for (const auto& entry : m_resourceImages) {
        if (entry.second == path)
            return entry.first;
    }
    auto* pixmap = new QPixmap(path);
    m_resourceImages.append(qMakePair(pixmap, path));
    return pixmap;
}

// The pointer stays valid until clearProjectPixmaps(). A failed load gives null and is not cached,
// so a picture added to the project later is found on the next call.
QPixmap* Main_Window_Base::projectPixmap(const QString& name)
{
    for (const auto& entry : m_projectImages) {
        if (entry.second == name)
            return entry.first;
    }
    const QPixmap loaded = loadProjectPixmap(name);
    if (loaded.isNull() || loaded.width() <= 0 || loaded.height() <= 0)
        return nullptr;
    auto* pixmap = new QPixmap(loaded);
    m_projectImages.append(qMakePair(pixmap, name));
    return pixmap;
}

QPixmap Main_Window_Base::loadProjectPixmap(const QString& name, int* size)
{
    if (size)
        *size = 0;
    if (name.isEmpty() || !g_project)
        return QPixmap();
    unsigned char* data = nullptr;
    int bytes = 0;
    g_project->getFile(name.toStdString(), data, bytes);
    QPixmap pixmap;
    if (data && bytes > 0) {
        // Set before decoding, so a size above 0 with a null pixmap means that the file exists but
        // is no readable image.
        if (size)
            *size = bytes;
        QImage image;
        if (image.loadFromData(data, bytes) && !image.isNull() && image.width() > 0 && image.height() > 0)
            pixmap = QPixmap::fromImage(image);
    }
    // The buffer filled by getFile() is released here on every path; delete[] accepts null.
    delete[] data;
    return pixmap;
}

// Invalidates every pointer projectPixmap() has handed out. The list is emptied before the
// refresh, so a page asking again during it gets a newly loaded picture and not a deleted one.
void Main_Window_Base::clearProjectPixmaps()
{
    for (auto& entry : m_projectImages)
        delete entry.first;
    m_projectImages.clear();
    refreshPages();
}

void Main_Window_Base::refreshPages()
{
    reapplyPageSettings(pages());
    onPageAreaResized(width(), height());
}

// Gives a message handler shared ownership of the payload, so that it can outlive the call. During
// a deferred message this is the payload kept with it, otherwise the one the client is delivering;
// null without either.
std::shared_ptr<unsigned char[]> Main_Window_Base::messagePayloadKeeper() const
{
    if (m_keptPayload)
        return m_keptPayload;
    return g_networkClient ? g_networkClient->deliveredPayloadKeeper() : nullptr;
}

// The one place where the link's reports wait while the project file is
// written: each is kept whole (its header, its payload where it lies, a
// telegram, a connection change) and handled later as it would have been.
void Main_Window_Base::onNetworkReadSlot(Network_Message* header, unsigned char* payload)
{
    if (!linkWaits()) {
        passMessage(header, payload);
        return;
    }
    std::shared_ptr<unsigned char[]> keeper = g_networkClient ? g_networkClient->deliveredPayloadKeeper() : nullptr;
    if (payload && !keeper && header) {
        // Not one the link delivers (a local message): its bytes are copied.
        const int size = std::max(header->paddedLength(), header->dataLength());
        // Takes the larger of the two lengths, at least one byte, and fills it with zeros: padded
        // 16 and data 10 give 16 bytes. What the copy below does not cover reads as zero.
        keeper.reset(new unsigned char[static_cast<std::size_t>(std::max(size, 1))]());
        std::memcpy(keeper.get(), payload, static_cast<std::size_t>(linkPayloadSize(*header, payload)));
        payload = keeper.get();
    }
    const bool hasHeader = header != nullptr;
    // The header is copied because the caller's pointer need not last until the gate opens; the
    // flag lets a null header be passed on as null again.
    Network_Message kept = hasHeader ? *header : Network_Message();
    m_linkGate.keep([this, hasHeader, kept, payload, keeper]() mutable {
        // Set only while this message is handled and then put back, so a deferred message handled
        // inside another one does not lose the outer payload.
        std::shared_ptr<unsigned char[]> outer = std::exchange(m_keptPayload, keeper);
        passMessage(hasHeader ? &kept : nullptr, payload);
        m_keptPayload = std::move(outer);
    });
}

// The pages are taken after the window's own hook, so pages the window made
// on a message hear it too; each is guarded, as a page's reaction may take
// pages away.
void Main_Window_Base::passMessage(Network_Message* header, unsigned char* payload)
{
    onNetworkMessage(header, payload);
    // A report without a header reaches the window's hook only.
    if (!header)
        return;
    const PageList pages = messagePages();
    for (const QPointer<Studio_Page_Base>& page : pages) {
        if (page)
            page->onNetworkMessage(header, payload);
    }
}

void Main_Window_Base::onNetworkReadSlot(DB_Address_Network_Telegram telegram)
{
    if (linkWaits()) {
        // The telegram is captured by value and also applied later, so the project's address data
        // does not change through it while the link waits.
        m_linkGate.keep([this, telegram] { passTelegram(telegram); });
        return;
    }
    passTelegram(telegram);
}

void Main_Window_Base::passTelegram(const DB_Address_Network_Telegram& telegram)
{
    // Every listener must already see the new value in the project.
    if (g_project)
        g_project->addressDatabase().applyTelegram(telegram);
    onNetworkTelegram(telegram);
    const PageList pages = messagePages();
    for (const QPointer<Studio_Page_Base>& page : pages) {
        if (page)
            page->onTelegram(telegram);
    }
}

void Main_Window_Base::passLinkLost()
{
    // The header lives on the stack and the payload is null: listeners must not keep the pointer
    // and must handle this command without data.
    Network_Message lost;
    lost.init(Network_Command::Link_Lost, 0);
    // Part of the handling of the connection change, which has waited
    // already if it had to.
    passMessage(&lost, nullptr);
}

void Main_Window_Base::onLinkLost()
{
    loggedIn = false;
}

void Main_Window_Base::passTick(int interval)
{
    // Taken before the window's own hook, unlike in passMessage(): a page made during onTimer()
    // gets its first tick next time.
    const PageList pages = tickPages();
    onTimer(interval);
    for (const QPointer<Studio_Page_Base>& page : pages) {
        if (page)
            page->onTimerTick(interval);
    }
}

void Main_Window_Base::onNetworkConnectSlot(bool connected, DB_Connections::ITEM entry)
{
    // Connection changes use the same gate as messages and telegrams, so they do not overtake
    // those already waiting.
    if (linkWaits()) {
        m_linkGate.keep([this, connected, entry] { onNetworkConnect(connected, entry); });
        return;
    }
    onNetworkConnect(connected, entry);
}

void Main_Window_Base::onSlotOrientationChanged(Qt::ScreenOrientation value)
{
    orientation = foldOrientation(value);
    setOrientation(orientation);
}

void Main_Window_Base::timerEvent(QTimerEvent* event)
{
    Q_UNUSED(event);
    // A message handler may run an event loop of its own, for instance in a dialog, and the timer
    // then fires inside readMessages(). The test prevents a nested read, while the ticks below
    // still go out.
    if (g_networkClient && !g_networkClient->isReading())
        g_networkClient->readMessages();

    passTick(100);
    // Each counter fires on its last beat and starts again: this one on every third, the 5000 ms
    // one on every fiftieth. On beat 30 the ticks 100, 300, 500 and 1000 go out in that order.
    if (++m_ticks300 > 2) {
        passTick(300);
        m_ticks300 = 0;
    }
    if (++m_ticks500 > 4) {
        passTick(500);
        m_ticks500 = 0;
    }
    if (++m_ticks1000 > 9) {
        passTick(1000);
        m_ticks1000 = 0;
    }
    if (++m_ticks5000 > 49) {
        passTick(5000);
        m_ticks5000 = 0;
    }
    // onTimer() compares for equality, so an interval without a passTick() of the same length
    // would send no heartbeat at all.
    static_assert(HeartbeatIntervalMs == 10000, "the heartbeat goes with one of the timer's periods");
    if (++m_ticks10000 > 99) {
        passTick(10000);
        m_ticks10000 = 0;
    }
}

// Calls nest: each needs its popBusyCursor() while the same window is current, as the count
// belongs to the window.
void pushBusyCursor()
{
    Main_Window_Base* window = currentMainWindow();
    if (!window)
        return;
    window->setCursor(Qt::WaitCursor);
    ++window->m_busyCount;
}

void popBusyCursor(bool reset)
{
    Main_Window_Base* window = currentMainWindow();
    if (!window)
        return;
    --window->m_busyCount;
    // After two pushes the first pop leaves 1 and the wait cursor, the second brings back the
    // arrow. A surplus pop would give -1 and is set to 0; reset ends all nesting at once.
    if (window->m_busyCount < 0 || reset) {
        window->m_busyCount = 0;
        window->setCursor(Qt::ArrowCursor);
    } else if (window->m_busyCount == 0) {
        window->setCursor(Qt::ArrowCursor);
    }
}

// Does nothing where no studio services are registered.
void openContextHelp(const QString& page)
{
    if (Studio_Services* studio = studioServices())
        studio->onHelpContextTriggered(page);
}
