/*
 * Edits a frame parameter stored as eight fields separated by semicolons. syncWithWidget works
 * both ways: it fills the controls from the widget's record, or writes them back as one text. User
 * edits only emit changed; the record stays as it is until syncWithWidget is called with store
 * set. While that method runs, m_updating silences the signals its own changes would cause. The
 * two colours live in members, since the buttons merely show them.
 */
#include "Widget_Studio_Properties_3DFrame.h"

#include "Dialog_Seam.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>

namespace {

// Frames of texts with too few fields: pages scaled by height (phones) get a
// bottom line, full-screen pages none.
const char* const Default_Frame_Scaled = "1;0;0;0;1;#000000;0;#dfdfde";
// The fields are line width, the switches for left, right, top and bottom, line colour, type, and
// colour of the raised frame. syncWithWidget reads and writes them in this order.
const char* const Default_Frame_Full = "1;0;0;0;0;#000000;0;#dfdfde";

// name() gives the colour as #rrggbb, without its alpha value.
QString colorButtonStyle(const QColor& colour)
{
    return QStringLiteral("background-color: %1; border-style: solid;border-color: white;").arg(colour.name());
}

} // namespace

Widget_Studio_Properties_3DFrame::Widget_Studio_Properties_3DFrame(QWidget* parent,
                                                                   Widget_Dev_Properties_Widget::ROW* row)
    : QFrame(parent)
    , row(row)
{
    setFrameShape(QFrame::NoFrame);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);

    m_type = new QComboBox(this);
    m_type->addItem(tr("Flach"));
    m_type->addItem(tr("Angehoben"));
    m_width = new QSpinBox(this);
    m_pages = new QStackedWidget(this);
    grid->addWidget(new QLabel(tr("Typ"), this), 0, 0);
    grid->addWidget(m_type, 0, 1);
    grid->addWidget(new QLabel(tr("Linie"), this), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->addWidget(m_pages, 2, 0, 10, 2);

    auto* flat = new QFrame(m_pages);
    auto* flatGrid = new QGridLayout(flat);
    flatGrid->setContentsMargins(2, 2, 2, 2);
    m_colorFlat = new QPushButton(flat);
    m_colorFlat->setAutoFillBackground(true);
    m_left = new QCheckBox(QString(), flat);
    m_right = new QCheckBox(QString(), flat);
    m_top = new QCheckBox(QString(), flat);
    m_bottom = new QCheckBox(QString(), flat);
    flatGrid->addWidget(new QLabel(tr("Farbe"), flat), 0, 0);
    flatGrid->addWidget(m_colorFlat, 0, 1);
    flatGrid->addWidget(new QLabel(tr("Links"), flat), 1, 0);
    flatGrid->addWidget(m_left, 1, 1);
    flatGrid->addWidget(new QLabel(tr("Rechts"), flat), 2, 0);
    flatGrid->addWidget(m_right, 2, 1);
    flatGrid->addWidget(new QLabel(tr("Oben"), flat), 3, 0);
    flatGrid->addWidget(m_top, 3, 1);
    flatGrid->addWidget(new QLabel(tr("Unten"), flat), 4, 0);
    flatGrid->addWidget(m_bottom, 4, 1);
    // The flat page has to be added first: the index in the type box is used directly as the page
    // index, 0 for flat and 1 for raised.
    m_pages->addWidget(flat);

    auto* raised = new QFrame(m_pages);
    auto* raisedGrid = new QGridLayout(raised);
    raisedGrid->setContentsMargins(2, 2, 2, 2);
    m_color3D = new QPushButton(raised);
    m_color3D->setFlat(false);
    m_color3D->setAutoFillBackground(true);
    raisedGrid->addWidget(new QLabel(tr("Farbe"), raised), 0, 0);
    raisedGrid->addWidget(m_color3D, 0, 1);
    for (int r = 1; r <= 3; ++r)
        raisedGrid->addWidget(new QLabel(QString(), raised), r, 1);
    m_pages->addWidget(raised);

    // Connected after the items were added, because the first item put into an empty combo box
    // changes its current index and would already call onChanged.
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Widget_Studio_Properties_3DFrame::onChanged);
    connect(m_width, QOverload<int>::of(&QSpinBox::valueChanged), this, &Widget_Studio_Properties_3DFrame::onChanged);
    // clicked comes from the user and not from setChecked, unlike the two signals above, which
    // also fire when code sets a value.
    for (QCheckBox* side : {m_left, m_right, m_top, m_bottom})
        connect(side, &QCheckBox::clicked, this, &Widget_Studio_Properties_3DFrame::onClicked);
    connect(m_colorFlat, &QPushButton::clicked, this, &Widget_Studio_Properties_3DFrame::onColorFlatClicked);
    connect(m_color3D, &QPushButton::clicked, this, &Widget_Studio_Properties_3DFrame::onColor3DClicked);
}

// The numbers follow the order of the side switches in the stored text; any other number gives
// null.
QCheckBox* Widget_Studio_Properties_3DFrame::sideBox(int side) const
{
    switch (side) {
    case 0:
        return m_left;
    case 1:
        return m_right;
    case 2:
        return m_top;
    case 3:
        return m_bottom;
    default:
        return nullptr;
    }
}

void Widget_Studio_Properties_3DFrame::onChanged(int)
{
    // Choosing an offered type drops the remembered foreign one. A mere change of width while the
    // box is empty keeps it.
    if (m_type->currentIndex() >= 0)
        m_otherType = -1;
    // A type the box does not offer shows the colour of the shaded frames.
    m_pages->setCurrentIndex(m_type->currentIndex() >= 0 ? m_type->currentIndex() : 1);
    // Filling the controls must not look like an edit, or loading a widget would report a change.
    if (!m_updating)
        emit changed(this);
}

void Widget_Studio_Properties_3DFrame::onClicked()
{
    if (!m_updating)
        emit changed(this);
}

// An invalid colour, which is what a cancelled Qt colour dialog returns, leaves the argument
// untouched, and false keeps the caller from reporting a change.
bool Widget_Studio_Properties_3DFrame::chooseColor(QColor& colour)
{
    const QColor chosen = Dialog_Seam::getColor(colour, this, tr("Farbe"), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return false;
    colour = chosen;
    return true;
}

void Widget_Studio_Properties_3DFrame::onColorFlatClicked()
{
    if (!chooseColor(m_lineColor))
        return;
    m_colorFlat->setStyleSheet(colorButtonStyle(m_lineColor));
    // Emitted last, so that a receiver calling syncWithWidget at once stores the new colour.
    emit changed(this);
}

void Widget_Studio_Properties_3DFrame::onColor3DClicked()
{
    if (!chooseColor(m_color3DValue))
        return;
    m_color3D->setStyleSheet(colorButtonStyle(m_color3DValue));
    emit changed(this);
}

void Widget_Studio_Properties_3DFrame::showColors()
{
    m_colorFlat->setStyleSheet(colorButtonStyle(m_lineColor));
    m_color3D->setStyleSheet(colorButtonStyle(m_color3DValue));
}

// With store set the controls go into the widget's record, otherwise the record goes into the
// controls. Only the record is written; the widget is not told to read its parameters again.
void Widget_Studio_Properties_3DFrame::syncWithWidget(Widget_Base* widget, bool store)
{
    // Restores the previous state on leaving, so a nested call does not end the silence early.
    const QScopedValueRollback<bool> updating(m_updating, true);
    const int index = row ? row->paramIndex : -1;
    // Null without a widget, without a row, or when the index lies outside the stored parameters.
    // Loading then shows the default frame and storing writes nothing.
    DB_Widget::PARAMETER* parameter = widget && index >= 0 && index < static_cast<int>(widget->record.parameters.size())
                                          ? &widget->record.parameters[static_cast<std::size_t>(index)]
                                          : nullptr;
    QStringList parts = parameter ? QString::fromStdString(parameter->value).split(QLatin1Char(';')) : QStringList();
    // Five fields or fewer are replaced as a whole, not filled up: "3;1;1" loads the default with
    // width 1. Six or seven are accepted, and the controls of the missing fields keep their state.
    if (parts.size() <= 5) {
        const bool scaled = widget && widget->page && widget->page->pageRecord().scalingMode != 0;
        parts = QString::fromLatin1(scaled ? Default_Frame_Scaled : Default_Frame_Full).split(QLatin1Char(';'));
    }

    if (store) {
        // A type the box does not offer survives editing: a stored 4 empties the box, waits in
        // m_otherType and is written back as 4.
        const int type = m_type->currentIndex() >= 0 ? m_type->currentIndex() : m_otherType;
        // A raised frame of width 2 with only the top switch set might read
        // "2;0;0;1;0;#000000;1;#c0c0c0".
        const QString text = QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8")
                                 .arg(m_width->value())
                                 .arg(m_left->isChecked() ? 1 : 0)
                                 .arg(m_right->isChecked() ? 1 : 0)
                                 .arg(m_top->isChecked() ? 1 : 0)
                                 .arg(m_bottom->isChecked() ? 1 : 0)
                                 .arg(m_lineColor.name())
                                 .arg(type)
                                 .arg(m_color3DValue.name());
        if (parameter)
            parameter->value = text.toStdString();
    } else {
        const int count = static_cast<int>(parts.size());
        // Text that is no number counts as 0. The spin box keeps Qt's default range of 0 to 99, so
        // a stored 120 shows as 99.
        if (count >= 1)
            m_width->setValue(parts.at(0).trimmed().toInt());
        QCheckBox* const sides[] = {m_left, m_right, m_top, m_bottom};
        for (int side = 0; side < 4 && side + 1 < count; ++side)
            sides[side]->setChecked(parts.at(side + 1).trimmed().toInt() != 0);
        if (count >= 6)
            m_lineColor = QColor(parts.at(5).trimmed());
        if (count >= 7) {
            // Text that is no unsigned number, "-1" included, gives 0 and so selects the flat
            // frame.
            const uint type = parts.at(6).trimmed().toUInt();
            if (type <= 1) {
                // Cleared here as well, because selecting the index that is already current emits
                // no signal and onChanged would not run.
                m_otherType = -1;
                m_type->setCurrentIndex(static_cast<int>(type));
            } else {
                // An index of -1 leaves the box empty; onChanged then keeps m_otherType, which
                // takes the foreign type next.
                m_type->setCurrentIndex(-1);
                m_otherType = static_cast<int>(type);
            }
        }
        if (count >= 8)
            m_color3DValue = QColor(parts.at(7).trimmed());
    }
    showColors();
    // Set directly, since onChanged runs only when the index or width really changes. An empty
    // type box shows the raised page, whose colour also applies to the other shaded types.
    m_pages->setCurrentIndex(m_type->currentIndex() >= 0 ? m_type->currentIndex() : 1);
}
