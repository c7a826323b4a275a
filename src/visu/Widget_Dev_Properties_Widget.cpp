// Placeholder of the designer's widget properties panel until it is built.
#include "Widget_Dev_Properties_Widget.h"

#include "StandInCalls.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <QComboBox>
#include <QDoubleSpinBox>

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

Widget_Dev_Properties_Widget::Widget_Dev_Properties_Widget(QWidget* parent)
    : QWidget(parent)
{
}

void Widget_Dev_Properties_Widget::record(const QString& call)
{
    recordStandInCall(QStringLiteral("Widget_Dev_Properties_Widget::") + call);
}

void Widget_Dev_Properties_Widget::clear()
{
    record(QStringLiteral("clear()"));
}

void Widget_Dev_Properties_Widget::showWidget(Widget_Base* widget, bool rebuild)
{
    record(QStringLiteral("showWidget(%1,%2)")
               .arg(widget ? QString::fromStdString(widget->record.id) : QString(), flag(rebuild)));
}

void Widget_Dev_Properties_Widget::clearWidget()
{
    record(QStringLiteral("clearWidget()"));
}

void Widget_Dev_Properties_Widget::showPage(Widget_Page* page)
{
    record(QStringLiteral("showPage(%1)").arg(page ? page->pageId() : QString()));
}

void Widget_Dev_Properties_Widget::clearParamGroups(Widget_Base* widget)
{
    qDeleteAll(m_editors);
    m_editors.clear();
    m_groups = 0;
    record(QStringLiteral("clearParamGroups(%1)")
               .arg(widget ? QString::fromStdString(widget->record.id) : QString()));
}

int Widget_Dev_Properties_Widget::addParamGroup(const QString& caption, bool expanded)
{
    record(QStringLiteral("addParamGroup(%1,%2)").arg(caption, flag(expanded)));
    return m_groups++;
}

QWidget* Widget_Dev_Properties_Widget::createParamEditor(int paramIndex, int group)
{
    record(QStringLiteral("createParamEditor(%1,%2)").arg(paramIndex).arg(group));
    return nullptr;
}

QComboBox* Widget_Dev_Properties_Widget::createComboEditor(int paramIndex, int group)
{
    record(QStringLiteral("createComboEditor(%1,%2)").arg(paramIndex).arg(group));
    auto* editor = new QComboBox(this);
    editor->hide();
    m_editors.append(editor);
    return editor;
}

QDoubleSpinBox* Widget_Dev_Properties_Widget::createValueEditor(int paramIndex, int group)
{
    record(QStringLiteral("createValueEditor(%1,%2)").arg(paramIndex).arg(group));
    auto* editor = new QDoubleSpinBox(this);
    editor->hide();
    m_editors.append(editor);
    return editor;
}

void Widget_Dev_Properties_Widget::finishParamGroups()
{
    record(QStringLiteral("finishParamGroups()"));
}
