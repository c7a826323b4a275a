#include "PinParamRow.h"

#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Studio_Properties_Text.h"

#include <QColor>
#include <QCoreApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

Widget_Studio_Properties_Text* createPinParamRow(Widget_Dev_Properties_Widget* panel, int paramIndex, int group)
{
    Widget_Studio_Properties_Text* editor = panel ? panel->createTextEditor(paramIndex, group) : nullptr;
    if (!editor)
        return nullptr;
    editor->pin = true;
    // No input mask: a mask's blanks would show as password characters in
    // an empty field, over the placeholder.
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), editor));
    editor->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    //: Shown in an empty PIN field of the properties panel.
    editor->setPlaceholderText(QCoreApplication::translate("PinParamRow", "kein PIN"));
    // Half the strength of the field's own text, so the placeholder reads
    // in the dark style as in the light one and never like a set value.
    QPalette palette = editor->palette();
    QColor hint = palette.color(QPalette::Text);
    hint.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, hint);
    editor->setPalette(palette);
    return editor;
}

bool isCompletePin(const QString& text)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return fourDigits.match(text).hasMatch();
}

PinEntry pinEntry(const QString& typed, const QString& stored)
{
    if (typed == stored)
        return PinEntry::Unchanged;
    if (typed.isEmpty())
        return PinEntry::Clear;
    return isCompletePin(typed) ? PinEntry::Store : PinEntry::Refused;
}

QString pinRefusalText(const QString& stored)
{
    const QString rule = QCoreApplication::translate("PinParamRow", "Ein PIN hat genau vier Ziffern.");
    const QString kept = stored.isEmpty()
        ? QCoreApplication::translate("PinParamRow", "Es ist weiterhin kein PIN gesetzt.")
        : QCoreApplication::translate("PinParamRow", "Der bisherige PIN bleibt gültig.");
    return rule + QLatin1Char(' ') + kept;
}
