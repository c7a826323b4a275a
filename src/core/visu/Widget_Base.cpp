#include "Widget_Base.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "PageGrid.h"
#include "Studio_Services.h"
#include "WidgetTypeNames.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Colour_Scheme.h"
#include "Widget_Dialog_Base.h"
#include "Widget_Page.h"

#include <QFontMetrics>
#include <QHideEvent>

#include <algorithm>
#include <utility>

namespace {

DB_Address_Sub_Group* variableAt(const DB_Address& address)
{
    DB_Project_File* project = currentProject();
    if (!project || !address.isSet())
        return nullptr;
    return project->addressDatabase().getSubGroup(address.main, address.middle, address.sub);
}

// Over a copy of the list, skipping dialogs already gone: a dialog may delete
// itself (or another of the list) in the call it is handed.
template <typename Call>
void forEachDialog(const QList<QPointer<Widget_Dialog_Base>>& dialogs, Call call)
{
    const QList<QPointer<Widget_Dialog_Base>> copy = dialogs;
    for (const QPointer<Widget_Dialog_Base>& dialog : copy) {
        if (dialog)
            call(dialog.data());
    }
}

// Where a widget made from `stored` is made: inside its container when that
// is on the page already and in its final place (on the page with no
// container of its own, or nested), else on the page, for
// attachToContainer() to nest later. That container is the one
// attachToContainer() would choose, and no circle of containers can run
// through a widget that has no children yet. A widget moved into its
// container after it was made costs a search through the page's children,
// which made the build of a large page grow with the square of its widgets.
QWidget* placeForNew(Widget_Page* page, const DB_Widget& stored)
{
    if (!page || stored.containerId.empty())
        return page;
    const QList<Widget_Base*> named = page->widgetsNamed(stored.containerId);
    if (named.isEmpty())
        return page;
    Widget_Base* container = named.first();
    if (container->record.containerId.empty() || container->isNested())
        return container;
    return page;
}

} // namespace

Widget_Base::Widget_Base(Widget_Page* page, DB_Widget stored)
    : QWidget(placeForNew(page, stored))
    , record(std::move(stored))
    , page(page)
{
    setAcceptDrops(true);
    // The stored geometry stays as it was: the record is not written back
    // through the zoom, where a float could come back one step off.
    QWidget::setGeometry(storedGeometry());
    if (inStudio()) {
        setMouseTracking(true);
        // The arrow keys move the selection; a click gives the widget the keys.
        setFocusPolicy(Qt::ClickFocus);
    }
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    if (page)
        page->addWidget(this);
}

Widget_Base::~Widget_Base()
{
    // Dialogs are children of the page, not of the widget. A dialog that
    // already deleted itself left the list, and the guard covers one that
    // went with the page meanwhile.
    const QList<QPointer<Widget_Dialog_Base>> owned = dialogs;
    dialogs.clear();
    for (const QPointer<Widget_Dialog_Base>& dialog : owned) {
        if (!dialog)
            continue;
        dialog->owner = nullptr;
        delete dialog.data();
    }
    if (page)
        page->removeWidget(this);
}

bool Widget_Base::inStudio()
{
    return studioServices() != nullptr;
}

float Widget_Base::zoom() const
{
    return page ? page->zoom() : 1.0f;
}

// ---- Operations classes override ----

void Widget_Base::applyParams()
{
    // The links, and with them the block data key, may have changed with the record.
    if (page) {
        page->invalidateTelegramIndex();
        page->invalidateBlockDataIndex();
    }
    updateFont();
    if (inStudio())
        setTypeToolTip();
    resized(width(), height());
    update();
}

void Widget_Base::attachToContainer()
{
    if (page && !record.containerId.empty()) {
        for (Widget_Base* candidate : page->widgetsNamed(record.containerId)) {
            if (candidate == this)
                continue;
            // Made inside it, or nested before: it stays in the first
            // container of the name rather than moving on to a second one.
            if (candidate == parentWidget()) {
                QWidget::setGeometry(storedGeometry());
                break;
            }
            // Nesting the widget into one of its own descendants would make a
            // circle of parents.
            if (isAncestorOf(candidate))
                break;
            setParent(candidate);
            QWidget::setGeometry(storedGeometry());
            show();
            raise();
            break;
        }
    }
    if (inStudio())
        setTypeToolTip();
}

void Widget_Base::setModified()
{
    if (page)
        page->setModified(true);
    applyParams();
    update();
}

void Widget_Base::resized(int, int) {}

void Widget_Base::buildPropertyPanel(Widget_Dev_Properties_Widget*) {}

bool Widget_Base::onTelegram(DB_Address_Network_Telegram telegram)
{
    const DB_Address target = telegram.groupAddress();
    if (!target.isSet() || telegram.mode() == DB_Address_Network_Telegram::Mode_Read)
        return false;
    bool matched = false;
    for (int slot = 0; slot < record.linkCount(); ++slot) {
        const DB_Address_Sub_Group* variable = variableAt(record.links()[static_cast<std::size_t>(slot)].address);
        if (!variable || !variable->hasAddress(target.main, target.middle, target.sub))
            continue;
        const double value = variable->value();
        onLinkValueChanged(slot, value);
        forEachDialog(dialogs, [slot, value](Widget_Dialog_Base* dialog) {
            dialog->onLinkValueChanged(slot, value);
            if (dialog->isVisible())
                dialog->update();
        });
        matched = true;
    }
    if (!matched)
        return false;
    forEachDialog(dialogs, [&telegram](Widget_Dialog_Base* dialog) { dialog->onTelegram(telegram); });
    update();
    return true;
}

void Widget_Base::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    forEachDialog(dialogs, [header, payload](Widget_Dialog_Base* dialog) { dialog->onNetworkMessage(header, payload); });
}

std::string Widget_Base::blockDataKey() const
{
    return std::string();
}

void Widget_Base::blockDataKeyChanged()
{
    if (page)
        page->invalidateBlockDataIndex();
}

void Widget_Base::onLinkValueChanged(int, double) {}

void Widget_Base::takeLinkValues()
{
    for (int slot = 0; slot < record.linkCount(); ++slot) {
        const DB_Address_Sub_Group* variable = variableAt(record.links()[static_cast<std::size_t>(slot)].address);
        if (!variable)
            continue;
        const double value = variable->value();
        onLinkValueChanged(slot, value);
        forEachDialog(dialogs, [slot, value](Widget_Dialog_Base* dialog) { dialog->onLinkValueChanged(slot, value); });
    }
    update();
}

void Widget_Base::onModeChanged(int)
{
    hideDialogs();
    update();
}

void Widget_Base::onTimerTick(int period)
{
    if (period != 100 && period != 300)
        return;
    forEachDialog(dialogs, [period](Widget_Dialog_Base* dialog) { dialog->onTimerTick(period); });
}

unsigned Widget_Base::timerTickMask() const
{
    const unsigned dialogPeriods = dialogs.isEmpty() ? TimerTickPeriods::None
                                                     : TimerTickPeriods::Bit_100 | TimerTickPeriods::Bit_300;
    return m_classTickMask | dialogPeriods;
}

void Widget_Base::setClassTickMask(unsigned mask)
{
    if (mask == m_classTickMask)
        return;
    m_classTickMask = mask;
    if (page)
        page->invalidateTickIndex();
}

void Widget_Base::onPress(QPoint)
{
    update();
}

void Widget_Base::onClick(QPoint)
{
    update();
}

QStringList Widget_Base::imageList()
{
    return {};
}

bool Widget_Base::hasTextLayout()
{
    return true;
}

QString Widget_Base::helpFile()
{
    const WidgetType* type = WidgetTypeRegistry::find(record.typeId);
    return type ? QString::fromLatin1(type->helpFile) : QString();
}

void Widget_Base::hideEvent(QHideEvent* event)
{
    hideDialogs();
    QWidget::hideEvent(event);
}

void Widget_Base::hideDialogs()
{
    forEachDialog(dialogs, [](Widget_Dialog_Base* dialog) { dialog->hideDialog(); });
}

// ---- Type and geometry ----

QString Widget_Base::typeName() const
{
    return widgetTypeName(record.typeId);
}

QString Widget_Base::setTypeToolTip()
{
    const QString tip = QStringLiteral("<b>%1</b><br>").arg(typeName());
    setToolTip(tip);
    return tip;
}

void Widget_Base::moveTo(float x, float y)
{
    x = std::max(x, 0.0f);
    y = std::max(y, 0.0f);
    if (inStudio()) {
        const float z = zoom();
        record.x = x / z;
        record.y = y / z;
    }
    move(pageCoordinate(x), pageCoordinate(y));
}

void Widget_Base::setGeometryF(float x, float y, float w, float h)
{
    if (inStudio()) {
        const float z = zoom();
        record.x = x / z;
        record.y = y / z;
        record.width = w / z;
        record.height = h / z;
    }
    QWidget::setGeometry(pageCoordinate(x), pageCoordinate(y), pageExtent(w), pageExtent(h));
}

QRect Widget_Base::storedGeometry() const
{
    const double z = zoom();
    return QRect(pageCoordinate(record.x * z), pageCoordinate(record.y * z), pageExtent(record.width * z),
                 pageExtent(record.height * z));
}

void Widget_Base::setGeometryInt(int x, int y, int w, int h)
{
    setGeometryF(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

void Widget_Base::snapGeometryToGrid()
{
    if (!page)
        return;
    const float z = zoom();
    setGeometryF(page->snapToGrid(record.x * z), page->snapToGrid(record.y * z), page->snapToGrid(record.width * z),
                 page->snapToGrid(record.height * z));
}

void Widget_Base::snapIfGridOn()
{
    if (page && page->gridSuspended())
        return;
    const Main_Settings* settings = mainSettings();
    if (settings && settings->designerGrid)
        snapGeometryToGrid();
}

void Widget_Base::setSelected(bool on)
{
    Studio_Services* studio = studioServices();
    if (!studio)
        return;
    selected = on;
    if (on) {
        if (page && page->selectedWidgetList().size() <= 1) {
            studio->showWidgetProperties(this);
            page->setCurrentWidget(this);
        }
        raise();
    }
    update();
}

void Widget_Base::updateFont()
{
    font = QFont(QStringLiteral("Arial"), 10, QFont::Bold, false);
    float scale = zoom();
    if (!inStudio() && page && page->pageRecord().width > 0 && page->pageRecord().height > 0) {
        scale = std::min(static_cast<float>(page->width()) / page->pageRecord().width,
                         static_cast<float>(page->height()) / page->pageRecord().height);
    }
    // A damaged page or record may hold any number: the sizes are held to a
    // range an int and a font can take.
    const float pixels = 10.0f * 1.5f * scale;
    font.setPixelSize(pixels >= 6.0f && pixels <= 10000.0f ? static_cast<int>(pixels) : (pixels > 10000.0f ? 10000 : 6));
    // A text too tall for a low widget is capped by the widget's height. The
    // cap only ever shrinks: a font whose line height runs large (the system's
    // fallback for "Arial" differs between machines) must not come out bigger
    // than the size the zoom gives.
    const float limit = 0.7f * record.height;
    if (QFontMetrics(font).height() > limit) {
        const float capped = std::min(limit, static_cast<float>(font.pixelSize()));
        font.setPixelSize(capped >= 6.0f ? static_cast<int>(capped) : 6);
    }
}

// ---- Links and values ----

DB_Address Widget_Base::linkAddress(int slot) const
{
    if (slot < 0 || slot >= record.linkCount())
        return DB_Address();
    return record.links()[static_cast<std::size_t>(slot)].address;
}

bool Widget_Base::isLinkedTo(int main, int middle, int sub) const
{
    const DB_Address wanted(main, middle, sub);
    for (const DB_Widget::LINK& link : record.links()) {
        if (link.address.isSet() && link.address == wanted)
            return true;
    }
    return false;
}

double Widget_Base::linkValue(int slot) const
{
    return addressValue(linkAddress(slot));
}

double Widget_Base::addressValue(DB_Address address) const
{
    const DB_Address_Sub_Group* variable = variableAt(address);
    return variable ? variable->value() : 0.0;
}

bool Widget_Base::writeLink(int slot, double value)
{
    return writeAddressValue(value, linkAddress(slot));
}

bool Widget_Base::writeAddressValue(double value, DB_Address address)
{
    DB_Address_Sub_Group* variable = variableAt(address);
    if (!variable)
        return false;
    variable->setValue(value);
    Main_Network_Client* client = networkClient();
    return client && client->sendValue(address.main, address.middle, address.sub, value);
}

// ---- Dialogs and nesting ----

void Widget_Base::addDialog(Widget_Dialog_Base* dialog)
{
    if (!dialog || dialogs.contains(dialog))
        return;
    dialogs.append(dialog);
    if (page)
        page->invalidateTickIndex();
}

void Widget_Base::forgetDialog(Widget_Dialog_Base* dialog)
{
    if (dialogs.removeAll(dialog) > 0 && page)
        page->invalidateTickIndex();
}

QList<Widget_Base*> Widget_Base::childWidgets() const
{
    QList<Widget_Base*> children;
    if (!page)
        return children;
    for (Widget_Base* widget : page->widgets()) {
        if (widget != this && widget->record.containerId == record.id)
            children.append(widget);
    }
    return children;
}

Widget_Base* Widget_Base::containerWidget() const
{
    if (!page || record.containerId.empty())
        return nullptr;
    const QList<Widget_Base*> named = page->widgetsNamed(record.containerId);
    return named.isEmpty() ? nullptr : named.first();
}

// ---- Colour scheme ----

QString Widget_Base::themeColorName(const QString& prefix, int role)
{
    return prefix + Widget_Colour_Scheme::instance().colorName(role);
}

QColor Widget_Base::themeColor(int role)
{
    return Widget_Colour_Scheme::instance().color(role);
}
