#pragma once

// The common frame of the block widgets (types 2000 to 2016 but 2010 and
// 2014): what every one of them does alike, driven by its row of
// BlockWidgetTypes, so a class adds only its face, its dialogs and its own
// steps. The frame holds:
//
//  - the common parameters 0 "Text", 1 "Hintergrund", 2 "Schrift", read into
//    `text`, `backgroundColor` and `fontColor` by applyParams();
//  - the click in the operating mode: the PIN step when the type has a PIN,
//    then the widget's action (by default its own dialog, made on first use,
//    or the jump to the linked page for a type with a "Seite" parameter);
//  - the designer's block-link menu (types with listed block types) and
//    page-link menu (types with a "Seite" parameter) on a right press;
//  - the block data exchange with the controller (600, 601, 602).
//
// A class builds on it like this:
//
//   Widget_Block_Clock::Widget_Block_Clock(Widget_Page* page, DB_Widget stored)
//       : Widget_Block_Base(page, std::move(stored))
//   {
//       icon = cachedPixmap(QStringLiteral(":/icons/clock.png"));
//       addLinkSlot(Link_Enable, tr("Freigabe"));
//       addCommonParams();                     // here, not in the base: the
//       addTextParam(3, tr("Uhr"), {}, {});    // captions take this class's context
//   }
//   void Widget_Block_Clock::applyParams()
//   {
//       minimum = paramDouble(4);              // own parameters first,
//       Widget_Block_Base::applyParams();      // then the frame, which lays out (resized)
//   }
//
// Hooks a class overrides (each optional):
//
//   createDialog()      the in-page dialog of a click; made once, on first use
//   runAction()         what a click does after the PIN step; default: the dialog
//   onBlockChosen()     its own step after a choice in the block-link menu
//   blockDataKey()      the key of its block data; empty: no exchange (a
//                       class whose key changes calls blockDataKeyChanged())
//   parseBlockData()    a 601 for its key arrived: take the settings text
//
// A class whose block data is a settings record (Widget_Settings_*) hands
// the record to useBlockSettings() instead: the record's id is then the key,
// a 601 for it is parsed into the record and 1100 clears its has-data flag.
//
// Services it calls: addCommonParams(), cachedPixmap(), paramPixmap(),
// requestAction() (a class that tests the click point itself),
// gotoLinkedPage(), dialogOnFirstUse(),
// requestBlockData(), storeBlockData(), tellNotLinked(), linkedBlock(),
// addDisplayGroup() and addPinRow() for the property panel.

#include "Widget_Base.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <string>
#include <string_view>

class DB_FB_Control;
class QMenu;
class QPixmap;
class Widget_Dialog_Input_Code;
class Widget_Settings_Base;
class Widget_Studio_Properties_Text;
struct BlockWidgetType;

class Widget_Block_Base : public Widget_Base
{
    Q_OBJECT
public:
    Widget_Block_Base(Widget_Page* page, DB_Widget stored);

    // The type's row; null only for a type id that is no block widget.
    const BlockWidgetType* blockType() const;

    // ---- Widget_Base ----

    // Reads the common parameters, the linked block or page id and the PIN,
    // then the base (geometry, font, resized(), repaint). Classes read their
    // own parameters first and then call this.
    void applyParams() override;
    // One group "Anzeige" (expanded) with parameter 0. Classes with more rows
    // build their own: addDisplayGroup(), their groups, finishParamGroups().
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // 601 for the widget's key goes to parseBlockData(), 1100 drops the held
    // data; then every message goes on to the base (the dialogs).
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;
    // Repaints, then requestAction(). Classes whose face has several buttons
    // test the point first and call requestAction() for the dialog's part.
    void onClick(QPoint point) override;
    bool hasTextLayout() override { return false; }

    // ---- Hooks ----

    // The dialog a click opens; null for none. Called once, on first use;
    // the dialog lives until the widget goes (it only hides).
    virtual Widget_Dialog_Base* createDialog();
    // The widget's action once the PIN (if any) was entered: a type with a
    // "Seite" parameter shows its linked page (gotoLinkedPage()); any other
    // shows the dialog of createDialog() at 0.98 of the smaller visible side.
    virtual void runAction();
    // Called after a choice in the block-link menu, once the block id is
    // stored and the link copies of the type's row are done: `block` is the
    // chosen block found again in the project's program pages (valid for the
    // call only), null when it is no longer there.
    virtual void onBlockChosen(const DB_FB_Control* block);
    // The key of the widget's block data (the linked block id, that id with
    // "_c", or the widget's own id); empty: the widget exchanges none. By
    // default the id of the record of useBlockSettings().
    std::string blockDataKey() const override;
    // A 601 for the key brought this settings text; returns whether the
    // widget now holds data (false for an empty or unreadable text). By
    // default parsed into the record of useBlockSettings().
    virtual bool parseBlockData(std::string_view settingsText);

    // ---- Services for the classes ----

    // Registers parameters 0 "Text" (the row's default), 1 "Hintergrund" and
    // 2 "Schrift" (scheme roles 0 and 2, without "#"). Call it from the
    // class's own constructor: the captions are translated in the context of
    // the class that is being built, which in the base constructor would
    // still be the base.
    void addCommonParams();
    // The main window's cached pixmap of a resource or file; null without a
    // main window. Take them once, in the constructor.
    static QPixmap* cachedPixmap(const QString& path);
    // The project image the parameter names (from the main window's image
    // cache); null for an empty name, an image the project lacks or no main
    // window. Read in applyParams(), as the images may change.
    QPixmap* paramPixmap(int index) const;
    // Asks the main window to show the linked page, coming from the page
    // that holds the widget (the back id returns to the page shown before;
    // an empty or unknown id changes nothing).
    void gotoLinkedPage();
    // The PIN step, then runAction(): without a PIN (type or text) at once;
    // else the keypad, made once and connected once to the row's PIN slot.
    void requestAction();
    // The dialog of createDialog(), made on the first call.
    Widget_Dialog_Base* ownDialog();
    // Any further dialog of a class, made on first use: the holder is set
    // to `new Dialog(this)` when it is empty.
    template <class Dialog>
    Dialog* dialogOnFirstUse(QPointer<Dialog>& holder)
    {
        if (!holder)
            holder = new Dialog(this);
        return holder;
    }
    // 600 with the key, only while connected and with a key; whether sent.
    bool requestBlockData();
    // 602 with key + ";" + the settings text, only while connected and with a
    // key; whether sent.
    bool storeBlockData(const std::string& settingsText);
    // The record of the widget's block data, a member of the class (call from
    // its constructor): its id is the key, a 601 for it is parsed into it,
    // 1100 clears its has-data flag.
    void useBlockSettings(Widget_Settings_Base* record);
    Widget_Settings_Base* blockSettings() const { return m_settings; }
    // The information box "Bedienelement nicht mit Funktionsbaustein verknüpft.".
    void tellNotLinked();
    // The caption in its band with the painter's pen and the widget's
    // alignment: font 50 % of the band's height (40 % when it holds a line
    // feed), smaller when its widest line would not fit the band's width.
    void drawCaption(QPainter* painter, const QRectF& band) const;
    // The lower end of a face, drawn last: the caption (drawCaption()), then
    // the two separators and the border in the background colour.
    void drawCaptionAndFrame(QPainter* painter, const QRectF& caption, float upperSeparator,
                             float lowerSeparator) const;
    // The first block of the project's program pages of a listed type whose
    // id is the linked block id; null when there is none. Valid until the
    // program pages change.
    const DB_FB_Control* linkedBlock() const;
    // Starts the property panel (clearParamGroups) with the group "Anzeige"
    // and parameter 0; returns the group.
    int addDisplayGroup(Widget_Dev_Properties_Widget* panel);
    // The masked PIN row of the type's PIN parameter in the group; null without one.
    Widget_Studio_Properties_Text* addPinRow(Widget_Dev_Properties_Widget* panel, int group);
    // The PIN keypad; null until the first click with a PIN.
    Widget_Dialog_Input_Code* pinKeypad() const;

    QString text;           //!< parameter 0, translated in the class's context, escapes resolved
    QColor backgroundColor; //!< parameter 1; invalid when the record has none
    QColor fontColor;       //!< parameter 2; invalid when the record has none
    QString linkedBlockId;  //!< the block id parameter; empty: not linked
    QString linkedPageId;   //!< the "Seite" parameter: a page id, the back id or empty
    QString pinText;        //!< the PIN parameter; empty: no keypad
    bool blockDataHeld = false; //!< a 601 for the key was taken since the last loss of the link

public slots:
    // The PIN keypad accepted. Compared once more with the PIN: equal runs
    // the action; a difference shows "Falsches Passwort" (first slot) or is
    // ignored (second slot). The row names which one the keypad calls.
    void onDialogPinAccept();
    void onDialogInputValueAcceppt();

protected:
    // A right press in the designer: the page-link menu without passing the
    // press on; the block-link menu after the base handled the press.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void pinAccepted(bool tellWrong);
    void showBlockLinkMenu();
    void showPageLinkMenu();
    // The chosen block's id into the widget, its link copies, the class's
    // step, the panels, the page modified.
    void takeBlock(const QString& blockId);
    void takePageCaption();
    void takePage(const QString& pageId);
    void takeBlockData(const Network_Message& header, const unsigned char* payload);
    void dropBlockData();
    // The value text of a parameter; the list grows with unset entries as
    // addParam() lets it grow.
    void setParamValue(int index, const QString& value);
    // A slot's address; the list grows with unlinked slots as addLinkSlot() does.
    void setLinkAddress(int slot, const DB_Address& address);
    // The designer panels show the widget anew when it is the only selected one.
    void refreshPanels();
    // The information box of the block-link menu when no block of the type exists.
    void tellNoBlockOfType();

    QPointer<Widget_Dialog_Base> m_dialog;            //!< createDialog()'s, a child of the page
    QPointer<Widget_Dialog_Input_Code> m_pinKeypad;   //!< made on the first click with a PIN
    Widget_Settings_Base* m_settings = nullptr;       //!< the class's block data record; null: none
};
