/*
 * Shows a question with two answer keys and reports the pressed key's code. showQuestionYesNo()
 * builds the dialog, records it in currentQuestion, connects the receiver and shows it; a press
 * then runs through the base's key lookup into keyPressed(), which hides the panel and emits the
 * answer.
 */
#include "Widget_Dialog_QuestionYesNo.h"

#include "LiteralCode.h"

#include <QPainter>
#include <QPen>


Widget_Dialog_QuestionYesNo* currentQuestion = nullptr;

Widget_Dialog_QuestionYesNo::Widget_Dialog_QuestionYesNo(Widget_Base* owner)
    : Widget_Dialog_Input_Base(owner)
    , yesText(tr("Ja"))
    , noText(tr("Nein"))
{
    title = fixedTitle();
}

Widget_Dialog_QuestionYesNo::~Widget_Dialog_QuestionYesNo()
{
    // A newer question stays the current one.
    if (currentQuestion == this)
        currentQuestion = nullptr;
}

QString Widget_Dialog_QuestionYesNo::fixedTitle()
{
    return QString::fromStdString(STUDIO_TEXT("Bitte bestätigen"));
}

void Widget_Dialog_QuestionYesNo::layoutPanel(int width, int height)
{
    Widget_Dialog_Input_Base::layoutPanel(width, height);
    // In enum order: the question text over the upper four rows, then yes on the left and no on
    // the right of the last row. The row between stays empty.
    layoutKeys(4, 6, {{0, 0, 4, 4}, {5, 0, 1, 2}, {5, 2, 1, 2}});
}

void Widget_Dialog_QuestionYesNo::keyPressed(int key)
{
    hide();
    // Sent before the deletion is scheduled, so a directly called slot can still read contextText
    // from its sender.
    emit onYesNoClicked(key);
    if (currentQuestion)
        deleteLater();
}

void Widget_Dialog_QuestionYesNo::keyReleased(int)
{
    update();
}

void Widget_Dialog_QuestionYesNo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPanel(&painter);
    if (keys.size() <= Key_No)
        return;
    // This font serves the question text only, because drawKey() chooses its own for the answers.
    painter.setFont(ownerFont(static_cast<int>(0.7 * keys.at(Key_Yes).height())));
    painter.setPen(QPen(keyTextColor));
    painter.drawText(keys.at(Key_Question), Qt::AlignCenter | Qt::TextWordWrap, question);
    drawKey(&painter, keys.at(Key_No), noText, false);
    drawKey(&painter, keys.at(Key_Yes), yesText, false);
}

Widget_Dialog_QuestionYesNo* showQuestionYesNo(const QString& question, Widget_Base* owner, QObject* receiver,
                                               const QString& contextText)
{
    auto* dialog = new Widget_Dialog_QuestionYesNo(owner);
    currentQuestion = dialog;
    dialog->question = question;
    dialog->title = Widget_Dialog_QuestionYesNo::fixedTitle();
    dialog->contextText = contextText;
    // Connected by name because the receiver is a plain QObject. Qt looks the slot up at run time,
    // so a receiver without it compiles but gets no answer.
    if (receiver)
        QObject::connect(dialog, SIGNAL(onYesNoClicked(int)), receiver, SLOT(onYesNoClicked(int)));
    dialog->showDialog(true, 0.98f);
    return dialog;
}
