#pragma once

// The page interface of the interface setup area. Every setup page is a
// QWidget first and a Service_Setup_Base second; the setup container knows
// its pages only through this interface and hands them the studio's edit
// actions, the controller's messages, the operating mode and the requests to
// load from or commit into the project.
//
// A page holds a snapshot of its record text as it was last loaded or
// compared. Committing writes the editors into the project's record and
// compares the new record text with the snapshot; a difference marks the
// project unsaved and goes to the controller as the page's setup command,
// followed by its follow-up command (only while the link is up).
//
// The commit and load steps are the same for every page and live here once
// (runUpdateData, compareWithSnapshot, sendSnapshot); a page supplies its
// record, its two command numbers and how its editors are read, written and
// enabled.
//
// The "*" of the project follows every edit of a page from one place: the
// page's rows and fields tell of each change themselves (watchEdits), so no
// action of a page (a key, a button, a menu, a drop, an import, a field) can
// forget to mark. What the page writes into its own rows and editors while
// it loads, commits or fills its rows (asLoad) marks nothing.
//
// While the controller's answer for the record is still being read beside
// the window, the page shows the record as it was and takes no edit at all:
// the whole page is disabled (every control, its "Aktiv" box, keys, wheel,
// menus and drops), the studio's edit actions pass it by, no commit writes
// into the record, and one line above it says why. Every load asks anew
// (the swap-in of the answer, a show after another page), so the page comes
// back whole once the answer is in, whichever page was shown meanwhile.

#include "SetupAnswerReader.h"
#include "SharedText.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

class AnswerComingLine;
class DB_Address;
class DB_Data_Base;
class Network_Message;
class QAbstractItemModel;
class QObject;
class QWidget;

class Service_Setup_Base
{
public:
    explicit Service_Setup_Base(QWidget* container);

    // The studio's edit actions while the setup area is shown.
    virtual void onEdit_Delete();
    virtual void onEdit_Copy();
    virtual void onEdit_Cut();
    virtual void onEdit_Paste();
    // Every message the studio passes on; payload null without one.
    virtual void onNetworkRead(Network_Message* header, unsigned char* payload);
    // Refreshes the active marks of the interface entries of the navigation.
    virtual void updateInterfaceList();
    // true: commit the editors into the project; false: load them from it.
    virtual void updateData(bool save) = 0;
    // Compares the project record with the snapshot and renews the snapshot.
    virtual bool checkModified() = 0;
    // The snapshot as the setup command, then the follow-up command.
    virtual void sendToRuntime() = 0;
    // true also marks the container and the project modified; false clears
    // only the page's flag.
    virtual void setModified(bool on);
    virtual bool isModified();
    // Every page calls this empty body first, then commits.
    virtual void setOperatingMode(bool on) = 0;
    // The page's "Aktiv" box was clicked.
    virtual void setActive(bool on) = 0;
    // The variable `from` is now `to`: what the page holds of the variable
    // and has not committed yet follows it, so no later commit writes the
    // old address back.
    virtual void moveVariable(const DB_Address& from, const DB_Address& to);
    // The setup answer reader has just swapped an answer into `record`: the
    // page whose record it is loads it as the controller sent it, taking
    // `copies` (null or emptied: it makes its own).
    void loadReadRecord(const DB_Data_Base* record, SetupAnswerReader::Copies* copies);
    // The controller's answer for the page's record is still being read
    // beside the window: the page takes no edits until it is in.
    bool answerComing();
    // The line above a page whose answer is still being read; null until
    // the page first showed it.
    const AnswerComingLine* answerComingLine() const { return m_answerComingLine; }

    bool modified = false;       //!< the last commit found a change
    bool updating = false;       //!< the page is writing its own editors; change handlers do nothing
    // Record text as last loaded or compared. Sent to the controller as it
    // stands, shared with the link, not copied into a frame of its size.
    SharedText snapshot;
    QWidget* container = nullptr; //!< the setup container; marked modified with the page

protected:
    // A page is always destroyed through its QWidget side.
    ~Service_Setup_Base();

    // The page's record inside the project object; null without one.
    virtual DB_Data_Base* setupRecord() = 0;
    // The setup command that carries the record text, and the one sent right after it.
    virtual int setupCommand() const = 0;
    virtual int followUpCommand() const = 0;
    // Editors into the record, the record into the editors (the record exists).
    virtual void saveEditors() = 0;
    virtual void loadEditors() = 0;
    // Enables the editors by the page's own rule.
    virtual void updateEnabled() = 0;
    // Whether the last saveEditors() wrote the record anew from the editors.
    // A page that knows its editors are untouched since its last load or
    // commit leaves the record as it is and answers no: nothing is compared
    // with what the editors gave then.
    virtual bool editorsRewroteRecord() const { return true; }
    // Rewrites the record's text from its members and returns it where it
    // stands (the record's own text). A page whose record text is large
    // writes it without the copy serialize() returns.
    virtual const std::string& serializedRecord(DB_Data_Base& record);
    // Whether the record surely still stores what `snapshot` holds, told
    // without serializing it; a commit that finds so compares nothing. A
    // page whose record text is large keeps in snapshotTaken() what it
    // needs to tell; the others always serialize and compare.
    virtual bool recordStoresSnapshot() { return false; }
    // `snapshot` holds what the record stores as it stands now.
    virtual void snapshotTaken() {}
    // The same, with `fields` (a record without a text, made beside the
    // window) holding what the record stores: a page that keeps the fields
    // takes these instead of copying the record's.
    virtual void takeSnapshotFields(DB_Data_Base& fields);
    // Whether recordStoresSnapshot() tells an unchanged record by its fields
    // alone. A load of a record the controller sent then takes the text it
    // was read from as the snapshot instead of writing it anew from the
    // members (a record of megabytes the page only shows); a commit that
    // finds a change writes the text then.
    virtual bool comparesSnapshotFields() const { return false; }
    // Sets `edited` on any change of the model's items or rows (an editor,
    // a menu, a drop, an import), for as long as `receiver` lives.
    static void watchModelEdits(QAbstractItemModel* model, QObject* receiver, bool& edited);
    // Every edit of the page marks the page and the project modified: a
    // change of the rows of `rows` (added, removed, moved, sorted, a text or
    // check state changed; null for a page without rows) and of every field
    // of `page` (spin box, line edit, combo box, check box, radio button)
    // that is not inside one of `rowEditors`. A row's editors write into the
    // rows and mark through them, so they mark only what they change.
    void watchEdits(QWidget* page, QAbstractItemModel* rows, std::initializer_list<const QWidget*> rowEditors);
    // `build` (a slice of a fill) as a part of the page's load: the rows it
    // puts in are no edit.
    template <class Build>
    auto asLoad(Build build)
    {
        return [this, build](std::size_t from) {
            const LoadScope loading(*this);
            return build(from);
        };
    }

    // For a page that wrote some entries of its record from its editors
    // itself (not a rewrite): what the editors gave at the last load or
    // commit is theirs no longer, so a later rewrite is never taken for
    // untouched editors.
    void forgetEditorsText();
    // The contract's updateData. A commit does nothing until the page has
    // loaded the open project once, nor without an open project, so editors
    // that never showed the project cannot overwrite it.
    void runUpdateData(bool save);
    // The contract's checkModified on setupRecord().
    bool compareWithSnapshot();
    // The contract's sendToRuntime: both commands only while connected.
    // True when the setup command went out in full.
    bool sendSnapshot();
    // Whether the change a commit just sent may count as delivered: a commit
    // in the operating mode then clears the page's flag. Every page but one
    // that tracks its sends says yes.
    virtual bool changeDelivered() const;
    // Reloads, from the event loop, when the message is the page's own setup command.
    void reloadOnSetupCommand(const Network_Message* header);
    // A received record waits for its reload.
    bool reloadPending() const { return m_reloadPosted; }
    // The contract's setActive on the record's active flag (null without a
    // project): store, mark modified, commit, refresh the navigation marks.
    // A page that may not commit shows its record again instead.
    void storeActive(int* activeFlag, bool on);
    // True when a commit may write into the project now: the page has
    // loaded the open project and no answer for its record is on its way.
    bool mayCommit();
    // The operating-mode flag of the current main window.
    static bool operatingModeOn();

private:
    // Marks the project for an edit the page did not make itself while
    // loading; a field's change marks nothing while the page writes its own
    // editors either, nor does anything on a page that may not commit.
    void markEdited(bool byField);
    // The page writes its rows and editors from its record, or the record
    // from them, for the life of the scope.
    class LoadScope
    {
    public:
        explicit LoadScope(Service_Setup_Base& page) : m_page(page) { ++m_page.m_loading; }
        ~LoadScope() { --m_page.m_loading; }
        LoadScope(const LoadScope&) = delete;
        LoadScope& operator=(const LoadScope&) = delete;

    private:
        Service_Setup_Base& m_page;
    };

    // After saveEditors(): when the editors give what they gave at the last
    // load or commit, nothing was edited and the record goes back to the
    // text last loaded or compared, so the commit finds no change.
    void keepRecordWhenEditorsUntouched(DB_Data_Base* record);
    // Disables the page and shows the line above it while `coming`;
    // enables the page and hides the line otherwise.
    void showAnswerComing(bool coming);

    bool m_loadedOpenProject = false; //!< the last load read an open project
    std::string m_editorsText;        //!< record text the editors gave at the last load or commit
    bool m_editorsGaveSnapshot = false; //!< the editors gave `snapshot`; m_editorsText holds nothing (no copy of a large text)
    // The record's text was serialized a moment ago by this commit and
    // nothing changed since: the comparison that follows takes it as it is.
    bool m_recordTextFresh = false;
    // `snapshot` is the record's text as this page's last comparison wrote
    // it from the fields snapshotTaken() kept then (a load clears it).
    bool m_snapshotWrittenFromFields = false;
    bool m_reloadPosted = false;      //!< the controller sent the record; the editors load it from the event loop
    bool m_loadingReceivedText = false; //!< the load at hand takes the text the controller sent, as the record read it
    SetupAnswerReader::Copies* m_readCopies = nullptr; //!< during loadReadRecord(): the text and fields made beside the window
    bool m_answerComingShown = false; //!< the page is disabled and its line shown: an answer is on its way
    AnswerComingLine* m_answerComingLine = nullptr; //!< child of the page, above its editors; made when first shown
    int m_loading = 0;                //!< nested loads, commits and fill slices running; their changes mark nothing
    // The receiver of the edit signals: gone with this part of the page,
    // before the page's widgets (its tree, its fields) are.
    std::unique_ptr<QObject> m_editWatch;
};
