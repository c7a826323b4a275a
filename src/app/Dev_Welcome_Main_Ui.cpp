/*
 * Shows the settings' recent projects as rows on the welcome page and passes each button on to the
 * studio services. Rows count from 1 to RowCount and become zero-based positions only where a
 * widget or list entry is fetched. The rows are refilled on construction, on every show and after
 * an entry is dropped. A click reads the list afresh, so it relies on the order the rows were
 * filled in.
 */
#include "Dev_Welcome_Main_Ui.h"

#include "ui_Dev_Welcome_Main_Ui.h"

#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"

#include <QFileInfo>
#include <QShowEvent>

namespace {

QStringList recentProjects()
{
    return mainSettings() ? mainSettings()->recentProjects : QStringList();
}

// A project object with an empty file path counts as not open, so the cancel buttons stay hidden
// for it.
bool projectIsOpen()
{
    return currentProject() && currentProject()->filePath()[0] != '\0';
}

} // namespace

Dev_Welcome_Main_Ui::Dev_Welcome_Main_Ui(QWidget* parent)
    : QWidget(parent)
    , m_form(new Ui::DEV_Welcome_Main_Form)
{
    // setupUi() also connects the slots named after the form's widgets and signals; renaming a
    // widget without its slot cuts the button off.
    m_form->setupUi(this);
    for (int row = 1; row <= RowCount; ++row)
        playLabel(row)->hide();
    m_form->toolButton_Cancel->hide();
    m_form->toolButton_Cancel_right->hide();
    updateRecentList();
}

Dev_Welcome_Main_Ui::~Dev_Welcome_Main_Ui()
{
    delete m_form;
}

// The row is used as an index unchecked and must lie between 1 and RowCount.
QLabel* Dev_Welcome_Main_Ui::playLabel(int row) const
{
    QLabel* const labels[RowCount] = {m_form->label_play_01, m_form->label_play_02, m_form->label_play_03,
                                      m_form->label_play_04, m_form->label_play_05};
    return labels[row - 1];
}

QPushButton* Dev_Welcome_Main_Ui::openButton(int row) const
{
    QPushButton* const buttons[RowCount] = {m_form->pushButton_open_01, m_form->pushButton_open_02,
                                            m_form->pushButton_open_03, m_form->pushButton_open_04,
                                            m_form->pushButton_open_05};
    return buttons[row - 1];
}

void Dev_Welcome_Main_Ui::updateRecentList()
{
    const QStringList recent = recentProjects();
    for (int row = 1; row <= RowCount; ++row) {
        // With three entries, row 3 takes position 2, while rows 4 and 5 get an empty text and so
        // lose label, caption and tooltip.
        const QString entry = row <= recent.size() ? recent.at(row - 1) : QString();
        // An empty entry is shown like a missing one, so no row ever keeps
        // the name of a project it no longer leads to.
        playLabel(row)->setVisible(!entry.isEmpty());
        openButton(row)->setText(entry.isEmpty() ? QString() : QFileInfo(entry).fileName());
        openButton(row)->setToolTip(entry);
    }
    const bool open = projectIsOpen();
    m_form->toolButton_Cancel->setVisible(open);
    m_form->toolButton_Cancel_right->setVisible(open);
}

bool Dev_Welcome_Main_Ui::checkRecentFile(QString path)
{
    if (QFileInfo::exists(path))
        return true;
    const QMessageBox::StandardButton answer = Dialog_Seam::question(
        this, Main_Window_Base::programTitle(), tr("Datei nicht mehr vorhanden, aus Liste entfernen?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes && mainSettings()) {
        // Only the list in memory changes; the next write of the settings
        // (a workplace change, an open) stores it.
        mainSettings()->recentProjects.removeOne(path);
        updateRecentList();
    }
    return false;
}

void Dev_Welcome_Main_Ui::openRecent(int row)
{
    // Row 4 of a list with three entries ends here without a question.
    if (recentProjects().size() < row)
        return;
    Studio_Services* studio = studioServices();
    // The second lookup runs only when the file exists: after a removal, position row - 1 would
    // name another project or lie past the end.
    if (checkRecentFile(recentProjects().at(row - 1)) && studio)
        studio->onFileOpenTriggered(recentProjects().at(row - 1));
}

void Dev_Welcome_Main_Ui::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The list can change while the page is hidden, so the rows are read again.
    updateRecentList();
}

void Dev_Welcome_Main_Ui::on_toolButton_open_clicked()
{
    if (Studio_Services* studio = studioServices())
        studio->onFileOpenTriggered();
}

void Dev_Welcome_Main_Ui::on_toolButton_new_clicked()
{
    if (Studio_Services* studio = studioServices())
        studio->onFileNewTriggered();
}

void Dev_Welcome_Main_Ui::on_pushButton_open_01_clicked()
{
    openRecent(1);
}

void Dev_Welcome_Main_Ui::on_pushButton_open_02_clicked()
{
    openRecent(2);
}

void Dev_Welcome_Main_Ui::on_pushButton_open_03_clicked()
{
    openRecent(3);
}

void Dev_Welcome_Main_Ui::on_pushButton_open_04_clicked()
{
    openRecent(4);
}

void Dev_Welcome_Main_Ui::on_pushButton_open_05_clicked()
{
    openRecent(5);
}

void Dev_Welcome_Main_Ui::on_toolButton_Cancel_clicked()
{
    if (Studio_Services* studio = studioServices())
        studio->setWorkplace(Studio_Services::Pages_Workplace);
}

void Dev_Welcome_Main_Ui::on_toolButton_Cancel_right_clicked()
{
    on_toolButton_Cancel_clicked();
}
