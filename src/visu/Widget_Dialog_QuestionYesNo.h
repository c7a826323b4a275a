#pragma once

// A yes/no question over the page. showQuestionYesNo() creates and shows it;
// the answer goes to the receiver's slot onYesNoClicked(int) (1 yes, 2 no,
// 0 a press on the question text) while the question still exists, and the
// question then deletes itself once control is back in the event loop.
// Nothing in the program asks one yet; it stays available for the widgets.

#include "Widget_Dialog_Input_Base.h"

#include <QString>

class QObject;

class Widget_Dialog_QuestionYesNo : public Widget_Dialog_Input_Base
{
    Q_OBJECT
public:
    enum Key { Key_Question = 0, Key_Yes = 1, Key_No = 2 };

    explicit Widget_Dialog_QuestionYesNo(Widget_Base* owner);
    // Forgets itself as the current question when it still is.
    ~Widget_Dialog_QuestionYesNo() override;

    // The fixed title of every question.
    static QString fixedTitle();

    void keyPressed(int key) override;
    void keyReleased(int key) override;
    void layoutPanel(int width, int height) override;

    QString question; //!< word-wrapped over the upper panel
    QString yesText;  //!< "Ja"
    QString noText;   //!< "Nein"

signals:
    void onYesNoClicked(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The question created last; null when it was deleted.
extern Widget_Dialog_QuestionYesNo* currentQuestion;

// Creates a question for the owner, makes it the current one, connects its
// answer to the receiver's slot onYesNoClicked(int) and shows it. The
// receiver reads the context text from the answering question (sender()).
Widget_Dialog_QuestionYesNo* showQuestionYesNo(const QString& question, Widget_Base* owner, QObject* receiver,
                                               const QString& contextText);
