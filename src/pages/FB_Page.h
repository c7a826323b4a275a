#pragma once
// Placeholder of the program page until the page editor is built. It already
// holds its blocks: their factory, the messages passed to them, selection,
// grid, minimum size, help and the undo list the blocks write to.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_Studio_ActionsTest.cpp
//   tests/app/Main_Window_Studio_LinkTest.cpp
//   tests/app/Main_Window_Studio_MessageSwitchTest.cpp
//   tests/pages/Studio_Main_Pages_UiTest.cpp

#include "Studio_Page_Stand_In.h"

#include <QList>
#include <QSize>

#include <memory>
#include <cstddef>
#include <string_view>
#include <unordered_map>

class DB_FB_Control;
class FB_Base;
class FB_Page_Undo;
class QScrollArea;
class Studio_Main_Pages_Ui;

class FB_Page : public Studio_Page_Stand_In
{
    Q_OBJECT
public:
    explicit FB_Page(QWidget* parent = nullptr, const QString& id = QString(), const QString& caption = QString());
    ~FB_Page() override;

    // Builds the block of the record's type as a child of the page (a plain
    // block for a type without a class yet; a comment block for an unknown
    // type id, which the record then carries), refreshes its bound variables
    // and appends it. Marks the page modified.
    FB_Base* createBlock(DB_FB_Control* control);
    // A block dropped from the palette at (x, y) page pixels: a new record
    // with a new braced UUID as block id; null when the type's limit per
    // project is reached.
    FB_Base* createNewBlock(int typeId, int x, int y);
    // True while the program pages hold fewer than `limit` blocks of the
    // type; otherwise says so in a box and returns false.
    bool checkBlockLimit(int typeId, int limit);

    void setModified(bool modified) override;
    // Passed on to every block.
    void onTelegram(DB_Address_Network_Telegram telegram) override;
    // Passed on to every block; a block definition (523) or port values (528)
    // only to the block its id names.
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;
    bool showElementHelp() override;

    QList<FB_Base*> selectedBlocks() const;
    // v raised to the next multiple of 8 x zoom.
    float snapToGrid(float v) const;
    // The largest right and bottom edge of the blocks plus a fifth of the
    // visible size, at least 500 x 500.
    void updateMinimumSize();
    // The visible size of the scroll area the page is shown in; empty without one.
    QSize hostVisibleSize() const;
    // The first block of the list with that block id, or null.
    FB_Base* blockWithId(std::string_view id);
    // True while the page hands this message to this block, having read the
    // block id in it already.
    bool isHandingTo(const Network_Message* message, const FB_Base* block) const
    {
        return message && message == m_handedMessage && block == m_handedTo;
    }
    // Told by every block made or destroyed on the page.
    void noteBlockMadeOrGone() { ++m_blockGeneration; }

    float zoom = 1.0f;                         //!< 1.0 .. 4.0
    QScrollArea* hostScrollArea = nullptr;     //!< shows the page; null when none does
    Studio_Main_Pages_Ui* pageArea = nullptr;  //!< set by the page area; null outside one
    QList<FB_Base*> blocks;                    //!< in creation order; children of the page
    FB_Base* currentBlock = nullptr;           //!< last block selected alone; null for none
    FB_Page_Undo* undo = nullptr;              //!< owned

private:
    std::unique_ptr<FB_Page_Undo> m_undo; //!< what `undo` points to
    // Block ids to blocks, made from m_indexed; it is made anew whenever a
    // block was made or destroyed or the list is no longer the one it was
    // made from.
    // Keyed by the hash of the id, so a lookup needs no copy of the id.
    std::unordered_multimap<std::size_t, FB_Base*> m_idIndex;
    QList<FB_Base*> m_indexed;        //!< the list the index was made from, shared with `blocks` while unchanged
    unsigned m_blockGeneration = 0;   //!< counts blocks made and destroyed
    unsigned m_indexedGeneration = 0; //!< m_blockGeneration when the index was made
    const Network_Message* m_handedMessage = nullptr; //!< the message being handed to m_handedTo
    const FB_Base* m_handedTo = nullptr;              //!< the block its id names

    // ---- Port links and selection, as the blocks use them (PendingLink.h) ----
public:
    // side: 0 input, 1 output. Starts the one waiting link of all pages.
    void beginConnection(FB_Base* block, int side, int port);
    void cancelConnection();
    // Finishes the waiting link on a port of a block of this page.
    void connectPorts(FB_Base* block, int side, int port);
    // Unbinds the port; an internal connection leaves every port of this page.
    void deleteLink(FB_Base* block, int side, int port);
    // Deselects every block but `keep` (null: every block).
    void onProcessClearSelection(QWidget* keep) override;
};

// The port's variable is an internal block-to-block connection variable.
bool isInternalConnectionPort(FB_Base* block, bool output, int port);
