#pragma once

// Answers the program's modal dialogs by script for the life of the object.
// Each step takes the request and returns the answer; every request is kept
// for checks. A request with no step left fails the test and is answered
// like Escape, so a test never blocks.
//
//   DialogScript script;
//   script.button(QMessageBox::Yes).text("Seite 2").cancel();
//   ... run the code ...
//   EXPECT_EQ(script.requests().at(0).text, "Seite wirklich löschen?");
//   script.menuEntry("Neue Programm Seite");   // a pop-up menu's choice

#include "Dialog_Seam.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

class DialogScript
{
public:
    using Step = std::function<Dialog_Seam::Answer(const Dialog_Seam::Request&)>;

    DialogScript()
    {
        Dialog_Seam::setHandler([this](const Dialog_Seam::Request& request) { return next(request); });
    }
    ~DialogScript()
    {
        Dialog_Seam::setHandler({});
        EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " scripted answer(s) never asked for";
    }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    DialogScript& step(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }
    // A message box answered with `b`.
    DialogScript& button(QMessageBox::StandardButton b)
    {
        return step([b](const Dialog_Seam::Request&) {
            Dialog_Seam::Answer a;
            a.button = b;
            return a;
        });
    }
    // An input box or file dialog answered with OK and `value`.
    DialogScript& text(const QString& value)
    {
        return step([value](const Dialog_Seam::Request&) {
            Dialog_Seam::Answer a;
            a.accepted = true;
            a.text = value;
            a.texts = QStringList{value};
            return a;
        });
    }
    DialogScript& integer(int value)
    {
        return step([value](const Dialog_Seam::Request&) {
            Dialog_Seam::Answer a;
            a.accepted = true;
            a.intValue = value;
            return a;
        });
    }
    // A colour dialog answered with `chosen`.
    DialogScript& color(const QColor& chosen)
    {
        return step([chosen](const Dialog_Seam::Request&) {
            Dialog_Seam::Answer a;
            a.accepted = true;
            a.color = chosen;
            return a;
        });
    }
    // Cancel of an input, file or colour dialog, Escape of a box, reject of a dialog.
    DialogScript& cancel()
    {
        return step([](const Dialog_Seam::Request& r) { return escape(r); });
    }
    // A modal dialog run: `act` may fill and press the dialog and returns exec()'s result.
    DialogScript& run(std::function<int(QDialog*)> act)
    {
        return step([act](const Dialog_Seam::Request& r) {
            Dialog_Seam::Answer a;
            a.dialogResult = act(r.dialog);
            return a;
        });
    }

    // A pop-up menu answered with its entry of that text (also inside its
    // submenus); a menu without such an entry fails the test and is closed.
    DialogScript& menuEntry(const QString& entryText)
    {
        return step([entryText](const Dialog_Seam::Request& r) {
            Dialog_Seam::Answer a;
            a.action = r.menu ? findAction(r.menu, entryText) : nullptr;
            if (!a.action)
                ADD_FAILURE() << "menu has no entry \"" << entryText.toStdString() << "\"";
            return a;
        });
    }
    // A step that checks a message box (its kind and text) and answers it with `answer`.
    static Step expectBox(Dialog_Seam::Kind kind, const QString& text,
                          QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        return [kind, text, answer](const Dialog_Seam::Request& r) {
            EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(kind)) << r.text.toStdString();
            EXPECT_EQ(r.text.toStdString(), text.toStdString());
            Dialog_Seam::Answer a;
            a.button = answer;
            return a;
        };
    }
    // A step that checks an information box shown as plain text (run as a
    // dialog, so no markup of the text is ever rendered) and closes it with Ok.
    static Step expectPlainBox(const QString& text)
    {
        return [text](const Dialog_Seam::Request& r) {
            EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(Dialog_Seam::Kind::RunDialog));
            auto* messageBox = qobject_cast<QMessageBox*>(r.dialog);
            EXPECT_NE(messageBox, nullptr);
            if (messageBox) {
                EXPECT_EQ(messageBox->text().toStdString(), text.toStdString());
                EXPECT_EQ(messageBox->textFormat(), Qt::PlainText);
                EXPECT_EQ(messageBox->icon(), QMessageBox::Information);
            }
            Dialog_Seam::Answer a;
            a.dialogResult = QMessageBox::Ok;
            return a;
        };
    }

    // Lists the texts of a menu's entries, submenus as "title>" then their entries.
    static QStringList menuTexts(const QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                texts << QStringLiteral("-");
            else if (action->menu())
                texts << action->text() + ">" << menuTexts(action->menu());
            else
                texts << action->text();
        }
        return texts;
    }

    const std::vector<Dialog_Seam::Request>& requests() const { return m_requests; }
    std::size_t remaining() const { return m_steps.size(); }

private:
    static QAction* findAction(const QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                if (QAction* inner = findAction(action->menu(), text))
                    return inner;
            } else if (!action->isSeparator() && action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    static Dialog_Seam::Answer escape(const Dialog_Seam::Request& r)
    {
        Dialog_Seam::Answer a;
        for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
            if (r.buttons & b) {
                a.button = b;
                break;
            }
        }
        a.dialogResult = QDialog::Rejected;
        return a;
    }

    Dialog_Seam::Answer next(const Dialog_Seam::Request& request)
    {
        m_requests.push_back(request);
        if (m_steps.empty()) {
            ADD_FAILURE() << "unscripted dialog: \"" << request.title.toStdString() << "\" \""
                          << request.text.toStdString() << "\"";
            return escape(request);
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        return step(request);
    }

    std::deque<Step> m_steps;
    std::vector<Dialog_Seam::Request> m_requests;
};
