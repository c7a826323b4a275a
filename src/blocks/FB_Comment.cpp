/*
 * Draws a free text in a rounded box and sizes the box to fit it. The text is put together on
 * demand from the stored block comment followed by the text parameter, and measuring and painting
 * both take it from the same function with the same alignment flags. A parameter edit goes to the
 * base class first and then recomputes the geometry. The unit computed there is the one painting
 * uses later.
 */
#include "FB_Comment.h"

#include "BlockFaceCache.h"
#include "DisplayBlockText.h"
#include "FB_Page.h"
#include "FB_Studio_Properties.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPainter>

#include <algorithm>

namespace {

// The range of the width and height parameters, in characters (grid units).
constexpr int SizeLow = 1;
constexpr int SizeHigh = 255;

} // namespace

FB_Comment::FB_Comment(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addParameter(Param_Width, tr("Breite"), QStringLiteral("10"), tr("Minimale Breite der Anzeige in Zeichen"));
    addParameter(Param_Text, tr("Text"), QString());
    addParameter(Param_Height, tr("Höhe"), QStringLiteral("2"), tr("Minimale Höhe der Anzeige in Zeichen"));
    addParameter(Param_Alignment, tr("Ausrichtung"), QStringLiteral("1"));
    // Comes last because the geometry reads the width, height, text and alignment parameters added
    // above.
    updateBlockGeometry();
}

QString FB_Comment::commentText() const
{
    // Only the head of a long text: what is measured and drawn.
    QString text = shownPart(m_control.comment, 2 * ShownCharacters, 2 * ShownLines)
        + paramText(Param_Text).left(2 * ShownCharacters);
    // Each escape shrinks from two characters to one, so the cuts above allow twice the limit: 2 *
    // ShownCharacters of nothing but escapes still leave ShownCharacters.
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    // Line breaks made from escapes count towards the line limit only in this second cut.
    return shownPart(text, ShownCharacters, ShownLines);
}

int FB_Comment::alignmentFlags() const
{
    int flags = Qt::AlignVCenter | Qt::TextExpandTabs;
    switch (displayNumber(paramText(Param_Alignment))) {
    case 0:
        flags |= Qt::AlignLeft;
        break;
    case 1:
        flags |= Qt::AlignHCenter;
        break;
    case 2:
        flags |= Qt::AlignRight;
        break;
    default:
        break;
    }
    return flags;
}

void FB_Comment::updateBlockGeometry()
{
    const float z = zoom();
    m_unit = static_cast<int>(z * 16);
    // Only the size of the result is used; its position shifts with the alignment, as the
    // rectangle passed in is empty.
    const QRect text = QFontMetrics(portFont(m_unit)).boundingRect(QRect(), alignmentFlags(), commentText());
    // At zoom 1 the unit is 16: a text 50 pixels wide asks for 82, the floor raises that to 100,
    // and a minimum of 10 units to 160.
    int width = std::max(100, static_cast<int>(2 * m_unit + text.width()));
    width = std::max(width, displaySize(paramText(Param_Width), SizeLow, SizeHigh) * m_unit);
    int height = static_cast<int>(m_unit + text.height());
    height = std::max(height, displaySize(paramText(Param_Height), SizeLow, SizeHigh) * m_unit);
    setBlockGeometry(z * m_control.x, z * m_control.y, static_cast<float>(width), static_cast<float>(height));
}

void FB_Comment::setupParameterEditors(FB_Studio_Properties* panel)
{
    for (int parameter : {Param_Width, Param_Height}) {
        QDoubleSpinBox* size = panel->addSpinBoxEditor(parameter);
        size->setDecimals(0);
        size->setRange(SizeLow, SizeHigh);
    }
    QComboBox* alignment = panel->addComboBoxEditor(Param_Alignment);
    alignment->addItems({tr("Links"), tr("Zentriert"), tr("Rechts")});
    panel->addLineEditEditor(Param_Text);
}

void FB_Comment::parametersChanged()
{
    FB_Base::parametersChanged();
    updateBlockGeometry();
}

void FB_Comment::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int u = m_unit;
    const int wb = width();
    const int hb = height();
    const qreal radius = 0.03 * std::min(wb, hb);
    painter.setBrush(QColor(0xbf, 0xbf, 0xbf));
    painter.setPen(framePen());
    painter.drawRoundedRect(QRectF(u / 2, u / 2, wb - u, hb - u), radius, radius);
    painter.setFont(face().portFont(u));
    painter.setPen(Qt::black);
    // QRect includes both corner points, hence the -1: a block 160 wide with a unit of 16 gives
    // the text columns 16 to 143, the 128 pixels left between the margins.
    painter.drawText(QRect(QPoint(u, 0), QPoint(wb - 1 - u, hb - 1)), alignmentFlags(), commentText());
}
