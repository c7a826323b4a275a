#pragma once

// Menus reached from the keyboard: Alt plus a letter opens a menu of the
// bar, a letter picks an entry of an open menu, and F10 opens the first menu.
// The letters are chosen from the texts as they are shown, so both
// languages get them without a translator placing them: each title of the
// bar and each entry of a menu gets a letter no other one of its bar or menu
// has, the first letter of a word where one is still free, else another
// letter or digit of the text. A text that brings its own letter ("&1")
// keeps it. Run it again after entries got new texts: letters already
// placed stay.
//
//     MenuMnemonics::assign(window->menuBar());
//     MenuMnemonics::addMenuKey(window->menuBar());

#include <QSet>
#include <QString>

class QMenu;
class QMenuBar;

class MenuMnemonics
{
public:
    // Every menu title of the bar, every entry of its menus and sub-menus.
    static void assign(QMenuBar* bar);
    // The entries of the menu and of its sub-menus.
    static void assign(QMenu* menu);
    // F10 in the bar's window opens its first menu shown.
    static void addMenuKey(QMenuBar* bar);

    // The text with a letter marked that `taken` does not hold yet (which
    // then holds it), or the text as it is when it has its own letter (added
    // to `taken`) or none is free. "&&" is a plain "&"; what follows a tab
    // is the key shown beside the entry.
    static QString withMnemonic(const QString& text, QSet<QChar>* taken);
    // The letter marked in the text; a null QChar when there is none.
    static QChar mnemonicOf(const QString& text);
    // The text as it reads, without the mark ("&&" is a plain "&").
    static QString plainText(const QString& text);
};
