/*
 * Paints image widgets in fixed layers: background, then image, then frame, with the frame either
 * following the painter's opacity or drawn opaque. It also fills their scaling combo box and
 * registers their classes together with the symbol widget. The caller keeps ownership of
 * everything an ImageFace points to, and background and frame are dereferenced without a null
 * check when they are used.
 */
#include "ImageWidgetRules.h"

#include "WidgetDrawing.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Base.h"
#include "Widget_Frame3D.h"
#include "Widget_Image_On_Off.h"
#include "Widget_Image_Static.h"
#include "Widget_Sybols.h"
#include "Widget_Type_Id.h"

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

namespace {

// The shared frame routine always draws opaque; a frame that is to follow the
// widget's opacity is drawn into a layer first and the layer then drawn with it.
void drawFrameAtOpacity(const Widget_Base& widget, QPainter& painter, const Widget_Frame3D& frame)
{
    const double opacity = painter.opacity();
    // At full opacity, or with nothing to draw, the layer would change nothing, so the frame goes
    // straight to the widget.
    if (opacity >= 1.0 || !frame.isDrawn()) {
        widget.drawFrame3D(&painter, 0, 0, widget.width(), widget.height(), frame);
        return;
    }
    // The layer is sized in device pixels to stay sharp on scaled displays: at ratio 1.5 a 100 x
    // 40 widget gets 150 x 60 pixels, still addressed as 100 x 40.
    const qreal ratio = widget.devicePixelRatioF();
    QImage layer(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    QPainter onLayer(&layer);
    onLayer.setRenderHints(painter.renderHints());
    widget.drawFrame3D(&onLayer, 0, 0, widget.width(), widget.height(), frame);
    onLayer.end();
    // The painter's opacity applies once to the finished frame, so strokes that overlap do not
    // show through each other.
    painter.drawImage(QPoint(0, 0), layer);
}

} // namespace

void paintImageFace(const Widget_Base& widget, QPainter& painter, const ImageFace& face)
{
    const int w = widget.width();
    const int h = widget.height();
    widget.setupPainter(&painter, true);
    if (face.drawBackground) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*face.background);
        painter.drawRect(0, 0, w, h);
    }
    if (face.image) {
        // Both corners are inclusive: a correction of (10, 5) in a 100 x 50 widget spans (10, 5)
        // to (99, 49), which is 90 x 45 pixels.
        const QRect target(QPoint(widget.record.textCorrectionX, widget.record.textCorrectionY), QPoint(w - 1, h - 1));
        drawPixmapInRect(&painter, target, face.image, widget.record.textAlignment, face.proportional, 0);
    }
    // Raised only after background and image are painted, so they keep their opacity;
    // drawFrameAtOpacity() then takes its direct path.
    if (face.opaqueFrame)
        painter.setOpacity(1.0);
    drawFrameAtOpacity(widget, painter, *face.frame);
}

void fillScalingCombo(QComboBox* combo, const QString& stretched, const QString& proportional)
{
    if (!combo)
        return;
    combo->addItem(stretched);
    combo->addItem(proportional);
}

void registerImageWidgetClasses()
{
    // Seven symbol type ids share one widget class.
    WidgetTypeRegistry::registerClasses({
        {Widget_Type_Id::Image_Static, &createWidgetOf<Widget_Image_Static>},
        {Widget_Type_Id::Image_On_Off, &createWidgetOf<Widget_Image_On_Off>},
        {Widget_Type_Id::Sybols, &createWidgetOf<Widget_Sybols>},
        {Widget_Type_Id::Sybols_Line_Horizontal, &createWidgetOf<Widget_Sybols>},
        {Widget_Type_Id::Sybols_Line_Vertical, &createWidgetOf<Widget_Sybols>},
        {Widget_Type_Id::Sybols_Rectangle, &createWidgetOf<Widget_Sybols>},
        {Widget_Type_Id::Sybols_Circle, &createWidgetOf<Widget_Sybols>},
        {Widget_Type_Id::Sybols_Triangle, &createWidgetOf<Widget_Sybols>},
        {Widget_Type_Id::Sybols_Arrow, &createWidgetOf<Widget_Sybols>},
    });
}
