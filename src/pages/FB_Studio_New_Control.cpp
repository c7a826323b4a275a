#include "FB_Studio_New_Control.h"
#include "ui_FB_Studio_New_Control.h"

#include "BlockTypeRegistry.h"
#include "FB_Base.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

FB_Studio_New_Control::FB_Studio_New_Control(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FB_Studio_New_Control)
{
    ui->setupUi(this);
    auto* grid = new QGridLayout(this);

    m_searchButton = new QToolButton(this);
    m_searchButton->setIcon(QIcon(QStringLiteral(":/icons/search.png")));
    grid->addWidget(m_searchButton, 0, 0);
    connect(m_searchButton, &QToolButton::clicked, this, &FB_Studio_New_Control::Search);

    m_searchField = new QLineEdit(this);
    grid->addWidget(m_searchField, 0, 1, 1, 3);
    connect(m_searchField, &QLineEdit::returnPressed, this, &FB_Studio_New_Control::Search);

    m_tree = new QTreeWidget(this);
    grid->addWidget(m_tree, 1, 0, 10, 4);
    m_tree->setDragEnabled(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSortingEnabled(false);
    m_tree->setIndentation(10);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // An empty header item takes the columns away: the one column comes after it.
    m_tree->setHeaderItem(new QTreeWidgetItem());
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);

    for (int group = 0; group < BlockTypeRegistry::PaletteGroupCount; ++group) {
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
    auto* item = new QTreeWidgetItem(m_tree, GroupItemType);
    item->setIcon(0, QIcon(QStringLiteral(":/icons/programm_main.png")));
    item->setText(0, caption);
    return item;
}

QTreeWidgetItem* FB_Studio_New_Control::addBlockType(QTreeWidgetItem* category, int typeId)
{
    auto* item = new QTreeWidgetItem(category, typeId);
    item->setIcon(0, QIcon(QStringLiteral(":/icons/plus_white.png")));
    item->setText(0, FB_Base::blockCaption(typeId));
    return item;
}

bool FB_Studio_New_Control::isPaletteTree(const QObject* source) const
{
    return source && source == m_tree;
}

void FB_Studio_New_Control::Search()
{
    const QString text = m_searchField->text().trimmed();
    m_tree->clearSelection();
    m_tree->collapseAll();
    if (text.isEmpty())
        return;
    const QList<QTreeWidgetItem*> found =
        m_tree->findItems(text, Qt::MatchContains | Qt::MatchRecursive, 0);
    for (QTreeWidgetItem* item : found) {
        item->setSelected(true);
        item->setExpanded(true);
        m_tree->expandItem(item);
        m_tree->scrollToItem(item);
    }
}
