/*
 * Builds oversized records in memory and saves them as project files. Both file writers open a
 * project at the path, add pages first, then a block from the shared builder tied to its page by
 * id, and save. The project object is local to each writer, so only the file outlasts the call.
 */
#include "LongTexts.h"

#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "DB_Widget_Page_List.h"

#include <utility>

namespace LongTexts {

namespace {

void addProgramPage(DB_Project_File& project, const std::string& id, std::string caption)
{
    DB_FB_Page page;
    page.id = id;
    page.caption = std::move(caption);
    project.fbPages().addPage(std::move(page));
}

} // namespace

// The page id is left unset, so a caller must assign it before adding the block to a project.
// Parameters P0 to P9 are filled with the letters 'a' to 'j', one letter each.
DB_FB_Control block(const std::string& id, int commentBytes, int parameterBytes)
{
    DB_FB_Control control;
    control.typeId = 300;
    control.id = id;
    control.x = 40;
    control.y = 40;
    control.comment = std::string(static_cast<std::size_t>(commentBytes), 'k');
    for (int i = 0; i < 10; ++i)
        control.addParameter({"P" + std::to_string(i),
                              std::string(static_cast<std::size_t>(parameterBytes), static_cast<char>('a' + i)), ""});
    return control;
}

Project::Project()
{
    path = dir.filePath(QStringLiteral("long.zpro")).toStdString();
    DB_Project_File project;
    project.open(path.c_str());
    addProgramPage(project, "{page}", "Seite");
    DB_FB_Control control = block("{block}");
    control.pageId = "{page}";
    project.fbPages().addControl(control);
    DB_Widget_Page visuPage;
    visuPage.id = "{visu}";
    project.widgetPages().addPage(visuPage);
    DB_Widget widget;
    widget.typeId = 1;
    widget.id = "{widget}";
    widget.pageId = visuPage.id;
    // Four texts of 1,048,576 bytes, with the block's 4,194,304 of comment and 10 * 204,800 of
    // parameters, give 10,436,608 bytes.
    for (int i = 0; i < 4; ++i)
        widget.parameters.push_back({"T" + std::to_string(i), std::string(1 << 20, static_cast<char>('p' + i)), ""});
    project.widgetPages().addWidget(widget);
    project.save(false);
}

void writeLongPage(const std::string& path, std::size_t captionBytes, std::size_t commentBytes)
{
    DB_Project_File project;
    project.open(path.c_str());
    addProgramPage(project, "{start-page}", "Start");
    addProgramPage(project, LongPageId, std::string(captionBytes, 'c'));
    DB_FB_Control control = block(LongBlockId, 0, 16);
    // Set here because block() takes its comment length as int, while this one is a size_t.
    control.comment = std::string(commentBytes, 'k');
    control.pageId = LongPageId;
    project.fbPages().addControl(control);
    project.save(false);
    project.close();
}

} // namespace LongTexts
