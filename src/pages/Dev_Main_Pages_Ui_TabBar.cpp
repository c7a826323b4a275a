/*
 * Paints each tab through the style, with a button colour chosen by the type of page its host
 * widget holds.
 */
#include "Dev_Main_Pages_Ui_TabBar.h"

#include "Studio_Page_Base.h"
#include "Studio_Widget_Page_Sv.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabWidget>

Dev_Main_Pages_Ui_TabBar::Dev_Main_Pages_Ui_TabBar(QTabWidget* tabs)
    : QTabBar(tabs)
    , m_tabs(tabs)
{
}

QColor Dev_Main_Pages_Ui_TabBar::tabColour(int index) const
{
    // The cast gives null for an index without a widget or a widget of another class; such tabs
    // get #333333.
    const auto* host = m_tabs ? dynamic_cast<const Studio_Widget_Page_Sv*>(m_tabs->widget(index)) : nullptr;
    const bool visu = host && host->page && host->page->pageType() == 1;
    return QColor(visu ? QStringLiteral("#848484") : QStringLiteral("#333333"));
}

void Dev_Main_Pages_Ui_TabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        // Set after initStyleOption(), which fills in the palette and would overwrite the colour.
        option.palette.setColor(QPalette::All, QPalette::Button, tabColour(i));
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    }
}
