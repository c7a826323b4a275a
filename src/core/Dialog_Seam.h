#pragma once

// Every modal message box, question, input box, file dialog and modal run of
// a dialog of the program goes through here. Normally these are Qt's own
// dialogs; a test installs a handler that answers them by script, so no test
// ever waits for a user. Without a handler and without a screen to show them
// on (the offscreen platform) nothing would ever answer: the request is then
// logged, reported as a broken invariant and answered like a cancel.
//
// While a file action waits for its work beside the window (FileWait: a
// copy of the project file, the answers still being read), the window's
// events go on, and a box one of them asks for (a message handler's posted
// confirmation, a dialog's warning) would open inside the file action: it
// would stall it and let the user act in its middle. Such a box waits: a
// box that has nothing to answer but Ok is kept, answered Ok at once, and
// opens once no file action runs any more (none waits and none holds,
// holdFileAction()); what needs the user's answer is posted through
// whenFree(), which runs it only then. Kept boxes and calls run in the
// order they came, each in a turn of the event loop after the file action.

#include "WaitInputGuard.h"

#include <QColor>
#include <QColorDialog>
#include <QFont>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>

class QAction;
class QDialog;
class QMenu;
class QObject;
class QWidget;

class Dialog_Seam
{
public:
    enum class Kind {
        Information,
        Question,
        Warning,
        Critical,
        InputText,
        InputInt,
        InputItem,
        OpenFile,
        OpenFiles,
        SaveFile,
        Directory,
        RunDialog,
        PopupMenu,
        Color,
    };

    struct Request {
        Kind kind = Kind::Information;
        QWidget* parent = nullptr;       //!< parent widget given by the caller
        QString title;                   //!< window title
        QString text;                    //!< message, input label, or empty
        QMessageBox::StandardButtons buttons = QMessageBox::NoButton; //!< message boxes only
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; //!< message boxes only
        QString value;                   //!< initial text, start folder or file name
        QString filter;                  //!< file dialogs only
        QStringList items;               //!< item input only
        int intValue = 0;                //!< int input: initial value
        int minimum = 0;                 //!< int input: lower bound
        int maximum = 0;                 //!< int input: upper bound
        QDialog* dialog = nullptr;       //!< RunDialog: the dialog to run
        QMenu* menu = nullptr;           //!< PopupMenu: the menu to show
        QPoint position;                 //!< PopupMenu: global position of its top left corner
        QColor color;                    //!< Color: the initial colour
        QColorDialog::ColorDialogOptions colorOptions; //!< Color: the dialog's options
    };

    struct Answer {
        QMessageBox::StandardButton button = QMessageBox::NoButton; //!< message boxes
        bool accepted = false;           //!< inputs and file dialogs: OK rather than Cancel
        QString text;                    //!< text or item input, chosen file or folder
        QStringList texts;               //!< OpenFiles: the chosen files
        int intValue = 0;                //!< int input
        int dialogResult = 0;            //!< RunDialog: what exec() returns (QDialog::Accepted/Rejected)
        QAction* action = nullptr;       //!< PopupMenu: the chosen entry, null when closed without a choice
        QColor color;                    //!< Color: the chosen colour, invalid when cancelled
    };

    using Handler = std::function<Answer(const Request&)>;

    // An empty handler gives the real dialogs back.
    static void setHandler(Handler handler);
    static bool hasHandler();

    static QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // Without a named default button the default is Cancel, else No.
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    static QString getText(QWidget* parent, const QString& title, const QString& label,
                           QLineEdit::EchoMode mode = QLineEdit::Normal, const QString& text = QString(),
                           bool* ok = nullptr);
    static int getInt(QWidget* parent, const QString& title, const QString& label, int value = 0,
                      int minimum = -2147483647, int maximum = 2147483647, int step = 1, bool* ok = nullptr);
    static QString getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                           int current = 0, bool editable = true, bool* ok = nullptr);

    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir = QString(),
                                   const QString& filter = QString());
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir = QString(),
                                        const QString& filter = QString());
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir = QString(),
                                   const QString& filter = QString());
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir = QString());

    // A file action waits for its work beside the window for the life of
    // the object: boxes asked for meanwhile wait (see above), and so does
    // what the user types (WaitInputGuard). Nests.
    class FileWait
    {
    public:
        FileWait();
        ~FileWait();
        FileWait(const FileWait&) = delete;
        FileWait& operator=(const FileWait&) = delete;

    private:
        WaitInputGuard m_input;
    };
    // A file action holds (true) or lets go (false); nests. Kept boxes wait
    // for the last one to let go.
    static void holdFileAction(bool held);
    // A file action waits or holds: a box now would open inside it.
    static bool fileActionRuns();
    // Runs `call` in a turn of the event loop after this one, once no file
    // action runs; nothing when `context` is gone by then. For what opens a
    // box or dialog whose answer matters, outside the caller's own call
    // (a link handler's question, a dialog run on a controller's answer).
    static void whenFree(QObject* context, std::function<void()> call);
    // Boxes and calls waiting for the file action to end.
    static std::size_t keptCount();

    // Runs a dialog modally (QDialog::exec) and returns its result. A test
    // handler gets the dialog in the request and may fill or press it first.
    static int exec(QDialog* dialog);

    // Shows a pop-up menu at a global position (QMenu::exec) and returns the
    // chosen action, null when the menu was closed without a choice.
    static QAction* popup(QMenu* menu, const QPoint& position);

    // Asks for a colour (QColorDialog::getColor); an invalid colour when cancelled.
    static QColor getColor(const QColor& initial, QWidget* parent, const QString& title,
                           QColorDialog::ColorDialogOptions options = QColorDialog::ColorDialogOptions());

    // The message box a request of kind Information to Critical shows: its
    // icon, title, text, buttons and default, and wide enough for the whole
    // title beside the window buttons of the title bar.
    static std::unique_ptr<QMessageBox> messageBox(const Request& request);
    // The input box a request of kind InputText, InputInt or InputItem
    // shows: title, label, the initial value or items, and as wide as a
    // message box for its title.
    static std::unique_ptr<QInputDialog> inputBox(const Request& request);
    // Room the title bar's own buttons take beside a title, pixels: the
    // window icon and three buttons with their gaps and the frame's edges in
    // common window manager themes (about 100 pixels), and some to spare.
    static constexpr int TitleBarButtonsWidth = 160;
    // The font a window manager's title bar stands for, and the width a
    // window needs to show `title` whole in it, pixels.
    static QFont titleBarFont();
    static int titleBarWidth(const QString& title);

private:
    static bool answerWithoutScreen(const Request& request, Answer& answer);
    // Keeps a box asked for inside a file action, when it can wait.
    static bool keptForLater(const Request& request, Answer& answer);
    static void showKeptLater();
    static void showKept();
    static Answer ask(const Request& request);
};
