/*
 * Splits a text once on construction and looks its parts up by index with a fallback.
 */
#include "Token_List.h"

Token_List::Token_List(const QString& text, const QString& separator) : text(text)
{
    // Splitting an empty text would give one empty part, so it is left out here.
    if (!text.isEmpty())
        parts = text.split(separator, Qt::KeepEmptyParts);
}

QString Token_List::value(int index, const QString& defaultValue) const
{
    if (index < 0 || index >= parts.size())
        return defaultValue;
    return parts.at(index);
}
