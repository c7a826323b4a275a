#include "Widget_Block_Frame.h"

#include "Widget_Dev_Properties_Widget.h"

#include <QColor>
#include <QPainter>

Widget_Block_Frame::Widget_Block_Frame(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    addCommonParams();
    // Width 1, no flat sides, lines in the scheme's text colour, raised and
    // shaded from the scheme's background, in the scheme of the moment. The
    // colours are QColor names ("#" and six digits); the reader also takes
    // the bare digits that earlier versions wrote.
    const QString frameText =
        QStringLiteral("1;0;0;0;0;%1;1;%2").arg(themeColor(2).name(), themeColor(0).name());
    // A source text: the registration translates it in this class's context.
    addFrameParam(Param_Frame, QString::fromUtf8(QT_TR_NOOP("Rahmen")), frameText, QString());
}

void Widget_Block_Frame::applyParams()
{
    frame = paramFrame3D(Param_Frame);
    Widget_Block_Base::applyParams();
}

void Widget_Block_Frame::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    panel->finishParamGroups();
}

void Widget_Block_Frame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    drawFrame3D(&painter, 0, 0, width(), height(), frame);
    painter.end();
    Widget_Base::paintEvent(event);
}
