// Placeholder of the program page until the page editor is built.
#include "FB_Page.h"

FB_Page::FB_Page(QWidget* parent, const QString& id, const QString& caption)
    : Studio_Page_Stand_In(parent, 0, QStringLiteral("FB_Page"), id, caption)
{
}
