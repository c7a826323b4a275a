#pragma once

#include <QString>
#include <QStringList>

// A text split at a separator. Parameter strings, LED masks and panel maps are
// read field by field with it: a field beyond the end takes the caller's
// default, so a string written by an older or shorter editor still reads.
class Token_List
{
public:
    // An empty text has no parts; otherwise empty parts are kept, so that
    // "1;;7;" keeps the places of its fields.
    Token_List(const QString& text, const QString& separator);

    // The part at `index`, or `defaultValue` when the index is negative or
    // beyond the last part.
    QString value(int index, const QString& defaultValue) const;

    QString text;      //!< the text as it was given
    QStringList parts; //!< the text split at the separator, empty parts kept
};
