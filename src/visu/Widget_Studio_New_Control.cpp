// Placeholder of the widget palette until the designer's palette is built.
#include "Widget_Studio_New_Control.h"

#include "WidgetTypeNames.h"
#include "WidgetTypeRegistry.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QVBoxLayout>

Widget_Studio_New_Control::Widget_Studio_New_Control(QWidget* parent)
    : QWidget(parent)
    , m_tree(new QTreeWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    m_tree->setHeaderHidden(true);
    m_tree->setDragEnabled(true);
    for (int category = 0; category < WidgetTypeRegistry::PaletteCategoryCount; ++category) {
        auto* categoryItem = new QTreeWidgetItem(m_tree, CategoryItemType);
        categoryItem->setText(0, QCoreApplication::translate("Widget_Studio_New_Control",
                                                             WidgetTypeRegistry::paletteCategoryName(category)));
        for (const WidgetType* type : WidgetTypeRegistry::paletteCategory(category)) {
            auto* item = new QTreeWidgetItem(categoryItem, type->typeId);
            item->setText(0, widgetTypeName(type->typeId));
        }
    }
}

bool Widget_Studio_New_Control::isPaletteTree(const QObject* source) const
{
    return source && source == m_tree;
}

int Widget_Studio_New_Control::currentType() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    return item && item->type() >= 0 ? item->type() : -1;
}
