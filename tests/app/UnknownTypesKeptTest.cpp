// A project written by a newer version holds a block and a widget of types
// this program does not know: they come back byte for byte through the open,
// showing every page, editing other items on their pages, a save and a save
// as, and a known block's link to the unknown block stays as stored. A type
// field that holds no number names such a type too.

#include "BlockClassFamilies.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Page_Keys.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "DialogScript.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "LiteralCode.h"
#include "PageTableRows.h"
#include "StudioWindowHarness.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Base.h"
#include "UnknownBlock.h"
#include "UnknownWidget.h"
#include "ValueEncoding.h"
#include "VisuWidgetClasses.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

namespace {

const std::string Wire = internalConnectionMarker() + "{verborgen}";

// A field of a newer version, and a position in a number form of its own.
std::string newerFields(std::string text)
{
    const std::string x = formatField(PageKeys::X(), 0.0, -1);
    text.replace(text.find(x), x.size(), formatField(PageKeys::X(), "12.5", -1));
    return text + formatField("@NeuerAusgang", Wire, 0) + formatField("@Neu", "von morgen", -1);
}

std::string unknownBlockText()
{
    DB_FB_Control block;
    block.typeId = 9998;
    block.id = "{fremd}";
    block.pageId = "{programm}";
    block.y = 64;
    block.addParameter({"Stufe", "3", ""});
    return newerFields(block.serialize());
}

std::string unknownWidgetText()
{
    DB_Widget widget;
    widget.typeId = 9999;
    widget.id = "{fremd}";
    widget.pageId = "{bild}";
    widget.y = 200;
    widget.parameters.emplace_back();
    widget.parameters.back().value = "rot";
    return newerFields(widget.serialize());
}

bool holdsRow(const std::vector<QByteArray>& rows, const std::string& text)
{
    const QByteArray stored = QByteArray::fromStdString(scrambleText(text));
    return std::count(rows.begin(), rows.end(), stored) == 1;
}

class UnknownTypesKeptTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        registerBlockClassFamilies();
        registerVisuWidgetClasses();
        createStudio(Ticks::ByTest);
        studio->resize(1400, 900);
        studio->show();
    }

    Studio_Main_Pages_Ui* area() const { return studio->pageArea(); }

    // The newer version's project: beside each unknown item a known one, and
    // a known block whose input is wired to the unknown block by a field
    // this program does not know.
    QString writeNewerProject()
    {
        return writeProject(QStringLiteral("Neuer.zpro"), [](DB_Project_File& project) {
            DB_FB_Page program;
            program.id = "{programm}";
            program.caption = "Programm";
            project.fbPages().addPage(program);
            DB_FB_Page second;
            second.id = "{zweite}";
            second.caption = "Zweite";
            project.fbPages().addPage(second);
            DB_FB_Control unknown(unknownBlockText());
            unknown.keepStoredText(); // written as the newer version wrote it
            project.fbPages().addControl(unknown);
            DB_FB_Control known;
            known.typeId = FB_Type_Id::AND;
            known.id = "{und}";
            known.pageId = "{programm}";
            known.x = 300;
            known.inputs.resize(2);
            known.outputs.resize(1);
            known.inputs[0].variable.setComment(Wire);
            project.fbPages().addControl(known);

            DB_Widget_Page visu;
            visu.id = "{bild}";
            visu.caption = "Bild";
            project.widgetPages().addPage(visu);
            DB_Widget widget(unknownWidgetText());
            widget.keepStoredText();
            project.widgetPages().addWidget(widget);
            DB_Widget text;
            text.id = "{text}";
            text.pageId = "{bild}";
            text.x = 400;
            project.widgetPages().addWidget(text);
        });
    }

    // Opened in the studio; the box about the unknown types is answered.
    QString openAnswered(const QString& file)
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        studio->onFileOpenTriggered(file);
        EXPECT_EQ(script.requests().size(), 1u);
        return script.requests().empty() ? QString() : script.requests().front().text;
    }

    void expectKeptIn(const QString& file)
    {
        const auto rows = pageTableRows(file);
        EXPECT_TRUE(holdsRow(rows.at(projectTableRole(ProjectTable::FbControls)), unknownBlockText()));
        EXPECT_TRUE(holdsRow(rows.at(projectTableRole(ProjectTable::Widgets)), unknownWidgetText()));
        QTemporaryDir probeFolder;
        const QString probe = probeFolder.filePath(QStringLiteral("probe.zpro"));
        ASSERT_TRUE(QFile::copy(file, probe));
        DB_Project_File reread;
        ASSERT_TRUE(reread.open(probe.toUtf8().constData()));
        const DB_FB_Page* program = reread.fbPages().findPage("{programm}");
        ASSERT_TRUE(program);
        const auto known = std::find_if(program->controls.begin(), program->controls.end(),
                                        [](const DB_FB_Control& c) { return c.id == "{und}"; });
        ASSERT_NE(known, program->controls.end());
        EXPECT_EQ(known->inputs.at(0).variable.comment(), Wire) << "the link to the unknown block stays";
        EXPECT_EQ(known->x, 340.0f) << "the edit of the known block is saved";
    }
};

} // namespace

TEST_F(UnknownTypesKeptTest, TheirRecordsComeBackByteForByteThroughSaveAndSaveAs)
{
    const QString file = writeNewerProject();
    const auto written = pageTableRows(file);
    ASSERT_TRUE(holdsRow(written.at(projectTableRole(ProjectTable::FbControls)), unknownBlockText()));

    const QString box = openAnswered(file);
    EXPECT_TRUE(box.contains(QStringLiteral("1 Baustein unbekannter Art (Typ 9998) wird als Platzhalter angezeigt.")))
        << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("Anschluss"))) << "no port was unbound";

    for (Studio_Page_Base* page : area()->heldPages())
        area()->selectPage(page->pageId());
    FB_Page* program = area()->programPages().value(0);
    ASSERT_TRUE(program);
    ASSERT_TRUE(qobject_cast<UnknownBlock*>(program->blockWithId("{fremd}")));
    FB_Base* known = program->blockWithId("{und}");
    ASSERT_TRUE(known);
    known->moveTo(340 * program->zoom, known->y());
    program->setModified(true);
    Widget_Page* visu = nullptr;
    for (Studio_Page_Base* page : area()->heldPages()) {
        if (auto* each = qobject_cast<Widget_Page*>(page))
            visu = each;
    }
    ASSERT_TRUE(visu);
    ASSERT_EQ(visu->widgetsNamed("{fremd}").size(), 1);
    EXPECT_TRUE(qobject_cast<UnknownWidget*>(visu->widgetsNamed("{fremd}").front()));
    ASSERT_EQ(visu->widgetsNamed("{text}").size(), 1);
    visu->widgetsNamed("{text}").front()->moveTo(420, 10);
    visu->setModified(true);
    studio->setModified(true);

    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    expectKeptIn(file);

    const QString copy = path(QStringLiteral("Kopie.zpro"));
    {
        DialogScript script;
        script.text(copy);
        script.button(QMessageBox::Ok); // the box of the reopened copy
        studio->onFileSaveAsTriggered();
    }
    expectKeptIn(copy);
}

// A type field that holds no number names no type. Read as the number its
// digits start with, "abc" would make the widget a static text (type 0),
// whose class puts its own values into parameters 4 to 7, and the save would
// write it as one; it is kept as read like the block with the same field.
TEST_F(UnknownTypesKeptTest, ATypeFieldThatHoldsNoNumberIsKeptLikeAnUnknownType)
{
    const auto retyped = [](std::string text) {
        const std::string field = formatField(PageKeys::Type(), 0, -1);
        text.replace(text.find(field), field.size(), formatField(PageKeys::Type(), std::string("abc"), -1));
        return text;
    };
    DB_Widget widget;
    widget.id = "{abc}";
    widget.pageId = "{bild}";
    for (int i = 0; i < 8; ++i) {
        widget.parameters.emplace_back();
        widget.parameters.back().value = "wert" + std::to_string(i);
    }
    const std::string widgetText = retyped(widget.serialize());
    DB_FB_Control block;
    block.id = "{abc}";
    block.pageId = "{programm}";
    block.addParameter({"Stufe", "3", ""});
    const std::string blockText = retyped(block.serialize());
    const QString file = writeProject(QStringLiteral("Fremd.zpro"), [&](DB_Project_File& project) {
        DB_FB_Page program;
        program.id = "{programm}";
        program.caption = "Programm";
        project.fbPages().addPage(program);
        DB_FB_Control storedBlock(blockText);
        storedBlock.keepStoredText();
        project.fbPages().addControl(storedBlock);
        DB_Widget_Page visu;
        visu.id = "{bild}";
        visu.caption = "Bild";
        project.widgetPages().addPage(visu);
        DB_Widget storedWidget(widgetText);
        storedWidget.keepStoredText();
        project.widgetPages().addWidget(storedWidget);
    });

    const QString box = openAnswered(file);
    EXPECT_TRUE(box.contains(QStringLiteral("1 Baustein unbekannter Art (Typ \u201eabc\u201c) wird als Platzhalter "
                                            "angezeigt.")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("1 Element unbekannter Art (Typ \u201eabc\u201c) wird als Platzhalter "
                                            "angezeigt.")))
        << box.toStdString();
    for (Studio_Page_Base* page : area()->heldPages()) {
        area()->selectPage(page->pageId());
        if (auto* visu = qobject_cast<Widget_Page*>(page)) {
            ASSERT_EQ(visu->widgetsNamed("{abc}").size(), 1);
            EXPECT_TRUE(qobject_cast<UnknownWidget*>(visu->widgetsNamed("{abc}").front())) << "no static text";
            visu->setModified(true);
        }
    }
    FB_Page* program = area()->programPages().value(0);
    ASSERT_TRUE(program);
    EXPECT_TRUE(qobject_cast<UnknownBlock*>(program->blockWithId("{abc}")));
    program->setModified(true);
    studio->setModified(true);
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    const auto rows = pageTableRows(file);
    EXPECT_TRUE(holdsRow(rows.at(projectTableRole(ProjectTable::FbControls)), blockText));
    EXPECT_TRUE(holdsRow(rows.at(projectTableRole(ProjectTable::Widgets)), widgetText)) << "byte for byte";
}

// The open of a project that is whole removes the copies of it that saves
// broken off at the wrong moment left behind; SQLite's journal stays, and a
// damaged project file keeps everything beside it.
TEST_F(UnknownTypesKeptTest, LeftoverCopiesOfAWholeProjectAreRemovedWhenItOpens)
{
    const QString file = writeProject(QStringLiteral("Haus.zpro"));
    const QString workingCopy = Main_Window_Base::workingCopyPath(file);
    const QString journal = workingCopy + QStringLiteral("-journal");
    const QStringList leftovers = {path(QStringLiteral(".~part.Haus.zpro.0a1b2c3d")),
                                   path(QStringLiteral(".~part.%1.ffffffff").arg(QFileInfo(workingCopy).fileName()))};
    const QStringList others = {path(QStringLiteral(".~part.Haus.zpro.0a1b2c3d.bak")),
                                path(QStringLiteral(".~part.Garten.zpro.0a1b2c3d")), journal};
    const auto place = [&] {
        for (const QString& name : leftovers + others) {
            QFile made(name);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
            // SQLite's journal is left empty: a journal with content would be
            // SQLite's to roll back when the working copy opens.
            if (name != journal)
                made.write("Reste");
            made.close();
            made.open(QIODevice::ReadWrite);
            made.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime);
        }
    };
    place();
    // A damaged file: its tables do not read, it is not opened and nothing is removed.
    const QString damaged = path(QStringLiteral("Haus.zpro"));
    QFile::copy(file, path(QStringLiteral("heil.zpro")));
    {
        QFile broken(damaged);
        ASSERT_TRUE(broken.open(QIODevice::ReadWrite));
        QByteArray bytes = broken.readAll();
        for (int i = 100; i < bytes.size(); i += 7)
            bytes[i] = static_cast<char>(0x5a);
        broken.seek(0);
        broken.write(bytes);
    }
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        studio->onFileOpenTriggered(damaged);
    }
    EXPECT_NE(QString::fromUtf8(currentProject()->filePath()), workingCopy);
    for (const QString& name : leftovers + others)
        EXPECT_TRUE(QFileInfo::exists(name)) << name.toStdString();

    QFile::remove(damaged);
    QFile::remove(workingCopy);
    QFile::copy(path(QStringLiteral("heil.zpro")), file);
    place();
    {
        DialogScript none;
        studio->onFileOpenTriggered(file);
    }
    EXPECT_EQ(QString::fromUtf8(currentProject()->filePath()), workingCopy);
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(name)) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(name)) << name.toStdString();
}
