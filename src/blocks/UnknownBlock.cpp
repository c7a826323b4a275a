#include "UnknownBlock.h"

#include "BlockFaceCache.h"
#include "BlockTypeRegistry.h"
#include "RecordTypeId.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

UnknownBlock::UnknownBlock(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    m_control.keepStoredText();
    updateBlockGeometry();
}

bool UnknownBlock::isUnknownType(int typeId)
{
    return BlockTypeRegistry::find(typeId) == nullptr;
}

void UnknownBlock::keepUnknown(RecordList<DB_FB_Control>& controls)
{
    // Only the records it changes are handed out for writing (and so marked).
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (isUnknownType(controls.records()[i].typeId))
            controls[i].keepStoredText();
    }
}

QString UnknownBlock::placeholderText() const
{
    //: A block of a type this program does not know; %1 is its type number
    //: (or the stored text, in quotes, of a type field that holds no number).
    return tr("Unbekannter Baustein\nTyp %1").arg(QString::fromStdString(typeIdCaption(m_control, m_control.typeId)));
}

void UnknownBlock::updateBlockGeometry()
{
    const float z = zoom();
    m_unit = static_cast<int>(z * 16);
    m_halfUnit = static_cast<int>(z * 8);
    const QRect text = QFontMetrics(portFont(m_unit)).boundingRect(QRect(), Qt::AlignCenter, placeholderText());
    const int width = std::max(8 * m_unit, text.width() + 2 * m_unit);
    const int height = std::max(3 * m_unit, text.height() + m_unit);
    setBlockGeometry(z * m_control.x, z * m_control.y, static_cast<float>(width), static_cast<float>(height));
    layoutPorts();
}

void UnknownBlock::layoutPorts()
{
    m_inputRects.clear();
    m_outputRects.clear();
    m_valueArea = QRectF();
}

void UnknownBlock::onRuntimeMessage(Network_Message*, const char*)
{
}

void UnknownBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int u = m_unit;
    painter.setBrush(QColor(0x50, 0x50, 0x50));
    QPen frame = framePen();
    if (!isSelected())
        frame.setStyle(Qt::DashLine);
    painter.setPen(frame);
    painter.drawRect(QRect(u / 4, u / 4, width() - u / 2, height() - u / 2));
    painter.setFont(face().portFont(u));
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, placeholderText());
}
