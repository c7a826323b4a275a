/*
 * Implements the widget every program block is built on: a record of ports, parameters and
 * position, drawn as a face on the page. A block class declares its ports and parameters into the
 * record, updateBlockGeometry sizes the widget from them and layoutPorts derives the port
 * rectangles, which hit tests and painting then share. The record keeps its position without zoom,
 * while the widget works in zoomed pixels. Edits go from the record to the page and the
 * controller, and runtime messages come back into the record and cause a repaint. Page and page
 * area may be null, so their uses are guarded.
 */
#include "FB_Base.h"

#include "Address_Main_Window.h"
#include "BlockFaceCache.h"
#include "BlockTrial.h"
#include "BlockTypeRegistry.h"
#include "DB_Address_Database.h"
#include "DB_Data_Type.h"
#include "DB_Page_Keys.h"
#include "DB_Project_File.h"
#include "FB_Page.h"
#include "FB_Page_Pending_Connection.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Type_Id.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PageGrid.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"
#include "VariableRowText.h"

#include <QCoreApplication>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The constant and the diagnostic label are one row high without a caption band.
bool isOneRowType(int typeId)
{
    // These types skip the caption band in drawFrame, start their ports at y = 0 in layoutPorts
    // and show neither values nor long names in drawPorts, so the three must agree on this test.
    return typeId == FB_Type_Id::Constant_Value || typeId == FB_Type_Id::Label;
}

// Counts bytes of the UTF-8 text, not characters: an umlaut counts twice, so such a label makes
// the block a little wider, never narrower.
std::size_t longestLabel(const std::vector<DB_FB_Control::PORT>& ports)
{
    std::size_t longest = 0;
    for (const DB_FB_Control::PORT& port : ports)
        longest = std::max(longest, port.label.size());
    return longest;
}

} // namespace

// The page becomes the Qt parent and so owns the block, but the constructor does not enter it in
// the page's block list; whoever creates it does that. Without a page the zoom is 1 and the unit
// 16 pixels.
FB_Base::FB_Base(FB_Page* page, const DB_FB_Control& control)
    : QWidget(page)
    // A block of a type this program has no class for keeps the text it was
    // read with; every other one writes its text from the members.
    , m_control(BlockTypeRegistry::find(control.typeId) ? DB_FB_Control::membersOf(control) : control)
    , m_pageArea(page ? page->pageArea : nullptr)
    , m_page(page)
    , m_face(std::make_unique<BlockFaceCache>())
{
    setAcceptDrops(true);
    setMouseTracking(true);
    m_unit = static_cast<int>(zoom() * 16);
    if (page)
        page->noteBlockMadeOrGone();
}

// Takes the block out of everything that still points to it: a connection being drawn, the page's
// list and its current block. A pointer left in one of them would dangle after this. A block that
// was never listed passes removeAll unharmed.
FB_Base::~FB_Base()
{
    FB_Page_Pending_Connection::forget(this);
    if (m_page) {
        m_page->noteBlockMadeOrGone();
        m_page->blocks.removeAll(this);
        if (m_page->currentBlock == this)
            m_page->currentBlock = nullptr;
    }
}

// Translates on each call, so the result follows the current language; painting goes through the
// face cache instead, which changeEvent empties. A type id without a row gives question marks.
QString FB_Base::blockCaption(int typeId)
{
    const BlockType* type = BlockTypeRegistry::find(typeId);
    if (!type)
        return QStringLiteral("???????");
    return QCoreApplication::translate("FB_Base", type->caption);
}

float FB_Base::zoom() const
{
    return m_page ? m_page->zoom : 1.0f;
}

// ---- Declaration ----

void FB_Base::growPorts(std::vector<DB_FB_Control::PORT>& ports, unsigned index, const QString& shortName,
                        const QString& label)
{
    // Refuses indexes past the limit before anything is resized; a negative number turned unsigned
    // is huge and ends here too.
    if (index >= MaxPortsPerSide)
        return;
    // Declaring index 2 on an empty side makes three ports, the first two still without names.
    // Ports that exist are kept.
    if (ports.size() < index + 1u)
        ports.resize(index + 1u);
    // Only the two names are written. Value, variable and inversion stay, so a class can declare
    // its ports again over a record read from a file without losing the bindings.
    DB_FB_Control::PORT& port = ports[index];
    port.shortName = shortName.toStdString();
    port.label = label.toStdString();
}

void FB_Base::addInput(unsigned index, const QString& shortName, const QString& label)
{
    growPorts(m_control.inputs, index, shortName, label);
}

void FB_Base::addOutput(unsigned index, const QString& shortName, const QString& label)
{
    growPorts(m_control.outputs, index, shortName, label);
}

// Makes sure the parameter exists, then sets its label and tool tip. The default value counts only
// for parameters added here; one that exists keeps its value, so a stored setting outlives the
// declaration. An empty tool tip is replaced by the label.
void FB_Base::addParameter(unsigned index, const QString& label, const QString& defaultValue, const QString& toolTip)
{
    const std::string labelText = label.toStdString();
    const std::string tip = toolTip.isEmpty() ? labelText : toolTip.toStdString();
    const DB_FB_Control::PARAMETER fresh(labelText, defaultValue.toStdString(), tip);
    // Gaps are filled with copies of this parameter, default value included. Index 2 on an empty
    // list adds three, and a later declaration of index 0 changes label and tip but not that
    // value; declaring in ascending order gives each its own default.
    while (static_cast<unsigned>(m_control.parameterCount()) < index + 1u) {
        if (!m_control.addParameter(fresh))
            return; // the record refuses parameters it could not store
    }
    // The loop has ended with more than index parameters, so the pointer is valid here.
    DB_FB_Control::PARAMETER* parameter = m_control.parameter(static_cast<int>(index));
    parameter->label = labelText;
    parameter->toolTip = tip;
}

void FB_Base::erasePortsFrom(std::vector<DB_FB_Control::PORT>& ports, int n)
{
    // A negative count is taken as 0 and removes every port; a count at or past the end removes
    // none.
    const std::size_t from = static_cast<std::size_t>(std::max(n, 0));
    if (from < ports.size())
        ports.erase(ports.begin() + static_cast<std::ptrdiff_t>(from), ports.end());
}

void FB_Base::removeInputsFrom(int n)
{
    erasePortsFrom(m_control.inputs, n);
}

void FB_Base::removeOutputsFrom(int n)
{
    erasePortsFrom(m_control.outputs, n);
}

// An index outside the list gives an empty text, so a caller can read a parameter the record lacks
// without checking first.
QString FB_Base::paramText(int i) const
{
    const std::vector<DB_FB_Control::PARAMETER>& list = m_control.parameters();
    if (i < 0 || i >= static_cast<int>(list.size()))
        return QString();
    return QString::fromStdString(list[static_cast<std::size_t>(i)].value);
}

// Changes the record only. An index without a parameter is ignored, and telling page and
// controller is left to parametersChanged.
void FB_Base::setParamText(int i, const QString& text)
{
    if (DB_FB_Control::PARAMETER* parameter = m_control.parameter(i))
        parameter->value = text.toStdString();
}

// ---- Placement and state ----

void FB_Base::moveTo(float x, float y)
{
    // The widget sits on whole pixels, while the record keeps the unrounded position divided by
    // the zoom: x = 301 at zoom 2 is stored as 150.5. Without the studio services the record keeps
    // its old position.
    move(static_cast<int>(x), static_cast<int>(y));
    if (studioServices()) {
        m_control.x = x / zoom();
        m_control.y = y / zoom();
    }
}

// Takes zoomed pixels, brings them into the page's range, lets the page grow and only then writes
// record and widget. The record therefore never receives the damaged number itself, and the next
// updateBlockGeometry, which multiplies the record by the zoom, arrives at the same place.
void FB_Base::setBlockGeometry(float x, float y, float w, float h)
{
    // A damaged position (1e30, inf, nan) lands at the page's edge or at 0.
    x = static_cast<float>(std::max(pageValue(x), 0.0));
    y = static_cast<float>(std::max(pageValue(y), 0.0));
    w = static_cast<float>(pageExtent(w));
    h = static_cast<float>(pageExtent(h));
    growPageFor(x, y, w, h);
    m_control.x = x / zoom();
    m_control.y = y / zoom();
    setGeometry(pageCoordinate(x), pageCoordinate(y), pageExtent(w), pageExtent(h));
}

// Keeps a margin of a fifth of the visible size to the right of and below the block. With 1000
// pixels visible, a block at x = 900 and 200 wide needs 200 + 900 + 200 = 1300, and a page of 1200
// gets that as its minimum width. The page is only ever enlarged here.
void FB_Base::growPageFor(float x, float y, float w, float h)
{
    if (!m_page)
        return;
    const QSize visible = m_page->hostVisibleSize();
    const float right = 0.2f * static_cast<float>(visible.width()) + x + w;
    const float bottom = 0.2f * static_cast<float>(visible.height()) + y + h;
    if (right > static_cast<float>(m_page->width()))
        m_page->setMinimumWidth(pageExtent(right));
    if (bottom > static_cast<float>(m_page->height()))
        m_page->setMinimumHeight(pageExtent(bottom));
}

// Sets the flag and, in the studio, brings the panels along. The port panel follows each block
// selected, but the parameter editors and the page's current block change only while at most one
// block is selected. Deselecting also drops the hovered ports, so no highlight stays behind.
void FB_Base::setSelected(bool on)
{
    m_selected = on;
    if (studioServices()) {
        if (on) {
            if (m_pageArea) {
                if (FB_Studio_Properties_Address* ports = m_pageArea->programAddressPanel())
                    ports->showBlock(this, false);
            }
            if (!m_page || m_page->selectedBlocks().size() <= 1) {
                if (m_pageArea && m_pageArea->programProperties())
                    m_pageArea->programProperties()->rebuildParameters(this, false);
                if (m_page)
                    m_page->currentBlock = this;
            }
        } else {
            m_hoveredInput = -1;
            m_hoveredOutput = -1;
        }
    }
    update();
}

void FB_Base::selectMany(const QList<FB_Base*>& blocks)
{
    if (blocks.isEmpty())
        return;
    // The first may be the only one selected: it goes to the properties.
    blocks.first()->setSelected(true);
    // The blocks between first and last get only the flag and a repaint, so the panels are not
    // rebuilt for each. Of five blocks, numbers 0 and 4 go through setSelected and 1 to 3 through
    // this loop; the port panel ends up with the last.
    for (int i = 1; i + 1 < blocks.size(); ++i) {
        blocks.at(i)->m_selected = true;
        blocks.at(i)->update();
    }
    if (blocks.size() > 1)
        blocks.last()->setSelected(true);
}

// The first match wins, and QRectF counts its edges as inside. With a unit of 16, rows 0 and 1
// cover y 16 to 32 and 32 to 48, so y = 32 belongs to port 0. Gives -1 when no port is hit.
static int portAt(const QList<QRectF>& rects, int x, int y)
{
    const QPointF point(x, y);
    for (int i = 0; i < rects.size(); ++i) {
        if (rects.at(i).contains(point))
            return i;
    }
    return -1;
}

int FB_Base::inputPortAt(int x, int y) const
{
    return portAt(m_inputRects, x, y);
}

int FB_Base::outputPortAt(int x, int y) const
{
    return portAt(m_outputRects, x, y);
}

// ---- Over all program pages ----

static QList<FB_Page*> programPagesOf(Studio_Main_Pages_Ui* area, FB_Page* own)
{
    // A page outside a page area stands for the whole program; with neither there is nothing to
    // search.
    if (area)
        return area->programPages();
    return own ? QList<FB_Page*>{own} : QList<FB_Page*>();
}

QList<BlockPortRef> FB_Base::outputPortsBoundTo(int main, int middle, int sub) const
{
    QList<BlockPortRef> found;
    const DB_Address wanted(main, middle, sub);
    // An address that is not set names no variable, so the search ends here instead of comparing
    // it with ports that are not bound.
    if (!wanted.isSet())
        return found;
    for (FB_Page* page : programPagesOf(m_pageArea, m_page)) {
        for (FB_Base* block : page->blocks) {
            const std::vector<DB_FB_Control::PORT>& outputs = block->m_control.outputs;
            for (std::size_t i = 0; i < outputs.size(); ++i) {
                if (outputs[i].variable.address() == wanted)
                    found.append({block, true, static_cast<int>(i)});
            }
        }
    }
    return found;
}

// Counts the blocks of the record's type that come before the one with its id, in page order and
// then list order. For ids a, b and c of one type, c gives 2. BlockVariableGenerator takes this as
// the middle group, so moving or removing an earlier block shifts the number. A record that is not
// found gives 0, the same as the first block.
int FB_Base::blockNumberOfType(const DB_FB_Control& record) const
{
    int number = 0;
    for (FB_Page* page : programPagesOf(m_pageArea, m_page)) {
        for (FB_Base* block : page->blocks) {
            if (block->m_control.typeId != record.typeId)
                continue;
            if (block->m_control.id == record.id)
                return number;
            ++number;
        }
    }
    return 0;
}

// ---- What block classes may override ----

void FB_Base::generateVariables()
{
    // BlockVariableGenerator::generate calls this with the class name spelled out once ports and
    // tree are written, so an override that calls the generator is not entered again. Selecting
    // the block makes the panels show the new bindings.
    setSelected(true);
    Studio_Services* studio = studioServices();
    if (Address_Main_Window* variables = studio ? studio->variableWindow() : nullptr) {
        variables->fillTree(false);
        variables->setModified(true);
    }
}

bool FB_Base::canGenerateVariables()
{
    return false;
}

bool FB_Base::parametersAreDynamic()
{
    return false;
}

// A port holds its own copy of the variable, which goes stale when the tree changes. This copies
// the stored one over it whole; a port whose variable is not in the tree keeps what it has. The
// port's value is not touched.
static void refreshPorts(std::vector<DB_FB_Control::PORT>& ports, const DB_Address_Database& variables)
{
    for (DB_FB_Control::PORT& port : ports) {
        const DB_Address address = port.variable.address();
        if (!address.isSet())
            continue;
        if (const DB_Address_Sub_Group* stored = variables.getSubGroup(address.main, address.middle, address.sub))
            port.variable = *stored;
    }
}

void FB_Base::refreshBoundVariables()
{
    DB_Project_File* project = currentProject();
    if (!project)
        return;
    refreshPorts(m_control.inputs, project->addressDatabase());
    refreshPorts(m_control.outputs, project->addressDatabase());
}

// Derives the size from caption, labels and port count, places the block and then lays out the
// ports. At zoom 1 a caption of 20 characters needs 160 pixels and a longest label of 12 bytes
// 144, so the width is 160 plus 16 for the margins; three inputs and two outputs give 32 + 48 = 80
// in height. The unit is set first because all the rest is measured in it.
void FB_Base::updateBlockGeometry()
{
    const float z = zoom();
    m_unit = static_cast<int>(z * 16);
    m_halfUnit = static_cast<int>(z * 8);
    const int captionLength = blockCaption(m_control.typeId).size();
    const int captionWidth = std::max(m_unit * captionLength / 2, 8 * m_unit);
    const double labelWidth =
        m_unit * 0.75 * static_cast<double>(std::max(longestLabel(m_control.inputs), longestLabel(m_control.outputs)));
    double width = 0;
    double height = 0;
    if (isOneRowType(m_control.typeId)) {
        width = 8 * m_unit + m_halfUnit;
        height = m_unit;
    } else {
        width = std::max(static_cast<double>(captionWidth), labelWidth);
        const std::size_t rows = std::max(m_control.inputs.size(), m_control.outputs.size());
        height = 2.0 * m_unit + static_cast<double>(m_unit) * static_cast<double>(rows);
    }
    setBlockGeometry(z * m_control.x, z * m_control.y, static_cast<float>(width + 2 * m_halfUnit),
                     static_cast<float>(height));
    // Comes after setBlockGeometry because the output rectangles are measured from the widget's
    // new width.
    layoutPorts();
}

// Gives each port a row one unit high and collects the area of the value column. The lists run
// parallel to the record's ports, so hit tests return port indexes. An inverted port gets half a
// unit more, up to the block's edge, as room for its circle. With a unit of 16 a normal input
// covers x 8 to 24, an inverted one 0 to 24.
void FB_Base::layoutPorts()
{
    const qreal u = m_unit;
    const qreal h = m_halfUnit;
    const qreal wb = width();
    const qreal top = isOneRowType(m_control.typeId) ? 0 : u;
    m_inputRects.clear();
    m_outputRects.clear();
    m_valueArea = QRectF(2 * (u + h), top, u, u);
    // QRectF::united skips rectangles of no width; the value column's right
    // edge is still meant to widen the area.
    const auto widen = [this](qreal x, qreal y, qreal w, qreal height) {
        const qreal left = std::min(m_valueArea.left(), x);
        const qreal right = std::max(m_valueArea.right(), x + w);
        const qreal upper = std::min(m_valueArea.top(), y);
        const qreal lower = std::max(m_valueArea.bottom(), y + height);
        m_valueArea = QRectF(left, upper, right - left, lower - upper);
    };
    for (std::size_t k = 0; k < m_control.inputs.size(); ++k) {
        const qreal y = top + static_cast<qreal>(k) * u;
        m_inputRects.append(m_control.inputs[k].inverted ? QRectF(0, y, u + h, u) : QRectF(h, y, u, u));
        widen(2 * u + h, y, wb - 5 * u, u);
    }
    for (std::size_t k = 0; k < m_control.outputs.size(); ++k) {
        const qreal y = top + static_cast<qreal>(k) * u;
        m_outputRects.append(m_control.outputs[k].inverted ? QRectF(wb - u - h, y, u + h, u)
                                                            : QRectF(wb - u - h, y, u, u));
        widen(wb - 3 * u - 3 * h, y, 0, u);
    }
}

void FB_Base::onTelegram(DB_Address_Network_Telegram)
{
}

// Takes over a changed definition or new port values sent for this block and ignores every other
// command. Nothing is sent back from here, so a received change does not go round in a circle.
void FB_Base::onRuntimeMessage(Network_Message* message, const char* payload)
{
    if (!message || !payload)
        return;
    const int command = message->command;
    if (command != Network_Command::Block_Changed && command != Network_Command::Block_Values)
        return;
    // Read where it lies: a definition can carry megabytes of parameters.
    const std::string_view text = linkPayloadTextView(*message, reinterpret_cast<const unsigned char*>(payload));
    // The page has read the id when it hands the message over; anyone else
    // may hand any message. An empty id never names a block, also not a block
    // whose record has none.
    if (!m_page || !m_page->isHandingTo(message, this)) {
        // The view points into the payload, so it is only compared here and not kept beyond the
        // call.
        const std::optional<std::string_view> id = DB_Data_Base::findValueView(text, PageKeys::Id(), -1);
        if (!id || id->empty() || *id != m_control.id)
            return;
    }
    if (command == Network_Command::Block_Changed) {
        m_control.updateParameters(text);
        // The controller has the definition already; the file gets it with
        // the next save.
        if (m_page)
            m_page->noteElementsChanged();
    } else {
        m_control.updatePortValues(std::string(text));
    }
    if (m_page)
        m_page->update();
    update();
}

void FB_Base::setupParameterEditors(FB_Studio_Properties*)
{
}

// To be called once the record holds the new parameters. During a trial only the size follows: the
// page stays unmarked and nothing is sent.
void FB_Base::parametersChanged()
{
    if (BlockTrial::running()) {
        updateBlockGeometry();
        return;
    }
    if (m_page)
        m_page->setModified(true);
    // Has to precede serialize, because setBlockGeometry may correct the position in the record
    // and the controller is to get the corrected one.
    updateBlockGeometry();
    const std::string text = m_control.serialize();
    if (Main_Network_Client* client = networkClient())
        client->sendString(Network_Command::Block_Changed, text.c_str());
    update();
}

// Pushes the record as it is at this moment, so it has to be called before the change that undo
// shall take back. A page without an undo object records nothing.
void FB_Base::recordUndoState()
{
    if (m_page && m_page->undo)
        m_page->undo->push(FB_Page_Undo::Changed, m_control);
}

QString FB_Base::helpFile()
{
    const BlockType* type = BlockTypeRegistry::find(m_control.typeId);
    return type ? QString::fromLatin1(type->helpFile) : QString();
}

bool FB_Base::confirmRemoval(BlockRemoval)
{
    return true;
}

bool FB_Base::holdsUnsavedWork() const
{
    return false;
}

// ---- Painting ----

namespace {

const QColor BodyColor(0x23, 0x23, 0x23);
const QColor SelectedColor(202, 192, 0);
const QColor ValueBackground(230, 230, 230);
// Dark blue on the light value column: well above 4.5:1 in every style.
const QColor ValueTextColor(0, 0, 160);

// Pens and brushes of the face, made once rather than on every repaint.
// The 1-pixel pen of white, black or (any other colour asked) dark gray.
const QPen& pen(Qt::GlobalColor color)
{
    static const QPen white(Qt::white, 1);
    static const QPen black(Qt::black, 1);
    static const QPen darkGray(Qt::darkGray, 1);
    return color == Qt::white ? white : color == Qt::black ? black : darkGray;
}

const QPen& valueTextPen()
{
    static const QPen valueText(ValueTextColor, 1);
    return valueText;
}

// An inverted port counts as on when its value is 0: value 0 lights the marker of an inverted port
// and leaves that of a normal one gray.
bool portSignal(const DB_FB_Control::PORT& port)
{
    return port.inverted ? port.value == 0 : port.value != 0;
}

// A white outline means the port is bound or its variable carries a comment; any other port is
// outlined in dark gray.
const QPen& outlinePen(const DB_FB_Control::PORT& port)
{
    const bool bound = port.variable.address().isSet();
    const bool commented = !port.variable.comment().empty();
    return pen(bound || commented ? Qt::white : Qt::darkGray);
}

const QBrush& markerBrush(const DB_FB_Control::PORT& port, bool dragHere, bool operating)
{
    static const QBrush yellow(Qt::yellow);
    static const QBrush green(Qt::green);
    static const QBrush gray(Qt::gray);
    // The order is the precedence: a port under a dragged address is yellow even while its signal
    // is on, and green appears only in the operating mode.
    if (dragHere)
        return yellow;
    if (operating && portSignal(port))
        return green;
    return gray;
}

// The circle of an inverted port: in the operating mode green for a value
// other than 0, else white, 2 pixels; otherwise the painter's outline pen.
void drawNegationCircle(QPainter* painter, int x, int y, int side, double value)
{
    // Saving and restoring keeps pen and brush as the caller set them. The circle shows the value
    // before inversion and the triangle the signal after it, so in the operating mode an inverted
    // port with value 1 has a green circle and a gray triangle.
    painter->save();
    painter->setBrush(Qt::NoBrush);
    if (FB_Base::isOperatingMode())
        painter->setPen(QPen(value != 0 ? Qt::green : Qt::white, 2));
    painter->drawEllipse(x, y, side, side);
    painter->restore();
}

} // namespace

bool FB_Base::isOperatingMode()
{
    return inOperatingMode();
}

QFont FB_Base::captionFont(int unit)
{
    QFont font(QStringLiteral("Arial"));
    // A unit of 16 gives 11 pixels. The lower bound is there because Qt accepts only pixel sizes
    // above 0, and a small zoom would round down to 0.
    font.setPixelSize(std::max(1, static_cast<int>(0.7 * unit)));
    return font;
}

QFont FB_Base::portFont(int unit)
{
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(0.7 * unit)));
    return font;
}

int FB_Base::portLabelMode() const
{
    // Without a page area the mode is 0, which shows short names and the block's comment. Mode 1
    // adds the value column, mode 2 shows the long labels.
    return m_pageArea ? m_pageArea->portLabelMode() : 0;
}

// Types 3 and 4 are written from the bytes of the variable in the tree, since the port's single
// number does not hold their parts; without a tree or a stored variable a placeholder with the
// separators appears. All other types use the port's own value.
QString FB_Base::portValueText(const DB_FB_Control::PORT& port, const DB_Address_Database* variables)
{
    const int type = port.variable.dataType();
    if (type == 3 || type == 4) {
        const DB_Address address = port.variable.address();
        const DB_Address_Sub_Group* stored =
            variables ? variables->getSubGroup(address.main, address.middle, address.sub) : nullptr;
        if (type == 3) {
            if (!stored)
                return QStringLiteral(" : ");
            const unsigned char* bytes = stored->valueData();
            // Only the low five bits of the first byte count: the bytes 141 and 30 give 13:30, as
            // 141 & 31 is 13.
            return QStringLiteral("%1:%2").arg(bytes[0] & 31).arg(bytes[1]);
        }
        if (!stored)
            return QStringLiteral(" . . ");
        const unsigned char* bytes = stored->valueData();
        return QStringLiteral("%1.%2.%3").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]);
    }
    // An inverted port is a bit; a port bound to a variable shows its value
    // as the variable window does for the variable's type; ports without a
    // variable of their own (unbound, internal connections) with one decimal
    // unless the value is whole: a switching wire shows 0 and 1, as bits do
    // everywhere else.
    if (port.inverted)
        return QStringLiteral(":") + VariableRowText::numberText(DataType_Switch, port.value == 0 ? 1.0 : 0.0, 0);
    if (port.variable.address().isSet())
        return QStringLiteral(":")
            + VariableRowText::numberText(type, port.value, port.variable.displayFormat());
    // A value of 1 gives ":1" and 21.46 gives ":21.5". Infinite and undefined values, and those
    // from 1e15 on, are not treated as whole.
    const bool whole = std::isfinite(port.value) && std::abs(port.value) < 1e15 && std::trunc(port.value) == port.value;
    return QStringLiteral(":%1").arg(port.value, 0, 'f', whole ? 0 : 1);
}

QString FB_Base::noValueText()
{
    return QStringLiteral(":\u2013");
}

bool FB_Base::valuesAreCurrent()
{
    const Main_Network_Client* client = networkClient();
    return client && client->isConnected();
}

void FB_Base::paintEvent(QPaintEvent*)
{
    paintBlock(m_face->caption(m_control.typeId));
}

// The order matters: the frame fills the body and would cover anything drawn before it, and
// drawCaption relies on the caption font set here, which drawPorts then replaces by the port font.
void FB_Base::paintBlock(const QString& caption)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_face->captionFont(m_unit));
    drawFrame(&painter);
    drawCaption(&painter, caption);
    drawPorts(&painter);
}

void FB_Base::changeEvent(QEvent* event)
{
    // The cached texts depend on font and language, so they are dropped before the base class
    // handles the event and are made anew at the next repaint.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
        m_face->clear();
    QWidget::changeEvent(event);
}

void FB_Base::drawFrame(QPainter* painter)
{
    const int u = m_unit;
    const int h = m_halfUnit;
    const int wb = width();
    const int hb = height();
    painter->setBrush(BodyColor);
    painter->setPen(framePen());
    if (isOneRowType(m_control.typeId)) {
        painter->drawRect(u / 2, 1, wb - h - u, hb - 2);
        return;
    }
    // The body is inset so that the port triangles stand outside it and touch its edge. With a
    // unit of 16 it begins at x = 16, where the input triangle from 8 to 16 has its tip.
    const QRect body(h + u / 2, 1, wb - 2 * h - u, hb - u / 2 - 1);
    painter->drawRect(body);
    // Draws the same rectangle once more in black, clipped to the caption's height, so the band
    // and the body share one outline. The restore lifts the clip again; without it the ports below
    // the band would not appear.
    painter->save();
    painter->setClipRect(0, 0, wb, m_face->captionHeight(u));
    painter->setBrush(Qt::black);
    painter->drawRect(body);
    painter->restore();
}

QPen FB_Base::framePen() const
{
    static const QPen selected(SelectedColor, 3);
    return m_selected ? selected : pen(Qt::white);
}

// Opens its own painter on the widget, so it takes the place of paintBlock in a paint event and
// must not be called while another painter is active on the block.
void FB_Base::paintOneRow(int textLeft, const QString& text)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFrame(&painter);
    painter.setFont(m_face->portFont(m_unit));
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(textLeft, 0), QPoint(width() - 1 - m_unit, height() - 1)), Qt::AlignCenter, text);
    drawPorts(&painter);
}

void FB_Base::drawCaption(QPainter* painter, const QString& caption)
{
    const int u = m_unit;
    const int h = m_halfUnit;
    painter->setPen(pen(Qt::white));
    painter->drawText(QRect(QPoint(h / 2, 0), QPoint(width() - 1 - h / 2, height() - 1)),
                      Qt::AlignTop | Qt::AlignHCenter, caption);
    // The comment is written between the ports only in the short name mode; the value column and
    // the long labels need the same room.
    if (portLabelMode() != 0 || m_control.comment.empty())
        return;
    painter->drawText(QRect(QPoint(h / 2 + 2 * u, u), QPoint(width() - 1 - h / 2 - 2 * u, height() - 1 + u)),
                      Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, m_face->comment(m_control.comment));
}

void FB_Base::drawPorts(QPainter* painter)
{
    const int u = m_unit;
    const int h = m_halfUnit;
    const int wb = width();
    const int mode = portLabelMode();
    const bool oneRow = isOneRowType(m_control.typeId);
    const bool values = mode == 1 && !oneRow;
    const bool longNames = mode == 2 && !oneRow;
    const bool operating = FB_Base::isOperatingMode();
    // The variable tree is looked up only when values are shown, so in the other modes the pointer
    // stays null and is not used.
    DB_Project_File* project = values ? currentProject() : nullptr;
    const DB_Address_Database* variables = project ? &project->addressDatabase() : nullptr;
    const bool current = values && valuesAreCurrent();

    painter->setPen(pen(Qt::black));
    painter->setFont(m_face->portFont(u));
    if (values)
        painter->fillRect(m_valueArea, ValueBackground);

    // Fills the port's half of the cell and writes the value over it. This comes after the port's
    // name, so a name that runs into the value column is cut off at its edge rather than mixed
    // with the number.
    const auto drawValue = [&](const DB_FB_Control::PORT& port, std::size_t index, const QRect& cell, bool left) {
        const int half = cell.width() / 2;
        painter->fillRect(left ? QRect(cell.x(), cell.y(), half, cell.height())
                               : QRect(cell.x() + cell.width() - half, cell.y(), half, cell.height()),
                          ValueBackground);
        painter->setPen(valueTextPen());
        // Without the link the values are those of the last session or the
        // file: none is shown rather than a stale one.
        painter->drawText(cell, (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                          current ? m_face->valueText(!left, index, port, variables) : noValueText());
    };

    // Checks both lists because ports may have been added or removed since the last layout; a port
    // without a rectangle waits for the next one.
    for (int k = 0; k < m_inputRects.size() && k < static_cast<int>(m_control.inputs.size()); ++k) {
        const std::size_t index = static_cast<std::size_t>(k);
        const DB_FB_Control::PORT& port = m_control.inputs[index];
        const QRect r = m_inputRects.at(k).toRect();
        const int w = r.width();
        const int ch = r.height();
        painter->setBrush(markerBrush(port, m_addressDragOver && m_hoveredInput == k, operating));
        const QPen& outline = outlinePen(port);
        painter->setPen(outline);
        if (port.inverted)
            drawInvertedInputMarker(painter, r.x(), r.y(), w, ch, port.value);
        else
            drawInputMarker(painter, r.x(), r.y(), w, ch);
        painter->setPen(outline);
        if (longNames) {
            // The label starts at the same x for both kinds of port: with a unit of 16 a normal
            // input gives 8 + 8 + 2 = 18 and an inverted one 0 + 16 + 2 = 18.
            const int x = r.x() + (port.inverted ? (w + ch / 2) / 2 : w / 2) + 2;
            painter->drawText(QRect(x, r.y(), wb, ch), Qt::AlignLeft | Qt::AlignVCenter,
                              m_face->portText(BlockFaceCache::InputLabel, index, port.label));
        } else {
            const int x = r.x() + u + (port.inverted ? h : 0);
            painter->drawText(QRect(x, r.y(), 2 * u + (port.inverted ? h : 0), ch), Qt::AlignLeft | Qt::AlignVCenter,
                              m_face->portText(BlockFaceCache::InputName, index, port.shortName));
        }
        if (values)
            drawValue(port, index, QRect(2 * u + h, r.y(), wb - 4 * u, ch), true);
    }

    for (int k = 0; k < m_outputRects.size() && k < static_cast<int>(m_control.outputs.size()); ++k) {
        const std::size_t index = static_cast<std::size_t>(k);
        const DB_FB_Control::PORT& port = m_control.outputs[index];
        const QRect r = m_outputRects.at(k).toRect();
        const int w = r.width();
        const int ch = r.height();
        painter->setBrush(markerBrush(port, m_addressDragOver && m_hoveredOutput == k, operating));
        const QPen& outline = outlinePen(port);
        painter->setPen(outline);
        if (port.inverted)
            drawInvertedOutputMarker(painter, r.x(), r.y(), w, ch, port.value);
        else
            drawOutputMarker(painter, r.x(), r.y(), w, ch);
        painter->setPen(outline);
        if (longNames) {
            const int right = r.x() + (port.inverted ? (w - h) / 2 : w / 2) - 2;
            painter->drawText(QRect(right - wb, r.y(), wb, ch), Qt::AlignRight | Qt::AlignVCenter,
                              m_face->portText(BlockFaceCache::OutputLabel, index, port.label));
        } else {
            // The name ends at the marker's left edge in either case; an inverted output only gets
            // half a unit more room to the left.
            const int extra = port.inverted ? h : 0;
            painter->drawText(QRect(r.x() - 2 * u - extra, r.y(), 2 * u + extra, ch), Qt::AlignRight | Qt::AlignVCenter,
                              m_face->portText(BlockFaceCache::OutputName, index, port.shortName));
        }
        if (values)
            drawValue(port, index, QRect(2 * u, r.y(), wb - 4 * u - h, ch), false);
    }
}

void FB_Base::drawInputMarker(QPainter* painter, int x, int y, int w, int h)
{
    // The pixel left free above and below keeps the triangles of neighbouring rows apart.
    painter->drawPolygon(QPolygon({QPoint(x, y + 1), QPoint(x + w / 2, y + h / 2), QPoint(x, y + h - 1)}));
}

// The triangle is shifted right by half the height, which puts it where a normal input has it, and
// the circle fills the space gained on its left.
void FB_Base::drawInvertedInputMarker(QPainter* painter, int x, int y, int, int h, double value)
{
    painter->drawPolygon(
        QPolygon({QPoint(x + h / 2, y + 1), QPoint(x + m_unit, y + h / 2), QPoint(x + h / 2, y + h - 1)}));
    drawNegationCircle(painter, x + 1, y + h / 4 + 1, h / 2 - 1, value);
}

void FB_Base::drawOutputMarker(QPainter* painter, int x, int y, int w, int h)
{
    painter->drawPolygon(QPolygon({QPoint(x + w / 2, y + 1), QPoint(x + w, y + h / 2), QPoint(x + w / 2, y + h - 1)}));
}

void FB_Base::drawInvertedOutputMarker(QPainter* painter, int x, int y, int w, int h, double value)
{
    // Passing the width less half a unit leaves the triangle where a normal output has it; the
    // circle goes into the remaining strip at the block's edge.
    drawOutputMarker(painter, x, y, w - m_halfUnit, h);
    drawNegationCircle(painter, x + w - m_halfUnit, y + h / 4 + 1, h / 2 - 1, value);
}

void FB_Base::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // This sets the geometry again from within a resize. It comes to rest because the size follows
    // from the record and the zoom, and Qt sends no further resize event for a size that is
    // unchanged.
    updateBlockGeometry();
}
