/*
 * Lets the installer edit the Lua script of one block in a separate window and shows what the
 * controller reports while it runs. The text comes from the block's script parameter through
 * onReadScript and goes back through storeScript; in between, the document's modified flag tells
 * whether there is anything to ask about on closing. Closing only hides the window, so whoever
 * shows it again has to call onReadScript to get the stored script. Controller messages enter at
 * onRuntimeMessage, which turns them into console rows or watched values.
 */
#include "FB_Lua_Script_Editor.h"

#include "Dialog_Seam.h"
#include "FB_Lua_Script.h"
#include "FB_Lua_Script_Highlight.h"
#include "FB_Lua_Script_TextEdit.h"
#include "FB_Page.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties_Address.h"
#include "LinkPayload.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "StringUtils.h"
#include "Utf8Text.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// An entry of the command menu: a call inserted as written, or (with a
// comment line) a callback function inserted as a template.
struct ScriptCommand {
    const char* submenu; //!< translated title
    const char* entry;   //!< translated; a call's entry is its name and reads the same in every language
    // Has to be unique, since commandOfNumber takes the first match; the numbers need no order, as
    // 26 between 21 and 23 shows.
    int number;          //!< the entry's action data
    const char* text;    //!< the call inserted, or the callback's name
    const char* comment; //!< the template's comment line, translated; null for a call
};

// The order here is the order in the menu, and a submenu appears where its title first occurs.
// QT_TRANSLATE_NOOP only marks a text for the translation files and leaves the literal as it is;
// the lookup happens when the text is used, with the class name as context.
const ScriptCommand Commands[] = {
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Initialisierung"), "sys_alias", 4, "sys_alias(\"E1\",\"AliasName\")", nullptr},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Initialisierung"), "sys_get_tick_count", 10, "sys_get_tick_count()", nullptr},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Variable lesen/schreiben"), "sys_set_value", 0,
     "sys_set_value(\"0/0/0\",val,force)", nullptr},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Variable lesen/schreiben"), "sys_get_value", 1, "sys_get_value(\"0/0/0\")",
     nullptr},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Fehlersuche"), "sys_debug_print", 2, "sys_debug_print(\"Name: \",Value)", nullptr},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Fehlersuche"), "sys_debug_watch", 3, "sys_debug_watch(\"Name: \",Value)", nullptr},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktionen"), QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktion einfügen: onCreate()"), 20,
     "onCreate", QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "-- Diese Funktion wird einmal beim Start aufgerufen")},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktionen"), QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktion einfügen: onInputChanged()"), 21,
     "onInputChanged", QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "-- Diese Funktion wird bei jeder Änderung eines Eingangs aufgerufen")},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktionen"), QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktion einfügen: onTimerEvent100ms()"), 26,
     "onTimerEvent100ms", QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "-- Diese Funktion wird alle 100 Millisekunden aufgerufen")},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktionen"), QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktion einfügen: onTimerEvent1s()"), 23,
     "onTimerEvent1s", QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "-- Diese Funktion wird jede Sekunde aufgerufen")},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktionen"), QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktion einfügen: onTimerEvent1m()"), 24,
     "onTimerEvent1m", QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "-- Diese Funktion wird jede Minute aufgerufen")},
    {QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktionen"), QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "Callback-Funktion einfügen: onTimerEvent1h()"), 25,
     "onTimerEvent1h", QT_TRANSLATE_NOOP("FB_Lua_Script_Editor", "-- Diese Funktion wird jede Stunde aufgerufen")},
};

// The pointer leads into the static table and stays valid; null means that no entry has the
// number.
const ScriptCommand* commandOfNumber(int number)
{
    for (const ScriptCommand& command : Commands) {
        if (command.number == number)
            return &command;
    }
    return nullptr;
}

// Used both to write a template and to search for it, so a function inserted from the menu is
// found again by functionExists.
QString functionHead(const ScriptCommand& command)
{
    return QStringLiteral("function ") + QLatin1String(command.text) + QStringLiteral("()");
}

// For onCreate this gives an empty line, a rule of 46 "#" behind "-- ", the translated comment
// line, "function onCreate()", an empty line and "end". The leading line feed puts the rule on a
// line of its own even when the cursor stands behind other text.
QString callbackTemplate(const ScriptCommand& command)
{
    return QStringLiteral("\n-- ") + QString(46, QLatin1Char('#')) + QLatin1Char('\n') +
           FB_Lua_Script_Editor::callbackComment(command.text) + QLatin1Char('\n') + functionHead(command) + QStringLiteral("\n\nend\n\n\n");
}

// The document's text with its lines joined by line feeds. Unlike
// QTextEdit::toPlainText it keeps non-breaking spaces, so a script is stored
// exactly as it stands.
QString scriptText(const QTextDocument* document)
{
    // The raw text separates paragraphs by U+2029 instead of line feeds, so the loop below has to
    // replace these marks.
    QString text = document->toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0: // frame start
        case 0xfdd1: // frame end
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return text;
}

// A frame of the right-hand side: its label, its table and a "Löschen" button.
QFrame* tableFrame(const QString& label, QTableWidget* table, QPushButton* clear)
{
    // Return in a table must not empty it.
    clear->setAutoDefault(false);
    // Created without a parent: the layout makes label, table and button children of the frame,
    // and the splitter takes over the frame when the caller adds it.
    auto* frame = new QFrame;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(new QLabel(label));
    layout->addWidget(table);
    layout->addWidget(clear);
    return frame;
}

} // namespace

// Also serves FB_Lua_Script::defaultScript, so a new block and the menu write the same comment
// line. An unknown name gives an empty text.
QString FB_Lua_Script_Editor::callbackComment(const char* callback)
{
    for (const ScriptCommand& command : Commands) {
        // The null test skips the plain calls, which have no comment that could be translated.
        if (command.comment && qstrcmp(command.text, callback) == 0)
            return QCoreApplication::translate("FB_Lua_Script_Editor", command.comment);
    }
    return QString();
}

// The block is the Qt parent, so the editor is destroyed with it, yet as a dialog it remains a
// window of its own. The script is not loaded here; FB_Lua_Script::onShowDialog does that once the
// window is shown.
FB_Lua_Script_Editor::FB_Lua_Script_Editor(FB_Lua_Script* block)
    : QDialog(block)
    , m_block(block)
{
    updateTitle();
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowContextHelpButtonHint);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);

    m_toolBar = new QToolBar(tr("toolbar"), this);
    grid->addWidget(m_toolBar, 0, 0, 1, 2);
    auto* save = new QAction(QIcon(QStringLiteral(":/icons/disk.png")), tr("Speichern und ausführen"), this);
    connect(save, &QAction::triggered, this, &FB_Lua_Script_Editor::onSave);
    m_toolBar->addAction(save);
    // The editor is a window of its own: the studio window's Strg+S does
    // not reach it.
    auto* saveProjectKey = new QAction(this);
    saveProjectKey->setShortcut(QKeySequence::Save);
    connect(saveProjectKey, &QAction::triggered, this, &FB_Lua_Script_Editor::saveProject);
    // The action is in no menu or toolbar, so it must belong to the window itself for its shortcut
    // to work.
    addAction(saveProjectKey);
    m_commandButton = new QToolButton;
    m_commandButton->setText(tr("Befehle/Funktion"));
    connect(m_commandButton, &QToolButton::clicked, this, &FB_Lua_Script_Editor::onInsertCallbackFunction);
    m_toolBar->addWidget(m_commandButton);

    auto* splitter = new QSplitter(Qt::Horizontal);
    grid->addWidget(splitter, 1, 0, 1, 2);

    m_textEdit = new FB_Lua_Script_TextEdit;
    m_textEdit->setAcceptDrops(true);
    // Markup in a script (a "<b>" in a comment, "a<b and c>d") is script
    // text; pasted or dropped HTML arrives as its text.
    m_textEdit->setAcceptRichText(false);
    m_textEdit->setLineWrapMode(QTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"), 12, QFont::Normal, false);
    m_textEdit->setFont(font);
    splitter->addWidget(m_textEdit);
    new FB_Lua_Script_Highlight(m_textEdit->document());

    auto* right = new QSplitter(Qt::Vertical);
    m_console = new QTableWidget(0, 1);
    m_console->setColumnWidth(0, 300);
    m_console->horizontalHeader()->hide();
    auto* clearConsole = new QPushButton(tr("Löschen"));
    connect(clearConsole, &QPushButton::clicked, this, &FB_Lua_Script_Editor::resetTrace);
    // The labels name the controller's own panels and stay as they are.
    right->addWidget(tableFrame(QStringLiteral("Konsole"), m_console, clearConsole));
    // Column 0 holds the name, by which watchValue finds the row again, and column 1 the value.
    m_watch = new QTableWidget(0, 2);
    m_watch->horizontalHeader()->hide();
    auto* clearWatch = new QPushButton(tr("Löschen"));
    connect(clearWatch, &QPushButton::clicked, this, &FB_Lua_Script_Editor::resetWatch);
    right->addWidget(tableFrame(QStringLiteral("Variablen"), m_watch, clearWatch));
    splitter->addWidget(right);
    // When the window grows, the text gains more of the width than the tables.
    splitter->setStretchFactor(0, 20);
    splitter->setStretchFactor(1, 8);

    // The default size comes first, so that a remembered geometry replaces it.
    resize(1000, 650);
    restoreWindowGeometry(this, geometryName());
}

// One name for the editors of all blocks: the window hidden last decides where the next editor to
// be created opens.
QString FB_Lua_Script_Editor::geometryName()
{
    return QStringLiteral("Script-Editor");
}

void FB_Lua_Script_Editor::updateTitle()
{
    // "Scriptprogrammierung: <comment>", without the colon when there is no comment.
    const QString comment = shownPart(m_block->control().comment, ShownCharacters, ShownLines).trimmed();
    // A comment of blanks only is empty after trimming and counts as none.
    setWindowTitle(comment.isEmpty() ? tr("Scriptprogrammierung")
                                     : tr("Scriptprogrammierung") + QStringLiteral(": ") + comment);
}

// Replaces what stands in the text edit, together with its undo history, by the script of the
// block. A caller that wants to keep typed text has to store it first.
void FB_Lua_Script_Editor::onReadScript()
{
    // The block's comment may have changed since the editor was created.
    updateTitle();
    m_textEdit->setPlainText(m_block->paramText(FB_Lua_Script::Param_Script));
    // A line starting with an asterisk stays as typed and does not become a bullet list.
    m_textEdit->setAutoFormatting(QTextEdit::AutoNone);
    // What the block holds is no change: closing now asks nothing.
    m_textEdit->document()->setModified(false);
}

void FB_Lua_Script_Editor::onSave()
{
    // Emptied first: what the controller reports after the new definition
    // belongs to the new script.
    resetTrace();
    resetWatch();
    // Stored before the operating mode is switched on, so that the run starts with the new text in
    // the block.
    storeScript();
    if (Studio_Services* studio = studioServices())
        studio->onControlPlayTriggered(true);
}

// Writes the text into the block as one undo step, whether it was modified or not, and leaves the
// operating mode alone.
void FB_Lua_Script_Editor::storeScript()
{
    FB_Page_Undo::Step step(m_block->page());
    // Must precede setParamText, or the undo state would already hold the new script.
    m_block->recordUndoState();
    m_block->setParamText(FB_Lua_Script::Param_Script, scriptText(m_textEdit->document()));
    m_textEdit->document()->setModified(false);
    // Rebuilds the ports and takes their labels from the new script's sys_alias calls. The address
    // panel is refreshed after this, so it shows the new labels.
    m_block->parametersChanged();
    if (Studio_Main_Pages_Ui* area = m_block->pageArea()) {
        if (FB_Studio_Properties_Address* ports = area->programAddressPanel())
            ports->showBlock(m_block, false);
    }
}

void FB_Lua_Script_Editor::saveProject()
{
    // Unchanged text is not stored again, which spares an empty undo step. Changed text has to
    // reach the block before the project is saved, or the file would get the old script.
    if (m_textEdit->document()->isModified())
        storeScript();
    if (Studio_Services* studio = studioServices())
        studio->onFileSaveTriggered();
}

// Builds the menu anew from the table for each click, then inserts the chosen entry at the cursor,
// replacing a selection.
void FB_Lua_Script_Editor::onInsertCallbackFunction()
{
    QMenu menu(this);
    std::vector<std::pair<const char*, QMenu*>> submenus;
    for (const ScriptCommand& command : Commands) {
        QMenu* submenu = nullptr;
        for (const auto& [title, made] : submenus) {
            // Compared by content, because equal literals need not share one address.
            if (qstrcmp(title, command.submenu) == 0)
                submenu = made;
        }
        if (!submenu) {
            submenu = menu.addMenu(tr(command.submenu));
            submenus.emplace_back(command.submenu, submenu);
        }
        QAction* action = submenu->addAction(tr(command.entry));
        // The visible entry may be translated, so the number identifies the choice.
        action->setData(command.number);
    }
    QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    // A menu closed without a choice gives no action and ends here as well.
    const ScriptCommand* command = chosen ? commandOfNumber(chosen->data().toInt()) : nullptr;
    if (!command)
        return;
    if (!command->comment) {
        m_textEdit->insertPlainText(QLatin1String(command->text));
        return;
    }
    // In Lua a second definition of the same name would replace the first, so a callback is
    // inserted only once.
    if (functionExists(functionHead(*command)))
        return;
    m_textEdit->insertPlainText(callbackTemplate(*command));
}

// Tests and informs in one: on true the installer has already seen the message and the caller just
// stops. Case matters, as it does in Lua.
bool FB_Lua_Script_Editor::functionExists(const QString& head)
{
    if (!scriptText(m_textEdit->document()).contains(head, Qt::CaseSensitive))
        return false;
    Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Funktions bereits vorhanden"));
    return true;
}

void FB_Lua_Script_Editor::resetTrace()
{
    // Removes the rows with their items but keeps the column and its width.
    m_console->setRowCount(0);
}

void FB_Lua_Script_Editor::resetWatch()
{
    m_watch->setRowCount(0);
}

// QDialog comes here for Escape and for the window's close button alike, so both lead to the
// question. The base class is not called: the window disappears only when askAndClose hides it.
void FB_Lua_Script_Editor::reject()
{
    confirmClose();
}

// A Yes stores the script and also starts it, unlike the Yes in closeAllUnsaved.
bool FB_Lua_Script_Editor::confirmClose()
{
    return askAndClose(&FB_Lua_Script_Editor::onSave);
}

// Visibility counts too, because confirmDiscard hides the window with the modified flag still set.
// That text has been given up and must not be asked about again.
bool FB_Lua_Script_Editor::holdsUnsavedText() const
{
    return isVisible() && m_textEdit->document()->isModified();
}

// Finds the editors at any depth below root, as each is a child of its block; root may therefore
// be a single block or a widget holding many. The first Cancel ends the round with false, and
// editors already dealt with stay closed. Editors without unsaved text are left open.
bool FB_Lua_Script_Editor::closeAllUnsaved(QWidget* root)
{
    if (!root)
        return true;
    for (FB_Lua_Script_Editor* editor : root->findChildren<FB_Lua_Script_Editor*>()) {
        if (!editor->holdsUnsavedText())
            continue;
        // Which script the question is about shows in front of it.
        editor->raise();
        editor->activateWindow();
        // Stored only: the operating mode is not switched on for a project
        // about to close.
        if (!editor->askAndClose(&FB_Lua_Script_Editor::storeScript))
            return false;
    }
    return true;
}

// For a block that goes for good: true lets it go. Nothing is stored on either answer; an open
// window without changes is hidden without a question.
bool FB_Lua_Script_Editor::confirmDiscard()
{
    if (!isVisible())
        return true;
    if (holdsUnsavedText()) {
        raise();
        activateWindow();
        // No is the default, so pressing Return by habit keeps the block and the text.
        if (Dialog_Seam::question(this, Main_Window_Base::programTitle(), discardQuestion(),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return false;
    }
    hideEditor();
    return true;
}

QString FB_Lua_Script_Editor::discardQuestion()
{
    return tr("Der Baustein wird entfernt, der ungespeicherte Text dieses Skripts geht dabei verloren. "
              "Trotzdem entfernen?");
}

// The caller chooses through `store` what Yes does: onSave stores and runs, storeScript only
// stores. Unmodified text is not asked about. The result is false only for Cancel, which leaves
// window and text as they are.
bool FB_Lua_Script_Editor::askAndClose(void (FB_Lua_Script_Editor::*store)())
{
    if (m_textEdit->document()->isModified()) {
        const int answer = Dialog_Seam::question(this, Main_Window_Base::programTitle(), tr("Änderungen speichern?"),
                                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                 QMessageBox::Cancel);
        if (answer == QMessageBox::Yes) {
            (this->*store)();
        } else if (answer == QMessageBox::No) {
            // The next opening shows the script the block holds.
            onReadScript();
        } else {
            return false;
        }
    }
    hideEditor();
    return true;
}

// Hiding does not pass through the close event, so reject is not called and no second question
// appears.
void FB_Lua_Script_Editor::hideEditor()
{
    saveWindowGeometry(this, geometryName());
    hide();
}

// Sorts three kinds of message: console texts and watched values carry the id of their block in
// front, trace records do not. The block passes messages on even while the window is hidden, so
// the tables can fill in the meantime.
void FB_Lua_Script_Editor::onRuntimeMessage(Network_Message* message, const char* payload)
{
    if (!message || !payload)
        return;
    const int command = message->command;
    if (command != Network_Command::Script_Console && command != Network_Command::Script_Watch &&
        command != Network_Command::Text_Record)
        return;
    // Only a view into the payload, valid during this call; what the tables show is copied out by
    // shownPart.
    const std::string_view text = linkPayloadTextView(*message, reinterpret_cast<const unsigned char*>(payload));
    if (command == Network_Command::Text_Record) {
        traceLine(text);
        return;
    }
    // Only the fields the message can have are split off: a text of
    // megabytes ("#" repeated) costs one scan, not one string per "#".
    if (command == Network_Command::Script_Console) {
        // Expected is the block id, "#" and the text. Without any "#" the text is tried as a trace
        // line; with the id of another block it is dropped.
        const std::vector<std::string_view> fields = splitStringHead(text, '#', 2);
        if (fields.size() < 2)
            traceLine(text);
        else if (fields[0] == m_block->control().id)
            addConsoleRow(shownPart(fields[1], ShownCharacters, ShownLines));
        return;
    }
    // Id, name and value: for a block with the id "B", "B#Temp#21" sets Temp to 21, while "B#Temp"
    // has too few fields and is ignored. The limit is one above the three needed, so that a
    // surplus field shows up in the size.
    const std::vector<std::string_view> fields = splitStringHead(text, '#', 4);
    if (fields.size() == 3 && fields[0] == m_block->control().id)
        watchValue(shownPart(fields[1], ShownCharacters, ShownLines), shownPart(fields[2], ShownCharacters, ShownLines));
}

void FB_Lua_Script_Editor::traceLine(std::string_view text)
{
    // Shown is the third TAB field of the line without its line feeds and
    // without every "LUA::", when the line has that marker. Neither takes a
    // TAB away, so the line is read in its bytes where it lies and only the
    // field is copied; a trace of megabytes is not turned into text.
    static constexpr std::string_view Marker = "LUA::";
    std::size_t matched = 0; // characters of the marker read so far, line feeds skipped
    for (const char c : text) {
        if (c == '\n')
            continue;
        // On a mismatch the search can restart at 1 or 0 without going back, because "L" occurs in
        // the marker only at its start. In "LULUA::" the count runs 1, 2, then the second "L" sets
        // it to 1 again, and the rest brings it to 5.
        matched = c == Marker[matched] ? matched + 1 : c == Marker[0] ? 1 : 0;
        if (matched == Marker.size())
            break;
    }
    if (matched != Marker.size())
        return;
    const std::size_t firstTab = text.find('\t');
    // Without a first TAB the missing position is passed on, so the one test below covers both
    // cases.
    const std::size_t secondTab = firstTab == std::string_view::npos ? firstTab : text.find('\t', firstTab + 1);
    if (secondTab == std::string_view::npos)
        return;
    // If no third TAB follows, the length becomes larger than the rest of the text and substr
    // stops at its end. From "a", "b" and "LUA::x" joined by TABs this takes "LUA::x", which the
    // loop below shortens to "x".
    const std::string_view raw = text.substr(secondTab + 1, text.find('\t', secondTab + 1) - secondTab - 1);
    std::string line;
    line.reserve(raw.size());
    // Line feeds go first, so a marker broken by one is whole again when the loop looks for it.
    std::remove_copy(raw.begin(), raw.end(), std::back_inserter(line), '\n');
    std::string field;
    for (std::size_t at = 0; at < line.size();) {
        // No further marker is treated as one at the end of the line, so the last piece is
        // appended by the same statement and the loop ends.
        const std::size_t marker = std::min(line.find(Marker, at), line.size());
        field.append(line, at, marker - at);
        at = marker == line.size() ? marker : marker + Marker.size();
    }
    addConsoleRow(shownPart(field, ShownCharacters, ShownLines));
}

void FB_Lua_Script_Editor::addConsoleRow(const QString& text)
{
    const int row = m_console->rowCount();
    m_console->insertRow(row);
    auto* item = new QTableWidgetItem(text);
    m_console->setItem(row, 0, item);
    m_console->scrollToItem(item);
    m_console->resizeColumnToContents(0);
    // The oldest rows go in a batch once the limit is passed, so a long run does not grow the
    // table without end.
    if (m_console->rowCount() > MostConsoleRows) {
        for (int k = 0; k < DroppedRows; ++k)
            m_console->removeRow(0);
    }
}

// Keeps one row for each name: a known name gets its new value in place, a new one is added at the
// bottom. Either way the table scrolls to the value just reported.
void FB_Lua_Script_Editor::watchValue(const QString& name, const QString& value)
{
    for (int row = 0; row < m_watch->rowCount(); ++row) {
        QTableWidgetItem* nameItem = m_watch->item(row, 0);
        if (nameItem && nameItem->text() == name) {
            QTableWidgetItem* valueItem = m_watch->item(row, 1);
            if (!valueItem) {
                valueItem = new QTableWidgetItem;
                m_watch->setItem(row, 1, valueItem);
            }
            valueItem->setText(value);
            m_watch->scrollToItem(valueItem);
            return;
        }
    }
    const int row = m_watch->rowCount();
    m_watch->insertRow(row);
    m_watch->setItem(row, 0, new QTableWidgetItem(name));
    auto* valueItem = new QTableWidgetItem(value);
    m_watch->setItem(row, 1, valueItem);
    m_watch->scrollToItem(valueItem);
}
