#pragma once

// The program page: the canvas on which function blocks are dropped from the
// palette, selected, moved and zoomed. The blocks are child widgets that
// paint themselves and handle their own mouse and keys; the page paints the
// background, the dot grid and the selection rectangle, keeps its minimum
// size, and subscribes the blocks' live port values while it is shown.
//
// Geometry is stored unzoomed: a block's record holds page units at zoom 1.0,
// its widget sits at those units times the page's zoom.

#include "DB_FB_Page.h"
#include "PageGrid.h"
#include "Studio_Page_Base.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class DB_FB_Control;
class FB_Base;
enum class BlockRemoval;
class CrossPageLabelLayer;
class FB_Page_Undo;
class PortLinkIndex;
class QPainter;
class QScrollArea;
class Studio_Main_Pages_Ui;

class FB_Page : public Studio_Page_Base
{
    Q_OBJECT
public:
    static constexpr float MinZoom = 1.0f;
    static constexpr float MaxZoom = 4.0f;
    static constexpr float ZoomStep = 0.1f;
    static constexpr int MinimumSide = 500; //!< pixels, the page's least width and height

    // `host` is the scroll area that shows the page and its Qt parent;
    // `area` the page area that made it (null in tests of the page alone).
    FB_Page(QScrollArea* host, Studio_Main_Pages_Ui* area, const DB_FB_Page& record);
    ~FB_Page() override;

    // ---- The page contract ----
    QString caption() override;
    QString shownCaption() override;
    void setCaption(const QString& caption) override;
    void setModified(bool modified) override;
    bool isModified() override { return m_modified; }
    // store: the project's record of this page gets copies of the live
    // blocks' records in page order; load: a block for every record there.
    // A page not built yet stores the controls it holds unchanged.
    void syncWithProject(bool store) override;
    void holdProjectRecord() override;
    void updatePage() override;
    QString pageId() override;
    QList<QWidget*> selectedWidgets() override;
    QWidget* currentElement() override;
    // On and shown: the live values are subscribed again.
    void setOperatingMode(bool on) override;
    void onTelegram(DB_Address_Network_Telegram telegram) override;
    // Passed on to every block; a block definition (523) or port values (528)
    // only to the block its id names.
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;
    // Ready, shown and in operating mode: the live values are subscribed again.
    void setRuntimeReady(bool ready) override;
    bool showElementHelp() override;
    void onTimerTick(int period) override;

    // ---- Blocks ----

    // The block of the record's type as a child of the page, appended, not
    // shown. A type id outside the catalogue turns the record itself into a
    // comment block saying so (the former type is lost); a catalogue id whose
    // class is not built yet gets a plain block with the record unchanged.
    // Marks the page modified.
    FB_Base* createBlock(DB_FB_Control* control);
    // A new block of the type at page pixel (x, y) with its type's defaults,
    // a new braced UUID as id; shown. Nothing is sent to the controller.
    FB_Base* createNewBlock(int typeId, float x, float y);
    // True while fewer than `limit` blocks of the type are on the program
    // pages; otherwise says so in a box and returns false.
    bool checkBlockLimit(int typeId, int limit);
    // Blocks of the type on every program page of the page area (this one
    // alone without an area); a page not built yet counts its held controls.
    int countBlocksOfType(int typeId);
    // The controls the page holds while it is not built: those of its record
    // in the project, which it does not copy; empty once it is built.
    const std::vector<DB_FB_Control>& heldControls() const;
    // The selected blocks in page order; with none the current block is cleared.
    QList<FB_Base*> selectedBlocks();
    // Every one of the blocks agrees to go (FB_Base::confirmRemoval: a
    // script asks about its unsaved text, told whether the block can come
    // back); false as soon as an answer keeps them all. A window brought to
    // the front for a question gives the keyboard back to the one that had it.
    static bool letGo(const QList<FB_Base*>& blocks, BlockRemoval removal);
    // The record ids of the blocks the clipboard holds copies of.
    static std::set<std::string> clipboardCopyIds();
    // The clipboard's copy of the block with that record's id, if it holds
    // one, becomes that record: a paste leaves its copies there, so pasting
    // again after its undo brings a block back as the undo left it.
    static void refreshClipboardCopy(DB_FB_Control& control);
    // The block to `index` of the list (kept within it), and in the stacking
    // under the block that follows it there, as a page made from its stored
    // list stacks them.
    void moveInList(FB_Base* block, int index);
    // createBlock() for many blocks that come back at once (an undo): the
    // caller marks the page once when all of them are made.
    FB_Base* createBlockUnmarked(DB_FB_Control* control) { return makeBlock(control); }
    // The list becomes `order`, the same blocks in another order, and each
    // of `moved` goes in the stacking under the block that follows it there,
    // as moveInList() puts one: for many blocks at the cost of one move.
    void reorderBlocks(const QList<FB_Base*>& order, const QList<FB_Base*>& moved);

    // ---- View ----

    // Every block laid out for the zoom, then the minimum size, then a repaint.
    void applyZoom();
    // The right-most and lowest block edge plus a fifth of the visible size,
    // at least 500 x 500.
    void updateMinimumSize();
    // v raised to the next multiple of 8 x zoom.
    float snapToGrid(float v) const;
    // The visible size of the scroll area the page is shown in; empty without one.
    QSize hostVisibleSize() const;
    // Sends 525 with the page id (only while the link is up).
    void setOnlineSubscription();
    // The page's record: id, caption, start delay, zoom (no blocks).
    DB_FB_Page record() const;
    // The caption as stored, for an editor that shows it by its head when long.
    const std::string& storedCaption() const { return m_record.caption; }
    // "Startverzögerung" in seconds.
    int startDelay() const { return m_record.startDelay; }
    void setStartDelay(int seconds) { m_record.startDelay = seconds; }
    // The selection rectangle being drawn; null while none is.
    QRect rubberBand() const { return m_rubberBand; }

    // ---- Finding blocks by id ----

    // The first block of the list with that block id, or null.
    FB_Base* blockWithId(std::string_view id);
    // True while the page hands this message to this block, having read the
    // block id in it already.
    bool isHandingTo(const Network_Message* message, const FB_Base* block) const
    {
        return message && message == m_handedMessage && block == m_handedTo;
    }
    // Told by every block made or destroyed on the page.
    void noteBlockMadeOrGone();

    float zoom = 1.0f;                         //!< 1.0 .. 4.0; kept in the page's record
    QScrollArea* hostScrollArea = nullptr;     //!< shows the page; null when none does
    Studio_Main_Pages_Ui* pageArea = nullptr;  //!< that made the page; null outside one
    QList<FB_Base*> blocks;                    //!< in creation order; children of the page
    FB_Base* currentBlock = nullptr;           //!< last block selected; null for none
    FB_Page_Undo* undo = nullptr;              //!< owned

public slots:
    void onZoomPlus() override;
    void onZoomMinus() override;
    // The edit actions (FB_Page_Edit.cpp). Delete and cut need the operating
    // mode off, the page shown and the focus on it or one of its blocks;
    // copy the focus; paste the mode off and the focus; undo the mode off
    // and the page shown. Otherwise they do nothing.
    void onEdit_Delete() override;
    void onEdit_Copy() override;
    void onEdit_Cut() override;
    void onEdit_Paste() override;
    void onEdit_Undo() override;
    // Shown and operating mode off: every block selected.
    void onEdit_SelectAll() override;
    // The focus is on the page or on one of its blocks.
    bool isFocusWidget();
    // Every selected block to the middle of the page, across or down; the
    // page area stores the positions.
    void onArrangeCenterH();
    void onArrangeCenterV();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void buildHeldElements() override;

private:
    // The live blocks' records in page order.
    std::vector<const DB_FB_Control*> blockRecords() const;
    // The selected blocks deleted as one undo step; the page takes the keyboard.
    void deleteSelected();
    // The project's record of this page, or null.
    const DB_FB_Page* projectRecord() const;
    void setZoom(float zoomValue);
    // createBlock() without the modified mark: a page made from its record
    // is not changed by that, and a mark per block would refresh the page
    // area's marker and every page title once for each block.
    FB_Base* makeBlock(DB_FB_Control* control);
    // The blocks of `controls`, shown with the page, and the page's size.
    void makeBlocks(const std::vector<DB_FB_Control>& controls);
    // The block type a palette drag carries: the palette tree's current
    // item's type; -1 when the source is not the palette tree or no block row is current.
    int paletteTypeOf(const QDropEvent* event, bool* fromPalette) const;

    DB_FB_Page m_record;                  //!< own copy; its block list is not used
    std::unique_ptr<FB_Page_Undo> m_undo; //!< what `undo` points to
    QRect m_rubberBand;                   //!< selection rectangle, null while none is drawn
    QPoint m_bandStart;                   //!< left press on the empty page; (0, 0) no selection drag
    bool m_modified = true;               //!< unsaved changes

    // Block ids to blocks, made from m_indexed; it is made anew whenever a
    // block was made or destroyed or the list is no longer the one it was
    // made from. Keyed by the hash of the id, so a lookup needs no copy of the id.
    std::unordered_multimap<std::size_t, FB_Base*> m_idIndex;
    QList<FB_Base*> m_indexed;        //!< the list the index was made from, shared with `blocks` while unchanged
    unsigned m_blockGeneration = 0;   //!< counts blocks made and destroyed
    unsigned m_indexedGeneration = 0; //!< m_blockGeneration when the index was made
    const Network_Message* m_handedMessage = nullptr; //!< the message being handed to m_handedTo
    const FB_Base* m_handedTo = nullptr;              //!< the block its id names

public slots:
    // Deselects every block but `keep`; null also empties the block panels.
    void onProcessClearSelection(QWidget* keep) override;

    // ---- Port links (FB_Page_Links.cpp) ----
public:
    // side: 0 input, 1 output. Starts the one pending connection of all
    // pages (FB_Page_Pending_Connection): cross cursor, repaint.
    void beginConnection(FB_Base* block, int side, int port);
    // Nothing pending any more: arrow cursor, repaint.
    void cancelConnection();
    // Finishes the pending connection on a port of a block of this page: an
    // output joins an input (either way round) of another block. Wrong sides
    // or the source block itself are refused with a box and the connection
    // stays pending. A bound port gives its variable to the other (the
    // first-clicked wins when both are bound); two unbound ports share an
    // internal connection variable, joining the first port's one when it has
    // one. Both blocks and the page repaint, the page is marked modified;
    // nothing is sent to the controller.
    void connectPorts(FB_Base* block, int side, int port);
    // Unbinds the port; an internal connection leaves every port of this page
    // (ports on other pages keep it). The page is marked modified.
    void deleteLink(FB_Base* block, int side, int port);

    // What drawLinks paints: everything (the page under its blocks), or only
    // the labels of links to other pages (the layer above the blocks).
    enum class LinkParts { All, CrossPageLabels };
    // Painting in page pixels; `area` is the part being repainted (a null
    // rectangle paints everything). The pending wire, then every link this
    // page shows, with the pen each one needs.
    void drawLinks(QPainter* painter, const QRect& area, LinkParts parts = LinkParts::All);
    // The red wire from the pending connection's source port (from the
    // top-left corner when the source is on another page) to the mouse.
    void drawPendingConnection(QPainter* painter);
    // The wire from output `output` of `source` to input `input` of `target`
    // with the painter's pen.
    void drawConnection(QPainter* painter, FB_Base* source, int output, FB_Base* target, int input,
                        const QRect& area);
    // The box naming the other page of a link, beside the port.
    void drawCrossPageLink(QPainter* painter, FB_Base* block, bool atOutput, int port, const QString& text,
                           const QRect& area);

private:
    CrossPageLabelLayer* m_labelLayer = nullptr; //!< a child above the blocks
    std::unique_ptr<PortLinkIndex> m_linkIndex; //!< the links this page draws; made at the first paint
};

// The port's variable is an internal block-to-block connection variable.
bool isInternalConnectionPort(FB_Base* block, bool output, int port);
