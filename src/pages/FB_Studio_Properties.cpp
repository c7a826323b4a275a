#include "FB_Studio_Properties.h"

#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const char* const ParameterIndex = "parameterIndex";

int parameterOf(const QWidget* editor)
{
    return editor->property(ParameterIndex).toInt();
}

} // namespace

FB_Studio_Properties::FB_Studio_Properties(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_comment = new QLineEdit(this);
    m_comment->setObjectName(QStringLiteral("FBName"));
    m_cyclic = new QSpinBox(this);
    m_cyclic->setObjectName(QStringLiteral("Cyclic"));
    m_cyclic->setRange(0, 32000);
    form->addRow(tr("Kommentar"), m_comment);
    form->addRow(tr("Zyklisch aktualisieren"), m_cyclic);
    layout->addLayout(form);
    m_generate = new QPushButton(tr("Variablen erzeugen ..."), this);
    m_generate->setObjectName(QStringLiteral("GenerateVarable"));
    m_generate->setVisible(false);
    layout->addWidget(m_generate);
    layout->addStretch();
    connect(m_comment, &QLineEdit::editingFinished, this, &FB_Studio_Properties::onFBName_editingFinished);
    connect(m_cyclic, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FB_Studio_Properties::onCyclic_valueChanged);
    QMetaObject::connectSlotsByName(this);
}

FB_Base* FB_Studio_Properties::shownBlock() const
{
    return m_block.data();
}

QString FB_Studio_Properties::spinBoxText(double value)
{
    return QString::fromStdString(numberText(value));
}

// ---- Rows ----

void FB_Studio_Properties::addEditorRow(int parameter, QWidget* editor)
{
    editor->setProperty(ParameterIndex, parameter);
    editor->setObjectName(QStringLiteral("parameter%1").arg(parameter));
    QString label;
    QString toolTip;
    if (m_block) {
        const std::vector<DB_FB_Control::PARAMETER>& list = m_block->control().parameters();
        if (parameter >= 0 && parameter < static_cast<int>(list.size())) {
            label = QString::fromStdString(list[static_cast<std::size_t>(parameter)].label);
            toolTip = QString::fromStdString(list[static_cast<std::size_t>(parameter)].toolTip);
        }
    }
    addWidgetRow(label, editor, toolTip);
    m_editors.append(editor);
}

QDoubleSpinBox* FB_Studio_Properties::addSpinBoxEditor(int parameter)
{
    auto* editor = new QDoubleSpinBox;
    editor->setRange(-4294967295.0, 4294967295.0);
    editor->setDecimals(2);
    addEditorRow(parameter, editor);
    connect(editor, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &FB_Studio_Properties::onParamSpinBox_valueChanged);
    return editor;
}

QCheckBox* FB_Studio_Properties::addCheckBoxEditor(int parameter)
{
    auto* editor = new QCheckBox;
    addEditorRow(parameter, editor);
    connect(editor, &QCheckBox::toggled, this, &FB_Studio_Properties::onParamCheckbox_valueChanged);
    return editor;
}

QComboBox* FB_Studio_Properties::addComboBoxEditor(int parameter)
{
    auto* editor = new QComboBox;
    addEditorRow(parameter, editor);
    // Also for an editable box: typing stores nothing until the entry changes.
    connect(editor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FB_Studio_Properties::onParamCombobox_valueChanged);
    return editor;
}

QComboBox* FB_Studio_Properties::addComboBoxEditorFromList(int parameter, const QString& list)
{
    QComboBox* editor = addComboBoxEditor(parameter);
    const bool filling = m_filling;
    m_filling = true;
    editor->addItems(list.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    m_filling = filling;
    return editor;
}

QLineEdit* FB_Studio_Properties::addLineEditEditor(int parameter)
{
    auto* editor = new QLineEdit;
    addEditorRow(parameter, editor);
    connect(editor, &QLineEdit::editingFinished, this, &FB_Studio_Properties::onParamLineEdit_valueChanged);
    return editor;
}

void FB_Studio_Properties::addSeparatorRow()
{
    if (!m_grid)
        return;
    const int row = m_grid->rowCount();
    for (int column = 0; column < 2; ++column) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        m_grid->addWidget(line, row, column);
    }
}

void FB_Studio_Properties::addCaptionRow(const QString& caption, const QString& toolTip)
{
    if (!m_grid)
        return;
    auto* label = new QLabel(caption);
    label->setToolTip(toolTip.isEmpty() ? caption : toolTip);
    m_grid->addWidget(label, m_grid->rowCount(), 0);
}

void FB_Studio_Properties::addWidgetRow(const QString& caption, QWidget* widget, const QString& toolTip)
{
    if (!m_grid || !widget)
        return;
    const QString tip = toolTip.isEmpty() ? caption : toolTip;
    const int row = m_grid->rowCount();
    auto* label = new QLabel(caption);
    label->setToolTip(tip);
    widget->setToolTip(tip);
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(widget, row, 1);
}

// ---- Showing a block ----

void FB_Studio_Properties::showPage(FB_Page* page)
{
    m_page = page;
}

FB_Page* FB_Studio_Properties::shownPage() const
{
    return m_page;
}

void FB_Studio_Properties::clearBlock()
{
    rebuildParameters(nullptr, true);
}

void FB_Studio_Properties::rebuildParameters(FB_Base* block, bool force)
{
    if (block && block == m_block && !force && !block->parametersAreDynamic()) {
        m_generate->setVisible(block->canGenerateVariables());
        return;
    }
    m_filling = true;
    m_block = block;
    m_editors.clear();
    delete m_group;
    m_group = nullptr;
    m_grid = nullptr;
    if (block) {
        m_comment->setText(QString::fromStdString(block->control().comment));
        m_comment->setReadOnly(block->control().typeId == FB_Type_Id::Constant_Value);
        m_cyclic->setValue(block->control().cyclicPeriod);
        m_group = new QGroupBox(tr("Parameter"), this);
        m_group->setObjectName(QStringLiteral("Parameter"));
        m_grid = new QGridLayout(m_group);
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, m_group);
        block->setupParameterEditors(this);
        for (QWidget* editor : qAsConst(m_editors))
            loadEditor(editor);
        m_group->setVisible(m_grid->count() > 0);
    } else {
        m_comment->clear();
        m_cyclic->setValue(0);
    }
    m_generate->setVisible(block && block->canGenerateVariables());
    m_filling = false;
}

void FB_Studio_Properties::loadEditor(QWidget* editor)
{
    const QString text = m_block->paramText(parameterOf(editor));
    if (auto* check = qobject_cast<QCheckBox*>(editor)) {
        check->setChecked(text == QLatin1String("1"));
    } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor)) {
        spin->setValue(text.trimmed().toDouble()); // 0 for no number
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->isEditable()) {
            combo->setCurrentText(text);
        } else {
            bool ok = false;
            const uint index = text.trimmed().toUInt(&ok);
            combo->setCurrentIndex(ok && index < static_cast<uint>(combo->count()) ? static_cast<int>(index) : 0);
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
    }
}

void FB_Studio_Properties::storeEditor(QWidget* editor)
{
    QString text;
    if (auto* check = qobject_cast<QCheckBox*>(editor))
        text = check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
        text = spinBoxText(spin->value());
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        text = combo->isEditable() ? combo->currentText() : QString::number(combo->currentIndex());
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        text = line->text();
    m_block->setParamText(parameterOf(editor), text);
}

// ---- Storing ----

void FB_Studio_Properties::changed(QWidget* editor)
{
    if (m_filling || !m_block || !editor || !m_editors.contains(editor))
        return;
    storeEditor(editor);
    m_block->parametersChanged();
}

void FB_Studio_Properties::onParamSpinBox_valueChanged()
{
    changed(qobject_cast<QWidget*>(sender()));
}

void FB_Studio_Properties::onParamCheckbox_valueChanged()
{
    changed(qobject_cast<QWidget*>(sender()));
}

void FB_Studio_Properties::onParamCombobox_valueChanged()
{
    changed(qobject_cast<QWidget*>(sender()));
}

void FB_Studio_Properties::onParamLineEdit_valueChanged()
{
    changed(qobject_cast<QWidget*>(sender()));
}

void FB_Studio_Properties::applyEditors(FB_Base* block)
{
    if (!block || block != m_block || m_applying)
        return;
    m_applying = true;
    for (QWidget* editor : qAsConst(m_editors))
        storeEditor(editor);
    block->parametersChanged();
    m_applying = false;
}

void FB_Studio_Properties::onFBName_editingFinished()
{
    if (m_filling || !m_block || m_comment->isReadOnly())
        return;
    m_block->control().comment = m_comment->text().toStdString();
    m_block->parametersChanged();
}

void FB_Studio_Properties::onCyclic_valueChanged(int value)
{
    if (m_filling || !m_block)
        return;
    m_block->control().cyclicPeriod = value;
    m_block->parametersChanged();
}

void FB_Studio_Properties::on_GenerateVarable_clicked()
{
    if (m_block)
        m_block->generateVariables();
}
