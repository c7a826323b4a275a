// The fixed rows of the properties panel: the page rows and the layout rows
// every widget has.
#include "Widget_Dev_Properties_Widget.h"

#include "Widget_Base.h"
#include "Widget_Page.h"

void Widget_Dev_Properties_Widget::buildFixedRows() {}

void Widget_Dev_Properties_Widget::loadFixedWidgetRows(Widget_Base*) {}

Widget_Page* Widget_Dev_Properties_Widget::currentVisuPage() const
{
    return nullptr;
}

void Widget_Dev_Properties_Widget::showPage() {}

void Widget_Dev_Properties_Widget::onPageEditCaption(const QString&) {}
void Widget_Dev_Properties_Widget::onPageEditOrientation(int) {}
void Widget_Dev_Properties_Widget::onPageEditW(int) {}
void Widget_Dev_Properties_Widget::onPageEditH(int) {}
void Widget_Dev_Properties_Widget::onPageEditWHProp() {}
void Widget_Dev_Properties_Widget::onPageEditColorBG() {}
void Widget_Dev_Properties_Widget::onPageEditColorFR() {}
void Widget_Dev_Properties_Widget::onPageEditIconAdd() {}
void Widget_Dev_Properties_Widget::onPageEditIconDel() {}
void Widget_Dev_Properties_Widget::onPageEditIconAlign(int) {}
void Widget_Dev_Properties_Widget::onPageEditIconZoom() {}
void Widget_Dev_Properties_Widget::onPageEditIconKeepAspectRadio() {}

void Widget_Dev_Properties_Widget::onWidgetEditTransp(int) {}
void Widget_Dev_Properties_Widget::onWidgetEditX(double) {}
void Widget_Dev_Properties_Widget::onWidgetEditY(double) {}
void Widget_Dev_Properties_Widget::onWidgetEditW(double) {}
void Widget_Dev_Properties_Widget::onWidgetEditH(double) {}
void Widget_Dev_Properties_Widget::onWidgetEditFontH(int) {}
void Widget_Dev_Properties_Widget::onWidgetEditFontV(int) {}
void Widget_Dev_Properties_Widget::onWidgetEditFontVH() {}
void Widget_Dev_Properties_Widget::onWidgetEditTextOffset(int) {}
