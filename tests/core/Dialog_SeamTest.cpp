/*
 * Checks the layer that all modal dialogs go through: each call becomes a Request, which an
 * installed DialogScript records and answers from a queue in the order the answers were added.
 * Scripts are therefore filled before the call under test and live only as long as their scope,
 * which also removes the handler. Further tests build the real message and input boxes from a
 * Request and measure them. The last ones hold a file action open and follow what happens to boxes
 * asked meanwhile, which needs the event loop to run.
 */
#include "Dialog_Seam.h"

#include "DialogScript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include <functional>
#include <memory>

// Runs the four message functions through one table. Each row checks both directions: the scripted
// answer comes back to the caller, and parent, title, text and buttons reach the script.
TEST(DialogSeam, MessageBoxesReachTheScriptWithTheirTexts)
{
    struct Row {
        const char* name;
        Dialog_Seam::Kind kind;
        // Wraps the call so that functions with different names and arguments fit into one table.
        std::function<QMessageBox::StandardButton(QWidget*)> call;
        // What the request has to carry. For calls that pass no buttons this pins the defaults: Ok
        // alone for messages, Yes and No for a question.
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton answer;
    };
    const Row rows[] = {
        {"information", Dialog_Seam::Kind::Information,
         [](QWidget* p) { return Dialog_Seam::information(p, "Titel", "Text"); }, QMessageBox::Ok, QMessageBox::Ok},
        {"question_yes", Dialog_Seam::Kind::Question,
         [](QWidget* p) { return Dialog_Seam::question(p, "Titel", "Text"); }, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes},
        {"question_with_cancel", Dialog_Seam::Kind::Question,
         [](QWidget* p) {
             return Dialog_Seam::question(p, "Titel", "Text",
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
         },
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
        {"warning", Dialog_Seam::Kind::Warning, [](QWidget* p) { return Dialog_Seam::warning(p, "Titel", "Text"); },
         QMessageBox::Ok, QMessageBox::Ok},
        {"critical", Dialog_Seam::Kind::Critical,
         [](QWidget* p) { return Dialog_Seam::critical(p, "Titel", "Text"); }, QMessageBox::Ok, QMessageBox::Ok},
    };
    QWidget parent;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new script for each row, so exactly one request is expected and nothing is left from
        // the row before.
        DialogScript script;
        script.button(row.answer);
        EXPECT_EQ(row.call(&parent), row.answer);
        ASSERT_EQ(script.requests().size(), 1u);
        const Dialog_Seam::Request& r = script.requests().front();
        EXPECT_EQ(r.kind, row.kind);
        EXPECT_EQ(r.parent, &parent);
        EXPECT_EQ(r.title, "Titel");
        EXPECT_EQ(r.text, "Text");
        EXPECT_EQ(r.buttons, row.buttons);
    }
}

TEST(DialogSeam, InputsGiveTheScriptedValueOnlyWhenAccepted)
{
    DialogScript script;
    // Five answers for the five calls below, used strictly in this order; the second and fourth
    // calls are the cancelled ones.
    script.text("Seite 2").cancel().integer(42).cancel().text("b");

    bool ok = false;
    EXPECT_EQ(Dialog_Seam::getText(nullptr, "Seitenüberschrift", "Name", QLineEdit::Normal, "alt", &ok), "Seite 2");
    EXPECT_TRUE(ok);
    // A cancelled text input gives an empty string and not the preset "alt"; only ok tells this
    // apart from an empty entry.
    EXPECT_EQ(Dialog_Seam::getText(nullptr, "Seitenüberschrift", "Name", QLineEdit::Normal, "alt", &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(Dialog_Seam::getInt(nullptr, "Zahl", "Wert", 5, 0, 100, 1, &ok), 42);
    EXPECT_TRUE(ok);
    // A cancelled number input gives back the start value 5, unlike the text input above.
    EXPECT_EQ(Dialog_Seam::getInt(nullptr, "Zahl", "Wert", 5, 0, 100, 1, &ok), 5);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Dialog_Seam::getItem(nullptr, "Wahl", "Eintrag", {"a", "b"}, 0, false, &ok), "b");
    EXPECT_TRUE(ok);

    ASSERT_EQ(script.requests().size(), 5u);
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::InputText);
    EXPECT_EQ(script.requests()[0].title, "Seitenüberschrift");
    EXPECT_EQ(script.requests()[0].text, "Name");
    EXPECT_EQ(script.requests()[0].value, "alt");
    // Requests count from 0 and cancelled ones count too, so index 2 is the first getInt() and
    // index 4 the getItem().
    EXPECT_EQ(script.requests()[2].minimum, 0);
    EXPECT_EQ(script.requests()[2].maximum, 100);
    EXPECT_EQ(script.requests()[4].items, (QStringList{"a", "b"}));
}

TEST(DialogSeam, FileDialogsCarryFolderAndFilter)
{
    DialogScript script;
    // The second answer belongs to the second getOpenFileName(), which then returns an empty
    // string.
    script.text("/tmp/a.esf").cancel().text("/tmp/neu.zpro").text("/tmp").text("/tmp/x.png");

    EXPECT_EQ(Dialog_Seam::getOpenFileName(nullptr, "Import", "/start", "ODBC import Dateien (*.esf)"),
              "/tmp/a.esf");
    EXPECT_EQ(Dialog_Seam::getOpenFileName(nullptr, "Import", "/start", "*.esf"), QString());
    EXPECT_EQ(Dialog_Seam::getSaveFileName(nullptr, "Speichern", "/p", "*.zpro"), "/tmp/neu.zpro");
    EXPECT_EQ(Dialog_Seam::getExistingDirectory(nullptr, "Ordner", "/p"), "/tmp");
    // One scripted text becomes a list with one path.
    EXPECT_EQ(Dialog_Seam::getOpenFileNames(nullptr, "Bilder", "/p", "*.png"), QStringList{"/tmp/x.png"});

    ASSERT_EQ(script.requests().size(), 5u);
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::OpenFile);
    // The start folder travels in the same field as the preset text of an input.
    EXPECT_EQ(script.requests()[0].value, "/start");
    EXPECT_EQ(script.requests()[0].filter, "ODBC import Dateien (*.esf)");
    EXPECT_EQ(script.requests()[2].kind, Dialog_Seam::Kind::SaveFile);
    EXPECT_EQ(script.requests()[3].kind, Dialog_Seam::Kind::Directory);
    EXPECT_EQ(script.requests()[4].kind, Dialog_Seam::Kind::OpenFiles);
}

TEST(DialogSeam, ModalRunHandsTheDialogToTheScript)
{
    QDialog dialog;
    dialog.setWindowTitle("Maileinstellungen");
    auto* field = new QLineEdit(&dialog);

    DialogScript script;
    // The script gets the dialog itself and acts as the user. accept() sets the dialog's own
    // result, and the returned number is what exec() hands to its caller; both are checked below.
    script.run([field](QDialog* d) {
        field->setText("smtp.example.invalid");
        d->accept();
        return int(QDialog::Accepted);
    });
    // Meant for the second exec(), which comes back rejected without any function touching the
    // dialog.
    script.cancel();

    EXPECT_EQ(Dialog_Seam::exec(&dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(field->text(), "smtp.example.invalid");
    EXPECT_EQ(Dialog_Seam::exec(&dialog), QDialog::Rejected);
    EXPECT_EQ(script.requests().front().kind, Dialog_Seam::Kind::RunDialog);
    EXPECT_EQ(script.requests().front().dialog, &dialog);
    EXPECT_EQ(script.requests().front().title, "Maileinstellungen");
}

TEST(DialogSeam, PopupMenuGivesTheScriptedEntryOrNothing)
{
    QWidget owner;
    QMenu menu(&owner);
    QMenu* sub = menu.addMenu("Neue Visu Seite");
    QAction* inner = sub->addAction("Skalierung Höhe (Smartphone)");
    menu.addSeparator();
    QAction* outer = menu.addAction("Neue Programm Seite");

    DialogScript script;
    QStringList shown;
    // Looks at the menu and gives a default answer, which chooses nothing: the first popup()
    // therefore returns null, as if the user had clicked beside the menu.
    script.step([&shown](const Dialog_Seam::Request& r) {
        shown = DialogScript::menuTexts(r.menu);
        return Dialog_Seam::Answer();
    });
    script.menuEntry("Skalierung Höhe (Smartphone)").menuEntry("Neue Programm Seite");

    EXPECT_EQ(Dialog_Seam::popup(&menu, QPoint(10, 20)), nullptr);
    // Submenus are marked with ">" and followed by their own entries, and "-" is a separator.
    EXPECT_EQ(shown, (QStringList{"Neue Visu Seite>", "Skalierung Höhe (Smartphone)", "-", "Neue Programm Seite"}));
    // An entry is found by its text inside a submenu too, and the action returned is the one the
    // menu owns.
    EXPECT_EQ(Dialog_Seam::popup(&menu, QPoint()), inner);
    EXPECT_EQ(Dialog_Seam::popup(&menu, QPoint()), outer);
    const Dialog_Seam::Request& first = script.requests().front();
    EXPECT_EQ(first.kind, Dialog_Seam::Kind::PopupMenu);
    EXPECT_EQ(first.menu, &menu);
    // popup() takes no parent argument; the request gets the menu's own parent widget.
    EXPECT_EQ(first.parent, &owner);
    EXPECT_EQ(first.position, QPoint(10, 20));
}

TEST(DialogSeam, ScriptRemovesItsHandlerWhenDone)
{
    {
        // The constructor alone installs the handler, even with no answers queued. The block is
        // needed so that the destructor runs before the check after it.
        DialogScript script;
        EXPECT_TRUE(Dialog_Seam::hasHandler());
    }
    EXPECT_FALSE(Dialog_Seam::hasHandler());
}

// The suffix DeathTest makes GoogleTest run this suite before the others.
TEST(DialogSeamDeathTest, UnscriptedDialogWithoutAScreenNeverWaits)
{
    // Offscreen nobody could answer: the request is reported (fatal in tests)
    // instead of blocking the run.
    ASSERT_FALSE(Dialog_Seam::hasHandler());
    // EXPECT_DEATH runs the call in a child process and looks for the text in its error output, so
    // this process survives and can try the popup as well.
    EXPECT_DEATH(Dialog_Seam::question(nullptr, "Titel", "Frage ohne Antwort"), "unscripted modal dialog");
    QMenu menu;
    menu.addAction("Seite löschen");
    EXPECT_DEATH(Dialog_Seam::popup(&menu, QPoint()), "unscripted modal dialog");
}

// Enter answers a question with its default button: unless the caller names
// one, that is the harmless answer.
TEST(DialogSeam, QuestionsDefaultToTheHarmlessAnswer)
{
    // NoButton in the third field means that the caller names no default.
    const struct {
        const char* name;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton named;
        QMessageBox::StandardButton expected;
    } rows[] = {
        {"yes_no", QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, QMessageBox::No},
        {"yes_no_cancel", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton,
         QMessageBox::Cancel},
        {"named_default_stays", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes},
        {"ok_only", QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::NoButton},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DialogScript script;
        // Ok is only there to end the call, even where the question has no such button. The return
        // value is ignored, since the row checks the request alone.
        script.button(QMessageBox::Ok);
        Dialog_Seam::question(nullptr, "Titel", "Text", row.buttons, row.named);
        ASSERT_EQ(script.requests().size(), 1u);
        // Cancel is preferred to No where both exist, a named default is kept even if it is Yes,
        // and with Ok alone nothing is chosen.
        EXPECT_EQ(script.requests().front().defaultButton, row.expected);
    }
}

TEST(DialogSeam, AMessageBoxIsWideEnoughForItsWholeTitle)
{
    struct Row {
        const char* name;
        Dialog_Seam::Kind kind;
        const char* title;
        const char* text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    // Each text is much shorter than its title, so a box sized by its text alone would come out
    // too narrow.
    const Row rows[] = {
        {"short_question_long_title", Dialog_Seam::Kind::Question, "Tesmo Studio Entwicklungsumgebung", "Speichern?",
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
        {"information_with_ok", Dialog_Seam::Kind::Information, "Tesmo Studio", "Ok.", QMessageBox::Ok,
         QMessageBox::NoButton},
        {"critical", Dialog_Seam::Kind::Critical, "Fehler beim Speichern der Projektdatei", "x", QMessageBox::Ok,
         QMessageBox::Ok},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dialog_Seam::Request request;
        request.kind = row.kind;
        request.title = QString::fromUtf8(row.title);
        request.text = QString::fromUtf8(row.text);
        request.buttons = row.buttons;
        request.defaultButton = row.defaultButton;
        // Builds the box without running it, so no script is needed here.
        const std::unique_ptr<QMessageBox> box = Dialog_Seam::messageBox(request);
        EXPECT_EQ(box->windowTitle(), request.title);
        EXPECT_EQ(box->text(), request.text);
        EXPECT_EQ(box->standardButtons(), row.buttons);
        // With NoButton there is no button to compare with.
        if (row.defaultButton != QMessageBox::NoButton) {
            // defaultButton() returns a QPushButton and button() a QAbstractButton; the cast gives
            // both sides the same type.
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(row.defaultButton));
        }
        // Sized as shown (adjustSize() alone stops at two thirds of the screen).
        box->show();
        EXPECT_GE(box->width(), Dialog_Seam::titleBarWidth(request.title));
        box->hide();
    }
}

// The title bar's bold face is wider than the boxes' own text.
TEST(DialogSeam, TheTitleBarWidthHoldsTheTitleInABoldFaceBesideTheButtons)
{
    const QString title = QStringLiteral("Projekt aus Steuerung laden");
    EXPECT_TRUE(Dialog_Seam::titleBarFont().bold());
    // A lower bound: the title in the ordinary application font plus the space for the buttons.
    // The bold face may need more, hence "at least" and not "equal".
    EXPECT_GE(Dialog_Seam::titleBarWidth(title),
              QFontMetrics(QApplication::font()).horizontalAdvance(title) + Dialog_Seam::TitleBarButtonsWidth);
}

// Every input box is as wide as its whole title in the title bar needs,
// however short its label, shown as the user gets it, and still gives the
// typed, chosen or counted value.
TEST(DialogSeam, AnInputBoxIsWideEnoughForItsWholeTitle)
{
    struct Row {
        const char* name;
        Dialog_Seam::Kind kind;
        const char* title;
        const char* label;
        QString typed; // what the user leaves in the box
        QString text;  // what the box gives
        int number;
    };
    const Row rows[] = {
        {"new_page_caption", Dialog_Seam::Kind::InputText, "Seitenüberschrift", "Name", "Licht", "Licht", 0},
        {"received_project_name", Dialog_Seam::Kind::InputText, "Datei speichern", "Name", "Haus", "Haus", 0},
        {"long_title", Dialog_Seam::Kind::InputText, "Projekt permanent auf Steuerung speichern", "x", "", "", 0},
        {"number", Dialog_Seam::Kind::InputInt, "Anzahl der Eingänge festlegen", "Anzahl", "", "", 12},
        {"item", Dialog_Seam::Kind::InputItem, "Datentyp der neuen Variablen wählen", "Typ", "Zwei", "Zwei", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dialog_Seam::Request request;
        request.kind = row.kind;
        request.title = QString::fromUtf8(row.title);
        request.text = QString::fromUtf8(row.label);
        // Filled in for every row to keep the table simple; only the item row checks them.
        request.items = QStringList{QStringLiteral("Eins"), QStringLiteral("Zwei")};
        request.minimum = 0;
        request.maximum = 99;
        // The number box has to open with 3, which differs from both the minimum 0 and the 12 set
        // later, so each step can be told apart.
        request.intValue = row.kind == Dialog_Seam::Kind::InputInt ? 3 : 0;
        const std::unique_ptr<QInputDialog> box = Dialog_Seam::inputBox(request);
        EXPECT_EQ(box->windowTitle(), request.title);
        EXPECT_EQ(box->labelText(), request.text);
        box->show();
        EXPECT_GE(box->width(), Dialog_Seam::titleBarWidth(request.title));
        if (row.kind == Dialog_Seam::Kind::InputInt) {
            EXPECT_EQ(box->intValue(), 3);
            // 12 lies within the range 0 to 99; the spin box would clamp a number outside it.
            box->setIntValue(row.number);
            EXPECT_EQ(box->intValue(), row.number);
        } else {
            // For the item row this selects the entry with that text, so "Zwei" moves the choice
            // away from the first item.
            box->setTextValue(row.typed);
            EXPECT_EQ(box->textValue(), row.text);
        }
        if (row.kind == Dialog_Seam::Kind::InputItem) {
            EXPECT_EQ(box->comboBoxItems(), request.items);
        }
        box->hide();
    }
}

namespace {

// Runs the events until `done` holds, at most about two seconds.
bool spinUntil(const std::function<bool()>& done)
{
    // The condition is tested before each turn, so nothing runs if it holds already. Each turn
    // handles events for up to 1 ms.
    for (int turn = 0; turn < 2000 && !done(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // Asked once more, so the caller learns whether the condition was met or the turns ran out.
    return done();
}

} // namespace

// While a file action waits for its work beside the window, a box the
// window's events ask for waits for the action to end (none and no hold
// left) when it has nothing to answer but Ok, and is answered Ok at once;
// what needs an answer and comes through whenFree() runs only then. The
// action's own boxes, asked outside its waiting, are asked at once.
TEST(DialogSeam, BoxesAskedWhileAFileActionWaitsOpenAfterIt)
{
    struct Row {
        const char* name;
        std::function<void()> ask; // what the window's event does
        bool insideWait;           // asked while the action waits (else: in its own call, held)
        std::size_t askedInside;   // requests seen before the action ends
    };
    // Counts the runs of the posted function over the whole table. Only one row posts it, so the
    // total of 1 at the end shows that it ran, and not twice.
    int posted = 0;
    const Row rows[] = {
        {"information_waits", [] { Dialog_Seam::information(nullptr, "Titel", "Zeit erfolgreich synchronisiert"); },
         true, 0},
        {"warning_waits", [] { Dialog_Seam::warning(nullptr, "Titel", "Verbindung unterbrochen"); }, true, 0},
        {"critical_waits", [] { Dialog_Seam::critical(nullptr, "Titel", "Fehler"); }, true, 0},
        {"posted_question_waits",
         [&posted] {
             // The outer call only registers the function. The question inside is asked when
             // whenFree() lets it run, so its answer is not needed during the wait.
             Dialog_Seam::whenFree(nullptr, [&posted] {
                 ++posted;
                 Dialog_Seam::question(nullptr, "Titel", "Update verfügbar, neue Version laden?");
             });
         },
         true, 0},
        {"the_actions_own_box_is_asked_at_once",
         [] { Dialog_Seam::critical(nullptr, "Titel", "Fehler beim Speichern"); }, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogScript script;
        // One answer for one box. It stays in the queue while the box is kept, so remaining()
        // dropping to 0 is the sign that the box has been asked.
        script.button(QMessageBox::Ok);
        std::size_t askedInside = 0;
        {
            // Marks the action as running for the whole block; the FileWait inside marks only the
            // part in which it waits. Both states matter: a box is kept when asked during the
            // wait, but not when the hold alone is set.
            Dialog_Seam::holdFileAction(true);
            if (row.insideWait) {
                const Dialog_Seam::FileWait wait;
                row.ask();
                // The wait runs the window's events, and so the posted call.
                spinUntil([] { return Dialog_Seam::keptCount() > 0; });
                // Keeping a box does not end the action.
                EXPECT_TRUE(Dialog_Seam::fileActionRuns());
            } else {
                // No FileWait exists here, so the box counts as the action's own and reaches the
                // script within this call.
                row.ask();
            }
            // Between the action's waits nothing opens either.
            QCoreApplication::processEvents();
            // Counted while the hold is still set: 0 for the kept boxes and 1 for the action's
            // own.
            askedInside = script.requests().size();
            Dialog_Seam::holdFileAction(false);
        }
        EXPECT_FALSE(Dialog_Seam::fileActionRuns());
        EXPECT_EQ(askedInside, row.askedInside);
        // Releasing the hold does not have to show the box in the same call, so events run until
        // it has taken its answer. For the action's own box the queue is empty already.
        EXPECT_TRUE(spinUntil([&] { return script.remaining() == 0; })) << "shown once the action is over";
        EXPECT_EQ(Dialog_Seam::keptCount(), 0u);
    }
    EXPECT_EQ(posted, 1);
}

// A call kept for after the file action goes with its context.
TEST(DialogSeam, AKeptCallGoesWithItsContext)
{
    bool ran = false;
    auto context = std::make_unique<QObject>();
    Dialog_Seam::holdFileAction(true);
    {
        const Dialog_Seam::FileWait wait;
        Dialog_Seam::whenFree(context.get(), [&ran] { ran = true; });
        // Makes sure the call has really been kept before the context goes; otherwise the test
        // would cover only a call still waiting in the event queue.
        spinUntil([] { return Dialog_Seam::keptCount() > 0; });
    }
    // The order is the point of the test: the context is destroyed while the call is kept, and
    // only then is the action released.
    context.reset();
    Dialog_Seam::holdFileAction(false);
    spinUntil([] { return Dialog_Seam::keptCount() == 0; });
    // One more turn gives a call that had wrongly survived the chance to run before the flag is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}
