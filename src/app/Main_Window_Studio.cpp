// Construction of the studio window, its workplaces and panels, and the
// synchronisation of every editor with the project model.
#include "Main_Window_Studio.h"

#include "Address_Main_Window.h"
#include "Address_Properties_SUG.h"
#include "ChangeMarkNet.h"
#include "DB_Project_File.h"
#include "Dev_Connect_Progress_Dlg.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Dev_Welcome_Main_Ui.h"
#include "Diagnostic_Main_Ui.h"
#include "Main_Settings.h"
#include "Main_Window_Dev_Navigation.h"
#include "Main_Window_Dev_UI_Edit_Search.h"
#include "Main_Window_Studio_UI.h"
#include "SetupAnswerReader.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Write_Persistent_Project_Dlg.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dev_Select_Images_Dlg.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"
#include "Widget_Studio_New_Control.h"
#include "Widget_Studio_Properties_Widget_Address.h"
#include "WorkingCopyLock.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

namespace {
Main_Window_Studio* g_studio = nullptr;
}

QSize Main_Window_Studio::firstStartSize()
{
    const QSize wanted(1280, 800);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? wanted.boundedTo(screen->availableGeometry().size()) : wanted;
}

Main_Window_Studio* mainWindowStudio()
{
    return g_studio;
}

Main_Window_Studio::Main_Window_Studio(QWidget* parent)
    : Main_Window_Base(parent)
{
    g_studio = this;
    setCurrentMainWindow(this);
    setStudioServices(this);

    const int minutes = mainSettings() ? int(mainSettings()->autosaveMinutes) : 0;
    m_autosaveCountdown = minutes * 60;

    // The page area puts its two address panels into the element panel
    // stack, so the stack comes first.
    m_elementPanelStack = new QStackedWidget(this);
    m_centralStack = new QStackedWidget(this);
    m_variableFrame = new QFrame(this);
    m_sideTabs = new QTabWidget(this);
    m_variableWindow = new Address_Main_Window(this);
    connect(m_variableWindow->propertiesDialog(), &Address_Properties_SUG::variableRenumbered, this,
            [this](DB_Address from, DB_Address to) {
                moveVariableUses(from, to);
                m_setupContainer->moveVariable(from, to);
            });
    m_diagnostics = new Diagnostic_Main_Ui(this);
    m_welcomePage = new Dev_Welcome_Main_Ui(this);
    m_setupAnswers = new SetupAnswerReader(this);
    m_session = std::make_unique<ProjectFileSession>([] { return currentProject(); }, fileSessionHooks());
    setLinkGate({[session = m_session.get()] { return session->linkWaits(); },
                 [session = m_session.get()](std::function<void()> handling) {
                     session->keepForLater(std::move(handling));
                 }});
    m_setupContainer = new Dev_Service_Setup_Main_Ui(this);
    connect(m_setupAnswers, &SetupAnswerReader::recordRead, this,
            [this](DB_Data_Base* record, SetupAnswerReader::Copies* copies) {
                setModified(true);
                m_setupContainer->loadReadRecord(record, copies);
            });
    m_pageArea = new Studio_Main_Pages_Ui(this, m_elementPanelStack);
    m_markNet = new ChangeMarkNet({[] { return currentProject(); }, [this] { return m_pageArea->heldPages(); },
                                   [this] { return fileWorkRuns(); }, [this] { return changeCount(); },
                                   [this] { setModified(true); }},
                                  this);
    // The areas' notifications reach the panels that follow them from here
    // on; what the page area says while it is being built finds no one yet.
    connect(notifier(), &StudioNotifier::pageModifiedChanged, m_pageArea, &Studio_Main_Pages_Ui::updateModifiedMarker);
    m_navigation = new Main_Window_Dev_Navigation(this);
    connect(notifier(), &StudioNotifier::pageTitlesChanged, m_navigation, &Main_Window_Dev_Navigation::updatePageTitles);
    connect(notifier(), &StudioNotifier::pagesChanged, m_navigation, &Main_Window_Dev_Navigation::rebuildTree);
    connect(notifier(), &StudioNotifier::interfacesChanged, m_navigation,
            &Main_Window_Dev_Navigation::updateInterfaceItems);
    m_connectProgressDlg = new Dev_Connect_Progress_Dlg(this);
    m_imagesDlg = new Widget_Dev_Select_Images_Dlg(this);
    m_transferDlg = new Studio_Write_Persistent_Project_Dlg(this);
    m_ui = new Main_Window_Studio_UI(this);
    // The program-version check shows its waiting in this status bar.
    if (mainSettings())
        mainSettings()->setCheckStatusDisplay([this](const QString& text, int value) { m_ui->showProgress(text, value); },
                                              [this] { m_ui->hideProgress(); });

    if (mainSettings()) {
        m_ui->actionProgramShowGrid->setChecked(mainSettings()->programGrid != 0);
        m_ui->actionDesignerShowGrid->setChecked(mainSettings()->designerGrid != 0);
    }
    m_pageArea->updateAllPages();
    showLinkState();

    // A first start opens at a size that shows the editors and the side
    // panels side by side; a stored geometry replaces it.
    resize(firstStartSize());
    restoreWindowGeometry(this, QStringLiteral("DEV-MAIN"));

    onShowWelcomeTriggered();
}

Main_Window_Studio::~Main_Window_Studio()
{
    // The panels are deleted after this body; none of them may reach the
    // window meanwhile. The session goes with them: what the link still
    // reports is handled (and dropped) as it comes.
    setLinkGate({});
    if (studioServices() == this)
        setStudioServices(nullptr);
    // The search line reports editingFinished when it loses the focus, which
    // can happen while the children go; this window's slots must not run then.
    if (m_ui && m_ui->searchLine)
        m_ui->searchLine->disconnect(this);
    if (mainSettings())
        mainSettings()->setCheckStatusDisplay({}, {});
    delete m_ui;
    m_ui = nullptr;
    if (g_studio == this)
        g_studio = nullptr;
}

void Main_Window_Studio::setModified(bool value)
{
    DB_Project_File* project = currentProject();
    if (value && (!project || !*project->filePath()))
        return;
    Main_Window_Base::setModified(value);
}

void Main_Window_Studio::setWorkplace(int workplace)
{
    m_ui->actionShowWelcome->setChecked(workplace == 0);
    m_ui->actionShowServiceSetup->setChecked(workplace == 1);
    m_ui->actionShowPages->setChecked(workplace == 2);

    switch (workplace) {
    case 0:
        statusBar()->hide();
        m_sideTabs->hide();
        m_ui->toolBarProgram->hide();
        m_ui->toolBarDesigner->hide();
        m_ui->toolBarControl->hide();
        m_ui->toolBarZoom->hide();
        break;
    case 1:
        statusBar()->show();
        m_ui->toolBarControl->show();
        m_ui->toolBarProgram->hide();
        m_ui->toolBarDesigner->hide();
        m_ui->toolBarZoom->hide();
        m_sideTabs->show();
        m_elementPanelStack->hide();
        m_variableFrame->show();
        break;
    case 2:
        // The program and designer tool bars follow the kind of the current
        // page, which the page area tells through its own slots.
        statusBar()->show();
        m_ui->toolBarControl->show();
        m_ui->toolBarZoom->show();
        m_sideTabs->show();
        m_elementPanelStack->show();
        m_variableFrame->show();
        break;
    default:
        break;
    }

    m_centralStack->setCurrentIndex(workplace);
    if (mainSettings())
        mainSettings()->save();
    m_workplace = workplace;
}

void Main_Window_Studio::showSidePanelTab(int index)
{
    m_sideTabs->setCurrentIndex(index);
}

void Main_Window_Studio::showElementPanel(int side, int tab)
{
    m_pageArea->panelStack()->setCurrentIndex(side);
    QTabWidget* tabs = m_pageArea->panelTabs(side);
    if (tabs && tab >= 0)
        tabs->setCurrentIndex(tab);
}

bool Main_Window_Studio::isWidgetPaletteTree(const QObject* source) const
{
    return m_pageArea && m_pageArea->visuPalette() && m_pageArea->visuPalette()->isPaletteTree(source);
}

int Main_Window_Studio::widgetPaletteCurrentType() const
{
    return m_pageArea && m_pageArea->visuPalette() ? m_pageArea->visuPalette()->currentType() : -1;
}

Widget_Page* Main_Window_Studio::currentVisuPage() const
{
    return m_pageArea ? m_pageArea->currentVisuPage() : nullptr;
}

Widget_Dev_Properties_Widget* Main_Window_Studio::widgetProperties() const
{
    return m_pageArea ? m_pageArea->visuProperties() : nullptr;
}

void Main_Window_Studio::updateVisuPageTab(QWidget* host, QString pageId)
{
    if (!m_pageArea)
        return;
    m_pageArea->updateTabText(pageId);
    m_pageArea->updateVisuTabIcon(dynamic_cast<Widget_Page_Background_SV*>(host));
}

void Main_Window_Studio::showWidgetProperties(Widget_Base* widget)
{
    if (!m_pageArea || !widget)
        return;
    // The properties panel passes the widget on to the link panel.
    if (Widget_Dev_Properties_Widget* properties = m_pageArea->visuProperties())
        properties->showWidget(widget, false);
}

void Main_Window_Studio::clearWidgetProperties()
{
    if (!m_pageArea)
        return;
    // The properties panel empties the link panel too.
    if (Widget_Dev_Properties_Widget* properties = m_pageArea->visuProperties())
        properties->clearWidget();
}

void Main_Window_Studio::showPageProperties(Widget_Page* page)
{
    if (!m_pageArea || !page)
        return;
    // The panel loads its page rows from the current visualization page.
    if (Widget_Dev_Properties_Widget* properties = m_pageArea->visuProperties())
        properties->showPage();
}

void Main_Window_Studio::selectNavigationPage(QString pageId)
{
    if (m_navigation)
        m_navigation->selectPage(pageId);
}

void Main_Window_Studio::setUndoEnabled(bool enabled)
{
    if (m_ui)
        m_ui->actionEditUndo->setEnabled(enabled);
}

void Main_Window_Studio::showPageEditors(int pageType)
{
    m_elementPanelStack->setCurrentIndex(pageType == 1 ? 1 : 0);
    if (pageType == 1)
        onShowDevVisuTriggered();
    else
        onShowDevFBTriggered();
}

int Main_Window_Studio::currentInterfaceType() const
{
    return m_navigation ? m_navigation->currentInterfaceType() : -1;
}

void Main_Window_Studio::syncEditors(bool commit)
{
    m_setupContainer->updateAll(commit);
    m_variableWindow->fillTree(commit);
    m_pageArea->syncAllPages(commit);

    DB_Project_File* project = currentProject();
    const DB_Connections::ITEM* connection = project ? project->connections().currentItem() : nullptr;
    if (connection) {
        m_ui->actionControlConnect->setToolTip(
            tr("Verbinden\tF11\n%1").arg(QString::fromStdString(connection->shownName())));
    }
}

QList<Widget_Page*> Main_Window_Studio::pages()
{
    QList<Widget_Page*> list;
    if (!m_pageArea)
        return list;
    for (Studio_Page_Base* page : m_pageArea->heldPages()) {
        if (auto* visu = qobject_cast<Widget_Page*>(page))
            list.append(visu);
    }
    return list;
}

Widget_Page* Main_Window_Studio::currentPage()
{
    for (Widget_Page* page : pages()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

void Main_Window_Studio::gotoPage(QString from, QString to)
{
    const QString back = QString::fromLatin1(backPageId);
    if (!from.isEmpty() && to != back)
        m_rememberedPageId = from;
    m_pageArea->selectPage(to != back ? to : m_rememberedPageId);
}
