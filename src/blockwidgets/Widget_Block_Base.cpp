/*
 * Drives the common behaviour of block widgets from the table row of the widget's type.
 * applyParams() copies the record's values into fields that the click, caption and link code read
 * later. A click passes through requestAction(), which either calls runAction() at once or shows
 * the PIN keypad, whose accept signal comes back through one of two slots into pinAccepted().
 * Block data takes a separate path: requestBlockData() and storeBlockData() send under
 * blockDataKey(), and onNetworkMessage() takes the answer in or marks the held data as gone.
 */
#include "Widget_Block_Base.h"

#include "BlockFaceText.h"
#include "BlockWidgetTypes.h"
#include "DB_FB_Control.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PinParamRow.h"
#include "StringUtils.h"
#include "WidgetBlockDataIndex.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dialog_Base.h"
#include "Widget_Dialog_Input_Code.h"
#include "Widget_Page.h"
#include "Widget_Settings_Base.h"

#include <QCoreApplication>
#include <QPainter>
#include <cstring>

Widget_Block_Base::Widget_Block_Base(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
}

// Looked up by the record's type id on each call. The result can be null, so callers test the row
// before they read a parameter index from it.
const BlockWidgetType* Widget_Block_Base::blockType() const
{
    return BlockWidgetTypes::find(record.typeId);
}

// ---- Parameters ----

void Widget_Block_Base::addCommonParams()
{
    const BlockWidgetType* row = blockType();
    addTextParam(BlockWidgetTypes::Param_Text, QStringLiteral("Text"),
                 row ? QString::fromUtf8(row->text) : QString(), QString());
    addColorParam(BlockWidgetTypes::Param_Background, QStringLiteral("Hintergrund"), themeColorName(QString(), 0),
                  QString());
    addColorParam(BlockWidgetTypes::Param_Font, QStringLiteral("Schrift"), themeColorName(QString(), 2), QString());
}

void Widget_Block_Base::applyParams()
{
    const BlockWidgetType* row = blockType();
    // The caption is a source text translated in the class's own context.
    text = unescapeText(
        QCoreApplication::translate(metaObject()->className(), paramText(BlockWidgetTypes::Param_Text).c_str()));
    backgroundColor = paramColor(BlockWidgetTypes::Param_Background);
    fontColor = paramColor(BlockWidgetTypes::Param_Font);
    // A negative index in the row means the type has no such parameter. The field then becomes
    // empty, which linkedBlock() reads as not linked and requestAction() as no PIN.
    linkedBlockId = row && row->blockIdParam >= 0 ? paramString(row->blockIdParam) : QString();
    linkedPageId = row && row->pageParam >= 0 ? paramString(row->pageParam) : QString();
    pinText = row && row->pinParam >= 0 ? paramString(row->pinParam) : QString();
    // Called last because it lays out and repaints the widget, which needs the fields set above.
    Widget_Base::applyParams();
}

void Widget_Block_Base::setParamValue(int index, const QString& value)
{
    if (index < 0)
        return;
    auto& list = record.parameters;
    // Fills the gap up to the index: with 3 entries and index 5, three are added to reach size 6.
    // The reference below is taken only after this, since adding entries can move the list's
    // storage.
    while (static_cast<int>(list.size()) <= index)
        list.emplace_back(std::string(), std::string(), std::string());
    DB_Widget::PARAMETER& parameter = list[static_cast<std::size_t>(index)];
    parameter.value = value.toUtf8().toStdString();
    // A value set here is no longer a gap: a later registration keeps it.
    parameter.state = 1;
}

void Widget_Block_Base::setLinkAddress(int slot, const DB_Address& address)
{
    if (slot < 0)
        return;
    // With 2 links and slot 3 the loop adds two. If the record refuses one, the address is
    // dropped, but links already added stay.
    while (record.linkCount() <= slot) {
        if (!record.addLink(DB_Widget::LINK()))
            return; // beyond what a record keeps
    }
    record.link(slot)->address = address;
}

// ---- Property panel ----

int Widget_Block_Base::addDisplayGroup(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    panel->createParamEditor(BlockWidgetTypes::Param_Text, display);
    return display;
}

Widget_Studio_Properties_Text* Widget_Block_Base::addPinRow(Widget_Dev_Properties_Widget* panel, int group)
{
    const BlockWidgetType* row = blockType();
    return row && row->pinParam >= 0 ? createPinParamRow(panel, row->pinParam, group) : nullptr;
}

void Widget_Block_Base::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    addDisplayGroup(panel);
    panel->finishParamGroups();
}

QPixmap* Widget_Block_Base::cachedPixmap(const QString& path)
{
    Main_Window_Base* window = currentMainWindow();
    return window ? window->cachedPixmap(path) : nullptr;
}

QPixmap* Widget_Block_Base::paramPixmap(int index) const
{
    Main_Window_Base* window = currentMainWindow();
    const QString name = paramString(index);
    return window && !name.isEmpty() ? window->projectPixmap(name) : nullptr;
}

// ---- Click, PIN and dialog ----

void Widget_Block_Base::onClick(QPoint point)
{
    Widget_Base::onClick(point);
    requestAction();
}

void Widget_Block_Base::requestAction()
{
    const BlockWidgetType* row = blockType();
    // Each of these means there is nothing to ask for: an unknown type, a type without a PIN
    // parameter or without a slot to connect, or a PIN left empty.
    if (!row || row->pinParam < 0 || !row->pinSlot || pinText.isEmpty()) {
        runAction();
        return;
    }
    // The connection is made together with the keypad and not at each click; otherwise one
    // accepted PIN would run the action several times.
    if (!m_pinKeypad) {
        m_pinKeypad = new Widget_Dialog_Input_Code(this);
        connect(m_pinKeypad.data(), &Widget_Dialog_Input_Base::onAccept, this, row->pinSlot);
    }
    // Set at every showing, because applyParams() may have changed the PIN since the keypad was
    // made.
    m_pinKeypad->expectedCode = pinText;
    m_pinKeypad->showDialog(true, 0.98f);
}

Widget_Dialog_Input_Code* Widget_Block_Base::pinKeypad() const
{
    return m_pinKeypad;
}

void Widget_Block_Base::onDialogPinAccept()
{
    pinAccepted(true);
}

void Widget_Block_Base::onDialogInputValueAcceppt()
{
    pinAccepted(false);
}

void Widget_Block_Base::pinAccepted(bool tellWrong)
{
    if (!m_pinKeypad)
        return;
    // The keypad lets only the expected code through; the PIN may have
    // changed since it was shown, so it is compared once more.
    if (m_pinKeypad->entryText == pinText) {
        runAction();
        return;
    }
    if (tellWrong)
        Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Falsches Passwort"));
}

Widget_Dialog_Base* Widget_Block_Base::createDialog()
{
    return nullptr;
}

Widget_Dialog_Base* Widget_Block_Base::ownDialog()
{
    // The pointer clears itself when the dialog is destroyed, so the next call makes a new one. A
    // class whose createDialog() returns null is asked again at each call, and runAction() then
    // shows nothing.
    if (!m_dialog)
        m_dialog = createDialog();
    return m_dialog;
}

void Widget_Block_Base::runAction()
{
    const BlockWidgetType* row = blockType();
    // The page jump takes precedence: for such a type this default action does not open a dialog,
    // even if the class creates one.
    if (row && row->pageParam >= 0) {
        gotoLinkedPage();
        return;
    }
    if (Widget_Dialog_Base* dialog = ownDialog())
        dialog->showDialog(true, 0.98f);
}

void Widget_Block_Base::gotoLinkedPage()
{
    // Without a page the origin is passed as an empty id.
    if (Main_Window_Base* window = currentMainWindow())
        window->gotoPage(page ? page->pageId() : QString(), linkedPageId);
}

void Widget_Block_Base::drawCaption(QPainter* painter, const QRectF& band) const
{
    // A caption longer than the face is wide (a long type name, a
    // translation) shrinks rather than run over the face's edge.
    const QFont sized = scaledFont(static_cast<float>(band.height()), text.contains(QLatin1Char('\n')) ? 40 : 50);
    // The height sets the starting size and the width can only reduce it: a band 60 high starts at
    // 30 for one line, or at 24 when the text holds a line feed.
    painter->setFont(fontFittingLines(sized, text, static_cast<int>(band.width())));
    drawText(painter, text, band.x(), band.y(), band.width(), band.height());
}

void Widget_Block_Base::drawCaptionAndFrame(QPainter* painter, const QRectF& caption, float upperSeparator,
                                            float lowerSeparator) const
{
    drawCaption(painter, caption);
    drawSeparator(painter, backgroundColor, upperSeparator);
    drawSeparator(painter, backgroundColor, lowerSeparator);
    drawBorder(painter, backgroundColor);
}

void Widget_Block_Base::tellNotLinked()
{
    Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                             tr("Bedienelement nicht mit Funktionsbaustein verknüpft."));
}

// ---- Linked block ----

void Widget_Block_Base::onBlockChosen(const DB_FB_Control*) {}

const DB_FB_Control* Widget_Block_Base::linkedBlock() const
{
    const BlockWidgetType* row = blockType();
    DB_Project_File* project = currentProject();
    if (!row || !project || linkedBlockId.isEmpty())
        return nullptr;
    // The operating client reads only the blocks its widgets ask for.
    const DB_FB_Control* block = project->findBlock(linkedBlockId.toUtf8().toStdString());
    // The type is tested on the block found by its id, so an id that belongs to a block of an
    // unlisted type counts as not linked.
    return block && row->linkTypeOf(block->typeId) ? block : nullptr;
}

// ---- Block data ----

void Widget_Block_Base::useBlockSettings(Widget_Settings_Base* record)
{
    // Only the pointer is kept: the record stays the class's own and must live as long as the
    // widget uses it.
    m_settings = record;
}

std::string Widget_Block_Base::blockDataKey() const
{
    return m_settings ? m_settings->id : std::string();
}

// The text is a view into the received message and ends with this call, so an override must copy
// what it wants to keep. By default success is judged by the record's has-data flag after parsing.
bool Widget_Block_Base::parseBlockData(std::string_view settingsText)
{
    if (!m_settings)
        return false;
    m_settings->parse(settingsText);
    return m_settings->hasData != 0;
}

bool Widget_Block_Base::requestBlockData()
{
    const std::string key = blockDataKey();
    Main_Network_Client* client = networkClient();
    if (key.empty() || !client || !client->isConnected())
        return false;
    // True means only that the request went out; the data arrives later through
    // onNetworkMessage().
    return client->sendString(Network_Command::Widget_Data_Request, key.c_str());
}

bool Widget_Block_Base::storeBlockData(const std::string& settingsText)
{
    const std::string key = blockDataKey();
    Main_Network_Client* client = networkClient();
    if (key.empty() || !client || !client->isConnected())
        return false;
    // For key "B7" and settings "1,2" the payload is "B7;1,2", the same layout that
    // takeBlockData() splits.
    const std::string payload = key + ";" + settingsText;
    return client->sendString(Network_Command::Widget_Data_Store, payload.c_str());
}

void Widget_Block_Base::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    // The widget's own data is brought up to date before the base gets the message, so whatever
    // the base passes it to finds the new state.
    if (header) {
        if (header->command == Network_Command::Widget_Data)
            takeBlockData(*header, payload);
        else if (header->command == Network_Command::Link_Lost)
            dropBlockData();
    }
    Widget_Base::onNetworkMessage(header, payload);
}

void Widget_Block_Base::dropBlockData()
{
    // Both flags are cleared together so that widget and record agree. The record's other values
    // stay as they were and count as stale until the next successful parse.
    blockDataHeld = false;
    if (m_settings)
        m_settings->hasData = 0;
}

void Widget_Block_Base::takeBlockData(const Network_Message& header, const unsigned char* payload)
{
    // The page hands a 601 only to the widgets of its key; one that reaches
    // the widget otherwise is still compared on its key field ("key;")
    // before anything is copied or split. The key field ends at the text's
    // first ";", so a key holding one never matches.
    const std::string key = blockDataKey();
    if (key.empty() || WidgetBlockDataIndex::answerKey(header, payload) != key)
        return;
    const std::size_t size = static_cast<std::size_t>(linkPayloadSize(header, payload));
    // The settings text runs to the next ";" or the end of the text (its
    // zero or the data length); "key;" alone has none. It is read where it
    // lies; the record keeps the one copy it needs.
    const char* text = reinterpret_cast<const char*>(payload);
    const void* zero = std::memchr(text, '\0', size);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : size;
    // Skips the key and its ";". In "B7;1,2;x" the key is 2 long, so the text starts at 3, the
    // next ";" is at 6 and "1,2" is passed on.
    const std::size_t start = key.size() + 1;
    // "B7;" has length 3 and start 3, so it returns here and the data held before stays. "B7;;"
    // gets past this test and hands an empty text to parseBlockData().
    if (length <= start)
        return;
    const void* next = std::memchr(text + start, ';', length - start);
    const std::size_t end = next ? static_cast<std::size_t>(static_cast<const char*>(next) - text) : length;
    blockDataHeld = parseBlockData(std::string_view(text + start, end - start));
    // Repaints after a failed parse too, since blockDataHeld may just have become false.
    update();
}
