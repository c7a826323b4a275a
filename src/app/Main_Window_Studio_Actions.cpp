// Action handlers of the studio window: edit routing, search, alignment, grid, checks, help, language, operating mode, workplaces, dialogs.
#include "Main_Window_Studio.h"

#include "Address_Main_Window.h"
#include "DB_Address.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "DB_Project_File.h"
#include "DB_Setup_Modbus_SL.h"
#include "DB_Widget.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Studio_Properties_Address.h"
#include "HelpPages.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Dev_UI_Edit_Search.h"
#include "Main_Window_Studio_UI.h"
#include "Network_Command.h"
#include "Program_Version.h"
#include "Service_Setup_Mail_Dlg.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Project_Senders.h"
#include "Studio_Settings_Dlg.h"
#include "Widget_Base.h"
#include "Widget_Dev_Select_Images_Dlg.h"
#include "Widget_Page.h"
#include "Widget_Studio_Properties_Widget_Address.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolBar>

namespace {

// The diagnostics view that lists search results and the findings of the checks.
constexpr int searchResultsView = 5;

// Builds the path of a help page from the program folder and the current language. Without
// settings neither is known, so the bare page name is returned and callers need no null check of
// their own.
QString helpPath(const QString& page)
{
    const Main_Settings* settings = mainSettings();
    return settings ? helpPagePath(settings->programFolder, settings->language, page) : page;
}

// Both language entries do the same with their own language; the new
// language is loaded only at the next start, which the message says in both
// languages.
void switchLanguage(QWidget* parent, const QString& language, QAction* chosen, QAction* other)
{
    // Without settings the choice cannot be stored, but the ticks and the message below still
    // follow the click.
    if (Main_Settings* settings = mainSettings()) {
        settings->language = language;
        settings->save();
    }
    // Both ticks are set explicitly so that exactly one entry stays ticked. A click on the
    // language already in use toggles its checkable action off, and this line turns it on again.
    chosen->setChecked(true);
    other->setChecked(false);
    // The text is a fixed UTF-8 literal instead of a tr() string: it holds both languages at once
    // and must read the same whichever translation is loaded.
    Dialog_Seam::information(parent, Main_Window_Base::programTitle(),
                             QString::fromUtf8("Anwendung muss neu gestartet werden damit Änderungen wirksam werden.\n"
                                               "Application must be restarted for changes to take effect"),
                             QMessageBox::Ok);
}

} // namespace

// ---- Alignment, distribution and size: the page area acts on its current page.

void Main_Window_Studio::onDesignerSameHeightTriggered()
{
    m_pageArea->arrangeSameHeight();
}

void Main_Window_Studio::onDesignerSameWidhtTriggered()
{
    m_pageArea->arrangeSameWidth();
}

void Main_Window_Studio::onDesignerSameSizeTriggered()
{
    m_pageArea->arrangeSameSize();
}

// The program handlers from here on and the designer handlers further down end in the same page
// area calls, so a change to alignLeft() and its siblings affects both sets of actions.
void Main_Window_Studio::onProgramLeftTriggered()
{
    m_pageArea->alignLeft();
}

void Main_Window_Studio::onProgramTopTriggered()
{
    m_pageArea->alignTop();
}

void Main_Window_Studio::onProgramRightTriggered()
{
    m_pageArea->alignRight();
}

void Main_Window_Studio::onProgramBottomTriggered()
{
    m_pageArea->alignBottom();
}

void Main_Window_Studio::onProgramRasterHTriggered()
{
    m_pageArea->distributeHorizontally();
}

void Main_Window_Studio::onProgramRasterVTriggered()
{
    m_pageArea->distributeVertically();
}

void Main_Window_Studio::onProgramCenterHTriggered()
{
    m_pageArea->centerHorizontally();
}

void Main_Window_Studio::onProgramCenterVTriggered()
{
    m_pageArea->centerVertically();
}

void Main_Window_Studio::onDesignerLeftTriggered()
{
    m_pageArea->alignLeft();
}

void Main_Window_Studio::onDesignerTopTriggered()
{
    m_pageArea->alignTop();
}

void Main_Window_Studio::onDesignerRightTriggered()
{
    m_pageArea->alignRight();
}

void Main_Window_Studio::onDesignerBottomTriggered()
{
    m_pageArea->alignBottom();
}

void Main_Window_Studio::onDesignerRasterHTriggered()
{
    m_pageArea->distributeHorizontally();
}

void Main_Window_Studio::onDesignerRasterVTriggered()
{
    m_pageArea->distributeVertically();
}

void Main_Window_Studio::onDesignerCenterHTriggered()
{
    m_pageArea->centerHorizontally();
}

void Main_Window_Studio::onDesignerCenterVTriggered()
{
    m_pageArea->centerVertically();
}

// ---- Grids

void Main_Window_Studio::onProgramShowGridTriggered()
{
    // The action has already toggled when the handler runs, so isChecked() is the new state. It is
    // stored as 1 or 0 and saved at once.
    if (Main_Settings* settings = mainSettings()) {
        settings->programGrid = m_ui->actionProgramShowGrid->isChecked() ? 1 : 0;
        settings->save();
    }
    // The grid flag is one setting shared by the pages, not a property of the current page, so all
    // of them are refreshed.
    m_pageArea->updateAllPages();
}

void Main_Window_Studio::onDesignerShowGridTriggered()
{
    if (Main_Settings* settings = mainSettings()) {
        settings->designerGrid = m_ui->actionDesignerShowGrid->isChecked() ? 1 : 0;
        settings->save();
    }
    m_pageArea->updateAllPages();
}

// Sets both grids to the same state, whatever each was before: with programGrid 0 and designerGrid
// 1, switching on gives 1 and 1, switching off gives 0 and 0.
void Main_Window_Studio::onEditGridOnOffTriggered()
{
    if (Main_Settings* settings = mainSettings()) {
        const unsigned on = m_ui->actionEditGridOnOff->isChecked() ? 1 : 0;
        settings->programGrid = on;
        settings->designerGrid = on;
        // The two single actions must show what was just stored. QAction::setChecked() emits
        // toggled() but not triggered(), so this does not count as a click on them.
        m_ui->actionProgramShowGrid->setChecked(settings->programGrid != 0);
        m_ui->actionDesignerShowGrid->setChecked(settings->designerGrid != 0);
        settings->save();
    }
    m_pageArea->updateAllPages();
}

// ---- Program checks: each fills the diagnostics search view.

void Main_Window_Studio::onProgramCheckValidAddressTriggered()
{
    // The check runs first and its count decides what the user sees: with one finding or more the
    // result view opens, with none the view is left as it is and a message reports the good
    // result.
    if (m_diagnostics->searchView()->checkValidAddresses() > 0)
        m_diagnostics->showPage(searchResultsView, true);
    else
        Dialog_Seam::information(this, programTitle(), tr("Keine Elemente mit ungültigen Verknüpfungen vorhanden!"),
                                 QMessageBox::Ok);
}

void Main_Window_Studio::onProgramCheckMultipleUsedOutputsTriggered()
{
    // Without findings the check has told the user itself.
    if (m_diagnostics->searchView()->checkMultipleOutputs() >= 1)
        m_diagnostics->showPage(searchResultsView, true);
}

void Main_Window_Studio::onModbusSlaveCheckRegAddressAssignmentTriggered()
{
    // Same pattern as the check for valid addresses, applied to the Modbus slave registers: the
    // count picks between the result view and the message.
    if (m_diagnostics->searchView()->checkModbusSlaveRegisters() > 0)
        m_diagnostics->showPage(searchResultsView, true);
    else
        Dialog_Seam::information(this, programTitle(), tr("Keine Register mit ungültigen Verknüpfungen vorhanden!"),
                                 QMessageBox::Ok);
}

// ---- About and help

void Main_Window_Studio::onShowAboutTriggered()
{
    // The title serves as window caption and as heading. The tags in the text make the message box
    // render it as rich text.
    const QString title = programTitle();
    Dialog_Seam::information(this, title,
                             QStringLiteral("<h3>") + title + QStringLiteral("</h3>\n") +
                                 QStringLiteral("<b>Version:\t%1</b><br>").arg(QString::fromLatin1(programVersion)),
                             QMessageBox::Ok);
}

void Main_Window_Studio::onHelpBrowserTriggered()
{
    openHelpPage(this, helpPath(QStringLiteral("index.html")));
}

// The order of the calls is the priority. A panel that returns true ends the chain, so at most one
// of the first three opens a page; the setup container comes last and its answer is not needed.
void Main_Window_Studio::onHelpContextTriggered()
{
    // The first panel that has something to explain opens its page.
    if (m_pageArea->showContextHelp())
        return;
    if (m_variableWindow->onContextHelp())
        return;
    if (m_diagnostics->showHelp())
        return;
    m_setupContainer->showHelp();
}

// For callers that already know their page: the panels are not asked, and the name goes through
// helpPath() to get folder and language.
void Main_Window_Studio::onHelpContextTriggered(QString page)
{
    openHelpPage(this, helpPath(page));
}

// ---- Language

void Main_Window_Studio::onExtraslanguageDeTriggered()
{
    // The chosen action comes before the other one; swapped arguments would store one language and
    // tick the other.
    switchLanguage(this, QStringLiteral("de"), m_ui->actionLanguageDe, m_ui->actionLanguageEn);
}

void Main_Window_Studio::onExtraslanguageEnTriggered()
{
    switchLanguage(this, QStringLiteral("en"), m_ui->actionLanguageEn, m_ui->actionLanguageDe);
}

// ---- Operating mode

void Main_Window_Studio::onControlPlayTriggered()
{
    // Set before anything else, because the cut, paste and delete handlers read this member and
    // the panels below are given the same value.
    operatingMode = m_ui->actionControlPlay->isChecked();

    // Variables changed since the last transfer would leave the live values
    // meaningless: the controller keeps its persistent values, pauses, takes
    // the new variable tree and resumes once every panel shows live values.
    Main_Network_Client* link = networkClient();
    // Decided once and kept, because the modified mark it depends on is cleared below, while
    // Resend_End must follow exactly when Resend_Begin was sent. Leaving the operating mode, a
    // missing connection or unchanged variables all give false, and then nothing is transferred.
    const bool sendVariables = operatingMode && link && link->isConnected() && m_variableWindow->isModified();
    if (sendVariables) {
        link->sendCommand(Network_Command::Persistent_Save);
        link->sendCommand(Network_Command::Resend_Begin);
        sendAddressDatabase();
        // Cleared after sending, so that switching the mode off and on again without further edits
        // does not transfer the same variables a second time.
        m_variableWindow->setModified(false);
    }
    // The panels are switched in both directions and whether or not variables were sent.
    m_setupContainer->setOperatingMode(operatingMode);
    m_pageArea->setOperatingMode(operatingMode);
    m_diagnostics->setOperatingMode(operatingMode);
    if (sendVariables)
        link->sendCommand(Network_Command::Resend_End);
}

// The id uses the same numbering as searchResultsView, so id 5 with on set to true requests the
// view that the searches and checks open.
void Main_Window_Studio::onDiagosticTriggered(int id, bool on)
{
    m_diagnostics->showPage(id, on);
}

// ---- Workplaces, tool bars and zoom

void Main_Window_Studio::onShowWorkplaceTriggered(int index)
{
    // A negative index, such as the -1 Qt commonly uses for no selection, leaves the current
    // workplace as it is.
    if (index >= 0)
        setWorkplace(index);
}

void Main_Window_Studio::onShowWelcomeTriggered()
{
    // This handler and the next two pass fixed numbers, 0 to 2, of the same index that
    // onShowWorkplaceTriggered() receives. Changing the order of the workplaces means changing
    // these numbers too.
    setWorkplace(0);
}

void Main_Window_Studio::onShowServiceSetupTriggered()
{
    setWorkplace(1);
}

void Main_Window_Studio::onShowPagesTriggered()
{
    setWorkplace(2);
}

void Main_Window_Studio::onShowDevFBTriggered()
{
    // The program and designer tool bars replace each other: each of these two handlers shows one
    // and hides the other, so the result does not depend on which was visible before.
    m_ui->toolBarProgram->show();
    m_ui->toolBarDesigner->hide();
}

void Main_Window_Studio::onShowDevVisuTriggered()
{
    m_ui->toolBarProgram->hide();
    m_ui->toolBarDesigner->show();
}

void Main_Window_Studio::onZoomPlus()
{
    m_pageArea->zoomPlus();
}

void Main_Window_Studio::onZoomMinus()
{
    m_pageArea->zoomMinus();
}

// ---- Dialogs

void Main_Window_Studio::onEditODBCImportTriggered()
{
    m_variableWindow->onODBCImport();
}

void Main_Window_Studio::onEditRessourceImagesTriggered()
{
    // Images may have been added or removed even when the dialog was closed.
    Dialog_Seam::exec(m_imagesDlg);
    setModified(true);
}

void Main_Window_Studio::onEditMailserverTriggered()
{
    // Only an accepted dialog marks the project as modified, unlike the image dialog above, where
    // the result is ignored.
    Service_Setup_Mail_Dlg dialog(this);
    if (Dialog_Seam::exec(&dialog) == QDialog::Accepted)
        setModified(true);
}

void Main_Window_Studio::onExtrasSettingsDevTriggered()
{
    // These values belong to the program settings, not to the project, so the project is not
    // marked as modified. The countdown is restarted from the new interval at once, converted from
    // minutes to seconds: 5 minutes become 300. Otherwise the old countdown would first run out.
    Studio_Settings_Dlg dialog(this);
    if (Dialog_Seam::exec(&dialog) == QDialog::Accepted && mainSettings())
        m_autosaveCountdown = int(mainSettings()->autosaveMinutes) * 60;
}

void Main_Window_Studio::onProgramShowDebugTriggered()
{
    // The position in this array is the mode number handed to the page area, so the order must not
    // change on its own, and the loop bound of 3 must match the number of entries. QT_TR_NOOP only
    // marks the texts for translation; tr() below translates them.
    static const char* const labelModes[] = {
        QT_TR_NOOP("Kurzname + Kommentar"),
        QT_TR_NOOP("Kurzname + Werte"),
        QT_TR_NOOP("Langnamen"),
    };
    QMenu menu(this);
    const int current = m_pageArea->portLabelMode();
    for (int mode = 0; mode < 3; ++mode) {
        QAction* entry = menu.addAction(tr(labelModes[mode]));
        entry->setCheckable(true);
        entry->setChecked(mode == current);
        // The mode travels with the entry, so the choice is read back from the data and not from
        // the translated text.
        entry->setData(mode);
    }
    // A null result means nothing was chosen and keeps the current mode. The entries belong to the
    // local menu, so the chosen one is valid only until this method returns.
    if (QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos()))
        m_pageArea->setPortLabelMode(chosen->data().toInt());
}

// ---- Edit routing: the variable window first; when its tree has the focus
// it takes the action and nobody else is asked. Otherwise every other panel
// is called and acts only when its own view has the focus or is shown.
// Cut, paste and delete change the project and are refused in the operating
// mode without a word.

void Main_Window_Studio::onEditUndoTriggered()
{
    // Undo and select all go straight to the page area; the variable window and the other panels
    // are not asked.
    m_pageArea->editUndo();
}

void Main_Window_Studio::onEditSelectAllTriggered()
{
    m_pageArea->editSelectAll();
}

void Main_Window_Studio::onEditCopyTriggered()
{
    // Copying changes nothing in the project, so it has no check for the operating mode.
    if (m_variableWindow->onEdit_Copy())
        return;
    m_pageArea->visuAddressPanel()->onEdit_Copy();
    m_pageArea->editCopy();
    m_diagnostics->onEdit_Copy();
    m_setupContainer->onEdit_Copy();
}

void Main_Window_Studio::onEditCutTriggered()
{
    // The operating mode is tested first, so the variable window is not even asked then. Delete
    // below deliberately does this the other way round.
    if (operatingMode || m_variableWindow->onEdit_Cut())
        return;
    m_pageArea->visuAddressPanel()->onEdit_Cut();
    m_pageArea->editCut();
    m_setupContainer->onEdit_Cut();
}

void Main_Window_Studio::onEditPasteTriggered()
{
    if (operatingMode || m_variableWindow->onEdit_Paste())
        return;
    m_pageArea->visuAddressPanel()->onEdit_Paste();
    m_pageArea->editPaste();
    m_setupContainer->onEdit_Paste();
}

void Main_Window_Studio::onEditDeleteTriggered()
{
    // The variable window is asked in the operating mode too: with its tree
    // focused it says why nothing is deleted instead of staying silent, and
    // so does a program page with a selected block (only one of them has
    // the keyboard).
    const bool taken = m_variableWindow->onEdit_Delete();
    // Ends the handler in the operating mode whether or not the variable window took the action,
    // so none of the deleting calls below is reached.
    if (operatingMode) {
        m_pageArea->refuseDeleteInOperatingMode();
        return;
    }
    if (taken)
        return;
    // Delete is the only edit action that is also passed to the address panel of the program
    // pages.
    m_pageArea->programAddressPanel()->onEdit_Delete();
    m_pageArea->visuAddressPanel()->onEdit_Delete();
    m_pageArea->editDelete();
    m_diagnostics->onEdit_Delete();
    m_setupContainer->onEdit_Delete();
}

// ---- Search

void Main_Window_Studio::onEditSearchTriggered()
{
    // There are three ways to search: an empty line searches for the current variable, text that
    // parses as a group address searches for that address, and other text is searched for as it
    // stands.
    const QString text = m_ui->searchLine->text();
    if (text.isEmpty()) {
        // Comes back through onEditSearchTriggered(DB_Address) when the
        // variable tree has the focus on a variable.
        m_variableWindow->onSearchCurrent();
        return;
    }
    m_diagnostics->showPage(searchResultsView, true);
    // The temporary byte array lives until the end of this statement, so the pointer is valid
    // during the call but must not be kept.
    const DB_Address address = parseGroupAddress(text.toLocal8Bit().constData());
    if (address.isSet())
        onEditSearchTriggered(address);
    else
        m_diagnostics->searchView()->searchText(text);
}

// Opens the result view itself, because the variable window also gets here directly, without
// passing through the text search above.
void Main_Window_Studio::onEditSearchTriggered(DB_Address address)
{
    m_diagnostics->showPage(searchResultsView, true);
    m_diagnostics->searchView()->searchGroupAddress(address.main, address.middle, address.sub);
}

// The caller's predicate decides which addresses count, so one variable or a whole group can be
// counted with the same call.
VariableUses Main_Window_Studio::variableUses(const std::function<bool(const DB_Address&)>& matches) const
{
    return Diagnostic_Search::countUses(matches);
}

// Redirects the references to a variable from one address to another in three places: block ports
// on program pages, widget links on visualisation pages and Modbus slave registers. The result
// counts references, not pages or blocks: two ports of one block, one widget link and one register
// give 4.
int Main_Window_Studio::moveVariableUses(const DB_Address& from, const DB_Address& to)
{
    int moved = 0;
    if (Studio_Main_Pages_Ui* pages = pageArea()) {
        for (FB_Page* page : pages->programPages()) {
            // Collected per page, so that only pages with at least one changed port are marked as
            // modified, and each of them once.
            bool changed = false;
            for (FB_Base* block : qAsConst(page->blocks)) {
                // The list holds pointers to the two port containers, so the loop edits the ports
                // of the block itself; containers listed by value would be copied and the changes
                // lost.
                for (auto* ports : {&block->control().inputs, &block->control().outputs}) {
                    for (DB_FB_Control::PORT& port : *ports) {
                        if (port.variable.address() == from) {
                            port.variable.setAddress(to);
                            changed = true;
                            ++moved;
                            block->update();
                        }
                    }
                }
            }
            if (changed)
                page->setModified(true);
        }
        for (Widget_Page* page : pages->visuPages()) {
            bool changed = false;
            for (Widget_Base* widget : page->widgets()) {
                // A widget can have several links, and each one that matches is moved and counted.
                // An index without a link yields null and is skipped.
                for (int i = 0; i < widget->record.linkCount(); ++i) {
                    DB_Widget::LINK* link = widget->record.link(i);
                    if (link && link->address == from) {
                        link->address = to;
                        changed = true;
                        ++moved;
                    }
                }
            }
            if (changed)
                page->setModified(true);
        }
    }
    // The registers belong to the project and not to a page, so they are handled even when there
    // is no page area.
    if (DB_Project_File* project = currentProject()) {
        for (DB_Setup_Modbus_SL::REGISTER& entry : project->modbusSlave().registers) {
            if (entry.variable.address() == from) {
                entry.variable.setAddress(to);
                ++moved;
            }
        }
    }
    return moved;
}

void Main_Window_Studio::searchConnection(QString name)
{
    // Like the other searches, this brings the result view to the front before filling it.
    m_diagnostics->showPage(searchResultsView, true);
    m_diagnostics->searchView()->searchConnection(name);
}
