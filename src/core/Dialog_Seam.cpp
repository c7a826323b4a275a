#include "Dialog_Seam.h"

#include "StudioAssert.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QtDebug>

#include <algorithm>

namespace {

Dialog_Seam::Handler& handlerSlot()
{
    static Dialog_Seam::Handler handler;
    return handler;
}

// The input box of a request of kind InputText. As wide as its short label
// wants, the title bar would cut the title ("Seiten… schrift"): room for the
// whole title beside the bar's buttons, as the message boxes have.
std::unique_ptr<QInputDialog> inputDialog(const Dialog_Seam::Request& request, int titleBarButtons)
{
    auto dialog = std::make_unique<QInputDialog>(request.parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(request.title);
    dialog->setLabelText(request.text);
    dialog->setTextEchoMode(static_cast<QLineEdit::EchoMode>(request.intValue));
    dialog->setTextValue(request.value);
    const int titleWidth = QFontMetrics(dialog->font()).horizontalAdvance(request.title) + titleBarButtons;
    dialog->setMinimumWidth(std::max(dialog->minimumSizeHint().width(), titleWidth));
    return dialog;
}

// What pressing Escape would give: Cancel, else No, else Ok.
QMessageBox::StandardButton escapeButton(QMessageBox::StandardButtons buttons)
{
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

Dialog_Seam::Answer Dialog_Seam::ask(const Request& request)
{
    // Copy: a handler may replace itself while it runs.
    const Handler handler = handlerSlot();
    if (handler)
        return handler(request);
    Answer answer;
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
        answer.button = clicked != QMessageBox::NoButton ? clicked : escapeButton(request.buttons);
        break;
    }
    case Kind::InputText: {
        const std::unique_ptr<QInputDialog> dialog = inputDialog(request, Dialog_Seam::TitleBarButtonsWidth);
        answer.accepted = dialog->exec() == QDialog::Accepted;
        answer.text = answer.accepted ? dialog->textValue() : QString();
        break;
    }
    case Kind::InputInt:
        answer.intValue = QInputDialog::getInt(request.parent, request.title, request.text, request.intValue,
                                               request.minimum, request.maximum, 1, &answer.accepted);
        break;
    case Kind::InputItem:
        answer.text = QInputDialog::getItem(request.parent, request.title, request.text, request.items,
                                            request.intValue, request.maximum != 0, &answer.accepted);
        break;
    case Kind::OpenFile:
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
        answer.dialogResult = request.dialog ? request.dialog->exec() : QDialog::Rejected;
        break;
    case Kind::PopupMenu:
        answer.action = request.menu ? request.menu->exec(request.position) : nullptr;
        break;
    case Kind::Color:
        answer.color = QColorDialog::getColor(request.color, request.parent, request.title, request.colorOptions);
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
    const QMessageBox::StandardButtons buttons =
        request.buttons == QMessageBox::NoButton ? QMessageBox::StandardButtons(QMessageBox::Ok) : request.buttons;
    auto box = std::make_unique<QMessageBox>(icon, request.title, request.text, buttons, request.parent);
    if (request.defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(request.defaultButton);
    // A message box sizes itself by its text and buttons only, so a short
    // question cuts the title. A row of that width keeps the whole title
    // beside the title bar's buttons (about 150 pixels in common window
    // styles); the title bar's font is not known to Qt, the box's stands in.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int titleWidth = QFontMetrics(box->font()).horizontalAdvance(request.title) + TitleBarButtonsWidth;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    return box;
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

QMessageBox::StandardButton Dialog_Seam::information(QWidget* parent, const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return ask(boxRequest(Kind::Information, parent, title, text, buttons, defaultButton)).button;
}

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
    r.maximum = editable ? 1 : 0;
    const Answer a = ask(r);
    if (ok)
        *ok = a.accepted;
    if (a.accepted)
        return a.text;
    return current >= 0 && current < items.size() ? items.at(current) : QString();
}

QString Dialog_Seam::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                     const QString& filter)
{
    const Answer a = ask(fileRequest(Kind::OpenFile, parent, caption, dir, filter));
    return a.accepted ? a.text : QString();
}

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
    if (!hasHandler() || !dialog)
        return ask(r).dialogResult;
    const Answer a = ask(r);
    dialog->setResult(a.dialogResult);
    return a.dialogResult;
}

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
    return answer.color;
}
