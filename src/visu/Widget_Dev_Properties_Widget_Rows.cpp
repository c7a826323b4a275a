// The fixed rows of the properties panel: the page rows and the layout rows
// every widget has.
#include "Widget_Dev_Properties_Widget.h"
#include "ui_Widget_Dev_Properties_Widget.h"

#include "AlignmentChoice.h"
#include "DB_Widget_Page.h"
#include "Dialog_Seam.h"
#include "LongTextLine.h"
#include "Main_Settings.h"
#include "Studio_Services.h"
#include "Widget_Base.h"
#include "Widget_Dev_Select_Images_Dlg.h"
#include "Widget_Page.h"
#include "WidgetColourText.h"
#include "WidgetPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSize>
#include <QSlider>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cmath>

namespace {

// Item types of the top-level rows.
enum FixedItemType { Page_Item = 0, Widget_Item = 1 };

// The item is created straight into the tree, which appends it after the rows already there and
// owns it, so the order of the calls in buildFixedRows is the order on screen.
QTreeWidgetItem* addTopRow(QTreeWidget* tree, int type, const QString& caption)
{
    auto* item = new QTreeWidgetItem(tree, type);
    item->setText(0, caption);
    return item;
}

// A row under `parent` with the caption in column 0 and the editor in column 1.
template <typename Editor>
Editor* addEditorRow(QTreeWidgetItem* parent, const QString& caption, Editor* editor)
{
    // The parent must already sit in a tree: treeWidget() below would otherwise be null. Creating
    // the item under it puts the new row into the same tree, which setItemWidget needs to place an
    // editor there.
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, caption);
    // The tree takes over the editor here and deletes it together with the row; the returned
    // pointer is only borrowed by the panel's members.
    parent->treeWidget()->setItemWidget(item, 1, editor);
    return editor;
}

// The order of the entries is part of the contract: alignmentOf passes the plain index on to
// alignmentFlags, and loadAlignment sets it from horizontalAlignmentIndex. A new or moved entry
// has to be matched in those conversions.
QComboBox* horizontalAlignmentBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems({Widget_Dev_Properties_Widget::tr("Links"), Widget_Dev_Properties_Widget::tr("Zentriert"),
                   Widget_Dev_Properties_Widget::tr("Rechts")});
    return box;
}

// Bound to its entry order in the same way, through verticalAlignmentIndex and the second argument
// of alignmentFlags.
QComboBox* verticalAlignmentBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems({Widget_Dev_Properties_Widget::tr("Oben"), Widget_Dev_Properties_Widget::tr("Mitte"),
                   Widget_Dev_Properties_Widget::tr("Unten")});
    return box;
}

// Splits one flags value over the two boxes. The index each box shows at that moment goes into the
// conversion too, so the result may depend on it. The setters emit currentIndexChanged when an
// index really changes, hence callers need m_updating set.
void loadAlignment(QComboBox* horizontal, QComboBox* vertical, int flags)
{
    vertical->setCurrentIndex(verticalAlignmentIndex(flags, vertical->currentIndex()));
    horizontal->setCurrentIndex(horizontalAlignmentIndex(flags, horizontal->currentIndex()));
}

// The way back from loadAlignment: both boxes are read together, because a record holds the two
// directions in a single int.
int alignmentOf(const QComboBox* horizontal, const QComboBox* vertical)
{
    return alignmentFlags(horizontal->currentIndex(), vertical->currentIndex());
}

// Whole numbers from 0 to 32000. setValue clamps to that range, so a record position of -5 appears
// as 0 in the row while the record itself keeps its value.
QDoubleSpinBox* geometryBox(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(0, 32000);
    box->setDecimals(0);
    return box;
}

// Unlike positions and sizes, an offset may be negative, to shift the text either way.
QSpinBox* textOffsetBox(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(-32000, 32000);
    box->setSuffix(QStringLiteral(" px"));
    return box;
}

// Colours all three groups, since a palette holds separate brushes for them and the button would
// otherwise change colour when its window loses focus or it is disabled. With `withForeground` the
// button's text role gets the same colour as its background.
void paintButton(QPushButton* button, const QColor& colour, bool withForeground)
{
    QPalette palette = button->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, button->backgroundRole(), colour);
        if (withForeground)
            palette.setBrush(group, button->foregroundRole(), colour);
    }
    button->setPalette(palette);
}

// The proportional rule: `value` scaled by the remembered pair, rounded up;
// a remembered side of 0 gives no ratio and leaves `current` as it is.
int proportionalSide(int rememberedOther, int rememberedThis, int value, int current)
{
    if (rememberedOther <= 0 || rememberedThis <= 0)
        return current;
    // The cast comes before the division, as an integer 600 / 800 would give 0. With a remembered
    // 600 high and 800 wide, a new width of 1000 gives 0.75 * 1000 = 750; with 1080 and 1920 a
    // width of 1001 gives 563.0625, rounded up to 564.
    return static_cast<int>(std::ceil(static_cast<double>(rememberedOther) / rememberedThis * value));
}

// After a change of a page row: the record applied again and the page marked.
void applyPageEdit(Widget_Page* page)
{
    page->applyPageSettings();
    page->setModified(true);
}

} // namespace

// Creates the editors first and connects them last. Filling a combo box or setting a range can
// already emit change signals, and a handler run by them would reach for members not created yet.
// showPage, loadFixedWidgetRows and the handlers use these members without a null test, so this
// has to run before any of them.
void Widget_Dev_Properties_Widget::buildFixedRows()
{
    QTreeWidget* pageTree = ui->treeWidget_Page;

    QTreeWidgetItem* general = addTopRow(pageTree, Page_Item, tr("Allgemein"));
    m_pageCaption = addEditorRow(general, tr("Titel"), new QLineEdit(this));
    m_pageScaling = addEditorRow(general, tr("Skalierung"), new QComboBox(this));
    // The index is stored as it is in the record's scalingMode and read back the same way by
    // showPage, so reordering these entries would change what existing records mean.
    m_pageScaling->addItems({tr("Vollbild (Tablet)"), tr("Höhe (Smartphone)")});

    QTreeWidgetItem* size = addTopRow(pageTree, Page_Item, tr("Größe"));
    m_pageWidth = addEditorRow(size, tr("Breite"), new QSpinBox(this));
    m_pageHeight = addEditorRow(size, tr("Höhe"), new QSpinBox(this));
    // editPageSize relies on this range: it reads both boxes back after setting them, so that a
    // scaled side beyond 65000 enters the record clamped.
    for (QSpinBox* box : {m_pageWidth, m_pageHeight})
        box->setRange(0, 65000);
    m_pageSizeProportional = addEditorRow(size, tr("Proportional"), new QCheckBox(this));
    // Starts checked, so the first size edit already scales the other side, from the pair that
    // showPage remembered.
    m_pageSizeProportional->setChecked(true);

    QTreeWidgetItem* colour = addTopRow(pageTree, Page_Item, tr("Farbe"));
    m_pageColorBG = addEditorRow(colour, tr("Hintergrund"), new QPushButton(this));
    m_pageColorFR = addEditorRow(colour, tr("Rahmen"), new QPushButton(this));

    QTreeWidgetItem* image = addTopRow(pageTree, Page_Item, tr("Hintergrundgrafik"));
    // A row has one editor cell, so a frame carries the two buttons; they belong to the frame and
    // go with it.
    auto* imageButtons = addEditorRow(image, tr("Grafik"), new QFrame(this));
    auto* buttonLayout = new QHBoxLayout(imageButtons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_pageIconAdd = new QPushButton(QIcon(QStringLiteral(":/icons/plus_white.png")), QString(), imageButtons);
    m_pageIconDel = new QPushButton(QIcon(QStringLiteral(":/icons/minus_white.png")), QString(), imageButtons);
    buttonLayout->addWidget(m_pageIconAdd);
    buttonLayout->addWidget(m_pageIconDel);
    m_pageIconAlignH = addEditorRow(image, tr("Horizontal"), horizontalAlignmentBox(this));
    m_pageIconAlignV = addEditorRow(image, tr("Vertikal"), verticalAlignmentBox(this));
    m_pageIconZoom = addEditorRow(image, tr("Zoom"), new QCheckBox(this));
    m_pageIconKeepAspect = addEditorRow(image, tr("Proportional"), new QCheckBox(this));
    // Expands the items that exist at this moment, which is why it follows the last row of the
    // tree.
    pageTree->expandAll();

    QTreeWidget* widgetTree = ui->treeWidget_Widget;
    QTreeWidgetItem* transparency = addTopRow(widgetTree, Widget_Item, tr("Transparenz"));
    m_widgetTransp = addEditorRow(transparency, tr("Transparenz"), new QSlider(Qt::Horizontal, this));
    m_widgetTransp->setRange(0, 100);
    m_widgetTransp->setTickInterval(1);

    QTreeWidgetItem* geometry = addTopRow(widgetTree, Widget_Item, tr("Größe/Position"));
    // The axis names read the same in every language.
    m_widgetX = addEditorRow(geometry, QStringLiteral("Position X"), geometryBox(this));
    m_widgetY = addEditorRow(geometry, QStringLiteral("Position Y"), geometryBox(this));
    m_widgetW = addEditorRow(geometry, tr("Breite"), geometryBox(this));
    m_widgetH = addEditorRow(geometry, tr("Höhe"), geometryBox(this));

    // Kept as a member, unlike the other top rows, because loadFixedWidgetRows hides the whole
    // group for widgets without a text layout.
    m_textLayoutItem = addTopRow(widgetTree, Widget_Item, tr("Textausrichtung"));
    m_widgetFontH = addEditorRow(m_textLayoutItem, tr("Horizontal"), horizontalAlignmentBox(this));
    m_widgetFontV = addEditorRow(m_textLayoutItem, tr("Vertikal"), verticalAlignmentBox(this));
    m_widgetTextOffsetX = addEditorRow(m_textLayoutItem, tr("Korrektur X"), textOffsetBox(this));
    m_widgetTextOffsetY = addEditorRow(m_textLayoutItem, tr("Korrektur Y"), textOffsetBox(this));
    widgetTree->expandAll();

    using Panel = Widget_Dev_Properties_Widget;
    connect(m_pageCaption, &QLineEdit::textChanged, this, &Panel::onPageEditCaption);
    connect(m_pageScaling, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Panel::onPageEditOrientation);
    connect(m_pageWidth, QOverload<int>::of(&QSpinBox::valueChanged), this, &Panel::onPageEditW);
    connect(m_pageHeight, QOverload<int>::of(&QSpinBox::valueChanged), this, &Panel::onPageEditH);
    // The check boxes use clicked, which setChecked does not emit. Loading a page therefore never
    // looks like an edit here, and onPageEditWHProp can do without a test of m_updating.
    connect(m_pageSizeProportional, &QCheckBox::clicked, this, &Panel::onPageEditWHProp);
    connect(m_pageColorBG, &QPushButton::clicked, this, &Panel::onPageEditColorBG);
    connect(m_pageColorFR, &QPushButton::clicked, this, &Panel::onPageEditColorFR);
    connect(m_pageIconAdd, &QPushButton::clicked, this, &Panel::onPageEditIconAdd);
    connect(m_pageIconDel, &QPushButton::clicked, this, &Panel::onPageEditIconDel);
    connect(m_pageIconAlignH, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Panel::onPageEditIconAlign);
    connect(m_pageIconAlignV, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Panel::onPageEditIconAlign);
    connect(m_pageIconZoom, &QCheckBox::clicked, this, &Panel::onPageEditIconZoom);
    connect(m_pageIconKeepAspect, &QCheckBox::clicked, this, &Panel::onPageEditIconKeepAspectRadio);

    connect(m_widgetTransp, &QSlider::valueChanged, this, &Panel::onWidgetEditTransp);
    connect(m_widgetX, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &Panel::onWidgetEditX);
    connect(m_widgetY, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &Panel::onWidgetEditY);
    connect(m_widgetW, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &Panel::onWidgetEditW);
    connect(m_widgetH, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &Panel::onWidgetEditH);
    connect(m_widgetFontH, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Panel::onWidgetEditFontH);
    connect(m_widgetFontV, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Panel::onWidgetEditFontV);
    connect(m_widgetTextOffsetX, QOverload<int>::of(&QSpinBox::valueChanged), this, &Panel::onWidgetEditTextOffset);
    connect(m_widgetTextOffsetY, QOverload<int>::of(&QSpinBox::valueChanged), this, &Panel::onWidgetEditTextOffset);
}

// Copies the widget's record into the rows. The setters emit the signals connected in
// buildFixedRows, and this method does not set m_updating itself, so the caller must hold it true;
// otherwise the handlers would take the loaded values for edits and write them to the selected
// widgets.
void Widget_Dev_Properties_Widget::loadFixedWidgetRows(Widget_Base* widget)
{
    if (!widget)
        return;
    const DB_Widget& record = widget->record;
    loadAlignment(m_widgetFontH, m_widgetFontV, record.textAlignment);
    m_widgetTransp->setValue(record.transparency);
    m_widgetTextOffsetX->setValue(record.textCorrectionX);
    m_widgetTextOffsetY->setValue(record.textCorrectionY);
    m_textLayoutItem->setHidden(!widget->hasTextLayout());
    const Main_Settings* settings = mainSettings();
    // The arrow steps follow the designer grid: 10 with the grid on, 1 with it off or without
    // settings.
    const double step = settings && settings->designerGrid ? 10 : 1;
    // This list and the array below are parallel; both must keep the order x, y, width, height.
    const QList<QDoubleSpinBox*> geometry{m_widgetX, m_widgetY, m_widgetW, m_widgetH};
    const float values[] = {record.x, record.y, record.width, record.height};
    for (int i = 0; i < geometry.size(); ++i) {
        geometry[i]->setSingleStep(step);
        // Rounded up to fit a box without decimals: a record position of 10.2 shows as 11. The
        // edit handlers compare with the same ceil, so 11 reported again counts as unchanged;
        // another rounding here would turn it into a move.
        geometry[i]->setValue(std::ceil(values[i]));
    }
}

// Null without studio services or without a current page. The page handlers fetch the page anew on
// each call instead of keeping a pointer, and each has to allow for null.
Widget_Page* Widget_Dev_Properties_Widget::currentVisuPage() const
{
    Studio_Services* studio = studioServices();
    return studio ? studio->currentVisuPage() : nullptr;
}

void Widget_Dev_Properties_Widget::showPage()
{
    Widget_Page* page = currentVisuPage();
    if (!page)
        return;
    // The setters below fire the edit signals; with m_updating true the handlers return before
    // they write to the record. The rollback restores the former value on every way out, so nested
    // use does not clear the flag too early.
    const QScopedValueRollback<bool> updating(m_updating, true);
    const DB_Widget_Page& record = page->pageRecord();
    LongTextLine::show(m_pageCaption, record.caption);
    m_pageScaling->setCurrentIndex(record.scalingMode);
    m_pageWidth->setValue(static_cast<int>(record.width));
    m_pageHeight->setValue(static_cast<int>(record.height));
    paintButton(m_pageColorBG, colorFromHexText(QString::fromStdString(record.backgroundColor)), false);
    paintButton(m_pageColorFR, colorFromHexText(QString::fromStdString(record.frameColor)), false);
    loadAlignment(m_pageIconAlignH, m_pageIconAlignV, record.imageAlignment);
    m_pageIconZoom->setChecked(record.imageZoom != 0);
    m_pageIconKeepAspect->setChecked(record.keepAspect != 0);
    // The base of the proportional rule is taken from the record, cut to whole numbers, and not
    // from the boxes. A page of 800.6 by 600 is remembered as 800 by 600.
    m_rememberedWidth = static_cast<int>(record.width);
    m_rememberedHeight = static_cast<int>(record.height);
    ui->treeWidget_Page->resizeColumnToContents(0);
}

// ---- Page rows

void Widget_Dev_Properties_Widget::onPageEditCaption(const QString& text)
{
    Widget_Page* page = currentVisuPage();
    if (!page || m_updating)
        return;
    // Held until the edit is applied, so that an editor signal raised on the way finds m_updating
    // set and does not start a second edit.
    const QScopedValueRollback<bool> updating(m_updating, true);
    page->pageRecord().caption = text.toStdString();
    applyPageEdit(page);
    // The caption is the one page row that also rebuilds the navigation tree; the record has its
    // new text before that happens.
    if (Studio_Services* studio = studioServices())
        studio->rebuildNavigationTree();
}

void Widget_Dev_Properties_Widget::onPageEditOrientation(int index)
{
    Widget_Page* page = currentVisuPage();
    if (!page || m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    page->pageRecord().scalingMode = index;
    applyPageEdit(page);
}

// Return in a size, position or offset row reports its value again; a value
// the record holds already is no edit and marks nothing.

void Widget_Dev_Properties_Widget::onPageEditW(int w)
{
    // The record's float is cut to an int for the comparison, so 800.6 matches 800. Without a page
    // the test is passed over and editPageSize returns on its own null check.
    if (Widget_Page* page = currentVisuPage(); page && w == static_cast<int>(page->pageRecord().width))
        return;
    // The arguments are the box to adapt, its remembered side, the remembered side of the edited
    // box and the new value. From 800 by 600, a width of 1000 sets the height to 750.
    editPageSize(m_pageHeight, m_rememberedHeight, m_rememberedWidth, w);
}

void Widget_Dev_Properties_Widget::onPageEditH(int h)
{
    if (Widget_Page* page = currentVisuPage(); page && h == static_cast<int>(page->pageRecord().height))
        return;
    // The same call with the roles swapped: from 800 by 600, a height of 300 sets the width to 800
    // / 600 * 300 = 400.
    editPageSize(m_pageWidth, m_rememberedWidth, m_rememberedHeight, h);
}

// While the sides are tied, the remembered pair stays fixed and each value is scaled from it. A
// spin box reports every typed digit by default: from 800 by 600, typing 1000 as a width gives
// heights of 1, 8, 75 and 750. If the pair followed each step, it would be 1 by 1 after the first
// digit and the ratio would be lost.
void Widget_Dev_Properties_Widget::editPageSize(QSpinBox* other, int rememberedOther, int rememberedChanged,
                                                int value)
{
    Widget_Page* page = currentVisuPage();
    if (!page || m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    if (m_pageSizeProportional->isChecked()) {
        // Changing the other box fires its own signal and re-enters this method through
        // onPageEditW or onPageEditH; the m_updating test above ends that call before it scales
        // back.
        other->setValue(proportionalSide(rememberedOther, rememberedChanged, value, other->value()));
    } else {
        // With free sides the pair follows the boxes, so that the next tied edit keeps the
        // proportion last set.
        m_rememberedWidth = m_pageWidth->value();
        m_rememberedHeight = m_pageHeight->value();
    }
    // Both sides are read back from the boxes, so the record gets what they accepted. From 100 by
    // 1000, a width of 6600 asks for a height of 66000, and 65000 is stored.
    page->pageRecord().width = static_cast<float>(m_pageWidth->value());
    page->pageRecord().height = static_cast<float>(m_pageHeight->value());
    applyPageEdit(page);
}

// Takes the shown size as the new base for the ratio, whether the box was just checked or
// unchecked. The record is not written, so the page is not marked.
void Widget_Dev_Properties_Widget::onPageEditWHProp()
{
    m_rememberedWidth = m_pageWidth->value();
    m_rememberedHeight = m_pageHeight->value();
}

void Widget_Dev_Properties_Widget::onPageEditColorBG()
{
    editPageColor(&DB_Widget_Page::backgroundColor, m_pageColorBG);
}

void Widget_Dev_Properties_Widget::onPageEditColorFR()
{
    editPageColor(&DB_Widget_Page::frameColor, m_pageColorFR);
}

// Serves both colour rows: the member pointer names the text field of the record, and the button
// is the one that displays it. The two must belong together, as the callers pair them.
void Widget_Dev_Properties_Widget::editPageColor(std::string DB_Widget_Page::*color, QPushButton* button)
{
    Widget_Page* page = currentVisuPage();
    if (!page || m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    // A reference into the record, so the assignment below changes the page itself; the record has
    // to stay in place while the colour is being chosen.
    std::string& text = page->pageRecord().*color;
    const QColor chosen = Dialog_Seam::getColor(colorFromHexText(QString::fromStdString(text)), this, QString());
    // An invalid colour means that none was chosen; text and button then stay as they are.
    if (chosen.isValid()) {
        text = colorToHexText(chosen).toStdString();
        paintButton(button, chosen, true);
    }
    applyPageEdit(page);
}

void Widget_Dev_Properties_Widget::onPageEditIconAdd()
{
    Widget_Page* page = currentVisuPage();
    if (!page || m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    QString name;
    if (Widget_Dev_Select_Images_Dlg::choose(this, name))
        page->pageRecord().backgroundImage = name.toStdString();
    applyPageEdit(page);
}

void Widget_Dev_Properties_Widget::onPageEditIconDel()
{
    Widget_Page* page = currentVisuPage();
    if (!page || m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    // Removes only the page's reference to the image by name; nothing is deleted from the project
    // here.
    page->pageRecord().backgroundImage.clear();
    applyPageEdit(page);
}

// Connected to both alignment boxes. The reported index is ignored, because the stored flags need
// the state of both.
void Widget_Dev_Properties_Widget::onPageEditIconAlign(int)
{
    Widget_Page* page = currentVisuPage();
    if (!page || m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    page->pageRecord().imageAlignment = alignmentOf(m_pageIconAlignH, m_pageIconAlignV);
    applyPageEdit(page);
}

void Widget_Dev_Properties_Widget::onPageEditIconZoom()
{
    Widget_Page* page = currentVisuPage();
    if (!page || m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    page->pageRecord().imageZoom = m_pageIconZoom->isChecked() ? 1 : 0;
    applyPageEdit(page);
}

void Widget_Dev_Properties_Widget::onPageEditIconKeepAspectRadio()
{
    Widget_Page* page = currentVisuPage();
    if (!page || m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    page->pageRecord().keepAspect = m_pageIconKeepAspect->isChecked() ? 1 : 0;
    applyPageEdit(page);
}

namespace {

// A position or size typed beyond the shown widget's page or container is
// not taken as typed: the rows then show where the widget went.
void showGeometryIfBeyond(Widget_Dev_Properties_Widget* panel, double left, double top, double width,
                          double height)
{
    Widget_Base* shown = panel->shownWidget();
    if (!shown || !shown->page)
        return;
    // The holder is measured in zoomed pixels, the record in unzoomed units, hence the factor on
    // the right and lower edges. With a left of 700, a width of 200 and a zoom of 0.5 the right
    // edge is at 450, which is beyond a holder 400 wide; an edge at exactly 400 would still fit.
    const QSize holder = widgetHolderSize(shown);
    const double z = shown->page->zoom();
    const bool beyond = left < 0 || top < 0 || (left + width) * z > holder.width()
        || (top + height) * z > holder.height();
    // Reloads the rows only in that case, so a value taken as typed leaves the editors alone
    // during input.
    if (beyond)
        panel->showWidget(shown, false);
}

} // namespace

// ---- Layout rows of the widget
//
// These act on every selected widget of the shown widget's page, whatever
// its type. Each marks the page modified, as the moves do: the geometry,
// transparency and text layout live in the widget records.

void Widget_Dev_Properties_Widget::onWidgetEditTransp(int value)
{
    if (!m_shownWidget || m_updating || !m_shownWidget->page)
        return;
    // Writes the absolute value to each selected widget, so differing transparencies become equal.
    // The record is plain data, and update() asks for the repaint.
    for (Widget_Base* widget : m_shownWidget->page->selectedWidgetList()) {
        widget->record.transparency = value;
        widget->update();
    }
    m_shownWidget->page->setModified(true);
}

// The typed x is the shown widget's new position; the rest of the selection moves by the same
// distance. The distance is measured from the unrounded record: at 10.2, shown as 11, typing 12
// moves by 1.8 and lands on 12. Times the zoom it becomes pixels, so 20 units at zoom 0.5 are 10
// pixels.
void Widget_Dev_Properties_Widget::onWidgetEditX(double x)
{
    Widget_Base* shown = m_shownWidget;
    if (!shown || m_updating || !shown->page || x == std::ceil(shown->record.x))
        return;
    // A reference, so the difference has to be computed before moveSelection, while the values
    // handed to showGeometryIfBeyond are read after it.
    const DB_Widget& record = shown->record;
    const double difference = x - record.x;
    shown->moveSelection(static_cast<float>(difference * shown->page->zoom()), 0.0f);
    showGeometryIfBeyond(this, x, record.y, record.width, record.height);
}

// Works as onWidgetEditX does, along the other axis; x is now the side read from the record
// afterwards.
void Widget_Dev_Properties_Widget::onWidgetEditY(double y)
{
    Widget_Base* shown = m_shownWidget;
    if (!shown || m_updating || !shown->page || y == std::ceil(shown->record.y))
        return;
    const DB_Widget& record = shown->record;
    const double difference = y - record.y;
    shown->moveSelection(0.0f, static_cast<float>(difference * shown->page->zoom()));
    showGeometryIfBeyond(this, record.x, y, record.width, record.height);
}

// Changes widths by a common step, not to a common width: at zoom 1, going from 50 to 80 makes
// another selected widget of 100 wide 130.
void Widget_Dev_Properties_Widget::onWidgetEditW(double w)
{
    Widget_Base* shown = m_shownWidget;
    if (!shown || m_updating || !shown->page || w == std::ceil(shown->record.width))
        return;
    Widget_Page* page = shown->page;
    const DB_Widget& record = shown->record;
    // Copied before anything is resized. keepWidgetInside may move the widget, and the test at the
    // end has to judge the position the width was typed for. At zoom 1 in a holder 400 wide, a
    // left of 300 and a typed width of 200 reach 500, so the rows are reloaded.
    const double left = record.x;
    const double top = record.y;
    // Computed once, before the first setGeometryF, so that the shown widget's own change cannot
    // alter the step for the others.
    const float d = static_cast<float>((w - record.width) * page->zoom());
    shown->setGeometryF(static_cast<float>(shown->x()), static_cast<float>(shown->y()),
                        static_cast<float>(shown->width()) + d, static_cast<float>(shown->height()));
    for (Widget_Base* widget : page->selectedWidgetList()) {
        // The shown widget has its step already; a second one would be added if the selection
        // contains it.
        if (widget != shown)
            widget->setGeometryF(static_cast<float>(widget->x()), static_cast<float>(widget->y()),
                                 static_cast<float>(widget->width()) + d, static_cast<float>(widget->height()));
    }
    // Wider than the room to the right, a widget moves left, as far as the edge.
    for (Widget_Base* widget : page->selectedWidgetList())
        keepWidgetInside(widget);
    // Covers the shown widget in case it is not part of the selection.
    keepWidgetInside(shown);
    page->setModified(true);
    showGeometryIfBeyond(this, left, top, w, record.height);
}

// The counterpart of onWidgetEditW for heights, with the same order: take left, top and step,
// resize the shown widget, then the others, and only then bring them inside.
void Widget_Dev_Properties_Widget::onWidgetEditH(double h)
{
    Widget_Base* shown = m_shownWidget;
    if (!shown || m_updating || !shown->page || h == std::ceil(shown->record.height))
        return;
    Widget_Page* page = shown->page;
    const DB_Widget& record = shown->record;
    const double left = record.x;
    const double top = record.y;
    const float d = static_cast<float>((h - record.height) * page->zoom());
    shown->setGeometryF(static_cast<float>(shown->x()), static_cast<float>(shown->y()),
                        static_cast<float>(shown->width()), static_cast<float>(shown->height()) + d);
    for (Widget_Base* widget : page->selectedWidgetList()) {
        if (widget != shown)
            widget->setGeometryF(static_cast<float>(widget->x()), static_cast<float>(widget->y()),
                                 static_cast<float>(widget->width()), static_cast<float>(widget->height()) + d);
    }
    for (Widget_Base* widget : page->selectedWidgetList())
        keepWidgetInside(widget);
    keepWidgetInside(shown);
    page->setModified(true);
    showGeometryIfBeyond(this, left, top, record.width, h);
}

void Widget_Dev_Properties_Widget::onWidgetEditFontH(int)
{
    onWidgetEditFontVH();
}

void Widget_Dev_Properties_Widget::onWidgetEditFontV(int)
{
    onWidgetEditFontVH();
}

// Both directions go into one value, so a change of the horizontal box also gives the shown
// vertical alignment to every selected widget, and the other way round.
void Widget_Dev_Properties_Widget::onWidgetEditFontVH()
{
    if (!m_shownWidget || m_updating || !m_shownWidget->page)
        return;
    const int flags = alignmentOf(m_widgetFontH, m_widgetFontV);
    for (Widget_Base* widget : m_shownWidget->page->selectedWidgetList()) {
        widget->record.textAlignment = flags;
        widget->update();
    }
    m_shownWidget->page->setModified(true);
}

// Serves both offset rows and writes both values, so editing X also carries the shown Y to the
// whole selection.
void Widget_Dev_Properties_Widget::onWidgetEditTextOffset(int)
{
    if (!m_shownWidget || m_updating || !m_shownWidget->page)
        return;
    // Only the shown widget decides whether this is an edit; other selected widgets with different
    // offsets are not looked at when its values are unchanged.
    if (m_widgetTextOffsetX->value() == m_shownWidget->record.textCorrectionX
        && m_widgetTextOffsetY->value() == m_shownWidget->record.textCorrectionY)
        return;
    for (Widget_Base* widget : m_shownWidget->page->selectedWidgetList()) {
        widget->record.textCorrectionX = m_widgetTextOffsetX->value();
        widget->record.textCorrectionY = m_widgetTextOffsetY->value();
        widget->update();
    }
    m_shownWidget->page->setModified(true);
}
