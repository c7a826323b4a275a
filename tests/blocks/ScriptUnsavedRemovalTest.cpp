// A script block whose editor holds unsaved text never goes without a
// question: not by the undo of the paste or the palette drop that made it,
// not with its page. Where the block can come back (the paste's copy on the
// clipboard) it is "Änderungen speichern?": Ja stores the text, Nein drops
// it, Abbrechen keeps everything as it was. Where it goes for good (the
// drop's undo, the page deleted) nothing could keep the text: the question
// says it goes, Ja lets the block go with it, Nein (the default) keeps
// everything as it was. Entf answered Abbrechen changes nothing, the
// modified flags included.

#include "BlockLinkFixture.h"
#include "PaletteDrag.h"

#include "DialogScript.h"
#include "FB_Lua_Script.h"
#include "FB_Lua_Script_Editor.h"
#include "FB_Lua_Script_TextEdit.h"
#include "FB_Page_Undo.h"
#include "FB_Type_Id.h"
#include "StudioServicesFake.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTextCursor>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString Typed = QStringLiteral("neu\n");

class ScriptUnsavedRemovalTest : public BlockLinkFixture
{
protected:
    void SetUp() override
    {
        BlockLinkFixture::SetUp();
        services = std::make_unique<StudioServicesFake>();
        services->pages = area.get();
        showArea();
    }

    void TearDown() override
    {
        services.reset();
        BlockLinkFixture::TearDown();
    }

    // The block's editor opened with Typed put before its script and not
    // stored; the installer back on the page with the block alone selected.
    FB_Lua_Script_Editor* typeInto(FB_Lua_Script* script)
    {
        script->onShowDialog();
        FB_Lua_Script_Editor* editor = script->editor();
        editor->textEdit()->moveCursor(QTextCursor::Start);
        editor->textEdit()->insertPlainText(Typed);
        selectAlone(script);
        return editor;
    }

    // The page's window active and the block the only selected one, with the keyboard.
    void selectAlone(FB_Base* block)
    {
        QApplication::setActiveWindow(window.get());
        block->page()->onProcessClearSelection(nullptr);
        block->setSelected(true);
        block->setFocus();
    }

    // The palette's script row dropped on the page at (x, y); null when no block came.
    FB_Lua_Script* dropScript(int x, int y)
    {
        const int blocks = page->blocks.size();
        if (!selectPaletteRow(area->palette(), FB_Type_Id::Lua_Script)
            || !dragOntoPage(area->palette()->tree(), page, QPoint(x, y)) || page->blocks.size() != blocks + 1)
            return nullptr;
        return qobject_cast<FB_Lua_Script*>(page->blocks.last());
    }

    // The one question asked was the editor's: whether to store the text
    // of a block that can come back.
    static void expectScriptQuestion(const DialogScript& dialogs, std::size_t index = 0)
    {
        ASSERT_GT(dialogs.requests().size(), index);
        const Dialog_Seam::Request& asked = dialogs.requests()[index];
        EXPECT_EQ(asked.kind, Dialog_Seam::Kind::Question);
        EXPECT_EQ(asked.text, QStringLiteral("Änderungen speichern?"));
        EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(asked.defaultButton, QMessageBox::Cancel);
    }
    // The editor's question before a block goes for good: the text goes too.
    static void expectDiscardQuestion(const DialogScript& dialogs, std::size_t index = 0)
    {
        ASSERT_GT(dialogs.requests().size(), index);
        const Dialog_Seam::Request& asked = dialogs.requests()[index];
        EXPECT_EQ(asked.kind, Dialog_Seam::Kind::Question);
        EXPECT_EQ(asked.text, QStringLiteral("Der Baustein wird entfernt, der ungespeicherte Text dieses Skripts geht "
                                             "dabei verloren. Trotzdem entfernen?"));
        EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(asked.defaultButton, QMessageBox::No);
    }

    // The scripts of the block definitions the controller got while `edit` ran.
    std::vector<QString> scriptsSentBy(const std::function<void()>& edit)
    {
        std::vector<QString> scripts;
        for (const DB_FB_Control& sent : definitionsSentBy(edit)) {
            if (sent.parameterCount() > FB_Lua_Script::Param_Script)
                scripts.push_back(
                    QString::fromStdString(sent.parameters()[FB_Lua_Script::Param_Script].value));
        }
        return scripts;
    }

    std::unique_ptr<StudioServicesFake> services;
};

// The undo of the edit that made a script block removes it; with unsaved
// text in its editor it asks first. After a paste: Ja stores the text: the
// controller gets it, and the paste's copy on the clipboard holds it, so
// pasting again brings the block back with it. Nein drops it. Abbrechen
// undoes nothing, and the undo stays to be done later. After a drop from
// the palette, or a paste whose copy the clipboard no longer holds, nothing
// could bring the text back: the question says it goes; Ja undoes the edit,
// Nein keeps block, text and undo. No answer leaves an
// entry on the list for the text of a block that is gone.
TEST_F(ScriptUnsavedRemovalTest, UndoOfAPasteOrDropAsksAboutTheUnsavedScript)
{
    const QString stored = QStringLiteral("-- gespeichert\n");
    auto* source = qobject_cast<FB_Lua_Script*>(page->createNewBlock(FB_Type_Id::Lua_Script, 40, 40));
    ASSERT_TRUE(source);
    source->setParamText(FB_Lua_Script::Param_Script, stored);
    // How the block came: pasted (its copy stays on the clipboard), pasted
    // and the clipboard given something else since, dropped from the palette.
    enum Made { Pasted, PastedClipboardReplaced, Dropped };
    struct Case {
        const char* name;
        Made made;
        QMessageBox::StandardButton answer;
    };
    const Case cases[] = {
        {"paste_ja_stores", Pasted, QMessageBox::Yes},
        {"paste_nein_drops", Pasted, QMessageBox::No},
        {"paste_abbrechen_keeps", Pasted, QMessageBox::Cancel},
        {"paste_without_its_copy_ja_goes_with_the_text", PastedClipboardReplaced, QMessageBox::Yes},
        {"paste_without_its_copy_nein_keeps", PastedClipboardReplaced, QMessageBox::No},
        {"drop_ja_goes_with_the_text", Dropped, QMessageBox::Yes},
        {"drop_nein_keeps", Dropped, QMessageBox::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t entries = page->undo->entries().size();
        const int blocks = page->blocks.size();
        // Only the paste's copy on the clipboard brings the block back.
        const bool recoverable = c.made == Pasted;
        FB_Lua_Script* made = nullptr;
        if (c.made == Dropped) {
            made = dropScript(300, 200);
        } else {
            selectAlone(source);
            page->onEdit_Copy();
            page->onEdit_Paste();
            made = qobject_cast<FB_Lua_Script*>(page->blocks.value(blocks));
            if (c.made == PastedClipboardReplaced)
                QApplication::clipboard()->setText(QStringLiteral("etwas anderes"));
        }
        ASSERT_TRUE(made);
        ASSERT_EQ(page->blocks.size(), blocks + 1);
        const std::string id = made->control().id;
        const QString before = made->paramText(FB_Lua_Script::Param_Script);
        FB_Lua_Script_Editor* editor = typeInto(made);
        const QString typed = Typed + before;
        ASSERT_EQ(editor->textEdit()->toPlainText(), typed);

        const auto expectQuestion = [&](const DialogScript& dialogs) {
            if (recoverable)
                expectScriptQuestion(dialogs);
            else
                expectDiscardQuestion(dialogs);
        };
        auto undo = [&] {
            DialogScript dialogs;
            dialogs.button(c.answer);
            page->onEdit_Undo();
            EXPECT_EQ(dialogs.requests().size(), 1u);
            expectQuestion(dialogs);
        };
        if (c.answer == QMessageBox::Yes && recoverable)
            EXPECT_EQ(scriptsSentBy(undo), std::vector<QString>{typed}) << "Ja stores the text";
        else if (c.answer == QMessageBox::Yes)
            EXPECT_TRUE(scriptsSentBy(undo).empty()) << "nothing could keep it: nothing is stored";
        else
            undo();

        const QMessageBox::StandardButton keeps = recoverable ? QMessageBox::Cancel : QMessageBox::No;
        if (c.answer == keeps) {
            ASSERT_EQ(page->blockWithId(id), made) << "the answer undoes nothing";
            EXPECT_EQ(page->undo->entries().size(), entries + 1) << "the undo stays";
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(editor->textEdit()->toPlainText(), typed);
            EXPECT_EQ(made->paramText(FB_Lua_Script::Param_Script), before);
            // Asked again, the other answer lets it go.
            DialogScript dialogs;
            dialogs.button(recoverable ? QMessageBox::No : QMessageBox::Yes);
            page->onEdit_Undo();
            expectQuestion(dialogs);
        }
        EXPECT_FALSE(page->blockWithId(id));
        EXPECT_EQ(page->blocks.size(), blocks);
        EXPECT_EQ(page->undo->entries().size(), entries) << "nothing recorded for a block that is gone";
        if (!recoverable)
            continue;
        // Pasting again brings the block back as the answer left it.
        QApplication::setActiveWindow(window.get());
        page->setFocus();
        ASSERT_TRUE(page->isFocusWidget());
        {
            DialogScript none;
            page->onEdit_Paste();
        }
        ASSERT_EQ(page->blocks.size(), blocks + 1);
        auto* again = qobject_cast<FB_Lua_Script*>(page->blocks.last());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->paramText(FB_Lua_Script::Param_Script), c.answer == QMessageBox::Yes ? typed : before);
        DialogScript none;
        page->onEdit_Undo();
        EXPECT_EQ(page->blocks.size(), blocks);
    }
}

// Deleting a page asks about the unsaved text of each of its script blocks
// after the page's own question. Nothing brings a deleted page back, so the
// question says the text goes: Ja lets the page go with it, Nein keeps the
// page with the editor and its text.
TEST_F(ScriptUnsavedRemovalTest, DeletingAPageAsksAboutTheUnsavedScriptsOfItsBlocks)
{
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
    };
    const Case cases[] = {
        {"ja_deletes_with_the_text", QMessageBox::Yes},
        {"nein_keeps_the_page", QMessageBox::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area->addProgramPage(QStringLiteral("Skripte"));
        FB_Page* doomed = area->currentProgramPage();
        ASSERT_TRUE(doomed && doomed != page);
        const int pages = area->programPages().size();
        auto* script = qobject_cast<FB_Lua_Script*>(doomed->createNewBlock(FB_Type_Id::Lua_Script, 40, 40));
        ASSERT_TRUE(script);
        const QString before = script->paramText(FB_Lua_Script::Param_Script);
        FB_Lua_Script_Editor* editor = typeInto(script);
        const QPointer<FB_Lua_Script> guarded(script);

        auto remove = [&] {
            DialogScript dialogs;
            dialogs.button(QMessageBox::Yes).button(c.answer);
            area->Remove_clicked();
            ASSERT_EQ(dialogs.requests().size(), 2u);
            EXPECT_EQ(dialogs.requests()[0].text, QStringLiteral("Seite wirklich löschen?"));
            expectDiscardQuestion(dialogs, 1);
        };
        if (c.answer == QMessageBox::Yes)
            EXPECT_TRUE(scriptsSentBy(remove).empty()) << "nothing could keep the text: nothing is stored";
        else
            remove();

        if (c.answer == QMessageBox::Yes) {
            EXPECT_EQ(area->programPages().size(), pages - 1);
            EXPECT_FALSE(guarded) << "the block went with its page";
            continue;
        }
        EXPECT_EQ(area->programPages().size(), pages);
        ASSERT_TRUE(guarded);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->textEdit()->toPlainText(), Typed + before);
        EXPECT_EQ(script->paramText(FB_Lua_Script::Param_Script), before);
        DialogScript dialogs;
        dialogs.button(QMessageBox::Yes).button(QMessageBox::Yes);
        area->Remove_clicked();
        EXPECT_EQ(area->programPages().size(), pages - 1);
    }
}

// Entf on a script block with unsaved text, answered Abbrechen, changes
// nothing: neither the window's flag of a saved project nor the pages'
// marker, whether or not the page still differs from what the controller runs.
TEST_F(ScriptUnsavedRemovalTest, EntfAnsweredAbbrechenChangesNothing)
{
    auto* script = qobject_cast<FB_Lua_Script*>(page->createNewBlock(FB_Type_Id::Lua_Script, 40, 40));
    ASSERT_TRUE(script);
    FB_Lua_Script_Editor* editor = typeInto(script);
    for (const bool pageChanged : {true, false}) {
        SCOPED_TRACE(pageChanged ? "page_changed_since_sent" : "page_as_sent");
        // Saved: the page keeps its flag until the controller has the program.
        page->setModified(pageChanged);
        window->setModified(false);
        const QString marker = area->modifiedMarker();
        const std::size_t entries = page->undo->entries().size();
        selectAlone(script);
        ASSERT_TRUE(page->isFocusWidget());
        {
            DialogScript dialogs;
            dialogs.button(QMessageBox::Cancel);
            area->editDelete();
            EXPECT_EQ(dialogs.requests().size(), 1u);
            expectScriptQuestion(dialogs);
        }
        EXPECT_EQ(page->blockWithId(script->control().id), script);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(page->undo->entries().size(), entries);
        EXPECT_FALSE(window->isModified());
        EXPECT_EQ(page->isModified(), pageChanged);
        EXPECT_EQ(area->modifiedMarker(), marker);
    }
}

} // namespace
