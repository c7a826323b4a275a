#pragma once

// What a block's face is painted with besides its geometry: the fonts of its
// grid unit with the caption band's height, the caption of its type, the
// texts of its ports and comment, and the value texts of its ports. Made
// anew on every repaint they cost more than the drawing itself (a font
// lookup per font, a translation, a text conversion per port and a number
// formatted per value), and a page repaints all its blocks at once.
//
// Each part remembers what it was made from and is made again as soon as
// that differs, so a changed record, zoom, label mode or value shows at the
// next repaint without anyone having to say so. Only what a part cannot see
// itself – the application's font and language – is dropped by clear().

#include "DB_FB_Control.h"

#include <QFont>
#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class DB_Address_Database;

class BlockFaceCache
{
public:
    enum TextKind { InputName, InputLabel, OutputName, OutputLabel, TextKindCount };

    // FB_Base::captionFont and FB_Base::portFont of the unit.
    const QFont& captionFont(int unit);
    const QFont& portFont(int unit);
    // The line height of the caption font of the unit: the caption band's height.
    int captionHeight(int unit);
    // FB_Base::blockCaption of the type.
    const QString& caption(int typeId);
    // A port's short name or label as a QString; `index` is the port's.
    const QString& portText(TextKind kind, std::size_t index, const std::string& text);
    // The block comment with its "\n" marks as line breaks, by its head:
    // at most ShownCommentCharacters characters and ShownCommentLines lines.
    static constexpr int ShownCommentCharacters = 1000;
    static constexpr int ShownCommentLines = 20;
    const QString& comment(const std::string& comment);
    // FB_Base::portValueText of the port; `output` and `index` name it. The
    // time and date texts read their stored variable, so they are made
    // every time.
    QString valueText(bool output, std::size_t index, const DB_FB_Control::PORT& port,
                      const DB_Address_Database* variables);

    // Everything is made anew at its next use.
    void clear();

private:
    struct Text {
        bool made = false;  //!< false until the first text
        std::string source; //!< what the text was made from
        QString text;       //!< as shown
    };
    struct Value {
        bool made = false;  //!< false until the first value text
        double value = 0;   //!< the port's value it was made from
        int dataType = 0;   //!< of the port's variable
        int format = 0;     //!< decimals of the port's variable
        bool bound = false; //!< the port had a variable address
        bool inverted = false;
        QString text; //!< as shown
    };

    void makeFonts(int unit);

    int m_fontUnit = -1;                                   //!< unit of the fonts; -1 none yet
    QFont m_captionFont;                                   //!< at m_fontUnit
    QFont m_portFont;                                      //!< at m_fontUnit
    int m_captionHeight = 0;                               //!< line height of m_captionFont
    int m_captionType = -1;                                //!< type id of m_caption; -1 none yet
    QString m_caption;                                     //!< of m_captionType
    std::array<std::vector<Text>, TextKindCount> m_texts;  //!< per kind, by port index
    Text m_comment;                                        //!< the block comment
    std::array<std::vector<Value>, 2> m_values;            //!< inputs, outputs; by port index
};
