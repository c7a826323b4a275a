#pragma once

// The line above a setup page whose answer from the controller is still
// being read beside the window. The page is disabled meanwhile and the line
// with it, yet the line is the one thing there to read: it keeps the text
// colour of enabled text in whatever palette the page has (the studio's dark
// one, a light one), also when that palette changes while it is shown.

#include <QLabel>

class AnswerComingLine : public QLabel
{
public:
    // Makes the line, hidden, above everything else in `page`'s layout.
    static AnswerComingLine* addAbove(QWidget& page, const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    AnswerComingLine(const QString& text, QWidget* page);
    // The text colour of the disabled line made that of enabled text.
    void keepReadable();
};
