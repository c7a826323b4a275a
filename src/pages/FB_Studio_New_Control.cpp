// Placeholder of the block palette until the palette is built.
#include "FB_Studio_New_Control.h"

#include "BlockTypeRegistry.h"
#include "FB_Base.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QVBoxLayout>

FB_Studio_New_Control::FB_Studio_New_Control(QWidget* parent)
    : QWidget(parent)
    , m_tree(new QTreeWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    m_tree->setHeaderHidden(true);
    m_tree->setDragEnabled(true);
    for (int group = 0; group < BlockTypeRegistry::PaletteGroupCount; ++group) {
        auto* groupItem = new QTreeWidgetItem(m_tree, GroupItemType);
        groupItem->setText(0, QCoreApplication::translate("FB_Studio_New_Control",
                                                          BlockTypeRegistry::paletteGroupName(group)));
        for (const BlockType* type : BlockTypeRegistry::paletteGroup(group)) {
            auto* item = new QTreeWidgetItem(groupItem, type->typeId);
            item->setText(0, FB_Base::blockCaption(type->typeId));
        }
    }
}

bool FB_Studio_New_Control::isPaletteTree(const QObject* source) const
{
    return source && source == m_tree;
}
