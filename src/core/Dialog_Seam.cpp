/*
 * Puts every modal box of its callers through one function, ask(). The static calls pack their
 * arguments into a Request, and ask() keeps it for later, gives it to the installed handler,
 * answers it itself when there is no screen, or opens the Qt box, in that order. Two counters tell
 * whether a file action runs; while one does, calls from whenFree() and plain notices collect in a
 * queue. When the last file action ends, showKeptLater() posts a turn of the event loop and
 * showKept() works the queue off from the front, one call per turn.
 */
#include "Dialog_Seam.h"

#include "StudioAssert.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLayout>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QtDebug>

#include <deque>
#include <utility>


namespace {

Dialog_Seam::Handler& handlerSlot()
{
    static Dialog_Seam::Handler handler;
    return handler;
}

// A box sizes itself by its contents only, and a short label or question
// leaves the window manager too little room for the title ("Seiten…
// schrift"). A row of the title's width in the title bar, beside the bar's
// buttons, keeps the whole title. (A minimum width set on the box itself
// would not hold: the input box's layout sets the box's minimum size.)
void keepTitleWhole(QLayout* layout, const QString& title)
{
    if (!layout)
        return;
    // Height 0: the row claims width and adds no content of its own. The layout takes ownership of
    // it.
    auto* row = new QSpacerItem(Dialog_Seam::titleBarWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // In a grid the row goes below the last one and spans all columns, so the width is not forced
    // on a single column.
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(row, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(row);
}

// A box or call that waits for the file action to end.
struct KeptCall {
    std::function<void()> run;
    QPointer<QObject> context; //!< the call goes with it
    // Tells a call made without a context from one whose context was deleted; the pointer is null
    // in both cases, but only the second is dropped.
    bool needsContext = false;
};

// Counters instead of flags, because file actions can overlap; one is running until both are zero.
// They differ in effect: waits alone makes ask() keep boxes back, while either one holds up
// whenFree() calls and the queue.
struct FileActionState {
    int waits = 0;  //!< file actions waiting for their work beside the window
    int holds = 0;  //!< file actions holding
    std::deque<KeptCall> kept;
    bool turnAsked = false; //!< a turn for the kept ones is posted
};

FileActionState& fileActions()
{
    static FileActionState state;
    return state;
}

// What pressing Escape would give: Cancel, else No, else Ok.
QMessageBox::StandardButton escapeButton(QMessageBox::StandardButtons buttons)
{
    // The order of the list is the order of preference: Yes and No give No, Ok and Cancel give
    // Cancel, and Yes alone gives NoButton.
    for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
        if (buttons & b)
            return b;
    }
    return QMessageBox::NoButton;
}

} // namespace

void Dialog_Seam::setHandler(Handler handler)
{
    handlerSlot() = std::move(handler);
}

bool Dialog_Seam::hasHandler()
{
    return static_cast<bool>(handlerSlot());
}

// Returns true when it has answered, which ends ask(). On any platform but "offscreen" it leaves
// the answer untouched and returns false, so that the real box opens.
bool Dialog_Seam::answerWithoutScreen(const Request& request, Answer& answer)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    qWarning("Modal dialog without a screen and without a script: \"%s\" \"%s\"", qUtf8Printable(request.title),
             qUtf8Printable(request.text));
    STUDIO_ASSERT(false && "unscripted modal dialog", (void)0);
    answer = Answer();
    answer.button = escapeButton(request.buttons);
    answer.dialogResult = QDialog::Rejected;
    return true;
}

Dialog_Seam::FileWait::FileWait()
{
    ++fileActions().waits;
}

Dialog_Seam::FileWait::~FileWait()
{
    // Counted down first, since showKeptLater() does nothing while a file action still counts as
    // running.
    --fileActions().waits;
    showKeptLater();
}

void Dialog_Seam::holdFileAction(bool held)
{
    // Each call with true needs exactly one with false. After two holds and one release the count
    // is 1, and the kept calls go on waiting.
    fileActions().holds += held ? 1 : -1;
    if (!held)
        showKeptLater();
}

bool Dialog_Seam::fileActionRuns()
{
    return fileActions().waits > 0 || fileActions().holds > 0;
}

std::size_t Dialog_Seam::keptCount()
{
    return fileActions().kept.size();
}

// Posts the call even when no file action runs, so it does not run before whenFree() returns.
// Whether it may run is decided when its turn comes, as a file action can start or end in between.
void Dialog_Seam::whenFree(QObject* context, std::function<void()> call)
{
    QObject* const receiver = context ? context : QCoreApplication::instance();
    const bool needsContext = context != nullptr;
    // Qt drops the posted call if the receiver is deleted before its turn, so the plain context
    // pointer is still valid inside the lambda. From then on the QPointer in KeptCall watches the
    // context.
    QMetaObject::invokeMethod(
        receiver,
        [context, needsContext, call = std::move(call)]() mutable {
            if (!fileActionRuns()) {
                call();
                return;
            }
            KeptCall kept;
            kept.run = std::move(call);
            kept.context = context;
            kept.needsContext = needsContext;
            // No turn needs to be asked for here: a file action is running, and its end calls
            // showKeptLater().
            fileActions().kept.push_back(std::move(kept));
        },
        Qt::QueuedConnection);
}

// Returns true when the box was put in the queue and the answer filled in; ask() then returns at
// once. Only notices that offer no choice qualify, since their answer is known beforehand.
bool Dialog_Seam::keptForLater(const Request& request, Answer& answer)
{
    // Only inside the waiting of a file action: its own questions and
    // error boxes come from its own calls, outside the waiting, and are
    // asked at once.
    if (fileActions().waits == 0)
        return false;
    const bool box = request.kind == Kind::Information || request.kind == Kind::Warning
        || request.kind == Kind::Critical;
    // Masks out Ok and looks for anything left. Ok alone or no button leaves 0 and can wait; Ok
    // with Cancel leaves Cancel, so that box is asked now.
    if (!box || (request.buttons & ~QMessageBox::StandardButtons(QMessageBox::Ok)) != 0) {
        // Its caller needs the answer now: it should have come through
        // whenFree().
        qWarning("Box opened while a file action waits: \"%s\"", qUtf8Printable(request.text));
        return false;
    }
    KeptCall kept;
    // The parent may be deleted before the box is shown, so it is watched by a QPointer and put
    // into the copied request afterwards; the box then opens without a parent. No context is set,
    // so the notice is not lost with its parent.
    kept.run = [request, parent = QPointer<QWidget>(request.parent)] {
        Request later = request;
        later.parent = parent;
        ask(later);
    };
    fileActions().kept.push_back(std::move(kept));
    answer = Answer();
    // The caller goes on as if Ok had been clicked, before the user has seen the text.
    answer.button = QMessageBox::Ok;
    return true;
}

void Dialog_Seam::showKeptLater()
{
    FileActionState& state = fileActions();
    // At most one turn is posted at a time, and none while a file action runs, because the end of
    // that action comes here again.
    if (state.turnAsked || state.kept.empty() || fileActionRuns() || !QCoreApplication::instance())
        return;
    state.turnAsked = true;
    // Queued, so that the box opens from the event loop and not inside the destructor of FileWait
    // or the caller of holdFileAction().
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { showKept(); }, Qt::QueuedConnection);
}

void Dialog_Seam::showKept()
{
    FileActionState& state = fileActions();
    // Cleared before any call runs; otherwise showKeptLater() below could not post the next turn
    // and the rest of the queue would stay.
    state.turnAsked = false;
    // The loop repeats only to pass over calls whose context is gone. If a new file action started
    // since the turn was posted, nothing runs and the queue stays for its end.
    while (!fileActionRuns() && !state.kept.empty()) {
        // Taken off the queue before it runs, since the call may open a loop in which further
        // calls are added.
        KeptCall kept = std::move(state.kept.front());
        state.kept.pop_front();
        if (kept.needsContext && !kept.context)
            continue;
        // One per turn, the next asked for once this one is answered: a box
        // runs a loop of its own, in which the next one would open on top.
        kept.run();
        showKeptLater();
        return;
    }
}

Dialog_Seam::Answer Dialog_Seam::ask(const Request& request)
{
    Answer answer;
    // Comes before the handler, so a scripted run sees kept boxes in the same order as a user
    // would. A kept box comes through ask() again when its turn arrives.
    if (keptForLater(request, answer))
        return answer;
    // Copy: a handler may replace itself while it runs.
    const Handler handler = handlerSlot();
    if (handler)
        return handler(request);
    if (answerWithoutScreen(request, answer))
        return answer;

    switch (request.kind) {
    case Kind::Information:
    case Kind::Question:
    case Kind::Warning:
    case Kind::Critical: {
        const std::unique_ptr<QMessageBox> box = messageBox(request);
        box->exec();
        const QMessageBox::StandardButton clicked = box->standardButton(box->clickedButton());
        // A box closed without one of its standard buttons counts as Escape, so the caller gets an
        // answer from its own set where that holds Cancel, No or Ok.
        answer.button = clicked != QMessageBox::NoButton ? clicked : escapeButton(request.buttons);
        break;
    }
    case Kind::InputText:
    case Kind::InputInt:
    case Kind::InputItem: {
        const std::unique_ptr<QInputDialog> dialog = inputBox(request);
        // Text and number are both read whatever the kind; the calling function takes the one it
        // asked for. After a cancel they keep the values of a fresh Answer.
        answer.accepted = dialog->exec() == QDialog::Accepted;
        if (answer.accepted) {
            answer.text = dialog->textValue();
            answer.intValue = dialog->intValue();
        }
        break;
    }
    case Kind::OpenFile:
        // Qt's file dialogs return an empty result on cancel, so emptiness decides acceptance for
        // all four file kinds.
        answer.text = QFileDialog::getOpenFileName(request.parent, request.title, request.value, request.filter);
        answer.accepted = !answer.text.isEmpty();
        break;
    case Kind::OpenFiles:
        answer.texts = QFileDialog::getOpenFileNames(request.parent, request.title, request.value, request.filter);
        answer.accepted = !answer.texts.isEmpty();
        break;
    case Kind::SaveFile:
        answer.text = QFileDialog::getSaveFileName(request.parent, request.title, request.value, request.filter);
        answer.accepted = !answer.text.isEmpty();
        break;
    case Kind::Directory:
        answer.text = QFileDialog::getExistingDirectory(request.parent, request.title, request.value);
        answer.accepted = !answer.text.isEmpty();
        break;
    case Kind::RunDialog:
        // A missing dialog counts as rejected and a missing menu, below, as closed without a
        // choice.
        answer.dialogResult = request.dialog ? request.dialog->exec() : QDialog::Rejected;
        break;
    case Kind::PopupMenu:
        answer.action = request.menu ? request.menu->exec(request.position) : nullptr;
        break;
    case Kind::Color:
        answer.color = QColorDialog::getColor(request.color, request.parent, request.title, request.colorOptions);
        // Qt returns an invalid colour when the user cancels.
        answer.accepted = answer.color.isValid();
        break;
    }
    return answer;
}

std::unique_ptr<QMessageBox> Dialog_Seam::messageBox(const Request& request)
{
    QMessageBox::Icon icon = QMessageBox::Information;
    if (request.kind == Kind::Question)
        icon = QMessageBox::Question;
    else if (request.kind == Kind::Warning)
        icon = QMessageBox::Warning;
    else if (request.kind == Kind::Critical)
        icon = QMessageBox::Critical;
    // A request without buttons gets Ok, so the box can be answered.
    const QMessageBox::StandardButtons buttons =
        request.buttons == QMessageBox::NoButton ? QMessageBox::StandardButtons(QMessageBox::Ok) : request.buttons;
    auto box = std::make_unique<QMessageBox>(icon, request.title, request.text, buttons, request.parent);
    if (request.defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(request.defaultButton);
    keepTitleWhole(box->layout(), request.title);
    return box;
}

// Request fields change meaning with the kind: intValue is the number, the index of the
// preselected item, or the echo mode of a text; maximum is the upper limit of a number, or for
// items nonzero when free text is allowed.
std::unique_ptr<QInputDialog> Dialog_Seam::inputBox(const Request& request)
{
    auto dialog = std::make_unique<QInputDialog>(request.parent);
    dialog->setWindowTitle(request.title);
    if (request.kind == Kind::InputInt) {
        dialog->setInputMode(QInputDialog::IntInput);
        // The range must come before the value, which is clamped to the range in force: with Qt's
        // default of 0 to 99, a value of 150 set first would become 99.
        dialog->setIntRange(request.minimum, request.maximum);
        dialog->setIntValue(request.intValue);
        dialog->setIntStep(1);
    } else if (request.kind == Kind::InputItem) {
        dialog->setComboBoxItems(request.items);
        dialog->setComboBoxEditable(request.maximum != 0);
        // An index outside the list, such as -1, preselects nothing.
        if (request.intValue >= 0 && request.intValue < request.items.size())
            dialog->setTextValue(request.items.at(request.intValue));
    } else {
        dialog->setInputMode(QInputDialog::TextInput);
        dialog->setTextEchoMode(static_cast<QLineEdit::EchoMode>(request.intValue));
        dialog->setTextValue(request.value);
    }
    dialog->setLabelText(request.text);
    // Until then layout() is null and keepTitleWhole() would return without adding its row.
    dialog->minimumSizeHint(); // builds the box's layout
    keepTitleWhole(dialog->layout(), request.title);
    return dialog;
}

QFont Dialog_Seam::titleBarFont()
{
    // Window managers draw titles in a bold face of about the desktop's
    // size; Qt knows neither, so the bold title font of the platform (the
    // program's font where the platform names none) stands in, never
    // narrower than the boxes' own text.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    const QFont own = QApplication::font();
    // The point size is -1 for a font set in pixels; such a title font keeps its size. Otherwise
    // the larger one wins: 9 against 11 gives 11, 13 against 11 stays 13.
    if (font.pointSizeF() > 0 && own.pointSizeF() > font.pointSizeF())
        font.setPointSizeF(own.pointSizeF());
    font.setBold(true);
    return font;
}

int Dialog_Seam::titleBarWidth(const QString& title)
{
    return QFontMetrics(titleBarFont()).horizontalAdvance(title) + TitleBarButtonsWidth;
}

namespace {

Dialog_Seam::Request boxRequest(Dialog_Seam::Kind kind, QWidget* parent, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    Dialog_Seam::Request r;
    r.kind = kind;
    r.parent = parent;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return r;
}

// The start directory travels in value, from where ask() passes it to the file dialog.
Dialog_Seam::Request fileRequest(Dialog_Seam::Kind kind, QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter)
{
    Dialog_Seam::Request r;
    r.kind = kind;
    r.parent = parent;
    r.title = caption;
    r.value = dir;
    r.filter = filter;
    return r;
}

} // namespace

// While a file action waits, a box with no button but Ok returns Ok from here before it has been
// shown; the same holds for warning() and critical().
QMessageBox::StandardButton Dialog_Seam::information(QWidget* parent, const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return ask(boxRequest(Kind::Information, parent, title, text, buttons, defaultButton)).button;
}

// Yes and No without a default pass No on. The test for Cancel or No is needed because
// escapeButton() would otherwise choose Ok where that is offered.
QMessageBox::StandardButton Dialog_Seam::question(QWidget* parent, const QString& title, const QString& text,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    // A question whose caller names no default gets the harmless answer as
    // its default (Cancel, else No), so Enter never confirms what Yes would
    // destroy.
    if (defaultButton == QMessageBox::NoButton && (buttons & (QMessageBox::Cancel | QMessageBox::No)))
        defaultButton = escapeButton(buttons);
    return ask(boxRequest(Kind::Question, parent, title, text, buttons, defaultButton)).button;
}

QMessageBox::StandardButton Dialog_Seam::warning(QWidget* parent, const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return ask(boxRequest(Kind::Warning, parent, title, text, buttons, defaultButton)).button;
}

QMessageBox::StandardButton Dialog_Seam::critical(QWidget* parent, const QString& title, const QString& text,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    return ask(boxRequest(Kind::Critical, parent, title, text, buttons, defaultButton)).button;
}

// A cancel and an accepted empty text both return an empty string; only ok tells them apart.
QString Dialog_Seam::getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                             const QString& text, bool* ok)
{
    Request r;
    r.kind = Kind::InputText;
    r.parent = parent;
    r.title = title;
    r.text = label;
    r.value = text;
    r.intValue = mode;
    const Answer a = ask(r);
    if (ok)
        *ok = a.accepted;
    return a.accepted ? a.text : QString();
}

// A cancel returns the value passed in, so a caller that ignores ok keeps its old number. The step
// is not used: inputBox() sets it to 1.
int Dialog_Seam::getInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum,
                        int maximum, int /*step*/, bool* ok)
{
    Request r;
    r.kind = Kind::InputInt;
    r.parent = parent;
    r.title = title;
    r.text = label;
    r.intValue = value;
    r.minimum = minimum;
    r.maximum = maximum;
    const Answer a = ask(r);
    if (ok)
        *ok = a.accepted;
    return a.accepted ? a.intValue : value;
}

QString Dialog_Seam::getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                             int current, bool editable, bool* ok)
{
    Request r;
    r.kind = Kind::InputItem;
    r.parent = parent;
    r.title = title;
    r.text = label;
    r.items = items;
    r.intValue = current;
    // Carries the editable flag, which inputBox() reads back as nonzero.
    r.maximum = editable ? 1 : 0;
    const Answer a = ask(r);
    if (ok)
        *ok = a.accepted;
    if (a.accepted)
        return a.text;
    // A cancel returns the item that was preselected, or an empty string when current lies outside
    // the list, such as 5 with three items.
    return current >= 0 && current < items.size() ? items.at(current) : QString();
}

QString Dialog_Seam::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                     const QString& filter)
{
    const Answer a = ask(fileRequest(Kind::OpenFile, parent, caption, dir, filter));
    return a.accepted ? a.text : QString();
}

// A cancel gives an empty list, so callers can loop over the result without asking first.
QStringList Dialog_Seam::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                          const QString& filter)
{
    const Answer a = ask(fileRequest(Kind::OpenFiles, parent, caption, dir, filter));
    return a.accepted ? a.texts : QStringList();
}

QString Dialog_Seam::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                     const QString& filter)
{
    const Answer a = ask(fileRequest(Kind::SaveFile, parent, caption, dir, filter));
    return a.accepted ? a.text : QString();
}

QString Dialog_Seam::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    // The filter stays empty because ask() does not use it for directories.
    const Answer a = ask(fileRequest(Kind::Directory, parent, caption, dir, QString()));
    return a.accepted ? a.text : QString();
}

int Dialog_Seam::exec(QDialog* dialog)
{
    Request r;
    r.kind = Kind::RunDialog;
    r.parent = dialog ? dialog->parentWidget() : nullptr;
    r.title = dialog ? dialog->windowTitle() : QString();
    r.dialog = dialog;
    // Without a handler ask() runs the dialog itself, and its exec() records the result.
    if (!hasHandler() || !dialog)
        return ask(r).dialogResult;
    const Answer a = ask(r);
    // A handler may answer without running the dialog, so the result is stored by hand and
    // dialog->result() agrees with the returned value. The dialog must therefore still exist when
    // the handler returns.
    dialog->setResult(a.dialogResult);
    return a.dialogResult;
}

// Returns the chosen action, or null when the menu is closed without a choice or is itself null.
QAction* Dialog_Seam::popup(QMenu* menu, const QPoint& position)
{
    Request r;
    r.kind = Kind::PopupMenu;
    r.parent = menu ? menu->parentWidget() : nullptr;
    r.title = menu ? menu->title() : QString();
    r.menu = menu;
    r.position = position;
    return ask(r).action;
}

QColor Dialog_Seam::getColor(const QColor& initial, QWidget* parent, const QString& title,
                             QColorDialog::ColorDialogOptions options)
{
    Request r;
    r.kind = Kind::Color;
    r.parent = parent;
    r.title = title;
    r.color = initial;
    r.colorOptions = options;
    const Answer answer = ask(r);
    // Returned without looking at accepted: after a cancel in Qt's dialog the colour is invalid,
    // which callers can test with isValid().
    return answer.color;
}
