#include "UnknownWidget.h"

#include "RecordTypeId.h"
#include "WidgetTypeRegistry.h"

#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

UnknownWidget::UnknownWidget(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    record.keepStoredText();
    setClassTickMask(TimerTickPeriods::None);
}

bool UnknownWidget::isUnknownType(int typeId)
{
    return WidgetTypeRegistry::find(typeId) == nullptr;
}

void UnknownWidget::keepUnknown(RecordList<DB_Widget>& widgets)
{
    // Only the records it changes are handed out for writing (and so marked).
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (isUnknownType(widgets.records()[i].typeId))
            widgets[i].keepStoredText();
    }
}

QString UnknownWidget::placeholderText() const
{
    //: A widget of a type this program does not know; %1 is its type number
    //: (or the stored text, in quotes, of a type field that holds no number).
    return tr("Unbekanntes Element\nTyp %1").arg(QString::fromStdString(typeIdCaption(record, record.typeId)));
}

bool UnknownWidget::hasTextLayout()
{
    return false;
}

void UnknownWidget::paintEvent(QPaintEvent*)
{
    if (!inStudio())
        return;
    QPainter painter(this);
    painter.setBrush(QColor(0xd8, 0xd8, 0xd8));
    painter.setPen(selected ? QPen(QColor(0x30, 0x60, 0xd0), 3) : QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
    // Smaller until the text fits: the widget keeps the size it was stored with.
    QFont face = font;
    face.setBold(false);
    const QRect room = rect().adjusted(2, 2, -2, -2);
    for (int pixels = face.pixelSize(); pixels > 6; --pixels) {
        face.setPixelSize(pixels);
        const QRect needed = QFontMetrics(face).boundingRect(room, Qt::AlignCenter, placeholderText());
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    painter.setFont(face);
    painter.setPen(Qt::black);
    painter.drawText(room, Qt::AlignCenter, placeholderText());
}

void UnknownWidget::resizeEvent(QResizeEvent* event)
{
    Widget_Base::resizeEvent(event);
    handleRects.fill(QRect());
}

void UnknownWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}
