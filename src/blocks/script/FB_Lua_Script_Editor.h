#pragma once

// The window in which the installer writes a script block's Lua script: the
// script text with its colours, a tool bar with "Speichern und ausführen"
// and the command menu, the console of the controller's script output and
// the watch of the variables the script reports. One per block, made at the
// first opening and afterwards only shown and hidden; it keeps receiving the
// block's controller messages while hidden. The text is a working copy that
// reaches the block only by saving.

#include <QDialog>

#include <string>
#include <string_view>

class FB_Lua_Script;
class FB_Lua_Script_TextEdit;
class Network_Message;
class QTableWidget;
class QToolBar;
class QToolButton;

class FB_Lua_Script_Editor : public QDialog
{
    Q_OBJECT
public:
    // A child of the block, destroyed with it.
    explicit FB_Lua_Script_Editor(FB_Lua_Script* block);

    // The name under which every script editor keeps its window geometry.
    static QString geometryName();
    // The most console rows kept; one more drops the oldest DroppedRows.
    static constexpr int MostConsoleRows = 400;
    static constexpr int DroppedRows = 10;
    // The most characters and lines a console or watch cell shows of a
    // text; a cell of megabytes would hold the window each time the column
    // is fitted.
    static constexpr int ShownCharacters = 1000;
    static constexpr int ShownLines = 20;

    // Console lines (529), watched variables (530) and trace records (40)
    // from the controller; a null payload and anything else is ignored.
    void onRuntimeMessage(Network_Message* message, const char* payload);

    // Escape and the window's close button.
    void reject() override;
    // When the text changed since it was read or saved, asks whether to
    // save: Ja saves, Nein drops the changes, Abbrechen (the default) keeps
    // the window open. Then hides; false when it stays open.
    bool confirmClose();
    // Before the project closes (Datei › Schließen, quitting, closing the
    // studio window, opening another project) or a block is deleted with
    // its editor (`root` the block): asks about every open editor
    // under `root` whose text changed, each brought to the front. Ja stores
    // the text into its block, so the project's own question sees the
    // change; Nein drops it; either closes that editor. False as soon as one
    // is answered Abbrechen: it and the ones not asked yet stay open as they are.
    static bool closeAllUnsaved(QWidget* root);
    // Before its block goes for good, so that no store could keep the text:
    // when the window is open with unsaved text, brought to the front, it
    // asks whether to remove the block all the same, saying that the text
    // goes (Nein, the default, keeps block, window and text). Then hides;
    // false when the block stays.
    bool confirmDiscard();
    // Open, with text changed since it was read or saved: what the
    // questions above ask about.
    bool holdsUnsavedText() const;
    // The text of that question.
    static QString discardQuestion();
    // Keeps the window geometry and hides the window; it is not destroyed.
    void hideEditor();
    // The comment line above a callback function ("onCreate", ...) in the
    // interface's language, as the command menu inserts it; empty for
    // another name.
    static QString callbackComment(const char* callback);
    // Whether the script already holds that function head ("function
    // name()", anywhere, comments included); says so in a box when it does.
    bool functionExists(const QString& head);

    FB_Lua_Script_TextEdit* textEdit() const { return m_textEdit; }
    QTableWidget* console() const { return m_console; }
    QTableWidget* watch() const { return m_watch; }
    QToolBar* toolBar() const { return m_toolBar; }
    QToolButton* commandButton() const { return m_commandButton; }

public slots:
    // Loads the script from the block as plain text.
    void onReadScript();
    // The title names the block's comment as it is now.
    void updateTitle();
    // "Speichern und ausführen": the script into the block and to the
    // controller, console and watch emptied, the operating mode on.
    void onSave();
    // The command menu: inserts a call or a callback function at the cursor.
    void onInsertCallbackFunction();
    void resetTrace();
    void resetWatch();

private:
    // The text into the block (its parameter, its ports, the block
    // definition to the controller), without running it.
    void storeScript();
    // The close question; Ja runs `store`.
    bool askAndClose(void (FB_Lua_Script_Editor::*store)());
    // Strg+S: the text into the block, then the project saved as the studio
    // window's Strg+S saves it.
    void saveProject();
    void traceLine(std::string_view text);
    void addConsoleRow(const QString& text);
    void watchValue(const QString& name, const QString& value);

    FB_Lua_Script* m_block = nullptr;             //!< edited; the parent
    FB_Lua_Script_TextEdit* m_textEdit = nullptr; //!< the working copy of the script
    QTableWidget* m_console = nullptr;            //!< one column, one line per row
    QTableWidget* m_watch = nullptr;              //!< name, value
    QToolBar* m_toolBar = nullptr;
    QToolButton* m_commandButton = nullptr;       //!< "Befehle/Funktion"
};
