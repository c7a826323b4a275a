#include "ChangeMarkNet.h"

#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Project_File.h"
#include "DB_Widget_Page.h"
#include "DB_Widget_Page_List.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "ProjectTableRows.h"
#include "RecordIdList.h"
#include "Studio_Page_Base.h"
#include "TraceLog.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <chrono>
#include <utility>
#include <vector>

namespace {

// While a save, copy or open runs beside the window the walk waits this
// long before it looks again.
constexpr int FileWorkWaitMs = 50;

// Whether the elements built on `page` are what the project holds for it,
// as the page's last store left them: a store would leave them as they are.
bool elementsAsStored(Studio_Page_Base* page, const DB_Project_File& project)
{
    const std::string id = page->pageId().toStdString();
    if (auto* program = qobject_cast<FB_Page*>(page)) {
        const DB_FB_Page* stored = project.fbPages().findPage(id);
        std::vector<const DB_FB_Control*> blocks;
        for (const FB_Base* block : program->blocks)
            blocks.push_back(&block->control());
        return !stored || storesAllById(stored->controls, blocks);
    }
    if (auto* visu = qobject_cast<Widget_Page*>(page)) {
        const DB_Widget_Page* stored = project.widgetPages().findPage(id);
        std::vector<const DB_Widget*> widgets;
        for (const Widget_Base* widget : visu->widgets())
            widgets.push_back(&widget->record);
        return !stored || storesAllById(stored->widgets, widgets);
    }
    return true;
}

} // namespace

ChangeMarkNet::ChangeMarkNet(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks))
{
    m_turn.setSingleShot(true);
    connect(&m_turn, &QTimer::timeout, this, [this] { step(false); });
    m_rest.setInterval(RestMs);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        if (!m_walking && m_hooks.project() && m_hooks.changeCount() != m_checkedAt)
            begin();
    });
    m_rest.start();
}

void ChangeMarkNet::restart()
{
    begin();
}

void ChangeMarkNet::begin()
{
    m_walking = true;
    m_checked = false;
    m_walkFrom = m_hooks.changeCount();
    m_nextPage = 0;
    if (DB_Project_File* project = m_hooks.project())
        project->restartPrintCheck();
    m_turn.start(0);
}

bool ChangeMarkNet::upToDate() const
{
    return !m_walking && m_checked && m_hooks.changeCount() == m_checkedAt;
}

void ChangeMarkNet::finishNow()
{
    if (upToDate())
        return;
    // What was gone over before the last change is looked at again.
    if (!m_walking || m_hooks.changeCount() != m_walkFrom)
        begin();
    step(true);
}

void ChangeMarkNet::found()
{
    if (m_hooks.markModified)
        m_hooks.markModified();
}

void ChangeMarkNet::step(bool whole)
{
    m_turn.stop();
    if (!m_walking)
        return;
    DB_Project_File* project = m_hooks.project();
    if (!project) {
        m_walking = false;
        return;
    }
    // A save works on the records (a text of megabytes lent beside the
    // window) and starts the walk over once it is done.
    if (m_hooks.fileWorkRuns()) {
        m_turn.start(FileWorkWaitMs);
        return;
    }
    QElapsedTimer slice;
    slice.start();
    const long long before = project->untruePrintsFoundByCheck();
    const bool recordsDone = project->checkPrints(whole ? std::chrono::hours(1) : std::chrono::milliseconds(SliceMs));
    const long long untrue = project->untruePrintsFoundByCheck() - before;
    if (untrue > 0) {
        m_recordsFound += untrue;
        found();
    }
    if (!recordsDone || !checkPages(*project, whole, slice)) {
        m_turn.start(0);
        return;
    }
    m_walking = false;
    m_checked = true;
    m_checkedAt = m_walkFrom;
}

bool ChangeMarkNet::checkPages(const DB_Project_File& project, bool whole, const QElapsedTimer& slice)
{
    const QList<Studio_Page_Base*> pages = m_hooks.pages ? m_hooks.pages() : QList<Studio_Page_Base*>();
    for (; m_nextPage < pages.size(); ++m_nextPage) {
        if (!whole && slice.elapsed() >= SliceMs)
            return false;
        Studio_Page_Base* page = pages[m_nextPage];
        // A page edited since its store is stored whole by the next save.
        if (!page->isBuilt() || page->editedSinceStore() || elementsAsStored(page, project))
            continue;
        ++m_pagesFound;
        traceMessage(TraceKindError, 0, ProjectFileComponent,
                     "project file: an element of page %.64s changed past the page's mark; the next save stores it\n",
                     page->pageId().toUtf8().constData());
        page->setModified(true);
        found();
    }
    return true;
}
