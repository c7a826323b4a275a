#pragma once
// Placeholder of the designer's widget properties panel until it is built:
// an empty panel on the widget side of the page area that records the calls
// of the widgets and pages (StandInCalls.h) as
// "Widget_Dev_Properties_Widget::<operation>(<arguments>)". The combo and
// value editors it hands out are real (hidden) editors, kept until the next
// clearParamGroups(), so a widget's adjustments of them can be checked.
//
// Tests that read its recorded calls; the change that replaces it turns them
// into checks of what the user gets:
//   tests/pages/Studio_Main_Pages_UiTest.cpp (clear)
//   tests/visu/Widget_TextTest.cpp (the parameter groups and rows, showWidget)
//   tests/visu/Widget_DesignerTest.cpp (showWidget, clearWidget)

#include <QList>
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class Widget_Base;
class Widget_Page;

class Widget_Dev_Properties_Widget : public QWidget
{
    Q_OBJECT
public:
    explicit Widget_Dev_Properties_Widget(QWidget* parent = nullptr);

    // No widget shown: "clear()".
    void clear();
    // "showWidget(<widget name>,<true|false>)".
    void showWidget(Widget_Base* widget, bool rebuild);
    // "clearWidget()".
    void clearWidget();
    // "showPage(<page id>)".
    void showPage(Widget_Page* page);

    // The builder of a widget's parameter rows: "clearParamGroups(<widget
    // name>)", "addParamGroup(<caption>,<expanded>)" (returns the group's
    // index, from 0), "createParamEditor(<index>,<group>)" (no editor yet:
    // null), "createComboEditor(<index>,<group>)",
    // "createValueEditor(<index>,<group>)", "finishParamGroups()".
    void clearParamGroups(Widget_Base* widget);
    int addParamGroup(const QString& caption, bool expanded);
    QWidget* createParamEditor(int paramIndex, int group);
    QComboBox* createComboEditor(int paramIndex, int group);
    QDoubleSpinBox* createValueEditor(int paramIndex, int group);
    void finishParamGroups();

    // The editors handed out since the last clearParamGroups(), in order.
    QList<QWidget*> editors() const { return m_editors; }

private:
    void record(const QString& call);

    int m_groups = 0;           //!< groups added since clearParamGroups()
    QList<QWidget*> m_editors;  //!< editors handed out, children of the panel
};
