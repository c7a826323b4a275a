#pragma once

// A script file (".zscr"): what a script block hands to another project or
// installer. Before scrambling it is one UTF-8 text,
//
//   version;inputs;outputs;event filter;password;<U+0002>script
//
// with the version 2 and the value texts as the block holds them, unescaped.
// The whole text is scrambled with the project's string scrambler and
// written without a line end. The password only locks the import in the
// studio; the file is scrambled, not enciphered.

#include <QByteArray>
#include <QString>

class ScriptFile
{
public:
    enum class Reading {
        Read,           //!< every field taken from the file
        Unreadable,     //!< empty, no script mark or fewer than five header fields
        UnknownVersion, //!< written by a newer program
    };

    static constexpr unsigned WrittenVersion = 2;
    static constexpr unsigned FirstUnknownVersion = 3;
    static constexpr char16_t ScriptMark = u'\u0002';
    // A larger file is refused unread: a script of that size could be
    // neither edited nor held by the controller.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

    // The file's entire content.
    QByteArray toBytes() const;
    // Takes the fields from a file's content; on anything but Read the
    // fields stay as they were. Header fields after the fifth are ignored.
    Reading read(const QByteArray& bytes);

    // Whether a header value reads back as written: a ";" would split it and
    // the script mark would end the header inside it.
    static bool fitsHeader(const QString& value);
    // Exact comparison whose duration does not tell where two passwords differ.
    static bool samePassword(const QString& stored, const QString& entered);

    unsigned version = WrittenVersion; //!< as read; 0 for a text that is no number
    QString inputs;                    //!< value text of the input count, unchecked
    QString outputs;                   //!< value text of the output count, unchecked
    QString eventFilter;               //!< value text, any
    QString password;                  //!< value text, plain; empty for none
    QString script;                    //!< everything after the script mark
};
