/*
 * Builds a panel editor with one column per element, eight to a block, and converts it to and from
 * a semicolon-separated text. m_kind sets the shape: the number of elements, whether each has four
 * LED flags, whether the last module is offered and how the CH combos are filled. The module list
 * has to exist before the blocks are added, because each EXT combo is filled from it. The lists of
 * boxes and combos are indexed by element number, and the type of the module chosen in EXT decides
 * the items of the CH combo beside it.
 */
#include "KorraPanelFrame.h"

#include "KorraTree.h"
#include "ModuleCatalogue.h"
#include "Service_Setup_Korra_Param.h"
#include "Service_Setup_Korra_Param_Korra_Led.h"
#include "Service_Setup_Korra_Param_Panel_QComboBox.h"
#include "SetupNumberText.h"
#include "Token_List.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QTreeWidgetItem>
#include <QVariant>

#include <algorithm>

namespace {

constexpr int ElementsPerBlock = 8;
// Number, ROT, GRÜN, INV, DIRCTRL, EXT, CH and a spacing row.
constexpr int LedBlockRows = 8;
// ROT, GRÜN, INV and DIRCTRL, which stand before EXT and CH in an LED element's fields.
constexpr int FlagFields = 4;
constexpr int StretchColumn = 17;

using PanelCombo = Service_Setup_Korra_Param_Panel_QComboBox;

// The type id of the module `ext` points at; -1 for none.
int chosenType(const QComboBox* ext)
{
    return ext->currentIndex() < 0 ? -1 : ext->currentData().toInt();
}

} // namespace

KorraPanelFrame::KorraPanelFrame(Service_Setup_Korra_Param* dialog, const Kind& kind)
    : QFrame(dialog)
    , dialog(dialog)
    , m_kind(kind)
{
    fillModuleList();
    auto* grid = new QGridLayout(this);
    // Only whole blocks are built, so the element count has to be a multiple of 8: 32 elements
    // make 4 blocks. setPanelText() and panelText() index the lists up to the full count.
    const int blocks = m_kind.elements / ElementsPerBlock;
    for (int block = 0; block < blocks; ++block)
        addBlock(block, m_kind.ledFlags ? block * LedBlockRows : 0);
    // The elements keep their place at the left when the dialog grows.
    grid->setColumnStretch(StretchColumn, 10);
}

KorraPanelFrame::~KorraPanelFrame() = default;

void KorraPanelFrame::fillModuleList()
{
    // Entry 0 is the empty choice, so an EXT index of 0 means no module, 1 the interface item
    // itself and 2 its first child. Without an interface item the empty choice is the only one.
    moduleNames = QStringList{QString()};
    moduleTypes = QList<int>{-1};
    const QTreeWidgetItem* interfaceItem = dialog ? dialog->interfaceItem : nullptr;
    if (!interfaceItem)
        return;
    auto append = [this](const QTreeWidgetItem* item) {
        const int type = int(SetupNumberText::toUnsigned(item->text(KorraTreeColumn::Type)));
        moduleNames.append(moduleText(type, true));
        moduleTypes.append(type);
    };
    append(interfaceItem);
    // The switch and potentiometer panels leave out the last module, which
    // is taken to be the panel itself.
    const int modules = interfaceItem->childCount();
    // With 5 modules such a panel offers the first 4; the lower bound keeps an interface without
    // modules at 0.
    const int offered = m_kind.takesLastModule ? modules : std::max(0, modules - 1);
    for (int i = 0; i < offered; ++i)
        append(interfaceItem->child(i));
}

void KorraPanelFrame::addBlock(int block, int firstRow)
{
    // The constructor's grid became the frame's layout by being created with the frame as parent,
    // so the cast holds only after that.
    auto* grid = static_cast<QGridLayout*>(layout());
    // The potentiometer row has no label beside its numbers and needs no
    // spacing below it.
    const QStringList labels = m_kind.ledFlags
                                   ? Service_Setup_Korra_Param_Korra_Led::rowLabels()
                                         + QStringList{tr("DIRCTRL"), tr("EXT"), tr("CH"), QString()}
                                   : QStringList{tr("EXT"), tr("CH")};
    const int firstLabelRow = m_kind.ledFlags ? firstRow : firstRow + 1;
    for (int i = 0; i < labels.size(); ++i)
        grid->addWidget(new QLabel(labels.at(i), this), firstLabelRow + i, 0);
    for (int e = 0; e < ElementsPerBlock; ++e)
        addElement(block * ElementsPerBlock + e, e + 1, firstRow);
}

void KorraPanelFrame::addElement(int element, int column, int row)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(new QLabel(QString::number(element + 1), this), row++, column);
    if (m_kind.ledFlags)
        for (QList<QCheckBox*>* boxes : {&rotBoxes, &gruenBoxes, &invBoxes, &dirCtrlBoxes}) {
            auto* box = new QCheckBox(this);
            grid->addWidget(box, row++, column);
            boxes->append(box);
        }
    auto newCombo = [this]() {
        auto* combo = new PanelCombo(this);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), combo,
                &PanelCombo::onCurrentIndexChanged);
        return combo;
    };
    PanelCombo* ext = newCombo();
    for (int i = 0; i < moduleNames.size(); ++i)
        ext->addItem(moduleNames.at(i), moduleTypes.at(i));
    // Connected after the items are in, because the first addItem() already makes index 0 current,
    // and at that point the element is in neither combo list.
    connect(ext, QOverload<PanelCombo*>::of(&PanelCombo::currentIndexChanged), this,
            &KorraPanelFrame::onCurrentIndexChanged);
    PanelCombo* ch = newCombo();
    grid->addWidget(ext, row++, column);
    grid->addWidget(ch, row, column);
    extCombos.append(ext);
    chCombos.append(ch);
}

void KorraPanelFrame::refillChannels(int element)
{
    m_kind.fillChannels(chCombos.at(element), chosenType(extCombos.at(element)));
}

void KorraPanelFrame::onCurrentIndexChanged(Service_Setup_Korra_Param_Panel_QComboBox* combo)
{
    const int element = extCombos.indexOf(combo);
    if (element < 0)
        return;
    // Covers both the empty choice (0) and no current item (-1). The CH combo is only hidden: it
    // keeps its index, and panelText() still writes it.
    if (combo->currentIndex() < 1) {
        chCombos.at(element)->hide();
        return;
    }
    refillChannels(element);
    chCombos.at(element)->show();
}

void KorraPanelFrame::setPanelText(const QString& text)
{
    const Token_List fields(text, QStringLiteral(";"));
    auto flag = [&fields](int i, const char* missing) {
        return SetupNumberText::toUnsigned(fields.value(i, QLatin1String(missing))) != 0;
    };
    auto index = [&fields](int i) { return SetupNumberText::toSigned(fields.value(i, QString())); };
    // An LED element takes 6 fields, so the third one (e = 2) starts at field 12, with EXT at 16
    // and CH at 17. Without flags it starts at field 4.
    const int fieldsPerElement = m_kind.ledFlags ? FlagFields + 2 : 2;
    for (int e = 0; e < m_kind.elements; ++e) {
        int f = fieldsPerElement * e;
        if (m_kind.ledFlags) {
            rotBoxes.at(e)->setChecked(flag(f, ""));
            // A panel text that ends early lights its remaining LEDs green.
            gruenBoxes.at(e)->setChecked(flag(f + 1, "1"));
            invBoxes.at(e)->setChecked(flag(f + 2, ""));
            dirCtrlBoxes.at(e)->setChecked(flag(f + 3, ""));
            f += FlagFields;
        }
        PanelCombo* ext = extCombos.at(e);
        PanelCombo* ch = chCombos.at(e);
        // An index beyond the items (or below 0) leaves none current.
        ext->setCurrentIndex(index(f));
        // Refilled here as well, since QComboBox signals only a real change of index. The items
        // have to be in place before the CH index is set, or it would select nothing.
        refillChannels(e);
        ch->setCurrentIndex(index(f + 1));
        ch->setVisible(ext->currentIndex() > 0);
    }
}

QString KorraPanelFrame::panelText() const
{
    QString text;
    // Writes the fields in the order setPanelText() reads them. An LED element with only GRÜN
    // checked, EXT 2 and CH 0 becomes "0;1;0;0;2;0;"; a combo without a current item writes -1.
    auto append = [&text](int value) { text += QStringLiteral("%1;").arg(value); };
    for (int e = 0; e < m_kind.elements; ++e) {
        if (m_kind.ledFlags)
            for (const QList<QCheckBox*>* boxes : {&rotBoxes, &gruenBoxes, &invBoxes, &dirCtrlBoxes})
                append(boxes->at(e)->isChecked() ? 1 : 0);
        append(extCombos.at(e)->currentIndex());
        append(chCombos.at(e)->currentIndex());
    }
    return text;
}
