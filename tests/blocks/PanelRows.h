#pragma once

// Reads the block properties panel as the user sees it: the rows of its two
// trees and the controls in their value column.

#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Checkbox.h"
#include "FB_Studio_Properties_ComboBox.h"
#include "FB_Studio_Properties_LineEdit.h"
#include "FB_Studio_Properties_SpinBox.h"

#include <QFrame>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <vector>

inline QTreeWidget* blockTree(FB_Studio_Properties* panel)
{
    return panel->findChild<QTreeWidget*>(QStringLiteral("treeWidget_FB"));
}

inline QTreeWidget* pageTree(FB_Studio_Properties* panel)
{
    return panel->findChild<QTreeWidget*>(QStringLiteral("treeWidget_Page"));
}

// The top-level row of the block tree with that caption; null for none.
inline QTreeWidgetItem* blockGroup(FB_Studio_Properties* panel, const QString& caption)
{
    QTreeWidget* tree = blockTree(panel);
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == caption)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

inline QTreeWidgetItem* parameterGroup(FB_Studio_Properties* panel)
{
    return blockGroup(panel, QStringLiteral("Parameter"));
}

// The control of the first row of that item type under the group "Allgemein".
template <class Control>
Control* generalControl(FB_Studio_Properties* panel, int itemType)
{
    QTreeWidgetItem* group = blockGroup(panel, QStringLiteral("Allgemein"));
    for (int i = 0; group && i < group->childCount(); ++i) {
        if (group->child(i)->type() == itemType)
            return qobject_cast<Control*>(blockTree(panel)->itemWidget(group->child(i), 1));
    }
    return nullptr;
}

inline QSpinBox* cyclicEditor(FB_Studio_Properties* panel)
{
    return generalControl<QSpinBox>(panel, 2);
}

inline QLineEdit* commentEditor(FB_Studio_Properties* panel)
{
    return generalControl<QLineEdit>(panel, 4);
}

inline QLineEdit* captionEditor(FB_Studio_Properties* panel)
{
    return qobject_cast<QLineEdit*>(pageTree(panel)->itemWidget(pageTree(panel)->topLevelItem(0), 1));
}

inline QSpinBox* startDelayEditor(FB_Studio_Properties* panel)
{
    return qobject_cast<QSpinBox*>(pageTree(panel)->itemWidget(pageTree(panel)->topLevelItem(1), 1));
}

// The parameter index an editor control edits; -1 for any other widget.
inline int parameterIndexOf(QWidget* control)
{
    if (auto* check = qobject_cast<FB_Studio_Properties_Checkbox*>(control))
        return check->editor.parameterIndex;
    if (auto* spin = qobject_cast<FB_Studio_Properties_SpinBox*>(control))
        return spin->editor.parameterIndex;
    if (auto* combo = qobject_cast<FB_Studio_Properties_ComboBox*>(control))
        return combo->editor.parameterIndex;
    if (auto* line = qobject_cast<FB_Studio_Properties_LineEdit*>(control))
        return line->editor.parameterIndex;
    return -1;
}

// One row of the "Parameter" group.
struct PanelRow {
    int type = 0;              //!< 1 .. 4 an editor of that kind, -1 caption, separator or widget row
    QString caption;           //!< column 0
    QString toolTip;           //!< of column 0
    QWidget* left = nullptr;   //!< widget in column 0 (separator rows)
    QWidget* right = nullptr;  //!< widget in column 1
    bool separator() const
    {
        auto* line = qobject_cast<QFrame*>(left);
        return line && line->frameShape() == QFrame::HLine;
    }
};

inline std::vector<PanelRow> parameterRows(FB_Studio_Properties* panel)
{
    std::vector<PanelRow> rows;
    QTreeWidgetItem* group = parameterGroup(panel);
    for (int i = 0; group && i < group->childCount(); ++i) {
        QTreeWidgetItem* item = group->child(i);
        rows.push_back({item->type(), item->text(0), item->toolTip(0), blockTree(panel)->itemWidget(item, 0),
                        blockTree(panel)->itemWidget(item, 1)});
    }
    return rows;
}

// The editor control of that parameter; null when it has no row.
template <class Editor>
Editor* parameterEditor(FB_Studio_Properties* panel, int parameter)
{
    for (const PanelRow& row : parameterRows(panel)) {
        if (row.type >= 1 && row.type <= 4 && parameterIndexOf(row.right) == parameter)
            return qobject_cast<Editor*>(row.right);
    }
    return nullptr;
}
