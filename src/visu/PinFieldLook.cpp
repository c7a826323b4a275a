#include "PinFieldLook.h"

#include <QEvent>
#include <QColor>
#include <QLineEdit>
#include <QPalette>

PinFieldLook::PinFieldLook(QLineEdit* field)
    : QObject(field)
    , m_field(field)
{
    //: Shown in an empty PIN field of the properties panel.
    field->setPlaceholderText(tr("kein PIN"));
    // Half the strength of the field's own text, so the placeholder reads
    // in the dark style as in the light one and never like a set value.
    QPalette palette = field->palette();
    QColor hint = palette.color(QPalette::Text);
    hint.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, hint);
    field->setPalette(palette);
    field->installEventFilter(this);
    // Typing marks the field modified, a load (setText) does not: only a
    // load changes the look at once.
    connect(field, &QLineEdit::textChanged, this, [this] {
        if (!m_field->isModified())
            showContent();
    });
    showContent();
}

bool PinFieldLook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::FocusIn)
            m_field->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        else if (event->type() == QEvent::FocusOut)
            showContent();
    }
    return QObject::eventFilter(watched, event);
}

void PinFieldLook::showContent()
{
    if (m_field->hasFocus())
        return;
    // text() leaves the mask's blanks out: empty means no digit at all.
    m_field->setEchoMode(m_field->text().isEmpty() ? QLineEdit::Normal : QLineEdit::PasswordEchoOnEdit);
}
