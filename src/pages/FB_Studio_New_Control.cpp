/*
 * Builds a tree of the block types known to the registry, one category per palette group, as soon
 * as the widget is constructed. The search button and Return in the search field lead to the same
 * slot, which hands the tree and the typed text to the shared palette search.
 */
#include "FB_Studio_New_Control.h"
#include "ui_FB_Studio_New_Control.h"

#include "BlockTypeRegistry.h"
#include "FB_Base.h"
#include "PaletteTree.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

FB_Studio_New_Control::FB_Studio_New_Control(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FB_Studio_New_Control)
{
    ui->setupUi(this);
    const PaletteControls controls = buildPaletteControls(this);
    m_searchButton = controls.searchButton;
    m_searchField = controls.searchField;
    m_tree = controls.tree;
    connect(m_searchButton, &QToolButton::clicked, this, &FB_Studio_New_Control::Search);
    connect(m_searchField, &QLineEdit::returnPressed, this, &FB_Studio_New_Control::Search);

    for (int group = 0; group < BlockTypeRegistry::PaletteGroupCount; ++group) {
        // The registry's group name is the lookup key of the translation, so a translated caption
        // has to be filed under this class's context.
        QTreeWidgetItem* category = addCategory(
            QCoreApplication::translate("FB_Studio_New_Control", BlockTypeRegistry::paletteGroupName(group)));
        for (const BlockType* type : BlockTypeRegistry::paletteGroup(group))
            addBlockType(category, type->typeId);
    }
}

FB_Studio_New_Control::~FB_Studio_New_Control()
{
    delete ui;
}

QTreeWidgetItem* FB_Studio_New_Control::addCategory(const QString& caption)
{
    return addPaletteCategory(m_tree, QStringLiteral(":/icons/programm_main.png"), caption);
}

QTreeWidgetItem* FB_Studio_New_Control::addBlockType(QTreeWidgetItem* category, int typeId)
{
    return addPaletteType(category, typeId, FB_Base::blockCaption(typeId));
}

bool FB_Studio_New_Control::isPaletteTree(const QObject* source) const
{
    // A drag without a source object is refused even while m_tree is null.
    return source && source == m_tree;
}

void FB_Studio_New_Control::Search()
{
    searchPaletteTree(m_tree, m_searchField->text());
}
