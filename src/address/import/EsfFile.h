#pragma once

// An ESF file: the TAB-separated export of bus group addresses with their
// group names, names and type texts that bus engineering tools write. It is
// read up to its first empty line; lines starting with ";" or "#" are
// comments, and a line of fewer than four fields is no address.
//
// Such files come from elsewhere, so nothing in them is trusted: a file larger
// than MaxFileBytes or with more than MaxRows addresses is refused before
// anything is kept, and a byte-order mark, valid UTF-8 or else Windows-1252
// (what the Windows tools write) decides how its bytes become text.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class EsfFile
{
public:
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
    static constexpr int MaxRows = 250000;

    // The six cells of one address line; a cell the line does not provide is absent.
    enum Cell {
        Cell_MainName = 0,  //!< first part of the group path (two or more parts)
        Cell_MiddleName = 1, //!< second part of the group path (three or more parts)
        Cell_Name = 2,      //!< second field: the variable's comment
        Cell_Type = 3,      //!< third field: the type text
        Cell_Address = 4,   //!< last used part of the group path
        Cell_Connected = 5, //!< fifth field, blanks turned into "_"
        CellCount = 6
    };
    using Row = std::array<std::optional<QString>, CellCount>;

    enum class Result {
        Read,       //!< at least one row
        OpenFailed, //!< missing, unreadable or not a plain file
        TooLarge,   //!< above MaxFileBytes or MaxRows
        NoLines,    //!< no line before the first empty one but comments
        NoRows,     //!< lines, but none with four fields
    };

    // Reads the file; the rows are those of the last read that gave Read.
    Result read(const QString& path);
    // The same on a file's content already read (never OpenFailed).
    Result readBytes(const QByteArray& bytes);
    const std::vector<Row>& rows() const { return m_rows; }

    // The bytes as text: a byte-order mark selects its Unicode form; else
    // valid UTF-8 is UTF-8 and anything else Windows-1252.
    static QString decode(const QByteArray& bytes);
    // The row of a line, or nothing when it has fewer than four fields.
    static std::optional<Row> rowOfLine(const QString& line);

private:
    std::vector<Row> m_rows; //!< address lines in file order
};
