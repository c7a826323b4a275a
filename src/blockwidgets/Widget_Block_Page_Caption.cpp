/*
 * Draws a title bar with one image at each end and the base class's text between them.
 * applyParams() looks up both images from their parameters, resized() divides the bar into three
 * areas, and paintEvent() combines the two. The target page is declared as a parameter with a
 * default, but this class neither reads it nor offers it in its property panel.
 */
#include "Widget_Block_Page_Caption.h"

#include "Main_Window_Base.h"
#include "Widget_Dev_Properties_Widget.h"
#include "WidgetDrawing.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

Widget_Block_Page_Caption::Widget_Block_Page_Caption(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    // Source texts: the registration translates them in this class's context.
    addCommonParams();
    // The parameters are added in index order 3, 4, 5, which puts the right image before the left
    // one. The panel and imageList() go from left to right instead, so use the enum names and not
    // the position.
    addIconParam(Param_IconRight, QString::fromUtf8(QT_TR_NOOP("Icon rechts")), QString(), QString());
    // Without any setting the bar leads back to the page shown before.
    addTextParam(Param_Page, QString::fromUtf8(QT_TR_NOOP("Seite")), QString::fromLatin1(Main_Window_Base::backPageId),
                 QString());
    addIconParam(Param_IconLeft, QString::fromUtf8(QT_TR_NOOP("Icon links")), QString(), QString());
}

void Widget_Block_Page_Caption::applyParams()
{
    leftImage = paramPixmap(Param_IconLeft);
    rightImage = paramPixmap(Param_IconRight);
    Widget_Block_Base::applyParams();
}

void Widget_Block_Page_Caption::resized(int, int)
{
    // Eight columns in a single row: column 0 for the left image, 1 to 6 for the title, 7 for the
    // right image. The title has no inset of its own, so its font is sized from the full cell
    // height.
    setLayoutGrid(8, 1, 8);
    leftRect = gridRectF(0, 0, 1, 1, 5);
    textRect = gridRectF(0, 1, 1, 6, 0);
    rightRect = gridRectF(0, 7, 1, 1, 5);
}

void Widget_Block_Page_Caption::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    const int display = addDisplayGroup(panel);
    panel->createParamEditor(Param_IconLeft, display);
    panel->createParamEditor(Param_IconRight, display);
    panel->finishParamGroups();
}

QStringList Widget_Block_Page_Caption::imageList()
{
    // Left before right, without empty names. If both ends use the same image, its name is listed
    // twice.
    QStringList names;
    for (int index : {int{Param_IconLeft}, int{Param_IconRight}}) {
        const QString name = paramString(index);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

void Widget_Block_Page_Caption::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    painter.setFont(scaledFont(static_cast<float>(textRect.height()), 70.0f));
    painter.setPen(QPen(fontColor, 1));
    drawText(&painter, text, textRect.x(), textRect.y(), textRect.width(), textRect.height());
    // Each image is aligned to its outer edge, so a narrow one stays at the end of the bar and
    // does not drift towards the title.
    drawPixmapAligned(&painter, leftRect.x(), leftRect.y(), leftRect.width(), leftRect.height(), leftImage,
                      Qt::AlignLeft | Qt::AlignVCenter, true, 0.0f);
    drawPixmapAligned(&painter, rightRect.x(), rightRect.y(), rightRect.width(), rightRect.height(), rightImage,
                      Qt::AlignRight | Qt::AlignVCenter, true, 0.0f);
    drawBorder(&painter, backgroundColor);
    painter.end();
    Widget_Base::paintEvent(event);
}
