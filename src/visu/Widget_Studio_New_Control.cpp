/*
 * Builds the palette tree once, in the constructor: each registry category becomes a top-level
 * item and its widget types become children. The type id travels as the item type, which
 * currentType reads back, so no separate lookup table is needed. The button and the Return key
 * lead to the same search.
 */
#include "Widget_Studio_New_Control.h"
#include "ui_Widget_Studio_New_Control.h"

#include "PaletteTree.h"
#include "WidgetTypeNames.h"
#include "WidgetTypeRegistry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

Widget_Studio_New_Control::Widget_Studio_New_Control(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Widget_Studio_New_Control)
{
    ui->setupUi(this);
    const PaletteControls controls = buildPaletteControls(this);
    m_searchButton = controls.searchButton;
    m_searchField = controls.searchField;
    m_tree = controls.tree;
    connect(m_searchButton, &QToolButton::clicked, this, &Widget_Studio_New_Control::onSearch);
    connect(m_searchField, &QLineEdit::returnPressed, this, &Widget_Studio_New_Control::onSearch);

    for (int category = 0; category < WidgetTypeRegistry::PaletteCategoryCount; ++category) {
        // The registry supplies the name as source text; translating it under this fixed context
        // yields the caption.
        QTreeWidgetItem* item = addCategory(QCoreApplication::translate(
            "Widget_Studio_New_Control", WidgetTypeRegistry::paletteCategoryName(category)));
        for (const WidgetType* type : WidgetTypeRegistry::paletteCategory(category))
            addWidgetType(item, type->typeId);
    }
}

Widget_Studio_New_Control::~Widget_Studio_New_Control()
{
    // The form object is no QObject and has no parent to delete it; the widgets it set up belong
    // to this widget.
    delete ui;
}

QTreeWidgetItem* Widget_Studio_New_Control::addCategory(const QString& caption)
{
    return addPaletteCategory(m_tree, QStringLiteral(":/icons/designer.png"), caption);
}

QTreeWidgetItem* Widget_Studio_New_Control::addWidgetType(QTreeWidgetItem* category, int typeId)
{
    return addPaletteType(category, typeId, widgetTypeName(typeId));
}

bool Widget_Studio_New_Control::isPaletteTree(const QObject* source) const
{
    // The null check keeps a drag without a source object, such as one from another application,
    // from matching.
    return source && source == m_tree;
}

int Widget_Studio_New_Control::currentType() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    // Categories carry the negative CategoryItemType, so the sign alone separates them from widget
    // types.
    return item && item->type() >= 0 ? item->type() : -1;
}

void Widget_Studio_New_Control::onSearch()
{
    searchPaletteTree(m_tree, m_searchField->text());
}
