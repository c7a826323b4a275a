/*
 * Shows the switching times of a clock block as scrolling rows and lets them be added, opened and
 * deleted. All of this works on workingSettings, a copy of the owner's settings taken at each
 * showing and again when an answer for the block arrives; only save() moves it back and sends it.
 * Replacing the copy or erasing an entry raises the revision, which tells the entry editor that
 * its index no longer counts. Pointer actions are carried out on release, and only if the press
 * did not turn into a drag. The weekday helpers also serve the editor.
 */
#include "Widget_Block_Clock_Dialog_List.h"

#include "BlockDialogPaint.h"
#include "Dialog_Seam.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "StringUtils.h"
#include "WidgetDrawing.h"
#include "Widget_Block_Clock.h"
#include "Widget_Block_Clock_Dialog_Detail.h"
#include "Widget_Page.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTime>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below: the free functions have no tr() of
// their own, and a text is looked up by context and source together.
const char* const Context = "Widget_Block_Clock_Dialog_List";

QString translated(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

bool isConnected()
{
    // No client at all counts as not connected.
    Main_Network_Client* client = networkClient();
    return client && client->isConnected();
}

} // namespace

namespace {

// `flag` is the index into the entry's weekdays array, `name` the source text, translated only
// when it is used.
struct Weekday {
    int flag;
    const char* name;
};
// The position in this table is the order on screen. Code that walks the days must go through it
// and not assume that the entry's day constants run from Monday.
const Weekday mondayFirst[] = {
    {Widget_Settings_Clock::ENTRY::Monday, QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Mo")},
    {Widget_Settings_Clock::ENTRY::Tuesday, QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Di")},
    {Widget_Settings_Clock::ENTRY::Wednesday, QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Mi")},
    {Widget_Settings_Clock::ENTRY::Thursday, QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Do")},
    {Widget_Settings_Clock::ENTRY::Friday, QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Fr")},
    {Widget_Settings_Clock::ENTRY::Saturday, QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Sa")},
    {Widget_Settings_Clock::ENTRY::Sunday, QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "So")},
};

} // namespace

// Gives -1 outside 0 to 6. Callers cast the result to an unsigned index, so they must pass a valid
// position.
int weekdayFlagMondayFirst(int position)
{
    return position >= 0 && position < 7 ? mondayFirst[position].flag : -1;
}

QString weekdayNameMondayFirst(int position)
{
    return position >= 0 && position < 7 ? translated(mondayFirst[position].name) : QString();
}

// The short forms need an exact match. Monday to Friday gives "Mo-Fr" and all seven days "Mo-So",
// but Monday to Friday with Saturday fits none and is spelled out as "Mo; Di; Mi; Do; Fr; Sa".
// Without a day set the result is empty.
QString weekdaySummary(const std::array<unsigned char, Widget_Settings_Clock::ENTRY::WeekdayCount>& weekdays)
{
    using Day = Widget_Settings_Clock::ENTRY;
    const auto on = [&](int day) { return weekdays[static_cast<std::size_t>(day)] != 0; };
    const bool workdays = on(Day::Monday) && on(Day::Tuesday) && on(Day::Wednesday) && on(Day::Thursday) &&
                          on(Day::Friday);
    const bool anyWorkday = on(Day::Monday) || on(Day::Tuesday) || on(Day::Wednesday) || on(Day::Thursday) ||
                            on(Day::Friday);
    const bool weekend = on(Day::Saturday) && on(Day::Sunday);
    const bool anyWeekend = on(Day::Saturday) || on(Day::Sunday);
    if (workdays && !anyWeekend)
        return translated(QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Mo-Fr"));
    if (workdays && weekend)
        return translated(QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Mo-So"));
    if (weekend && !anyWorkday)
        return translated(QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Sa-So"));
    QStringList names;
    for (const Weekday& day : mondayFirst)
        if (on(day.flag))
            names << translated(day.name);
    return names.join(QStringLiteral("; "));
}

// Months count from 1. Outside 1 to 12 the name is empty, so dateText() then shows the day and its
// dot alone.
QString monthName(int month)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Januar"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Februar"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "März"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "April"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Mai"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Juni"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Juli"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "August"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "September"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Oktober"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "November"),
        QT_TRANSLATE_NOOP("Widget_Block_Clock_Dialog_List", "Dezember"),
    };
    return month >= 1 && month <= 12 ? translated(names[month - 1]) : QString();
}

Widget_Block_Clock_Dialog_List::Widget_Block_Clock_Dialog_List(Widget_Block_Base* owner)
    : Widget_Dialog_Base(owner)
{
    m_minus = Widget_Block_Base::cachedPixmap(QStringLiteral(":/icons/minus_black.png"));
    m_plus = Widget_Block_Base::cachedPixmap(QStringLiteral(":/icons/plus_black.png"));
    setLayoutGrid(6, 6, 10);
}

// The 'g' format drops trailing zeros, so 20.0 reads "20" and 21.5 stays "21.5". A precision of -1
// means Qt's default of six significant digits.
QString Widget_Block_Clock_Dialog_List::numberText(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', -1);
}

// Type 1 reads any value but 0 as on; type 6 adds the percent sign, so 50 gives "50 %".
QString Widget_Block_Clock_Dialog_List::valueText(double value, int dataType)
{
    if (dataType == 1)
        return value != 0 ? tr("Ein") : tr("Aus");
    if (dataType == 6)
        return QStringLiteral("%1 %").arg(numberText(value));
    return numberText(value);
}

// A yearly entry for day 24 and month 12 gives "24. Dezember"; a weekly one depends on its
// weekdays only and may give an empty text.
QString Widget_Block_Clock_Dialog_List::dateText(const Widget_Settings_Clock::ENTRY& entry)
{
    if (entry.yearly != 0)
        return QStringLiteral("%1. %2").arg(entry.day).arg(monthName(entry.month));
    return weekdaySummary(entry.weekdays);
}

QString Widget_Block_Clock_Dialog_List::timeText(const Widget_Settings_Clock::ENTRY& entry)
{
    return QStringLiteral("%1h:%2m").arg(entry.hour).arg(entry.minute, 2, 10, QLatin1Char('0'));
}

Widget_Block_Clock* Widget_Block_Clock_Dialog_List::clock() const
{
    return qobject_cast<Widget_Block_Clock*>(owner);
}

Widget_Block_Clock_Dialog_Detail* Widget_Block_Clock_Dialog_List::detail() const
{
    return detailDialog;
}

// ---- Layout ----

void Widget_Block_Clock_Dialog_List::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    listRect = gridRectF(0, 0, 5, 6, 10);
    // Row, text and delete areas are laid out for the first row only. rowOf() and deleteSquareOf()
    // shift them for the others, so nothing is stored per entry.
    rowRect = gridRectF(0, 0, 1, 6, 10);
    textRect = gridRectF(0, 0, 1, 5, 10);
    deleteRect = gridRectF(0, 5, 1, 1, 25);
    saveRect = footerButtonRect();
    // The cell comes from the footer's grid row but takes top and height from the save button, so
    // that the squares to its left and right line up with it.
    const auto besideSave = [&](int column) {
        QRectF cell = gridRectF(5, column, 1, 1, 20);
        cell.setTop(saveRect.top());
        cell.setHeight(saveRect.height());
        return centeredSquare(cell, 0);
    };
    plusRect = besideSave(0);
    minusRect = besideSave(5);
}

QRectF Widget_Block_Clock_Dialog_List::rowOf(int index) const
{
    // With rows 60 high and an offset of -30, index 2 is shifted by -30 + 120 = 90. Painting and
    // hit testing both use this, which keeps them in step while scrolled.
    return rowRect.translated(0, scrollOffset + index * rowRect.height());
}

QRectF Widget_Block_Clock_Dialog_List::deleteSquareOf(int index) const
{
    return deleteRect.translated(0, scrollOffset + index * rowRect.height());
}

int Widget_Block_Clock_Dialog_List::lowestOffset() const
{
    const double count = static_cast<double>(workingSettings.entries.size());
    // Eight rows of 50 make 400, so the offset may fall to -398: the last row can be pushed up
    // until 2 pixels of it remain at the top.
    return -static_cast<int>(count * rowRect.height() - 2);
}

// ---- Working copy ----

void Widget_Block_Clock_Dialog_List::raiseRevision()
{
    // Raised before the editor is told, so that its entry() already finds the old binding invalid.
    ++revision;
    if (detailDialog)
        detailDialog->dropBinding();
}

// Replaces the working copy as a whole, unsaved changes included. The revision rises even if the
// content is the same, because pointers and indexes into the old copy must not be used further.
void Widget_Block_Clock_Dialog_List::takeOwnerSettings()
{
    if (Widget_Block_Clock* widget = clock())
        workingSettings = widget->settings;
    raiseRevision();
}

Widget_Settings_Clock::ENTRY* Widget_Block_Clock_Dialog_List::entryAt(int index, int atRevision)
{
    // The index alone is not enough. After entry 1 of four is erased, index 1 is still in range
    // but means the former entry 2; the revision tells the two apart.
    if (atRevision != revision || index < 0 || index >= static_cast<int>(workingSettings.entries.size()))
        return nullptr;
    return &workingSettings.entries[static_cast<std::size_t>(index)];
}

void Widget_Block_Clock_Dialog_List::showEvent(QShowEvent* event)
{
    dragging = false;
    deleteMode = 0;
    scrollOffset = 0;
    // Each showing starts from the widget's settings, so changes left unsaved at the last closing
    // are gone.
    takeOwnerSettings();
    // Asks only when the widget holds no data, as after a lost link. The rows then fill once the
    // answer reaches onNetworkMessage().
    if (Widget_Block_Clock* widget = clock())
        if (!widget->settings.hasData)
            widget->requestSettings();
    Widget_Dialog_Base::showEvent(event);
}

void Widget_Block_Clock_Dialog_List::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    Widget_Block_Clock* widget = clock();
    if (!header || header->command != Network_Command::Widget_Data || !widget)
        return;
    // The page hands the clock only the 601s of its key, but the key decides
    // here too before the text is split: the list may hear one otherwise.
    const std::string& key = widget->settings.id;
    // An empty key would match the start of any text in the comparison below.
    if (key.empty() || widget->linkedBlockId.isEmpty())
        return; // the widget takes none either
    // Read where it lies, and only its key and the piece after it: an
    // answer of megabytes split whole would hold the window for seconds.
    const std::string_view text = linkPayloadTextView(*header, payload);
    // A cheap test on the raw text, but only of its beginning: key "12" also matches "123;...".
    // The first piece is therefore compared in full after the split.
    if (text.compare(0, key.size(), key) != 0)
        return;
    const std::vector<std::string_view> parts = splitStringHead(text, ';', 2);
    if (parts.size() < 2 || parts[0] != key)
        return;
    // The text is not parsed here. The copy is taken from the widget's settings, so the widget
    // must have parsed the same message before the list hears it.
    takeOwnerSettings();
    update();
}

// ---- Actions ----

void Widget_Block_Clock_Dialog_List::addEntry()
{
    if (workingSettings.entries.size() >= Widget_Settings_Clock::MaxEntries) {
        // The controller's text is read with this many entries at most: one
        // more would be sent, dropped on the next reading and then lost.
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Maximal 32 Schaltzeiten möglich."));
        return;
    }
    // A new entry starts at the current time with value 1; fields not set here keep the defaults
    // of ENTRY.
    Widget_Settings_Clock::ENTRY entry;
    entry.text = tr("Zeit").toUtf8().toStdString();
    const QTime now = QTime::currentTime();
    entry.hour = now.hour();
    entry.minute = now.minute();
    entry.value = 1.0;
    // Appending leaves the indexes of the existing entries as they are, so the revision does not
    // have to rise.
    workingSettings.entries.push_back(entry);
    // The entry is already in the copy when the editor opens, so closing the editor at once keeps
    // it.
    openDetail(static_cast<int>(workingSettings.entries.size()) - 1);
    update();
}

void Widget_Block_Clock_Dialog_List::eraseEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(workingSettings.entries.size()))
        return;
    workingSettings.entries.erase(workingSettings.entries.begin() + index);
    // The entries behind the erased one move up by one, so an editor bound to any index has to let
    // go.
    raiseRevision();
}

void Widget_Block_Clock_Dialog_List::openDetail(int index)
{
    Widget_Block_Clock* widget = clock();
    if (!widget || index < 0 || index >= static_cast<int>(workingSettings.entries.size()))
        return;
    Widget_Block_Clock_Dialog_Detail* editor = widget->dialogOnFirstUse(detailDialog);
    // Bound before the showing: painting asks entry(), which hides an editor whose binding is
    // stale. The one editor is reused for whichever row is opened.
    editor->bind(this, index, revision);
    editor->showDialog(true, 0.98f);
}

void Widget_Block_Clock_Dialog_List::save()
{
    Widget_Block_Clock* widget = clock();
    if (!widget)
        return;
    if (!isConnected()) {
        // Closing as if saved would let the operator believe the controller
        // has the times: the list stays open with its changes.
        Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Steuerung nicht verbunden"));
        return;
    }
    // writeSettings() sends what the widget holds, so the copy goes there first. If sending fails,
    // the previous settings return, and the widget does not hold times that were never sent.
    Widget_Settings_Clock previous = widget->settings;
    widget->settings = workingSettings;
    if (!widget->writeSettings()) {
        widget->settings = previous;
        // The connection was checked above, but an unlinked widget cannot write either; the two
        // causes get different messages.
        if (widget->linkedBlockId.isEmpty())
            widget->tellNotLinked();
        else
            Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Steuerung nicht verbunden"));
        return;
    }
    if (Widget_Base::inStudio())
        if (Widget_Page* page = ownerPage())
            page->setModified(true);
    hideDialog();
}

// ---- Pointer input ----

void Widget_Block_Clock_Dialog_List::scrollBy(int step)
{
    // A short list is pinned to the top. This also brings the offset back to 0 if deletions have
    // made the list short since it was scrolled.
    if (static_cast<int>(workingSettings.entries.size()) <= RowsWithoutScrolling) {
        scrollOffset = 0;
        return;
    }
    // Limited to 0 above and lowestOffset() below: from -20 a step of 50 gives 30, which becomes
    // 0.
    scrollOffset = std::max(std::min(scrollOffset + step, 0), lowestOffset());
}

void Widget_Block_Clock_Dialog_List::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    // A press only records where it began; whether it is a click or a drag shows in the moves that
    // follow.
    dragging = false;
    pressPoint = QPointF(event->localPos().toPoint());
    lastPoint = pressPoint;
}

void Widget_Block_Clock_Dialog_List::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton)
        return;
    const QPointF point(event->localPos().toPoint());
    // The horizontal and vertical distances from the press are added. In a list 400 high, more
    // than 20 pixels make a drag, so a slightly unsteady tap still counts as a click. Once set,
    // the flag holds until the release, even if the pointer returns.
    if (std::abs(point.x() - pressPoint.x()) + std::abs(point.y() - pressPoint.y()) > listRect.height() / 20)
        dragging = true;
    // Measured from the last point and not from the press, since scrollBy() adds each step to the
    // offset.
    scrollBy(static_cast<int>(point.y() - lastPoint.y()));
    lastPoint = point;
    update();
}

void Widget_Block_Clock_Dialog_List::wheelEvent(QWheelEvent* event)
{
    // One notch of a usual wheel reports 120, which scrolls 40 pixels. Fine devices report less: 2
    // gives 0.67, which the cast would cut to 0, so steps below one pixel are raised to a whole
    // one in their direction.
    const double step = event->angleDelta().y() / 3.0;
    int whole = static_cast<int>(step);
    if (step > -1 && step < 0)
        whole = -1;
    else if (step > 0 && step < 1)
        whole = 1;
    scrollBy(whole);
    event->accept();
    update();
}

void Widget_Block_Clock_Dialog_List::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    const QPointF point(event->localPos().toPoint());
    if (!dragging) {
        // The footer buttons are tested first, because a row scrolled below the list may lie under
        // them.
        if (saveRect.contains(point)) {
            save();
        } else if (plusRect.contains(point)) {
            if (!isConnected()) {
                Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Steuerung nicht verbunden"));
                return;
            }
            addEntry();
        } else if (minusRect.contains(point)) {
            // 2 is the mode in which rows show their delete squares; a second press on minus ends
            // it.
            deleteMode = deleteMode == 2 ? 0 : 2;
        } else {
            const int count = static_cast<int>(workingSettings.entries.size());
            for (int index = 0; index < count; ++index) {
                // Tested before the row, which contains the square. Outside the delete mode a
                // click on the square's place does nothing and does not open the row.
                if (deleteSquareOf(index).contains(point)) {
                    if (deleteMode == 2)
                        eraseEntry(index);
                    // Leaving the loop is necessary after an erase: `count` and the row positions
                    // belong to the list as it was before.
                    break;
                }
                if (rowOf(index).contains(point)) {
                    deleteMode = 0;
                    openDetail(index);
                    break;
                }
            }
        }
    }
    dragging = false;
    pressPoint = QPointF();
    lastPoint = QPointF();
    update();
}

// ---- Painting ----

void Widget_Block_Clock_Dialog_List::paintEvent(QPaintEvent*)
{
    Widget_Block_Clock* widget = clock();
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, widget);
    paint.useOutlinePen();

    painter.save();
    // Keeps rows that are scrolled halfway out from painting over the footer; the restore below
    // lifts the clip before the buttons are drawn.
    painter.setClipRect(listRect);
    for (int index = 0; index < static_cast<int>(workingSettings.entries.size()); ++index) {
        const QRectF row = rowOf(index);
        if (!row.intersects(listRect))
            continue; // clipped away in any case
        // The text area moves by the same distance as its row.
        const QRectF text = textRect.translated(0, row.top() - rowRect.top());
        paintEntry(&painter, row, text, text, deleteSquareOf(index), index);
    }
    painter.restore();

    const QColor& body = paint.body;
    const QColor& label = paint.ink;
    drawPixmapAligned(&painter, plusRect.x(), plusRect.y(), plusRect.width(), plusRect.height(), m_plus,
                      Qt::AlignCenter, true, 10);
    drawButtonF(&painter, saveRect, body, label, label, tr("Speichern"), false);
    if (deleteMode == 2)
        drawButtonF(&painter, minusRect, body, label, label, QString(), true);
    // Drawn after the pressed button, which would otherwise cover the icon in delete mode.
    drawPixmapAligned(&painter, minusRect.x(), minusRect.y(), minusRect.width(), minusRect.height(), m_minus,
                      Qt::AlignCenter, true, 10);
}

void Widget_Block_Clock_Dialog_List::paintEntry(QPainter* painter, const QRectF& row, QRectF textArea,
                                                QRectF dateArea, const QRectF& square, int index) const
{
    const Widget_Settings_Clock::ENTRY& entry = workingSettings.entries[static_cast<std::size_t>(index)];
    Widget_Block_Clock* widget = clock();
    painter->save();
    // The inset is a twentieth of the shorter side. A row 600 by 60 gives 3 pixels at top and
    // bottom, so neighbouring buttons stand 6 apart although the rows themselves touch.
    const double k = 0.05 * std::min(row.width(), row.height());
    const QColor body = Widget_Base::themeColor(3);
    const QColor label = Widget_Base::themeColor(5);
    drawButtonF(painter, QRectF(row.left(), row.top() + k, row.width(), row.height() - 2 * k), body, label, label,
                QString(), false);
    textArea.adjust(k, k, -k, -k);
    dateArea.adjust(k, k, -k, -k);
    const float height = static_cast<float>(textArea.height());
    painter->setPen(label);
    if (widget)
        painter->setFont(widget->scaledFont(height, 50));
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, timeText(entry));
    if (widget)
        painter->setFont(widget->scaledFont(height, 40));
    painter->drawText(dateArea, Qt::AlignRight | Qt::AlignTop, dateText(entry));
    // Time, date and value share one area and are kept apart by alignment: left, upper right and
    // lower right. Without a clock widget the value is shown as on or off.
    painter->drawText(textArea, Qt::AlignRight | Qt::AlignBottom, valueText(entry.value, widget ? widget->outputType() : 1));
    if (deleteMode == 2)
        drawPixmapAligned(painter, square.x(), square.y(), square.width(), square.height(), m_minus, Qt::AlignCenter,
                          true, 0);
    painter->restore();
}
