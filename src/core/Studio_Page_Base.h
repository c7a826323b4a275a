#pragma once

#include "DB_Address_Network_Telegram.h"

#include <QList>
#include <QString>
#include <QWidget>

class Network_Message;

// The base of program pages (type 0) and visualization pages (type 1). The page
// area talks to its pages only through it. It calls the edit, zoom, mode,
// telegram, message and tick operations on every page, shown or not; each
// page checks its own conditions (shown, focused, operating mode off), so
// only the page of the current tab reacts to an edit action. caption() and
// pageId() are read whenever a tab text is built or a page looked up: cheap
// and without side effects.
class Studio_Page_Base : public QWidget
{
    Q_OBJECT
public:
    explicit Studio_Page_Base(QWidget* parent = nullptr);

    int pageType() const { return m_pageType; }

    virtual QString caption() = 0;
    // What a tab, a tree row, a list entry or a title shows of the caption:
    // its head when it is long (LongTextLine::shownLine). The pages take it
    // from their stored caption, which is then not decoded whole.
    virtual QString shownCaption();
    virtual void setCaption(const QString& caption) = 0;
    // Also has the page area refresh its modified marker and the navigation
    // its page titles.
    virtual void setModified(bool modified) = 0;
    virtual bool isModified() = 0;
    // store: the page's elements replace those of its record in the project
    // (the page area put the record there first); load: the elements are
    // made again from that record.
    virtual void syncWithProject(bool store) = 0;

    // ---- Elements built when first needed ----
    // A page loaded from the project may hold its record alone: its blocks or
    // widgets are made when the page is first shown or someone walks them.
    // Until then storing the page writes the held record unchanged, and
    // ticks, telegrams and messages find nothing to do on it.

    // The page takes the elements of its record in the project and holds
    // them without building; the first ensureBuilt() makes them. A page
    // that cannot hold its record loads it at once.
    virtual void holdProjectRecord() { syncWithProject(false); }
    bool isBuilt() const { return m_built; }
    // Makes the held elements, once; nothing on a built page. Emits
    // elementsBuilt() when it made them.
    void ensureBuilt();
    // ---- Edits since the project last took the page's elements ----
    // Set by every edit (setModified(true)) and by building the elements,
    // cleared by a store: a store passes a built page without edits by, so
    // a save compares only the pages edited since the last one.
    bool editedSinceStore() const { return m_editedSinceStore; }
    // A change of the elements that is no edit of the installer's: one the
    // controller made and reported (it runs it already), or a link a widget
    // takes over from the record it follows. The next store takes the
    // elements; the page is not marked modified, so nothing is asked or sent.
    void noteElementsChanged() { noteEdited(); }

    virtual void updatePage() = 0;
    virtual QString pageId() = 0;
    // In element order; with none selected the current element is cleared too.
    virtual QList<QWidget*> selectedWidgets() = 0;
    virtual QWidget* currentElement() = 0;
    virtual void setOperatingMode(bool on) = 0;
    virtual void onTelegram(DB_Address_Network_Telegram telegram) = 0;
    virtual void onNetworkMessage(Network_Message* header, unsigned char* payload) = 0;
    // The controller finished its synchronisation (true) or the link is gone
    // (false); nothing in the base.
    virtual void setRuntimeReady(bool ready);
    // While shown: opens the help of the first selected element, true; else false.
    virtual bool showElementHelp() = 0;
    virtual void onTimerTick(int period) = 0;
    virtual void onEdit_Delete() = 0;
    virtual void onEdit_Copy() = 0;
    virtual void onEdit_Cut() = 0;
    virtual void onEdit_Paste() = 0;
    virtual void onEdit_Undo() = 0;
    virtual void onEdit_SelectAll() = 0;
    virtual void onZoomPlus() = 0;
    virtual void onZoomMinus() = 0;
    // Deselects every element but `element`; null also empties the properties panel.
    virtual void onProcessClearSelection(QWidget* element) = 0;

signals:
    // The page's held elements were just made (see ensureBuilt).
    void elementsBuilt();

protected:
    // Called once by each page's constructor before anything reads the type.
    void setPageType(int type) { m_pageType = type; }
    // holdProjectRecord() marks the page not built; a load builds it at once.
    void setBuilt(bool built) { m_built = built; }
    // Makes the elements of the held record; called once by ensureBuilt().
    virtual void buildHeldElements() {}
    void noteEdited() { m_editedSinceStore = true; }
    void noteStored() { m_editedSinceStore = false; }

private:
    int m_pageType = -1; //!< 0 program page, 1 visualization page
    bool m_built = true; //!< the elements exist as blocks or widgets
    bool m_editedSinceStore = true; //!< an edit or a build since the last store
};
