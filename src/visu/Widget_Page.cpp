// Placeholder of the visualization page until the visualization core is built.
#include "Widget_Page.h"

#include "Main_Window_Base.h"
#include "StandInCalls.h"
#include "Widget_Base.h"

Widget_Page::Widget_Page(QWidget* parent, const QString& id, const QString& caption, int scalingMode)
    : Studio_Page_Stand_In(parent, 1, QStringLiteral("Widget_Page"), id, caption)
    , scalingMode(scalingMode)
{
}

void Widget_Page::applyPageSettings()
{
    record(QStringLiteral("applyPageSettings(%1)").arg(pageId()));
    // The returned pixmap is not kept; the call only has the window look the image up. Without an
    // image name or a window just the repaint remains.
    if (!backgroundImage.isEmpty() && currentMainWindow())
        currentMainWindow()->projectPixmap(backgroundImage);
    update();
}

QStringList Widget_Page::imageList() const
{
    return backgroundImage.isEmpty() ? QStringList() : QStringList{backgroundImage};
}

QList<Widget_Base*> Widget_Page::widgets() const
{
    // Direct children only, so a widget nested inside another one is not listed.
    return findChildren<Widget_Base*>(QString(), Qt::FindDirectChildrenOnly);
}

void reapplyPageSettings(const QList<Widget_Page*>& pages)
{
    for (Widget_Page* page : pages) {
        // Null entries in the list are allowed and skipped.
        if (!page)
            continue;
        page->applyPageSettings();
        for (Widget_Base* widget : page->widgets())
            widget->applyParams();
    }
}
