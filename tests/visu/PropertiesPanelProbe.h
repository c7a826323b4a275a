#pragma once

// Reads and drives the parameter section of the designer's properties panel
// the way a user sees it: groups and rows by their captions, editors by row,
// values set as a user would set them (the editors' own signals fire).
//
//   panel->showWidget(widget, false);
//   EXPECT_EQ(PropertiesPanelProbe::outline(panel), (QStringList{"Anzeige+", "Text 7", ...}));
//   auto* zoom = PropertiesPanelProbe::editor<Widget_Studio_Properties_Value>(panel, "Zoom");
//   PropertiesPanelProbe::setValue(zoom, 150);

#include "Dialog_Seam.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dev_Select_Images_Dlg.h"
#include "Widget_Studio_Properties_3DFrame.h"
#include "Widget_Studio_Properties_Checkmark.h"
#include "Widget_Studio_Properties_Color.h"
#include "Widget_Studio_Properties_Combo.h"
#include "Widget_Studio_Properties_Icon.h"
#include "Widget_Studio_Properties_Text.h"
#include "Widget_Studio_Properties_Value.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidgetItem>

#include <functional>

namespace PropertiesPanelProbe {

using ROW = Widget_Dev_Properties_Widget::ROW;
using GROUP = Widget_Dev_Properties_Widget::GROUP;

// The parameter section as text: "<group caption>+" (expanded) or "-"
// (collapsed) per group, then "<row caption> <kind>" per row. Frame rows have
// no caption: " 10".
inline QStringList outline(const Widget_Dev_Properties_Widget* panel)
{
    QStringList lines;
    for (const auto& group : panel->paramGroups()) {
        lines << group->item->text(0) + (group->expanded ? QStringLiteral("+") : QStringLiteral("-"));
        for (const auto& row : group->rows)
            lines << QStringLiteral("%1 %2").arg(row->item->text(0)).arg(row->kind);
    }
    return lines;
}

// The parameter indices of the rows in order, groups one after the other.
inline QList<int> rowIndices(const Widget_Dev_Properties_Widget* panel)
{
    QList<int> indices;
    for (const auto& group : panel->paramGroups()) {
        for (const auto& row : group->rows)
            indices << row->paramIndex;
    }
    return indices;
}

// The first row of that caption, inside the group of that caption when one is
// given; null when there is none.
inline const ROW* findRow(const Widget_Dev_Properties_Widget* panel, const QString& caption,
                          const QString& groupCaption = QString())
{
    for (const auto& group : panel->paramGroups()) {
        if (!groupCaption.isEmpty() && group->item->text(0) != groupCaption)
            continue;
        for (const auto& row : group->rows) {
            if (row->item->text(0) == caption)
                return row.get();
        }
    }
    return nullptr;
}

// The first row of that parameter index; null when there is none.
inline const ROW* findRow(const Widget_Dev_Properties_Widget* panel, int paramIndex)
{
    for (const auto& group : panel->paramGroups()) {
        for (const auto& row : group->rows) {
            if (row->paramIndex == paramIndex)
                return row.get();
        }
    }
    return nullptr;
}

// The typed editor of the row of that caption (or parameter index); null when
// there is no such row or its editor is of another class.
template <class Editor>
Editor* editor(const Widget_Dev_Properties_Widget* panel, const QString& caption,
               const QString& groupCaption = QString())
{
    return qobject_cast<Editor*>(panel->rowEditor(findRow(panel, caption, groupCaption)));
}
template <class Editor>
Editor* editor(const Widget_Dev_Properties_Widget* panel, int paramIndex)
{
    return qobject_cast<Editor*>(panel->rowEditor(findRow(panel, paramIndex)));
}

// ---- Acting as a user ----

// A full click (toggles a check box), also on a row the tree has not laid out yet.
inline void click(QAbstractButton* button)
{
    button->click();
}
inline void setValue(Widget_Studio_Properties_Value* box, double value)
{
    box->setValue(value);
}
inline void chooseIndex(Widget_Studio_Properties_Combo* box, int index)
{
    box->setCurrentIndex(index);
}
// Replaces the text as typing over a selection of all of it does (also
// texts that no key of QTest gives, such as umlauts).
inline void typeText(QLineEdit* line, const QString& text)
{
    line->selectAll();
    line->insert(text);
}

// A scripted answer (a DialogScript step) of the images dialog: checks
// nothing, sets the chosen name and accepts; an empty name cancels. The
// preset name the dialog got is written to `preset` when given.
inline std::function<Dialog_Seam::Answer(const Dialog_Seam::Request&)> imageChoice(const QString& name,
                                                                                   QString* preset = nullptr)
{
    return [name, preset](const Dialog_Seam::Request& request) {
        Dialog_Seam::Answer answer;
        auto* dialog = qobject_cast<Widget_Dev_Select_Images_Dlg*>(request.dialog);
        if (preset)
            *preset = dialog ? dialog->selectedImage : QString();
        if (dialog && !name.isEmpty()) {
            dialog->selectedImage = name;
            answer.dialogResult = QDialog::Accepted;
        } else {
            answer.dialogResult = QDialog::Rejected;
        }
        return answer;
    };
}

} // namespace PropertiesPanelProbe
