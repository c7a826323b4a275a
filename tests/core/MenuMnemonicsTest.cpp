// Menus reached from the keyboard: the letter each text gets, letters unique
// within a bar and a menu, texts that bring their own letter, and Alt plus
// the letter and F10 opening a menu of a real window.

#include "MenuMnemonics.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

TEST(MenuMnemonicsTest, EachTextGetsTheFirstFreeLetterWordStartsFirst)
{
    struct Row {
        const char* name;
        const char* text;
        const char* taken; //!< letters in use before
        const char* marked;
    };
    // The starts of words are tried first, then the remaining letters from left to right. With s
    // taken, "Speichern unter" gets the u of its second word, while "Schließen" has no other word
    // and falls back to c. In "A&&B" the pair stands for one plain ampersand, so the mark goes
    // before B as a third one.
    const Row rows[] = {
        {"first_letter", "Datei", "", "&Datei"},
        {"another_word_before_another_letter", "Speichern unter", "s", "Speichern &unter"},
        {"no_free_word_start_takes_the_next_letter", "Schließen", "s", "S&chließen"},
        {"umlaut_is_a_letter", "Öffnen", "", "&Öffnen"},
        {"case_does_not_count", "extras", "E", "e&xtras"},
        {"key_after_the_tab_is_not_a_choice", "Verbinden\tF11", "verbind", "Verbinden\tF11"},
        {"own_letter_kept", "Projekt &1: Haus.zpro", "", "Projekt &1: Haus.zpro"},
        {"double_ampersand_is_plain", "A&&B", "a", "A&&&B"},
        {"nothing_free_stays_as_it_is", "ab", "ab", "ab"},
        {"signs_are_no_choice", "Zoom +", "zom", "Zoom +"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QSet<QChar> taken;
        // The set holds small letters, which is why the E of the "extras" row blocks the e of its
        // text.
        for (QChar c : QString::fromUtf8(row.taken))
            taken.insert(c.toLower());
        const QString marked = MenuMnemonics::withMnemonic(QString::fromUtf8(row.text), &taken);
        EXPECT_EQ(marked, QString::fromUtf8(row.marked));
        const QChar letter = MenuMnemonics::mnemonicOf(marked);
        // No letter comes back for texts that were left unmarked, such as "Zoom +" with z, o and m
        // taken; there is nothing to look up then.
        if (!letter.isNull()) {
            EXPECT_TRUE(taken.contains(letter.toLower())) << "the letter is taken now";
        }
    }
}

TEST(MenuMnemonicsTest, PlainTextReadsAsTheMenuShowsIt)
{
    // In "A&&&B" the first two ampersands read as one and the third marks the B, which leaves
    // "A&B". An ampersand at the very end has no letter to mark and stays.
    const char* const rows[][2] = {
        {"S&chließen", "Schließen"},
        {"Projekt &1: Haus.zpro", "Projekt 1: Haus.zpro"},
        {"A&&&B", "A&B"},
        {"Ende&", "Ende&"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(MenuMnemonics::plainText(QString::fromUtf8(row[0])), QString::fromUtf8(row[1]));
    }
}

class MenuMnemonicsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QMainWindow>();
        file = window->menuBar()->addMenu(QStringLiteral("Datei"));
        for (const char* text : {"Öffnen", "Speichern", "Speichern unter", "Schließen"})
            file->addAction(QString::fromUtf8(text));
        file->addSeparator();
        file->addAction(QStringLiteral("Projekt &1: Haus.zpro"));
        extras = window->menuBar()->addMenu(QStringLiteral("Extras"));
        extras->addAction(QStringLiteral("Einstellungen"));
        language = extras->addMenu(QStringLiteral("Sprache"));
        language->addAction(QStringLiteral("Deutsch"));
        language->addAction(QStringLiteral("Englisch"));
        edit = window->menuBar()->addMenu(QStringLiteral("Bearbeiten"));
        edit->addAction(QStringLiteral("Einfügen"));
        // Called after the menus are filled, since it gives letters to the entries it finds.
        MenuMnemonics::assign(window->menuBar());
        MenuMnemonics::addMenuKey(window->menuBar());
    }

    // Separators are left out, so positions shift behind them: the "Projekt" entry is number 4
    // here but 5 in actions(). The four entries before it have the same number in both.
    static QStringList texts(QMenu* menu)
    {
        QStringList list;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                list << action->text();
        }
        return list;
    }

    std::unique_ptr<QMainWindow> window;
    QMenu* file = nullptr;
    QMenu* extras = nullptr;
    QMenu* language = nullptr;
    QMenu* edit = nullptr;
};

TEST_F(MenuMnemonicsWindowTest, TitlesAndEntriesGetLettersOfTheirOwn)
{
    EXPECT_EQ(file->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(extras->title(), QStringLiteral("&Extras"));
    EXPECT_EQ(edit->title(), QStringLiteral("&Bearbeiten"));
    // Letters are handed out from top to bottom: "Speichern" takes S, so "Speichern unter" moves
    // on to u and "Schließen" to c.
    EXPECT_EQ(texts(file), (QStringList{QStringLiteral("&Öffnen"), QStringLiteral("&Speichern"),
                                        QStringLiteral("Speichern &unter"), QStringLiteral("S&chließen"),
                                        QStringLiteral("Projekt &1: Haus.zpro")}));
    EXPECT_EQ(texts(extras), (QStringList{QStringLiteral("&Einstellungen"), QStringLiteral("&Sprache")}))
        << "letters are unique per menu; the sub-menu is an entry like the others";
    EXPECT_EQ(texts(language), (QStringList{QStringLiteral("&Deutsch"), QStringLiteral("&Englisch")}));

    // Again, after an entry got a new text: the others keep their letters.
    file->actions().at(1)->setText(QStringLiteral("Sichern"));
    MenuMnemonics::assign(window->menuBar());
    EXPECT_EQ(file->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(texts(file).at(0), QStringLiteral("&Öffnen"));
    // The new text came without a mark. S was free again, as the old text had held it, so
    // "Sichern" gets it.
    EXPECT_EQ(texts(file).at(1), QStringLiteral("&Sichern"));
    EXPECT_EQ(texts(file).at(3), QStringLiteral("S&chließen"));
}

TEST_F(MenuMnemonicsWindowTest, AltAndTheLetterOrF10OpenAMenu)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    // Shortcuts work in the active window, and showing a window does not make it active on every
    // platform, so it is set here directly.
    QApplication::setActiveWindow(window.get());

    QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
    // The menu may open a little after the key press, so the check waits for it while events are
    // processed.
    EXPECT_TRUE(QTest::qWaitFor([this] { return edit->isVisible(); })) << "Alt+B opens Bearbeiten";
    // An open menu takes the keyboard for itself; it has to be closed before the next key can
    // reach the window.
    edit->close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !edit->isVisible(); }));

    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([this] { return file->isVisible(); })) << "F10 opens the first menu";
    file->close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !file->isVisible(); }));

    // Hidden, the first menu leaves F10 to the next one. (The offscreen
    // platform leaves the closed menu the active window; a desktop gives the
    // window back.)
    file->menuAction()->setVisible(false);
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F10);
    // With "Datei" hidden, "Extras" is the first visible title in the bar, so F10 has to open that
    // one.
    EXPECT_TRUE(QTest::qWaitFor([this] { return extras->isVisible(); }));
    extras->close();
}
