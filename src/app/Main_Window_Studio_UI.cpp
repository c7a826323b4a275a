/*
 * Builds the visible shell of the studio window: actions, menus, tool bars, status bar, dark style
 * and the arrangement of the pages. A table drives the creation of the actions; menus and tool
 * bars then share the same QAction objects, so enabling or checking one shows everywhere at once.
 * The constructor runs the steps in a fixed order, because menus and tool bars need the actions to
 * exist. Afterwards the window uses the remaining methods to enable actions by project and link
 * state and to show progress. The handlers and most of the pages arranged here belong to the
 * studio window, not to this class.
 */
#include "Main_Window_Studio_UI.h"

#include "Main_Settings.h"
#include "Main_Window_Dev_Navigation.h"
#include "Main_Window_Dev_UI_Edit_Search.h"
#include "Main_Window_Studio.h"
#include "MenuMnemonics.h"
#include "PendingInputCommit.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Dev_Welcome_Main_Ui.h"
#include "Diagnostic_Main_Ui.h"
#include "Address_Main_Window.h"
#include "Studio_Main_Pages_Ui.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDockWidget>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProgressBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

using Slot = void (Main_Window_Studio::*)();

// One row per action, in the order the actions are created.
struct ActionRow {
    // A pointer to member lets one loop in createActions fill all the separate action members, so
    // a new action needs a row here and no creation code of its own.
    QAction* Main_Window_Studio_UI::*member; //!< where the action is kept
    const char* name;                         //!< object name, the member's name
    // The table holds the untranslated text, because it is built before any translation can be
    // installed. QT_TRANSLATE_NOOP only marks it for the translation tools, and tr() looks it up
    // later; the context given in the macro has to be the class name for that lookup to match.
    const char* text;                         //!< German source text
    const char* icon;                         //!< resource path; empty: no icon
    // A standard key is resolved by Qt to the key sequence of the platform, so the table names the
    // meaning and not the keys themselves.
    QKeySequence::StandardKey key;            //!< UnknownKey: none
    // This is set after the standard key and would replace it, since setShortcut keeps one
    // sequence. No row uses both columns: F11, F5 and F12 all stand beside NoKey.
    Qt::Key functionKey;                      //!< plain function key, set after creation; Key_unknown: none
    bool checkable;                           //!< shows a check mark
    // Handlers take no argument, so the checked state that triggered carries is dropped. Where a
    // handler name is overloaded, qOverload<> in the row picks the version without parameters.
    Slot slot;                                //!< handler on the studio window
};

// One name yields both the member pointer and the object name, so the two cannot drift apart:
// MEMBER(actionFileOpen) fills the first two columns of a row. Renaming a member therefore also
// changes the object name by which the action can be found.
#define MEMBER(name) &Main_Window_Studio_UI::name, #name

const QKeySequence::StandardKey NoKey = QKeySequence::UnknownKey;
const Qt::Key NoFKey = Qt::Key_unknown;

// The order of the rows only decides the order of creation; where an action appears is settled in
// createMenus and createToolBars. Texts after a tab, as in "Verbinden\tF11", are drawn by Qt menus
// in the shortcut column.
const ActionRow actionRows[] = {
    {MEMBER(actionFileOpen), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Öffnen"), ":/icons/open.png", QKeySequence::Open, NoFKey, false,
     qOverload<>(&Main_Window_Studio::onFileOpenTriggered)},
    {MEMBER(actionFileSaveAs), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Speichern unter"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onFileSaveAsTriggered},
    {MEMBER(actionFileNew), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Neues Projekt"), ":/icons/new.png", QKeySequence::New, NoFKey, false,
     &Main_Window_Studio::onFileNewTriggered},
    {MEMBER(actionFileSave), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Speichern"), ":/icons/disk.png", QKeySequence::Save, NoFKey, false,
     &Main_Window_Studio::onFileSaveTriggered},
    {MEMBER(actionFileClose), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Schließen"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onFileCloseTriggered},
    {MEMBER(actionFileQuit), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Beenden"), "", QKeySequence::Quit, NoFKey, false,
     &Main_Window_Studio::onFileQuitTriggered},
    {MEMBER(actionEditUndo), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Rückgängig"), "", QKeySequence::Undo, NoFKey, false,
     &Main_Window_Studio::onEditUndoTriggered},
    {MEMBER(actionEditCopy), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Kopieren"), "", QKeySequence::Copy, NoFKey, false,
     &Main_Window_Studio::onEditCopyTriggered},
    {MEMBER(actionEditCut), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Ausschneiden"), "", QKeySequence::Cut, NoFKey, false,
     &Main_Window_Studio::onEditCutTriggered},
    {MEMBER(actionEditPaste), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Einfügen"), "", QKeySequence::Paste, NoFKey, false,
     &Main_Window_Studio::onEditPasteTriggered},
    {MEMBER(actionEditDelete), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Löschen"), "", QKeySequence::Delete, NoFKey, false,
     &Main_Window_Studio::onEditDeleteTriggered},
    {MEMBER(actionEditSearch), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Suchen"), "", QKeySequence::Find, NoFKey, false,
     qOverload<>(&Main_Window_Studio::onEditSearchTriggered)},
    {MEMBER(actionEditSelectAll), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Alles auswählen"), "", QKeySequence::SelectAll, NoFKey, false,
     &Main_Window_Studio::onEditSelectAllTriggered},
    {MEMBER(actionEditGridOnOff), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Gitter anzeigen"), "", NoKey, NoFKey, true,
     &Main_Window_Studio::onEditGridOnOffTriggered},
    {MEMBER(actionEditRessourceImages), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Grafiken im Projekt"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onEditRessourceImagesTriggered},
    {MEMBER(actionEditMailserver), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Maileinstellungen"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onEditMailserverTriggered},
    {MEMBER(actionEditODBCImport), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "KNX ODBC Import"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onEditODBCImportTriggered},
    {MEMBER(actionShowWelcome), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Start"), ":/icons/page_horizontal.png", NoKey, NoFKey, true,
     &Main_Window_Studio::onShowWelcomeTriggered},
    {MEMBER(actionShowServiceSetup), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Steuerung"), ":/icons/hardware_configuration.png", NoKey,
     NoFKey, true, &Main_Window_Studio::onShowServiceSetupTriggered},
    {MEMBER(actionShowPages), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Projekt"), ":/icons/designer.png", NoKey, NoFKey, true,
     &Main_Window_Studio::onShowPagesTriggered},
    {MEMBER(actionZoomPlus), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Zoom +"), ":/icons/zoom_plus.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onZoomPlus},
    {MEMBER(actionZoomMinus), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Zoom -"), ":/icons/zoom_minus.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onZoomMinus},
    {MEMBER(actionControlSelectConnection), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Verbindungen"), ":/icons/dev_search_control.png", NoKey,
     NoFKey, false, &Main_Window_Studio::onControlSelectConnectionTriggered},
    {MEMBER(actionControlConnect), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Verbinden\tF11"), ":/icons/control_offline.png", NoKey,
     Qt::Key_F11, true, &Main_Window_Studio::onControlConnectTriggered},
    {MEMBER(actionControlDownloadProject), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Projekt aus Steuerung laden"),
     ":/icons/load_project_from_control.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onControlDownloadProjectTriggered},
    {MEMBER(actionControlDownloadPersistentValues), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Backup Persistente Werte aus Steuerung laden"),
     ":/icons/load_project_from_control.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onControlDownloadPersistentValuesTriggered},
    {MEMBER(actionControlUploadPersistentValues), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Backup Persistente Werte auf Steuerung speichern"),
     ":/icons/save_project_to_control.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onControlUploadPersistentValuesTriggered},
    {MEMBER(actionControlPlay), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Play"), ":/icons/play.png", NoKey, Qt::Key_F5, true,
     qOverload<>(&Main_Window_Studio::onControlPlayTriggered)},
    {MEMBER(actionControlSavePersistentProject), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Projekt permanent auf Steuerung speichern"),
     ":/icons/save_project_to_control.png", NoKey, Qt::Key_F12, false,
     &Main_Window_Studio::onControlSavePersistentProjectTriggered},
    {MEMBER(actionControlSavePersistentValues), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Persistente Werte an Steuerung speichern"),
     ":/icons/disk.png", NoKey, NoFKey, false, &Main_Window_Studio::onControlSavePersistentValuesTriggered},
    {MEMBER(actionControlRestart), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Neustart"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onControlRestartTriggered},
    {MEMBER(actionControlFactoryReset), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Projekt zurücksetzen"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onControlFactoryResetTriggered},
    {MEMBER(actionControlSWUpdate), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Software Update"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onControlSWUpdateTriggered},
    {MEMBER(actionControlSytemClock), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Uhrzeit"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onControlSytemClockTriggered},
    {MEMBER(actionControlPassword), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Passwort"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onControlPasswordTriggered},
    {MEMBER(actionControlInformation), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Steuerungsinformationen"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onControlInformationTriggered},
    {MEMBER(actionExtrasSettingsDev), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Einstellungen"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onExtrasSettingsDevTriggered},
    {MEMBER(actionLanguageDe), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Deutsch"), "", NoKey, NoFKey, true,
     &Main_Window_Studio::onExtraslanguageDeTriggered},
    {MEMBER(actionLanguageEn), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Englisch"), "", NoKey, NoFKey, true,
     &Main_Window_Studio::onExtraslanguageEnTriggered},
    {MEMBER(actionHelpContext), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Kontexthilfe"), "", QKeySequence::HelpContents, NoFKey, false,
     qOverload<>(&Main_Window_Studio::onHelpContextTriggered)},
    {MEMBER(actionHelpBrowser), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Inhalt"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onHelpBrowserTriggered},
    // The program name follows, see createActions.
    {MEMBER(actionShowAbout), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Über"), "", NoKey, NoFKey, false,
     &Main_Window_Studio::onShowAboutTriggered},
    {MEMBER(actionProgramShowDebug), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Anzeige"), ":/icons/number.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onProgramShowDebugTriggered},
    {MEMBER(actionProgramCheckMultipleUsedOutputs), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Ausgänge auf doppelte Verwendung prüfen"), "",
     NoKey, NoFKey, false, &Main_Window_Studio::onProgramCheckMultipleUsedOutputsTriggered},
    {MEMBER(actionProgramCheckValidAddress), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Variablenverknüpfungen prüfen"), "", NoKey, NoFKey,
     false, &Main_Window_Studio::onProgramCheckValidAddressTriggered},
    {MEMBER(actionProgramShowGrid), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Gitter anzeigen"), ":/icons/dev_widget_sort_grid.png", NoKey,
     NoFKey, true, &Main_Window_Studio::onProgramShowGridTriggered},
    {MEMBER(actionProgramLeft), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Links ausrichten"), ":/icons/dev_widget_sort_left.png", NoKey,
     NoFKey, false, &Main_Window_Studio::onProgramLeftTriggered},
    {MEMBER(actionProgramTop), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Oben ausrichten"), ":/icons/dev_widget_sort_top.png", NoKey, NoFKey,
     false, &Main_Window_Studio::onProgramTopTriggered},
    {MEMBER(actionProgramRight), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Rechts ausrichten"), ":/icons/dev_widget_sort_right.png", NoKey,
     NoFKey, false, &Main_Window_Studio::onProgramRightTriggered},
    {MEMBER(actionProgramBottom), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Unten ausrichten"), ":/icons/dev_widget_sort_bottom.png", NoKey,
     NoFKey, false, &Main_Window_Studio::onProgramBottomTriggered},
    {MEMBER(actionProgramRasterH), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Aufteilen Horizontal"),
     ":/icons/dev_widget_sort_grid_horizontal.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onProgramRasterHTriggered},
    {MEMBER(actionProgramRasterV), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Aufteilen Vertikal"), ":/icons/dev_widget_sort_grid_vertical.png",
     NoKey, NoFKey, false, &Main_Window_Studio::onProgramRasterVTriggered},
    {MEMBER(actionDesignerSameSize), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Gleiche Größe"), ":/icons/dev_widget_sort_size.png", NoKey,
     NoFKey, false, &Main_Window_Studio::onDesignerSameSizeTriggered},
    {MEMBER(actionDesignerSameWidht), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Gleiche Breite"), ":/icons/dev_widget_sort_width.png", NoKey,
     NoFKey, false, &Main_Window_Studio::onDesignerSameWidhtTriggered},
    {MEMBER(actionDesignerSameHeight), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Gleiche Höhe"), ":/icons/dev_widget_sort_height.png", NoKey,
     NoFKey, false, &Main_Window_Studio::onDesignerSameHeightTriggered},
    {MEMBER(actionDesignerLeft), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Nach links ausrichten"), ":/icons/dev_widget_sort_left.png", NoKey,
     NoFKey, false, &Main_Window_Studio::onDesignerLeftTriggered},
    {MEMBER(actionDesignerTop), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Nach oben ausrichten"), ":/icons/dev_widget_sort_top.png", NoKey,
     NoFKey, false, &Main_Window_Studio::onDesignerTopTriggered},
    {MEMBER(actionDesignerRight), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Nach rechts ausrichten"), ":/icons/dev_widget_sort_right.png",
     NoKey, NoFKey, false, &Main_Window_Studio::onDesignerRightTriggered},
    {MEMBER(actionDesignerBottom), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Nach unten ausrichten"), ":/icons/dev_widget_sort_bottom.png",
     NoKey, NoFKey, false, &Main_Window_Studio::onDesignerBottomTriggered},
    {MEMBER(actionDesignerRasterH), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Gleichmäßig aufteilen horizontal"),
     ":/icons/dev_widget_sort_grid_horizontal.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onDesignerRasterHTriggered},
    {MEMBER(actionDesignerRasterV), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Gleichmäßig aufteilen vertikal"),
     ":/icons/dev_widget_sort_grid_vertical.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onDesignerRasterVTriggered},
    // The centring icons are crossed on purpose: each shows the axis the
    // elements end up on.
    {MEMBER(actionDesignerCenterH), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Zentrieren horizontal"),
     ":/icons/dev_widget_sort_center_vertical.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onDesignerCenterHTriggered},
    {MEMBER(actionDesignerCenterV), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Zentrieren vertikal"),
     ":/icons/dev_widget_sort_center_horizontal.png", NoKey, NoFKey, false,
     &Main_Window_Studio::onDesignerCenterVTriggered},
    {MEMBER(actionDesignerShowGrid), QT_TRANSLATE_NOOP("Main_Window_Studio_UI", "Gitter anzeigen"), ":/icons/dev_widget_sort_grid.png", NoKey,
     NoFKey, true, &Main_Window_Studio::onDesignerShowGridTriggered},
};

#undef MEMBER

// The application style sheet: selector and declarations, rule after rule.
const char* const styleRules[][2] = {
    {"QMenu::item:selected", "background-color: #215a94;   color: white;"},
    {"QMenu", "background-color: #232323;"},
    {"QMenu::separator", "background: white;"},
    {"QToolBar", "background-color: #232323;"},
    {"QToolButton:checked", "background-color: rgb(42, 130, 218);   color: white;"},
    {"QStatusBar", "background-color: #232323;"},
    {"QDockWidget::title", "text-align: left; background: #101010; padding-left: 5px;"},
    {"QTreeView", "alternate-background-color: #232323;background-color: #333333;"},
    {"QTreeWidget", "alternate-background-color: #232323;background-color: #333333;   show-decoration-selected: 1;"},
    {"QTabBar::tab:selected", "background-color: rgb(42, 130, 218);"},
    {"QTabWidget::tab-bar", "alignment: center;"},
    {"QTabBar::close-button", "image: url(\":/icons/remove_cancel.png\");"},
    {"QTabBar::scroller", "width: 80px;"},
    // Disabled entries in the disabled grey of the palette, so a menu entry
    // or a button that cannot be used does not look like one that can.
    {"QMenu::item:disabled", "color: rgb(160, 160, 160);"},
    {"QToolButton:disabled", "color: rgb(160, 160, 160);"},
    {"QPushButton:disabled", "color: rgb(160, 160, 160);"},
    {"QToolTip", "color: white; background-color: #232323; border: 1px solid rgb(160, 160, 160);"},
};

} // namespace

Main_Window_Studio_UI::Main_Window_Studio_UI(Main_Window_Studio* studioWindow)
    : QObject(nullptr)
    , studio(studioWindow)
{
    // The actions come first, since every later step that adds or enables them uses the member
    // pointers set there. The studio window must already have its pages, its side tabs and its
    // diagnostics when it creates this object, because the steps below fetch them at once.
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    applyStyle();
    arrangeWindow();
    // The window starts without a project and without a link, so both groups of actions are
    // switched off. This has to follow createActions, as both methods use the action pointers
    // without testing them.
    setProjectActionsEnabled(false);
    setOnlineActionsEnabled(false);
}

Main_Window_Studio_UI::~Main_Window_Studio_UI()
{
    // The only object made here without a Qt parent.
    delete diagnosticButtonGroup;
}

// The action becomes a child of the studio window, which deletes it. It belongs to no menu or tool
// bar yet; the caller keeps the pointer and places it.
QAction* Main_Window_Studio_UI::createAction(const QString& text, const QString& iconPath,
                                             const QKeySequence& shortcut)
{
    auto* action = iconPath.isEmpty() ? new QAction(text, studio) : new QAction(QIcon(iconPath), text, studio);
    // An empty sequence means no shortcut and leaves the action as Qt made it.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void Main_Window_Studio_UI::createActions()
{
    for (const ActionRow& row : actionRows) {
        // UnknownKey is turned into an empty sequence here, which createAction then passes over.
        const QKeySequence key = row.key == QKeySequence::UnknownKey ? QKeySequence() : QKeySequence(row.key);
        // tr() runs once per row at this point, so the texts are those of the translation
        // installed by now. A translator installed later does not change them by itself.
        QAction* action = createAction(tr(row.text), QString::fromLatin1(row.icon), key);
        action->setObjectName(QString::fromLatin1(row.name));
        if (row.functionKey != Qt::Key_unknown)
            action->setShortcut(QKeySequence(row.functionKey));
        action->setCheckable(row.checkable);
        // triggered comes from a click, a shortcut or a call of trigger(), but not from
        // setChecked. Code can therefore bring check marks up to date without starting a handler,
        // and several methods of the window and of this class rely on it.
        connect(action, &QAction::triggered, studio, row.slot);
        // The column decides which member is written: the first row stores its new action in
        // actionFileOpen, the next in actionFileSaveAs. Until its row has been reached, a member
        // must not be used.
        this->*row.member = action;
        // This runs once, as soon as the named action exists. Actions of later rows are still
        // missing at that moment, so whatever is called here must not depend on them.
        if (row.member == &Main_Window_Studio_UI::actionProgramShowDebug)
            studio->pageArea()->setPortLabelMode(2);
    }
    // The table can only hold fixed text, so the program name is joined on after the loop, with a
    // blank between the translated word and the name.
    actionShowAbout->setText(actionShowAbout->text() + QLatin1Char(' ') + Main_Window_Base::programTitle());

    // Without a tool tip of its own an action shows its text. These three get a longer one, which
    // also names the wheel or the key.
    actionZoomPlus->setToolTip(tr("Zoom\t(Strg + Mausrad)"));
    actionZoomMinus->setToolTip(tr("Zoom\t(Strg + Mausrad)"));
    actionControlPlay->setToolTip(tr("Zwischen Bearbeitungsmodus und Bedienmodus umschalten\tF5"));

    // Without settings the check marks stay off and the program still starts.
    const Main_Settings* settings = mainSettings();
    if (settings) {
        // One menu entry stands for two grids, so it is checked as soon as either is on: a
        // designer grid of 0 with a program grid of 1 gives a check mark, and only 0 with 0 gives
        // none.
        actionEditGridOnOff->setChecked(settings->designerGrid != 0 || settings->programGrid != 0);
        // Each language is compared on its own and the two actions are in no exclusive group here.
        // A stored language other than "de" or "en" leaves both without a mark.
        actionLanguageDe->setChecked(settings->language == QLatin1String("de"));
        actionLanguageEn->setChecked(settings->language == QLatin1String("en"));
    }
}

void Main_Window_Studio_UI::createMenus()
{
    // Adding an action to a menu does not hand over ownership, which is why the same action can
    // also stand on a tool bar.
    QMenuBar* bar = studio->menuBar();

    QMenu* file = bar->addMenu(tr("Datei"));
    file->setObjectName(QStringLiteral("menuDatei"));
    file->addAction(actionFileOpen);
    file->addAction(actionFileNew);
    file->addAction(actionFileSave);
    file->addAction(actionFileSaveAs);
    file->addAction(actionFileClose);
    file->addAction(actionFileQuit);
    file->addSeparator();
    // Position i in this list belongs to position i in the stored list of projects.
    // updateRecentFileActions relies on that, so entries are only appended and in order.
    recentFileActions.clear();
    // As many entries as the list holds now; a longer list shows them after
    // the next start.
    const int recent = mainSettings() ? mainSettings()->recentProjects.size() : 0;
    for (int i = 0; i < recent; ++i)
        recentFileActions.append(file->addAction(QString()));
    // The entries were made with empty texts just above; this call gives them text, path and
    // visibility.
    updateRecentFileActions();
    // QMenu::triggered reports every action of the menu, so the handler is also called for open,
    // save or quit, besides their own slots. It has to tell the recent entries apart; they carry
    // their path as data, while the fixed entries are given none here.
    connect(file, &QMenu::triggered, studio, &Main_Window_Studio::onFileRecentTriggered);

    QMenu* edit = bar->addMenu(tr("Bearbeiten"));
    edit->setObjectName(QStringLiteral("menuBearbeiten"));
    edit->addAction(actionEditUndo);
    edit->addAction(actionEditCopy);
    edit->addAction(actionEditPaste);
    edit->addAction(actionEditCut);
    edit->addAction(actionEditDelete);
    edit->addSeparator();
    edit->addAction(actionEditSelectAll);
    edit->addAction(actionEditGridOnOff);
    edit->addSeparator();
    edit->addAction(actionEditRessourceImages);
    // The connections are part of the project, and this action is switched with the project
    // actions and not with the link.
    edit->addAction(actionControlSelectConnection);
    edit->addAction(actionEditMailserver);
    edit->addSeparator();
    edit->addAction(actionEditODBCImport);
    edit->addSeparator();
    edit->addAction(actionProgramCheckValidAddress);
    edit->addAction(actionProgramCheckMultipleUsedOutputs);

    QMenu* control = bar->addMenu(tr("Steuerung"));
    control->setObjectName(QStringLiteral("menuSteuerung"));
    control->addAction(actionControlConnect);
    control->addSeparator();
    control->addAction(actionControlDownloadProject);
    control->addAction(actionControlSavePersistentProject);
    control->addAction(actionControlDownloadPersistentValues);
    control->addAction(actionControlUploadPersistentValues);
    control->addAction(actionControlSavePersistentValues);
    control->addSeparator();
    // QMenu draws neighbouring separators as one by default, so two in a row look like a single
    // line.
    control->addSeparator();
    control->addAction(actionControlRestart);
    control->addAction(actionControlSWUpdate);
    control->addAction(actionControlSytemClock);
    control->addAction(actionControlPassword);
    control->addAction(actionControlFactoryReset);
    control->addSeparator();
    control->addAction(actionControlInformation);

    // This menu and the language menu below are kept in members, while the others are reached only
    // through the menu bar and their object names.
    menuExtras = bar->addMenu(tr("Extras"));
    menuExtras->setObjectName(QStringLiteral("menuExtras"));
    menuExtras->addAction(actionExtrasSettingsDev);
    menuLanguage = menuExtras->addMenu(tr("Sprache"));
    menuLanguage->setObjectName(QStringLiteral("menuLanguage"));
    menuLanguage->addAction(actionLanguageDe);
    menuLanguage->addAction(actionLanguageEn);

    QMenu* help = bar->addMenu(tr("Hilfe"));
    help->setObjectName(QStringLiteral("menuHilfe"));
    help->addAction(actionHelpContext);
    help->addAction(actionHelpBrowser);
    help->addAction(actionShowAbout);

    // This comes after the last menu has been filled, so that all entries and their final texts,
    // including the numbered recent projects, are in place.
    MenuMnemonics::assign(bar);
    MenuMnemonics::addMenuKey(bar);
}

// Writes the stored list into the entries made by createMenus without adding any, so it can be
// called again whenever the list changes. An entry hidden for an empty path appears again once a
// path has moved to its position.
void Main_Window_Studio_UI::updateRecentFileActions()
{
    if (!mainSettings())
        return;
    const QStringList& paths = mainSettings()->recentProjects;
    for (int i = 0; i < paths.size(); ++i) {
        // With 5 entries and 7 paths, the indexes 5 and 6 have no action and are passed over; at()
        // would fail on them.
        if (i >= recentFileActions.size())
            continue;
        QAction* entry = recentFileActions.at(i);
        // Alt and the entry's number open it; an "&" of the file name is shown as it is.
        QString name = QFileInfo(paths.at(i)).fileName();
        // The doubling has to happen before the prefix is joined on, because the "&" of the prefix
        // must stay single to mark the key. A second path ending in "A&B.db" becomes "Projekt &2:
        // A&&B.db" and reads "Projekt 2: A&B.db".
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // arg() works on the prefix alone, before the name is added. A file name that contains
        // "%1" is therefore not changed.
        entry->setText(tr("Projekt") + QStringLiteral(" &%1: ").arg(i + 1) + name);
        // The text holds only the file name, so the full path travels with the action as its data.
        entry->setData(paths.at(i));
        // An entry with nothing behind it (the empty path of a first start)
        // would only read "Projekt 1:" and open nothing.
        entry->setVisible(!paths.at(i).isEmpty());
    }
}

void Main_Window_Studio_UI::createToolBars()
{
    // The object name is more than a label: QMainWindow identifies tool bars by it when it saves
    // and restores its layout, so each bar needs one of its own. Bars are placed in the top area
    // in the order of the calls.
    auto addBar = [this](const QString& title, const char* name) {
        auto* bar = new QToolBar(title, studio);
        bar->setObjectName(QString::fromLatin1(name));
        studio->addToolBar(Qt::TopToolBarArea, bar);
        return bar;
    };

    QToolBar* file = addBar(tr("Projekt"), "toolBar_file");
    // This bar stays fixed at the top, while the bars below may also float. It is also the only
    // one not kept in a member, so no other method here can show or hide it.
    file->setAllowedAreas(Qt::TopToolBarArea);
    file->setMovable(false);
    file->addAction(actionFileNew);
    file->addAction(actionFileOpen);
    file->addAction(actionFileSave);

    toolBarControl = addBar(tr("Steuerung"), "toolBarControl");
    toolBarControl->setFloatable(true);
    // These are the same objects as in the menus, so the state set by setOnlineActionsEnabled and
    // setProjectActionsEnabled reaches the buttons without further code.
    toolBarControl->addAction(actionControlSelectConnection);
    toolBarControl->addAction(actionControlConnect);
    toolBarControl->addAction(actionControlSavePersistentProject);
    toolBarControl->addSeparator();
    toolBarControl->addAction(actionControlPlay);

    toolBarProgram = addBar(tr("Funktionsbaustein"), "toolBarProgram");
    toolBarProgram->setFloatable(true);
    toolBarProgram->addAction(actionProgramShowDebug);
    toolBarProgram->addSeparator();
    toolBarProgram->addAction(actionProgramRasterH);
    toolBarProgram->addAction(actionProgramRasterV);
    toolBarProgram->addSeparator();
    toolBarProgram->addAction(actionProgramTop);
    toolBarProgram->addAction(actionProgramBottom);
    toolBarProgram->addAction(actionProgramLeft);
    toolBarProgram->addAction(actionProgramRight);
    toolBarProgram->addSeparator();
    toolBarProgram->addAction(actionProgramShowGrid);

    toolBarDesigner = addBar(tr("Designer"), "toolBarDesigner");
    toolBarDesigner->setFloatable(true);
    toolBarDesigner->addSeparator();
    toolBarDesigner->addAction(actionDesignerRasterH);
    toolBarDesigner->addAction(actionDesignerRasterV);
    toolBarDesigner->addSeparator();
    toolBarDesigner->addAction(actionDesignerLeft);
    toolBarDesigner->addAction(actionDesignerRight);
    toolBarDesigner->addAction(actionDesignerTop);
    toolBarDesigner->addAction(actionDesignerBottom);
    toolBarDesigner->addSeparator();
    toolBarDesigner->addAction(actionDesignerSameSize);
    toolBarDesigner->addAction(actionDesignerSameHeight);
    toolBarDesigner->addAction(actionDesignerSameWidht);
    toolBarDesigner->addSeparator();
    toolBarDesigner->addAction(actionDesignerCenterH);
    toolBarDesigner->addAction(actionDesignerCenterV);
    toolBarDesigner->addSeparator();
    toolBarDesigner->addAction(actionDesignerShowGrid);

    toolBarZoom = addBar(tr("Zoom"), "toolBarZoom");
    toolBarZoom->setFloatable(true);
    toolBarZoom->addAction(actionZoomPlus);
    toolBarZoom->addAction(actionZoomMinus);
}

// The default action gives the button its text, icon, tool tip, enabled and checked state, and a
// click triggers the action. The button thus needs no connection and no update of its own. It
// takes the spare width but keeps a fixed height, and the caller has to put it into a layout.
QToolButton* Main_Window_Studio_UI::createToolButton(QAction* action)
{
    auto* button = new QToolButton(studio);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setDefaultAction(action);
    return button;
}

// An empty widget that takes all spare room pushes whatever is added to the bar after it to the
// far end. The position in the order of the calls therefore matters.
void Main_Window_Studio_UI::addToolBarSpacer(QToolBar* bar)
{
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bar->addWidget(spacer);
}

// The button group must exist before the first call. The id is the number that the group's
// idToggled signal reports to the studio window, so it names the button there and must be unique
// within the group.
QToolButton* Main_Window_Studio_UI::createDiagnosticButton(const QString& text, QHBoxLayout* layout, int id)
{
    auto* button = new QToolButton(studio);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(true);
    diagnosticButtonGroup->addButton(button, id);
    layout->addWidget(button);
    return button;
}

void Main_Window_Studio_UI::createStatusBar()
{
    // The dock has no title and no features, so the user can neither move, float nor close it; it
    // is shown and hidden by code alone and starts hidden. setWidget makes the dock the parent of
    // the diagnostics.
    diagnosticsDock = new QDockWidget(QString(), studio);
    diagnosticsDock->setObjectName(QStringLiteral("diagnosticsDock"));
    diagnosticsDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    diagnosticsDock->setWidget(studio->diagnostics());
    diagnosticsDock->hide();
    studio->addDockWidget(Qt::BottomDockWidgetArea, diagnosticsDock);

    statusFrame = new QFrame(studio);
    statusFrame->setFrameShape(QFrame::Box);
    auto* layout = new QHBoxLayout(statusFrame);
    layout->setContentsMargins(4, 4, 4, 4);

    searchLine = new Main_Window_Dev_UI_Edit_Search(statusFrame);
    searchLine->setPlaceholderText(tr("Suchen, z.B. 1/1/1 oder Text"));
    searchLine->setToolTip(
        tr("Ziehen Sie eine Variable vom Variablenfenster in dieses Fenster um nach dieser Variable zu suchen"));
    // QLineEdit emits editingFinished on Return and also when the line loses the focus, so the
    // search can be started without Return being pressed.
    connect(searchLine, &QLineEdit::editingFinished, studio,
            qOverload<>(&Main_Window_Studio::onEditSearchTriggered));
    PendingInputCommit::passBy(searchLine);
    // The status text and progress of a connect take their share of the bar
    // from the frame, and the buttons keep theirs: without a width of its
    // own the line would shrink to a few letters ("/2/1"). It keeps the
    // room of its hint, which holds any address and a few words.
    const QFontMetrics searchMetrics(searchLine->font());
    const int searchFrame = searchLine->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // The width is the placeholder text plus room for two average characters and the frame on both
    // sides. With a text of 200 pixels, characters of 7 and a frame of 1, the minimum is 200 + 14
    // + 2 = 216. A longer translation of the hint widens the line accordingly.
    searchLine->setMinimumWidth(searchMetrics.horizontalAdvance(searchLine->placeholderText())
                                + 2 * searchMetrics.averageCharWidth() + 2 * searchFrame);
    layout->addWidget(searchLine);

    diagnosticButtonGroup = new QButtonGroup();
    // A button group is exclusive by default. Switched off, several buttons may be down together
    // and a pressed one can be released by a click.
    diagnosticButtonGroup->setExclusive(false);
    // idToggled is the id-and-state signal (buttonToggled(int,bool) under its
    // newer name).
    connect(diagnosticButtonGroup, &QButtonGroup::idToggled, studio, &Main_Window_Studio::onDiagosticTriggered);

    // The ids do not follow the order on the screen: this first button has 5, the third has 0.
    // Buttons can be moved by moving their lines, but a changed id would change what the studio
    // window receives.
    buttonSearchResults = createDiagnosticButton(tr("Suchergebnisse"), layout, 5);
    buttonMessages = createDiagnosticButton(tr("Meldungen"), layout, 1);
    buttonErrors = createDiagnosticButton(tr("Fehler"), layout, 0);
    buttonEvents = createDiagnosticButton(tr("Events"), layout, 2);
    buttonModbusMaster = createDiagnosticButton(tr("Modbus MA"), layout, 3);
    buttonModbusSlave = createDiagnosticButton(tr("Modbus SL"), layout, 4);
    buttonModuleBus = createDiagnosticButton(tr("IO-BUS"), layout, 6);
    // This is called once the dock exists and all seven buttons are in the group, so the receiver
    // finds the set complete.
    studio->diagnostics()->attachToStudio(diagnosticsDock, diagnosticButtonGroup);

    QStatusBar* bar = studio->statusBar();
    // A passing message (QStatusBar::showMessage, the text of an undo) is
    // drawn left of the permanent widgets, which share out the whole width:
    // it would get no room. It shows in a label of its own before them, as
    // wide as its text while there is room.
    auto* messageLabel = new QLabel(studio);
    messageLabel->setObjectName(QStringLiteral("statusMessageLabel"));
    messageLabel->setMinimumWidth(1); // a long text is cut, never widens the window
    messageLabel->hide();
    bar->addPermanentWidget(messageLabel, 0);
    // Qt sends messageChanged with an empty text when a message is cleared or its time is over,
    // and the label then disappears and gives its room back. Naming the label as the context
    // object ends the connection when the label is deleted.
    QObject::connect(bar, &QStatusBar::messageChanged, messageLabel, [messageLabel](const QString& text) {
        messageLabel->setText(text);
        messageLabel->setVisible(!text.isEmpty());
    });
    // The last argument is the share of the width. With all parts visible the frame has 2 of 5
    // shares; while status text and progress are hidden it has 2 of 3, because hidden widgets take
    // no room.
    bar->addPermanentWidget(statusFrame, 2);
    // The state of the link in words: offline, connecting, online, lost.
    linkStateLabel = new QLabel(studio);
    linkStateLabel->setObjectName(QStringLiteral("linkStateLabel"));
    bar->addPermanentWidget(linkStateLabel, 1);
    statusLabel = new QLabel(studio);
    bar->addPermanentWidget(statusLabel, 1);
    progressBar = new QProgressBar(studio);
    // Values are percentages, so a call such as showProgress(text, 55) fills a little over half of
    // the bar.
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    bar->addPermanentWidget(progressBar, 1);

    // Text and bar start out of sight. The call must stay at the end, since it uses both widgets
    // without testing them.
    hideProgress();
}

// Joins the table into one text, each pair as selector, brace, declarations, brace, for example
// "QMenu{background-color: #232323;}". The order of the table is kept and matters: of two rules
// that match equally closely, the later one wins. A button that is both checked and disabled gets
// grey text because its :disabled rule stands after the :checked rule.
QString Main_Window_Studio_UI::styleSheetText()
{
    QString sheet;
    for (const auto& rule : styleRules)
        sheet += QString::fromLatin1(rule[0]) + QLatin1Char('{') + QString::fromLatin1(rule[1]) + QLatin1Char('}');
    return sheet;
}

void Main_Window_Studio_UI::applyStyle()
{
    // Style, palette and style sheet are set on the application, so they reach every window and
    // dialog and not just the studio. The style comes first, so that the palette set afterwards is
    // the one in force; QApplication takes ownership of the style object.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Roles not named below keep the colours of the default palette.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(25, 25, 25));
    palette.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    // Tool tips dark like the menus, under white text.
    palette.setColor(QPalette::ToolTipBase, QColor(35, 35, 35));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    // Texts of disabled menu entries, tool bar entries and buttons in grey:
    // still readable, plainly not the white of the usable ones.
    const QColor disabledText(160, 160, 160);
    // setColor without a group writes the active, inactive and disabled colours together. The grey
    // for the disabled group must therefore be set after the white ones above, or it would be
    // overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    QApplication::setPalette(palette);

    // The style sheet goes on top of the palette: where a rule names a colour, it is used in place
    // of the palette's. The blue and grey values appear in both and have to be changed together to
    // stay alike.
    qApp->setStyleSheet(styleSheetText());
}

void Main_Window_Studio_UI::arrangeWindow()
{
    QTabWidget* sideTabs = studio->sideTabs();
    sideTabs->setTabPosition(QTabWidget::South);
    sideTabs->setMovable(true);

    // This page carries the element panels above and the variable window below, with a movable
    // divider. The inner widgets belong to the studio window at first and get new Qt parents as
    // they are placed.
    auto* variablesPage = new QFrame(sideTabs);
    auto* pageLayout = new QGridLayout(variablesPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, variablesPage);
    splitter->addWidget(studio->elementPanelStack());
    splitter->addWidget(studio->variableFrame());
    // The factors weigh how spare height is shared on resizing, so the lower part grows more; they
    // do not fix the sizes.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    pageLayout->addWidget(splitter, 0, 0);

    // A widget can have only one layout, so the frame must come without one; Qt would refuse a
    // second.
    auto* frameLayout = new QGridLayout(studio->variableFrame());
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(studio->variableWindow(), 0, 0);

    // Navigation gets index 0 and the variables page index 1, and the choice of the start tab
    // below counts on this order. The tabs are movable, so an index is dependable only here,
    // before the user has rearranged them.
    sideTabs->addTab(studio->navigation(), tr("Navigation"));
    sideTabs->addTab(variablesPage, tr("Variablen"));
    // Only the value 1 selects the variables page at the start; any other value, or missing
    // settings, selects the navigation.
    const bool tabBars = mainSettings() && mainSettings()->pageTabBars == 1;
    sideTabs->setCurrentIndex(tabBars ? 1 : 0);

    QStackedWidget* central = studio->centralStack();
    // The pages take their places in the stack in the order of these calls: welcome, setup, page
    // area. Code that selects a page by index depends on it.
    central->addWidget(studio->welcomePage());
    central->addWidget(studio->setupContainer());
    central->addWidget(studio->pageArea());

    auto* mainSplitter = new QSplitter(Qt::Horizontal, studio);
    mainSplitter->addWidget(central);
    mainSplitter->addWidget(sideTabs);
    // On resizing, the pages take more of the extra width than the side tabs, weighted 3 to 2.
    mainSplitter->setStretchFactor(0, 3);
    mainSplitter->setStretchFactor(1, 2);
    // The main window takes ownership of the splitter and, through it, of everything placed
    // inside.
    studio->setCentralWidget(mainSplitter);
}

// Has to be called whenever a project is opened or closed, as nothing here watches the project.
// Opening, creating and quitting are not in the list and so stay usable without a project.
// Connecting is in it, because the connection is read from the project.
void Main_Window_Studio_UI::setProjectActionsEnabled(bool open)
{
    for (QAction* action : {actionFileSaveAs, actionFileSave, actionControlSelectConnection, actionControlConnect,
                            actionEditCopy, actionEditCut, actionEditPaste, actionEditDelete, actionEditSearch,
                            actionEditSelectAll, actionEditRessourceImages, actionEditMailserver})
        action->setEnabled(open);
    // Only with something to undo: a project just opened has nothing yet.
    actionEditUndo->setEnabled(open && studio->pageArea() && studio->pageArea()->canUndo());
}

// Switches the commands that need a controller on the other end. The handlers test the link or the
// result of sending on their own where it matters, so a link lost between two updates of this
// state is still noticed there.
void Main_Window_Studio_UI::setOnlineActionsEnabled(bool online)
{
    for (QAction* action : {actionControlSavePersistentProject, actionControlDownloadProject,
                            actionControlDownloadPersistentValues, actionControlUploadPersistentValues,
                            actionControlInformation, actionControlRestart, actionControlFactoryReset,
                            actionControlSWUpdate, actionControlSytemClock, actionControlPassword,
                            actionControlSavePersistentValues})
        action->setEnabled(online);
    // The check mark on connect shows the state of the link and is set here, after the connect
    // handler has taken back the flip made by the click. As setChecked does not emit triggered,
    // this cannot start or end a connection.
    actionControlConnect->setChecked(online);
}

// Every call pushes a busy cursor. To move on a display already shown, use setStatusText and
// setProgressValue, which leave the cursor alone, and finish with hideProgress.
void Main_Window_Studio_UI::showProgress(const QString& text, int value)
{
    pushBusyCursor();
    statusLabel->setText(text);
    progressBar->setValue(value);
    statusLabel->show();
    progressBar->show();
}

// Changes the text only and does not show the label. A text set while progress is hidden stays
// unseen, and the next showProgress replaces it.
void Main_Window_Studio_UI::setStatusText(const QString& text)
{
    statusLabel->setText(text);
}

void Main_Window_Studio_UI::setProgressValue(int value)
{
    // QProgressBar ignores a value outside its range, so 120 would leave the bar where it was and
    // not fill it.
    progressBar->setValue(value);
}

// Ends what showProgress began, cursor included. Label and bar are hidden together, since
// isProgressShown looks at the label alone and answers for both.
void Main_Window_Studio_UI::hideProgress()
{
    popBusyCursor(true);
    progressBar->hide();
    statusLabel->hide();
}

bool Main_Window_Studio_UI::isProgressShown() const
{
    // Between showProgress and hideProgress, also while the status bar
    // itself is hidden (welcome workplace) or the window not yet shown.
    return !statusLabel->isHidden();
}
