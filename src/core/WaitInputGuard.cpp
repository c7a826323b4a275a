#include "WaitInputGuard.h"

#include "Dialog_Seam.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// One input event as it was read, and where it went.
struct KeptInput {
    QPointer<QObject> receiver;    //!< a window, or a widget an event was sent to directly
    QPointer<QObject> focus;       //!< what had the keyboard focus there
    std::unique_ptr<QEvent> event; //!< a copy, translated as it came
};

class InputKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct GuardState {
    int depth = 0;                //!< waits under way
    QPointer<InputKeeper> keeper; //!< the application's event filter while one is
    std::vector<KeptInput> kept;  //!< keys (and late button releases) in the order they came
    Qt::MouseButtons refusedPresses; //!< their releases are refused with them
    bool beeped = false;          //!< a refusal of this wait was answered already
    bool handOnAsked = false;     //!< the kept input waits for its turn after the file action
    int refusals = 0;
};

GuardState& state()
{
    static GuardState guard;
    return guard;
}

void beep()
{
    ++state().refusals;
    QApplication::beep();
}

void refuseInWait()
{
    GuardState& guard = state();
    if (!guard.beeped) {
        guard.beeped = true;
        beep();
    }
}

// Where a key sent to `receiver` goes now: a window hands it to its focus
// object; a widget stands for the focus of its window.
QObject* focusNow(QObject* receiver)
{
    if (auto* window = qobject_cast<QWindow*>(receiver))
        return window->focusObject();
    if (auto* widget = qobject_cast<QWidget*>(receiver)) {
        QWidget* top = widget->window();
        return top->focusWidget() ? top->focusWidget() : top;
    }
    return receiver;
}

void keep(QObject* receiver, std::unique_ptr<QEvent> event)
{
    KeptInput input;
    input.receiver = receiver;
    input.focus = focusNow(receiver);
    input.event = std::move(event);
    state().kept.push_back(std::move(input));
}

bool InputKeeper::eventFilter(QObject* watched, QEvent* event)
{
    GuardState& guard = state();
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed for the focus: no shortcut fires, the key comes as a key press.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        keep(watched, std::make_unique<QKeyEvent>(*static_cast<QKeyEvent*>(event)));
        event->accept();
        return true;
    case QEvent::InputMethod:
        keep(watched, std::make_unique<QInputMethodEvent>(*static_cast<QInputMethodEvent*>(event)));
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        guard.refusedPresses |= static_cast<QMouseEvent*>(event)->button();
        refuseInWait();
        event->accept();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (guard.refusedPresses & mouse->button())
            guard.refusedPresses &= ~mouse->button();
        else
            keep(watched, std::make_unique<QMouseEvent>(*mouse));
        event->accept();
        return true;
    }
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Drop:
        refuseInWait();
        event->accept();
        return true;
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
        event->accept();
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Nothing is dropped into the window meanwhile.
        event->ignore();
        return true;
    default:
        return false;
    }
}

bool isKeyEvent(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease
        || event.type() == QEvent::InputMethod;
}

// A modal dialog opened since: what was typed for the window below it stays out of it.
bool blockedByModal(QObject* focus)
{
    QWidget* const modal = QApplication::activeModalWidget();
    auto* const widget = qobject_cast<QWidget*>(focus);
    return modal && widget && widget->window() != modal;
}

// The focus takes the key as its own (a text field its letters, Strg+C, ...)
// rather than leaving it to the window's shortcuts.
bool claimedByFocus(QObject* focus, const QKeyEvent& key)
{
    QKeyEvent asked(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.nativeScanCode(),
                    key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(focus, &asked);
    return asked.isAccepted();
}

// The shortcuts that the window of `focus` answers to; gathered once per hand-on.
class WindowShortcuts
{
public:
    bool contains(QObject* focus, const QKeyEvent& key)
    {
        auto* const widget = qobject_cast<QWidget*>(focus);
        if (!widget || key.key() == 0 || key.key() == Qt::Key_unknown)
            return false;
        QWidget* const window = widget->window();
        if (window != m_window) {
            m_window = window;
            gather(window);
        }
        const QKeySequence typed(static_cast<int>(key.modifiers() & ~Qt::KeypadModifier) | key.key());
        return std::any_of(m_sequences.begin(), m_sequences.end(), [&typed](const QKeySequence& sequence) {
            return typed.matches(sequence) != QKeySequence::NoMatch;
        });
    }

private:
    void gather(QWidget* window)
    {
        m_sequences.clear();
        QList<QAction*> actions = window->findChildren<QAction*>();
        actions += window->actions();
        for (const QAction* action : actions) {
            if (action->isEnabled())
                m_sequences += action->shortcuts();
        }
        for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
            if (shortcut->isEnabled())
                m_sequences += shortcut->key();
        }
        m_sequences.erase(std::remove_if(m_sequences.begin(), m_sequences.end(),
                                         [](const QKeySequence& sequence) { return sequence.isEmpty(); }),
                          m_sequences.end());
    }

    QPointer<QWidget> m_window;
    QList<QKeySequence> m_sequences;
};

// Types the kept keys where they were typed, now that no file action runs.
void handOn()
{
    GuardState& guard = state();
    guard.handOnAsked = false;
    if (guard.depth > 0)
        return; // a later wait keeps on, and its end hands all of them on
    std::vector<KeptInput> kept = std::move(guard.kept);
    guard.kept.clear();
    bool refused = false;
    std::vector<QPointer<QObject>> checked; // receivers whose focus is still the one typed into
    WindowShortcuts shortcuts;
    for (KeptInput& input : kept) {
        QObject* const receiver = input.receiver;
        if (!isKeyEvent(*input.event)) {
            // A button let go during the wait, pressed before it.
            if (receiver)
                QCoreApplication::sendEvent(receiver, input.event.get());
            continue;
        }
        const bool known = receiver
            && std::find(checked.begin(), checked.end(), QPointer<QObject>(receiver)) != checked.end();
        if (!known) {
            if (!receiver || !input.focus || focusNow(receiver) != input.focus) {
                refused = true;
                continue;
            }
            checked.emplace_back(receiver);
        }
        // Later keys follow the focus as a Tab typed before them moved it.
        QObject* const focus = focusNow(receiver);
        if (!focus || blockedByModal(focus)) {
            refused = true;
            continue;
        }
        if (input.event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*input.event);
            if (!claimedByFocus(focus, key) && shortcuts.contains(focus, key)) {
                refused = true;
                continue;
            }
        }
        // A window routes the key itself (to its focus, a popup, a grab); a
        // widget the key was sent to stands for its window's focus.
        QCoreApplication::sendEvent(qobject_cast<QWindow*>(receiver) ? receiver : focus, input.event.get());
    }
    if (refused)
        beep();
}

} // namespace

WaitInputGuard::WaitInputGuard()
{
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    m_active = true;
    GuardState& guard = state();
    if (guard.depth++ > 0)
        return;
    if (!guard.keeper)
        guard.keeper = new InputKeeper(application);
    guard.beeped = false;
    guard.refusedPresses = Qt::NoButton;
    application->installEventFilter(guard.keeper);
}

WaitInputGuard::~WaitInputGuard()
{
    if (!m_active)
        return;
    GuardState& guard = state();
    if (--guard.depth > 0)
        return;
    if (QCoreApplication* const application = QCoreApplication::instance())
        application->removeEventFilter(guard.keeper);
    if (!guard.kept.empty() && !guard.handOnAsked) {
        guard.handOnAsked = true;
        Dialog_Seam::whenFree(guard.keeper, handOn);
    }
}

int WaitInputGuard::refusals()
{
    return state().refusals;
}
