#include "LongTextLine.h"

#include "Utf8Text.h"

#include <QLineEdit>

namespace LongTextLine {

void show(QLineEdit* editor, const std::string& stored)
{
    const bool tooLong = stored.size() > MostEditedBytes;
    editor->setReadOnly(tooLong);
    editor->setText(tooLong ? shownPart(stored, ShownCharacters, 1) : QString::fromStdString(stored));
}

std::string edited(const QLineEdit* editor, const std::string& stored)
{
    return editor->isReadOnly() ? stored : editor->text().toStdString();
}

} // namespace LongTextLine
