#include "PendingInputCommit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {

// The dynamic property that passBy() sets.
const char* const passedBy = "pendingInputPassedBy";

// The edit state of a view is protected; it is what tells a cell editor the
// view opened from a widget placed in a cell for good (an item widget of a
// properties tree), which is a field of its own.
struct ViewState : QAbstractItemView {
    static bool editing(const QAbstractItemView* view)
    {
        return (view->*(&ViewState::state))() == QAbstractItemView::EditingState;
    }
};

// The cell editor of an item view that `focused` is (or is inside), and its
// view; false when `focused` is no open cell editor.
bool cellEditorOf(QWidget* focused, QAbstractItemView** view, QWidget** editor)
{
    for (QWidget* child = focused; child && child->parentWidget(); child = child->parentWidget()) {
        auto* owner = qobject_cast<QAbstractItemView*>(child->parentWidget()->parentWidget());
        if (owner && child->parentWidget() == owner->viewport()) {
            if (!ViewState::editing(owner))
                return false;
            *view = owner;
            *editor = child;
            return true;
        }
    }
    return false;
}

} // namespace

void PendingInputCommit::commit(QWidget* window)
{
    QWidget* focused = window ? window->focusWidget() : nullptr;
    if (!focused || focused->property(passedBy).toBool())
        return;
    // The view writes the editor into its cell as the delegate does when the
    // editor loses the focus; the editor stays open for more typing.
    QAbstractItemView* view = nullptr;
    QWidget* editor = nullptr;
    if (cellEditorOf(focused, &view, &editor)) {
        if (QAbstractItemDelegate* delegate = view->itemDelegate())
            emit delegate->commitData(editor);
        return;
    }
    // A spin box and an editable combo box hold the focus themselves or
    // give it to their line.
    QWidget* owner = focused->parentWidget();
    auto* spin = qobject_cast<QAbstractSpinBox*>(focused);
    if (!spin)
        spin = qobject_cast<QAbstractSpinBox*>(owner);
    if (spin) {
        if (!spin->isReadOnly())
            spin->interpretText();
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(focused);
    if (!combo)
        combo = qobject_cast<QComboBox*>(owner);
    QLineEdit* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(focused);
    if (!line || line->isReadOnly() || !line->isModified())
        return;
    line->setModified(false);
    // A free text typed into an editable combo box counts as Return does.
    if (combo) {
        if (combo->currentIndex() < 0 || combo->itemText(combo->currentIndex()) != line->text())
            emit line->returnPressed();
        return;
    }
    if (line->hasAcceptableInput())
        emit line->editingFinished();
}

void PendingInputCommit::passBy(QWidget* field)
{
    if (field)
        field->setProperty(passedBy, true);
}
